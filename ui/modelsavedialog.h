#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

namespace guscino::ui {

// "Salva come modello…": asks the model's name, from which its file name follows, and
// the folder, proposed as the user's own model folder. The file is written whole or not
// at all; a name already taken asks whether to replace it; every refusal is told in a
// message and leaves the dialog open to try again. Shown with open(); it deletes itself
// when closed.
class ModelSaveDialog final : public QDialog {
    Q_OBJECT

public:
    ModelSaveDialog(QWidget *parent, const QString &program, const QString &folder);

    QLineEdit *nameEdit() const { return m_name; }
    QLineEdit *folderEdit() const { return m_folder; }

public Q_SLOTS:
    void accept() override;

Q_SIGNALS:
    // The model stands whole in `path`.
    void saved(const QString &path);

private:
    void tell(const QString &text);
    void write(const QString &path, const QString &name);

    QString m_program;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_folder = nullptr;
};

} // namespace guscino::ui
