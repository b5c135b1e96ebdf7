#include "ui/savedialog.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>

#include <unistd.h>

namespace guscino::ui {

SaveDialog::SaveDialog(QWidget *parent, const QString &path)
    : QFileDialog(parent, QStringLiteral("Salva il disegno"), path, QStringLiteral("Disegni (*.png)"))
{
    setObjectName(QStringLiteral("saveDialog"));
    setAcceptMode(QFileDialog::AcceptSave);
    setDefaultSuffix(QStringLiteral("png"));
}

QString SaveDialog::fileFor(const QString &folder, const QString &typed)
{
    QString path = typed.startsWith(QStringLiteral("~/")) ? QDir::homePath() + typed.mid(1)
                                                          : QDir(folder).absoluteFilePath(typed);
    const QString name = QFileInfo(path).fileName();
    const bool dotAndWord = name.startsWith(u'.') && !name.mid(1).contains(u'.');
    if (!name.isEmpty() && (dotAndWord || QFileInfo(name).suffix().isEmpty()))
        path += QStringLiteral(".png");
    return path;
}

int SaveDialog::maxNameBytes(const QString &folder)
{
    const long max = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return max > 0 && max < 65536 ? static_cast<int>(max) : 255;
}

void SaveDialog::accept()
{
    const auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    const QString typed = edit ? edit->text() : QString();
    const QString folder = directory().absolutePath();
    if (typed.isEmpty() || QFileInfo(QDir(folder).absoluteFilePath(typed)).isDir()) {
        QFileDialog::accept();
        return;
    }
    const QString path = fileFor(folder, typed);
    const QFileInfo file(path);
    if (QFile::encodeName(file.fileName()).size() > maxNameBytes(file.absolutePath())) {
        auto *tell = new QMessageBox(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
            QStringLiteral("Il nome è troppo lungo: scegline uno più corto."), QMessageBox::Ok, this);
        tell->setAttribute(Qt::WA_DeleteOnClose);
        tell->open();
        return;
    }
    const QString typedName = QFileInfo(typed).fileName();
    const bool dotAndWord = typedName.startsWith(u'.') && !typedName.mid(1).contains(u'.');
    if (!typed.contains(u'"') && !dotAndWord) {
        QFileDialog::accept(); // the toolkit's own way reads this name as typed
        return;
    }
    if (!file.exists()) {
        choose(path);
        return;
    }
    auto *ask = new QMessageBox(QMessageBox::Warning, windowTitle(),
        QStringLiteral("%1 esiste già.\nVuoi sostituirlo?").arg(file.fileName()),
        QMessageBox::Yes | QMessageBox::No, this);
    ask->setDefaultButton(QMessageBox::No);
    ask->setAttribute(Qt::WA_DeleteOnClose);
    connect(ask, &QDialog::finished, this, [this, path](int answer) {
        if (answer == QMessageBox::Yes)
            choose(path);
    });
    ask->open();
}

void SaveDialog::choose(const QString &path)
{
    Q_EMIT fileSelected(path);
    Q_EMIT filesSelected({path});
    // Past QFileDialog::accept, which would read the typed name again and choose for itself.
    QDialog::accept(); // NOLINT(bugprone-parent-virtual-call)
}

} // namespace guscino::ui
