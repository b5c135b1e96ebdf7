#pragma once

#include "engine/engine.h"
#include "models/drawing.h"

#include <QObject>

namespace guscino::models {

// What both pages do: the logic behind their common controls, one method per control
// event, on the page's own engine. A window connects each of its controls to one of
// these methods and does nothing else with them.
class Page : public QObject {
    Q_OBJECT

public:
    Engine &engine() { return m_engine; }
    const Engine &engine() const { return m_engine; }

    // The command buttons F, f and C, RUOTA and VAI.
    void commandF();
    void commandf();
    void commandC();
    void ruota();
    void vai();
    // Shift+VAI, or "Esegui passo passo": the code box's program step by step.
    virtual void runCode() = 0;
    void selectorChosen() { m_engine.selectorClicked(); } // a sign chosen from the list
    void cancellaCodice() { m_engine.cancellaCodice(); } // CANCELLA IL CODICE
    // A key pressed on the board: the command letters play as their buttons. False when
    // the key is no command. While the page runs the child's code step by step the keys
    // do not play, so that the program being shown stays as it is.
    bool key(QChar c);
    // Undo and redo on the board's history; nothing while the page runs commands of its
    // own (a guided replay).
    bool undo();
    bool redo();
    bool canUndo() const { return !busy() && m_engine.canUndo(); }
    bool canRedo() const { return !busy() && m_engine.canRedo(); }

    // True while the page runs commands of its own (a guided replay): then nothing is
    // taken back, saved, opened or printed.
    virtual bool busy() const { return false; }

    // The page's state for a saved drawing; the board's picture goes beside it.
    virtual Drawing drawing() const;
    // A saved drawing put back onto this page, with `picture` on its board (a picture
    // of this page's board). False, with nothing changed, when the drawing is not this
    // page's or its values break the page's rules.
    virtual bool open(const Drawing &drawing, const BoardPicture &picture);

protected:
    Page(PageKind kind, PageLinks links)
        : m_engine(kind, links)
        , m_code(links.code)
        , m_selector(links.selector)
        , m_messages(links.messages)
    { }
    // Whether the runners take `text`; when it repeats too much, the message says so.
    bool runnable(const QString &text);
    // Called after every command given to the board, and after undo and redo.
    virtual void boardChanged() { }
    // True while the child's code runs step by step.
    virtual bool runningSteps() const { return false; }

    // What open() checks beyond the engine's rules.
    bool opens(const Drawing &drawing) const;
    // The code box, the selector, the board and the turtle as the drawing has them.
    void putBack(const Drawing &drawing, const BoardPicture &picture);

    Engine m_engine;
    CodeBox &m_code;
    Selector &m_selector;
    MessageBox &m_messages;
};

} // namespace guscino::models
