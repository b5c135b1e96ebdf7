#pragma once

#include <QPlainTextEdit>

#include <functional>

namespace guscino::ui {

// The code box txtVai as a widget. Two things set it apart from a plain QPlainTextEdit:
//
// - A paste with nothing to paste does nothing. With no clipboard owner (a fresh desktop,
//   or the program that copied has closed) Qt's clipboard gives data with no format in
//   it, and Qt 6.4's text control reads past the end of that on Ctrl+V, Shift+Insert and
//   a middle click.
// - A program of command letters has no word boundaries, so it is wrapped anywhere:
//   looking for a word break in a long one-line program costs more than the length of
//   the line at every key, and wrapping anywhere gives the same lines for such a text.
//   Its paragraphs keep their layout between keys for the same reason.
// - It holds at most what a drawing can save (maxCodeLength): a key, a paste or a drop
//   that would take it past that is refused whole, and a NUL, which would cut the saved
//   program short, never gets in (a paste drops it).
class CodeEdit final : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit CodeEdit(QWidget *parent);

    // Whether "Esegui passo passo" can start now; asked when the menu opens.
    void setStepByStepAllowed(std::function<bool()> allowed) { m_stepsAllowed = std::move(allowed); }

Q_SIGNALS:
    void stepByStepRequested();
    // Something typed, pasted or dropped was refused: the box would have grown past the
    // longest program that is saved. The box is as it was.
    void tooLong();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void keepLayouts(int from, int added);
    // Whether `added` units may take the selection's place; says tooLong() when not.
    bool roomFor(qsizetype added);

    std::function<bool()> m_stepsAllowed;
};

} // namespace guscino::ui
