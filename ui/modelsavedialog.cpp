/*
 * Asks for a name and a folder and writes the program given at construction there as a model file.
 * Save leads to accept(), which checks the name, then the folder, and goes on to write() at once,
 * or after a Yes when the file already exists. Only a successful write closes the dialog as
 * accepted. Each refusal goes through tell() and returns, so the typed text stays for another try.
 * Messages and the question are opened without waiting, so their callers return before the user
 * has answered.
 */
#include "ui/modelsavedialog.h"

#include "models/modelfile.h"
#include "ui/texts.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace guscino::ui {

ModelSaveDialog::ModelSaveDialog(QWidget *parent, const QString &program, const QString &folder)
    : QDialog(parent)
    , m_program(program)
{
    setObjectName(QStringLiteral("modelSaveDialog"));
    setWindowTitle(translated(QT_TRANSLATE_NOOP("Guscino", "Salva come modello")));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *form = new QFormLayout(this);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("modelName"));
    m_name->setMaxLength(static_cast<int>(models::modelNameLimit));
    m_name->setAccessibleName(translated(QT_TRANSLATE_NOOP("Guscino", "nome del modello")));
    m_folder = new QLineEdit(QDir::toNativeSeparators(folder), this);
    m_folder->setObjectName(QStringLiteral("modelFolder"));
    m_folder->setAccessibleName(translated(QT_TRANSLATE_NOOP("Guscino", "cartella del modello")));
    m_folder->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
    form->addRow(translated(QT_TRANSLATE_NOOP("Guscino", "&Nome del modello:")), m_name);
    form->addRow(translated(QT_TRANSLATE_NOOP("Guscino", "&Cartella:")), m_folder);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Save)->setText(translated(QT_TRANSLATE_NOOP("Guscino", "Salva")));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(translated(QT_TRANSLATE_NOOP3(
            "Guscino", "Annulla", "a dialog's button that closes it and does nothing; not undo")));
    // Save reaches the override below, so pressing it does not by itself close the dialog; Cancel
    // closes it without any check.
    connect(buttons, &QDialogButtonBox::accepted, this, &ModelSaveDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    m_name->setFocus();
}

void ModelSaveDialog::tell(const QString &text)
{
    auto *message = new QMessageBox(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->open();
}

void ModelSaveDialog::accept()
{
    // Trimmed first, so that a name of nothing but spaces counts as empty.
    const QString name = m_name->text().trimmed();
    const QString folder = QDir::fromNativeSeparators(m_folder->text().trimmed());
    if (name.isEmpty()) {
        tell(translated(QT_TRANSLATE_NOOP("Guscino", "Scrivi il nome del modello.")));
        return;
    }
    // A relative folder such as "modelli" would depend on the process's working directory, so it
    // is refused.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) {
        tell(translated(
            QT_TRANSLATE_NOOP("Guscino", "Scrivi la cartella con tutto il percorso, per esempio %1."))
                .arg(QDir::toNativeSeparators(QDir::homePath())));
        return;
    }
    // Missing parent folders are made too, and a folder that already exists counts as success. A
    // folder made here stays even if the user then answers No.
    if (!QDir().mkpath(folder)) {
        tell(translated(
            QT_TRANSLATE_NOOP("Guscino", "Il modello non si può salvare qui: scegli un'altra cartella.")));
        return;
    }
    const QString path = QDir(folder).filePath(models::fileNameForModel(name));
    if (!QFileInfo::exists(path)) {
        write(path, name);
        return;
    }
    auto *ask = new QMessageBox(QMessageBox::Warning, windowTitle(),
        translated(QT_TRANSLATE_NOOP("Guscino", "Un modello di nome %1 c'è già.\nVuoi sostituirlo?"))
            .arg(QFileInfo(path).fileName()),
        QMessageBox::Yes | QMessageBox::No, this);
    ask->setObjectName(QStringLiteral("replaceModel"));
    ask->setDefaultButton(QMessageBox::No);
    ask->setAttribute(Qt::WA_DeleteOnClose);
    // accept() has returned by the time the answer comes, hence the copies of `path` and `name`.
    // With `this` as context, the connection ends if the dialog goes first.
    connect(ask, &QDialog::finished, this, [this, path, name](int answer) {
        if (answer == QMessageBox::Yes)
            write(path, name);
    });
    ask->open();
}

void ModelSaveDialog::write(const QString &path, const QString &name)
{
    models::ModelFile file;
    file.name = name;
    file.program = m_program;
    const models::ModelWriting writing = models::writeModelFile(path, file);
    if (writing) {
        Q_EMIT saved(path);
        // The base class's accept(), named in full: the override would start the checks again,
        // find the file just written and ask to replace it.
        QDialog::accept();
        return;
    }
    // A reason that holds no WriteError is told as a refusal of the name.
    const auto *error = std::get_if<files::WriteError>(&writing.reason());
    if (error == nullptr) {
        tell(translated(QT_TRANSLATE_NOOP("Guscino",
                            "Questo nome non va bene per un modello: usa al massimo %1 lettere, senza segni "
                            "speciali."))
                .arg(models::modelNameLimit));
        return;
    }
    tell(*error == files::WriteError::NoSpace
            ? translated(QT_TRANSLATE_NOOP("Guscino",
                  "Il disco è pieno: il modello non si può salvare. Libera spazio o scegli "
                  "un'altra cartella."))
            : translated(QT_TRANSLATE_NOOP(
                  "Guscino", "Il modello non si può salvare qui: scegli un'altra cartella.")));
}

} // namespace guscino::ui
