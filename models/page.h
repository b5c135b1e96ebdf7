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

    void commandF() { m_engine.commandF(); } // F
    void commandf() { m_engine.commandf(); } // f
    void commandC() { m_engine.commandC(); } // C
    void ruota() { m_engine.ruota(); } // RUOTA
    void selectorChosen() { m_engine.selectorClicked(); } // a sign chosen from the list
    void vai() { m_engine.vai(); } // VAI
    void cancellaCodice() { m_engine.cancellaCodice(); } // CANCELLA IL CODICE
    // A key pressed on the board: the command letters play as their buttons. False when
    // the key is no command.
    bool key(QChar c) { return m_engine.playKey(c); }
    // Undo and redo on the board's history; nothing while the page runs commands of its
    // own (a guided replay).
    bool undo() { return !busy() && m_engine.undo(); }
    bool redo() { return !busy() && m_engine.redo(); }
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
    { }
    // What open() checks beyond the engine's rules.
    bool opens(const Drawing &drawing) const;
    // The code box, the selector, the board and the turtle as the drawing has them.
    void putBack(const Drawing &drawing, const BoardPicture &picture);

    Engine m_engine;
    CodeBox &m_code;
    Selector &m_selector;
};

} // namespace guscino::models
