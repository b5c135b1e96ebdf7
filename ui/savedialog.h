#pragma once

#include <QDateTime>
#include <QFileDialog>

namespace guscino::ui {

// The dialog that asks where a drawing is saved. It takes a typed name as it is typed:
// a name holding a quote is one name (the toolkit's dialog would read the quotes as a
// list of names), a name of a dot and a word gets ".png" like any name without one, and
// a name too long for the folder is answered with a message instead of nothing. What
// the toolkit's own dialog does well (folders, overwriting, the rest) it still does; a
// desktop's native dialog is left to itself.
class SaveDialog final : public QFileDialog {
    Q_OBJECT

public:
    // Proposes `path` (a folder and a file name).
    SaveDialog(QWidget *parent, const QString &path);
    // Proposes the name unusedName() gives for `when` in `folder`. Should a classmate on
    // the same shared folder save under that very name while the dialog is open, the
    // proposal taken as it stands saves under the next free name instead.
    static SaveDialog *proposing(
        QWidget *parent, const QString &folder, const QDateTime &when, const QString &child = QString());

    // The file that `typed`, written in `folder`, names: ".png" added to a name without
    // a suffix or made of a dot and a word.
    static QString fileFor(const QString &folder, const QString &typed);

    // The name proposed for a drawing saved at `when` in `folder`:
    // "disegno-YYYY-MM-DD-HHMM.png", or with "-2", "-3" … before ".png" when a file of that
    // name is there already, so that a child who answers "Sì" to the question whether to
    // replace it never replaces a classmate's drawing on a shared folder. With a child
    // chosen from the class list, the name starts with theirs: "Giulia-YYYY-MM-DD-HHMM.png".
    static QString unusedName(const QString &folder, const QDateTime &when, const QString &child = QString());

    // The longest file name, in bytes, that `folder` takes.
    static int maxNameBytes(const QString &folder);

public Q_SLOTS:
    void accept() override;

private:
    void choose(const QString &path);

    QString m_proposed; // the path proposed by proposing(), empty for another
    QDateTime m_proposedAt;
    QString m_child;
};

} // namespace guscino::ui
