#include "ui/savedialog.h"

#include "models/classlist.h"

#include "ui/texts.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>

#include <unistd.h>

namespace guscino::ui {

SaveDialog::SaveDialog(QWidget *parent, const QString &path)
    : QFileDialog(parent, translated(QT_TRANSLATE_NOOP("Guscino", "Salva il disegno")), path,
          translated(QT_TRANSLATE_NOOP("Guscino", "Disegni (*.png)")))
{
    setObjectName(QStringLiteral("saveDialog"));
    // Qt's own dialog, which the scaling style reaches, never a platform theme's.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setDefaultSuffix(QStringLiteral("png"));
}

SaveDialog *SaveDialog::proposing(
    QWidget *parent, const QString &folder, const QDateTime &when, const QString &child)
{
    const QString path = QDir(folder).filePath(unusedName(folder, when, child));
    auto *dialog = new SaveDialog(parent, path);
    dialog->m_proposed = path;
    dialog->m_proposedAt = when;
    dialog->m_child = child;
    return dialog;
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

QString SaveDialog::unusedName(const QString &folder, const QDateTime &when, const QString &child)
{
    const QDir dir(folder);
    const QString time = QLocale().toString(when, QStringLiteral("yyyy-MM-dd-HHmm"));
    //: The proposed name of a saved drawing; %1 is the date and time in digits.
    const QString first = child.isEmpty()
        ? translated(QT_TRANSLATE_NOOP("Guscino", "disegno-%1.png")).arg(time)
        : models::childFileName(child) + u'-' + time + QStringLiteral(".png");
    // "-2", "-3" … go before the suffix, whatever the language names the drawing.
    const QString suffix = QFileInfo(first).suffix();
    const QString dotSuffix = suffix.isEmpty() ? QString() : QStringLiteral(".") + suffix;
    const QString stem = first.chopped(dotSuffix.size());
    QString name = first;
    // A bound, so that a folder holding every name cannot keep the dialog from opening.
    for (int n = 2; n < 10000 && QFileInfo::exists(dir.filePath(name)); ++n)
        name = QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(dotSuffix);
    return name;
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
    if (!m_proposed.isEmpty() && QDir::cleanPath(path) == QDir::cleanPath(m_proposed)
        && QFileInfo::exists(path)) {
        // Taken by a classmate since it was proposed: no question whose "Sì" would
        // replace their drawing, the next free name.
        choose(QDir(folder).filePath(unusedName(folder, m_proposedAt, m_child)));
        return;
    }
    const QFileInfo file(path);
    if (QFile::encodeName(file.fileName()).size() > maxNameBytes(file.absolutePath())) {
        auto *tell = new QMessageBox(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
            translated(QT_TRANSLATE_NOOP("Guscino", "Il nome è troppo lungo: scegline uno più corto.")),
            QMessageBox::Ok, this);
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
        translated(QT_TRANSLATE_NOOP("Guscino", "%1 esiste già.\nVuoi sostituirlo?")).arg(file.fileName()),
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
