#pragma once

#include "engine/engine.h"
#include "models/drawing.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace guscino {

// A message with a single OK button, the window's: the page tells the child through it.
// It runs no event loop of its own: show() returns at once with the message open, and
// `closed` (when given) runs from the event loop once the child has closed it. Whoever
// shows one decides what waits for it.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(const QString &text, std::function<void()> closed) = 0;
};

// What a page needs of its window: what its engine acts on, and the window's message box,
// through which the page tells the child what went wrong.
struct PageLinks {
    EngineLinks engine;
    MessageBox &messages;
};

} // namespace guscino

namespace guscino::models {

// Where a command given on a page comes from.
enum class Source : std::uint8_t {
    Press, // its button (F, f, C, RUOTA)
    Key, // its key, wherever the focus stands
    Arrow, // an arrow key, which gives the letters that do the same
    Replay, // a step of HELP's guided replay
};

// What both pages do: the logic behind their common controls, one method per control
// event, on the page's own engine. A window connects each of its controls, keys and
// shortcuts to one of these methods, shows what state() reports, and does nothing else
// with them; it sees the engine only through a const view.
//
// Every message of the page passes through it (the engine answers results, the page turns
// a refusal into its message): while one is open the page takes no input, as behind a
// modal message, and its runs hold their next step until the message is closed.
//
// The page tells who listens (a voice, a sound) of each command the child gives or the
// replay gives, one at a time: commandGiven(). A run of many commands at once (VAI, a
// model drawn) is told once, as runEnded(); undo and redo as undone() and redone().
class Page : public QObject {
    Q_OBJECT

public:
    // What the window enables and locks; stateChanged() tells when it changes.
    struct State {
        bool busy = false; // a run under way: nothing is saved, opened or printed
        bool canUndo = false;
        bool canRedo = false;
        bool codeReadOnly = false; // the child's code runs step by step
        bool messageOpen = false;
        friend bool operator==(const State &, const State &) = default;
    };

    const Engine &engine() const { return m_engine; }
    const State &state() const { return m_state; }

    // A command given by its button (F, f, C) or its key (also "+" and "-", as choosing
    // that sign from the selector's list and pressing RUOTA), RUOTA, and VAI. During a
    // step-by-step run of the child's code each of them first ends the run at once, then
    // acts.
    void command(Command command, Source source = Source::Press);
    void ruota();
    void vai();
    // Shift+VAI, or "Esegui passo passo": the code box's program step by step.
    virtual void eseguiPassoPasso() = 0;
    void selectorChosen(); // a sign chosen from the list
    void cancellaCodice(); // CANCELLA IL CODICE, which also ends a step-by-step run at once
    // A key pressed on the board: the key of a command's row plays it as command() with
    // Source::Key. False when the key is no command's.
    bool key(QChar c);
    // An arrow key: one cell in `direction` on the screen, drawing when `draws` (see
    // Engine::arrow); also ending a step-by-step run first.
    void arrow(Heading direction, bool draws);
    // Undo and redo on the board's history; nothing while the page is busy. Where undo
    // comes back to the point right after a press that starts afresh (CANCELLA IL CODICE,
    // and each page's own), it gives back the board, the turtle and the code box from
    // before that press, with their history, and goes on from there.
    bool undo();
    bool redo();
    // The child has typed in the code box: an undo no longer gives back what a press that
    // started afresh took away, since it would take the typing too.
    void codeEdited();

    // True while the page runs commands of its own (a guided replay, the child's code
    // step by step): then nothing is taken back, saved, opened or printed.
    bool busy() const { return running(); }

    // Tells the child `text` in a message; until it is closed the page takes no input and
    // its runs hold their next step.
    void tell(const QString &text);

    // The page's state for a saved drawing; the board's picture goes beside it.
    virtual Drawing drawing() const;
    // A saved drawing put back onto this page, with `picture` on its board; `picture` is
    // null when the file's picture is not one of this page's board. Every check of an
    // opened drawing's values is made here, once, before anything changes: while the page
    // is busy or shows a message the answer is Busy (a page never stops a run of its own
    // for a file), and a drawing that is not this page's, or breaks its rules, is
    // NotADrawing; either way nothing changes. Opened, it is a fresh start: one undo right
    // after it gives back the board, the turtle, the rotation and the code box from before.
    [[nodiscard]] OpenAnswer open(const Drawing &drawing, const BoardPicture *picture);

Q_SIGNALS:
    void stateChanged();
    // A command given, once it has acted: by the child (its button, its key, an arrow:
    // one signal for each of its commands), or by a step of the guided replay.
    // `recorded` when its letter went into the code box.
    void commandGiven(guscino::Command command, guscino::models::Source source, bool recorded);
    // VAI, or a model drawn on the upper board, has run all its commands.
    void runEnded();
    // Undo has taken a press back, redo given one back: `command` is its last command,
    // or its first for redo. A press that started afresh given back tells neither.
    void undone(guscino::Command command);
    void redone(guscino::Command command);

protected:
    // `links.messages` is the window's message box; the engine's messages reach it
    // through the page.
    Page(PageKind kind, PageLinks links);
    // Whether the runners take `text`; when it repeats too much, the message says so.
    bool runnable(const QString &text);
    // The refusal of a run told to the child, true when it ran.
    bool told(RunResult result);
    // Called after every command given to the board, and after undo and redo.
    virtual void boardChanged() { }
    // True while the page's own runs are under way, and true while the child's code runs
    // step by step.
    virtual bool running() const = 0;
    virtual bool runningSteps() const = 0;
    // Ends the child's code run step by step at once, if one is under way.
    virtual void endSteps() = 0;
    // Holds or lets go the page's runs while a message is open.
    virtual void holdRuns(bool held) = 0;

    // False while a message is open: the page's input methods then do nothing.
    bool takesInput() const { return !m_state.messageOpen; }
    // Computes state() afresh, telling the window when it has changed.
    void updateState();

    // Before a press that starts afresh: what it takes away, for undo to give back when
    // it comes back to the point right after that press. Presses in a row keep each its
    // own, so that undo goes on back through all of them.
    void keepBefore() { keepBefore(m_engine.keep()); }
    void keepBefore(Engine::Before &&before);
    // Whether the last press kept is still to find its point in the history: until the
    // page is no longer busy (HELP's replay comes after its press).
    bool beforePending() const { return !m_befores.empty() && !m_befores.back().at; }
    // True during a press whose kept state finds its point in the history only later.
    bool m_holdBefore = false;

    // The page's own rules for a drawing's values, beyond those of the board and the
    // turtle: the free page shows no model.
    virtual bool takes(const Drawing &drawing) const;
    // The code box, the selector, the board and the turtle as the drawing has them; a
    // page with more to put back does it around this. Called once takes() and the
    // board's rules have passed.
    virtual void putBack(const Drawing &drawing, const BoardPicture &picture);

    MessageBox &m_messages;
    Engine m_engine;
    CodeBox &m_code;
    Selector &m_selector;

private:
    // After a command of the child's: the board's checks, then the state.
    void commanded();

    State m_state;
    // What a press that started afresh took away, the last kept last, each with the
    // number of commands of the board's history right after it (none while pending).
    struct Kept {
        Engine::Before before;
        std::optional<std::size_t> at;
    };
    static constexpr std::size_t maxKept = 8; // each holds a picture of the board
    bool givesBackNow() const;
    std::vector<Kept> m_befores;
};

} // namespace guscino::models
