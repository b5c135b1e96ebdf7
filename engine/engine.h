#pragma once

#include "engine/board.h"
#include "engine/commands.h"
#include "engine/controls.h"
#include "engine/history.h"
#include "engine/match.h"
#include "engine/moves.h"
#include "engine/restore.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace guscino {

// `modo`: where commands come from, and so whether they are recorded.
enum class Modo : std::int16_t {
    Manual = 0, // buttons: recorded; on the model page drawn on the lower board
    Model = 1, // a model is drawn on the upper board: nothing recorded
    Running = 2, // VAI runs the code box: nothing recorded
};

// The four ways in which the pages reset a board (`preparalavagna`).
enum class ResetVariant {
    ModelResize, // the model page's first display: lower board, plus grid only on the upper
    Aggiorna, // lower board of the model page
    CliccaQui, // upper board of the model page, for a model
    Griglia, // the free page's board, with the size the child chose
};

enum class ResetResult {
    Done,
    SizeTooSmall, // lato below 1: the geometry would divide by zero
    SizeTooLarge, // the home point (lato, lato) would not lie on the board, or a value
                  // of the geometry would leave the 16-bit range
};

// What a page's engine needs of its window. `upper` is the model page's Picture2 and
// is null on the free page; every other link must outlive the engine.
struct EngineLinks {
    Board &lower;
    Board *upper;
    Markers &markers;
    Indicators &indicators;
    Selector &selector;
    CodeBox &code;
};

// RUOTA's answer: the turn it gave, or none when the selector's text was no sign and
// nothing was done; the page then tells the child.
struct TurnResult {
    std::optional<Command> turned;
};
// VAI's answer: the program repeats too much (see program::runnable), and nothing was done.
enum class RunResult { Ran, TooMany };

// The commands an arrow key gives: at most two turns and a move.
struct ArrowCommands {
    std::array<Command, 3> commands {};
    std::size_t size = 0;
    const Command *begin() const { return commands.data(); }
    const Command *end() const { return commands.data() + size; }
};

// The lines of `text` drawn on `board` as the model request draws a model on the upper
// board: the grid of the model page and its start dot, then every line in `pen`, 3
// pixels wide. Nothing is drawn on a board too small for the grid. The chooser's pictures.
void drawProgram(Board &board, const QString &text, Rgb pen);

// One page's turtle engine, as the page uses it: a façade over its parts, which are the
// turtle's moves on the grid (Moves), the command table (commands.h), the history of
// undo and redo (History), the check of the child's copy (ModelMatch) and the rules for a
// saved board put back (restore.h). It adds what ties them together: the pens and the
// board each command draws on, the rotation selector and indicator, and the recording of
// commands in the code box.
//
// A run of commands (VAI, the model request, the template pass, a step of the guided
// replay or of the child's run, undo and redo) writes the selector's text, the indicator
// and the markers once, when it ends: in between the engine keeps them itself, and a turn
// takes the sign it keeps, not the selector's text. A button or a key is a run of one
// command, so the window still follows every press at once.
class Engine {
public:
    Engine(PageKind kind, EngineLinks links);

    PageKind kind() const { return m_kind; }

    // The engine part of the window's load(): rotation sequences, markers at (1, 1) with
    // the right-pointing one shown, anticlockwise indicator shown, `modo` manual.
    void load();

    // The board reset. `lato` is used only by the Griglia variant; the model page always
    // uses 12. On a result other than Done nothing at all has changed.
    [[nodiscard]] ResetResult preparalavagna(ResetVariant variant, std::int16_t lato = modelLato);

    // The largest `lato` that the Griglia reset takes on this page's board: the home point
    // (lato, lato) must lie on it.
    std::int16_t largestLato() const { return largestLatoOn(m_links.lower); }

    // A command the child gives, by its button or its key, with the recording rule: F,
    // f and C as their buttons (Command1, Command2, cmdCancella); "+" and "-" as choosing
    // that sign from the selector's list and pressing RUOTA, so the picture follows.
    // `withPrevious` makes it one press with the command before it, for undo and redo.
    void command(Command command, bool withPrevious = false);
    // RUOTA (cmdRuota): turns by the selector's text, with the recording rule; any other
    // text than "+" or "-" turns nothing and records nothing.
    TurnResult ruota();

    // The Click of the rotation selector: shows the indicator of the text chosen.
    void selectorClicked();

    // The command table every runner uses, as the mode records or not: F, f and C as
    // their buttons; "+" and "-" set the selector's text and run RUOTA.
    void runCommand(Command command) { runCommand(command, StepStart {}); }
    // The guided replay's template pass: the commands `text` stands for, each through the
    // command table as runCommand() runs it, in one run.
    void runTemplate(const QString &text);

    // An arrow key: the turtle one cell in `direction` on the screen, drawing as F when
    // `draws`, moving as f otherwise. It gives the commands that do the same, as keys:
    // the turns first, the shorter way ("+" or "-", a half turn always "--"), then F or
    // f, and answers them. Its commands are one press for undo and redo. Nothing when no
    // marker shows.
    ArrowCommands arrow(Heading direction, bool draws);
    // The commands arrow() gives from `facing`.
    static ArrowCommands arrowCommands(Heading facing, Heading direction, bool draws);

    // The guided replay's template pass: while it runs, F draws blue. Its end takes the
    // turtle home (markers, heading right, anticlockwise indicator, selector "+") without
    // a reset of the board, and starts the board's history afresh: the template is not
    // the child's to take back.
    void beginTemplate();
    void endTemplate();

    // One command of the child's code run step by step: as VAI runs it, recording
    // nothing.
    void runUnrecorded(Command command);

    // One step of the guided replay: the picture follows a turn, then the command runs
    // through the table and is recorded as a press.
    void replayStep(Command command);

    // Whether the runners take `text`: TooMany when it repeats too much (see
    // program::runnable). VAI and both step-by-step runs ask here.
    static RunResult check(const QString &text);
    // VAI: runs the code box's text, read once, whole (also beyond 32767 characters),
    // from the turtle's present state, its repeated groups as many times as they say.
    // Records nothing; `modo` is restored at the end. A text that check() refuses is not
    // run, and nothing changes.
    RunResult vai();

    // CANCELLA IL CODICE: empties the code box and nothing else.
    void cancellaCodice();

    // Undo takes the last command of the board's history back: board, turtle, markers
    // and indicator become exactly what they were before it, and its letter leaves the
    // code box if it was recorded and is still the box's last command letter. Redo gives
    // back what undo took, until a new command is given. Both return false, with nothing
    // changed, when there is nothing to take back or give back.
    bool undo();
    bool redo();
    bool canUndo() const { return m_history.canUndo(); }
    // The board, the turtle, the rotation, the code box and the whole history as they
    // stand, kept by the page before a press that starts afresh, and given back by one
    // undo right after it. Only the lower board: a model shown on the upper one stays.
    struct Before {
        std::unique_ptr<BoardPicture> picture;
        History::Snapshot snapshot;
        History history;
        std::int16_t lato = 0;
        Extent extent {0, 0};
        QString orario, antiorario;
        QString code, selector;
    };
    Before keep();
    void giveBack(Before &&before);
    bool canRedo() const { return m_history.canRedo(); }
    // How many commands of the board's history are done: where undo stands.
    std::size_t historyDone() const { return m_history.done(); }
    // The command undo would take back (the last of its press), and the one redo would
    // give back (the first of its press).
    std::optional<Command> lastDone() const;
    std::optional<Command> nextUndone() const;

    // A saved board put back: its picture, the grid size, the turtle and the indicator,
    // with a new history. canRestore() says whether the values keep the page's rules;
    // restore() changes nothing, and says so, otherwise. On the model page the check of
    // the copy goes on from the lines the picture shows, `guided` when a guided replay
    // had drawn on the board since its reset.
    bool canRestore(const SavedBoard &saved) const { return fitsPage(saved, m_kind, m_links.lower); }
    [[nodiscard]] bool restore(const SavedBoard &saved, Heading heading, bool anticlockwise,
        const BoardPicture &picture, bool guided = false);

    // The model request's drawing: the upper board reset for a model, then the commands
    // `text` stands for run through the command table onto it in green, 3 pixels wide,
    // nothing recorded.
    void drawModel(const QString &text);
    // The rotation as a new model leaves it: the sequences afresh, the anticlockwise
    // indicator and "+" in the selector.
    void restartRotation();

    // State.
    std::int16_t lato() const { return m_moves.lato(); }
    std::int16_t maxx() const { return m_moves.maxx(); }
    std::int16_t maxy() const { return m_moves.maxy(); }
    std::int16_t posx() const { return m_moves.posx(); }
    std::int16_t posy() const { return m_moves.posy(); }
    bool anticlockwiseShown() const { return m_anticlockwise; }
    // The heading is the lowest-numbered visible marker; none before any is shown.
    std::optional<Heading> heading() const { return m_moves.heading(); }
    const MarkerState &marker(int index) const { return m_moves.marker(index); }

    // The model page's check of the child's copy (see ModelMatch); always false on the
    // free page.
    bool matchesModel() const { return m_kind == PageKind::Models && m_match.matches(); }
    // True when a guided replay has drawn on the lower board since its last reset.
    bool guidedBoard() const { return m_match.strokes().guided; }
    // The lines drawn with F on the board the turtle stands on since its last reset (a
    // side drawn twice counts twice; C erases none of them).
    std::size_t linesDrawn() const { return m_lines; }

private:
    friend struct EngineSeam; // for the tests

    // Holds the writes to the selector, the indicator and the markers from its making
    // to its end, when those that are due are made; runs nest.
    class Run {
    public:
        explicit Run(Engine &engine);
        ~Run();
        Run(const Run &) = delete;
        Run &operator=(const Run &) = delete;

    private:
        Engine &m_engine;
    };

    void resetSequences();
    void setIndicator(bool anticlockwise); // shows one, hides the other
    void writeIndicator();
    void showSign(bool plus); // the selector's text, "+" or "-"
    void showText(const QString &text); // the selector's text, whatever it is
    // The selector's text as it stands for the commands (inside a run, the one it will
    // show at the run's end), as the history names it.
    std::uint16_t selectorNow();
    // Where a command's step starts for undo, when its operation changes the indicator or
    // the selector first: what they showed before it; and whether it is one press with
    // the step before it.
    struct StepStart {
        std::optional<bool> anticlockwise;
        std::optional<std::uint16_t> selector;
        bool withPrevious = false;
    };
    // "+" or "-" run through the command table: the sign shown, then RUOTA with it.
    void turn(bool plus, StepStart start);
    void runCommand(Command command, StepStart start);
    // VAI's run of the `count` commands `text` stands for: what runCommand() does for each,
    // in one loop that keeps the turtle, the selector's sign and the lines to draw to
    // itself and hands them over when the run ends (and before a picture for the history).
    void runAll(const QString &text, std::uint64_t count);
    // A command given: noted in the history, recorded when `modo` says so, then done. An
    // F of the template pass draws blue.
    void give(Command command, StepStart start);
    void give(Command command) { give(command, StepStart {}); }
    // What a command does on the board and the turtle, and nothing else: running and
    // undo's rebuilding share it. `blue` is F's template pen.
    void perform(Command command, bool blue);
    void forward(Pen pen);
    History::Snapshot snapshot() const;
    void startHistory();
    // Called before a command acts.
    void pushStep(Command command, bool blue, const StepStart &start);
    void rebuild(std::size_t steps);
    void undoStep();
    void redoStep();

    PageKind m_kind;
    EngineLinks m_links;
    Moves m_moves;
    History m_history;
    ModelMatch m_match;

    Modo m_modo = Modo::Manual;
    bool m_guida = false;
    QString m_orario;
    QString m_antiorario;
    bool m_anticlockwise = true; // which indicator is shown
    std::size_t m_lines = 0;

    int m_runs = 0; // runs under way, nested
    bool m_indicatorDue = false;
    bool m_signDue = false;
    bool m_dueIsSign = false; // the text due is the sign m_sign
    QString m_dueText; // else the selector's text to be written at the run's end
    QString m_runText; // the selector's text as the run found it
    bool m_sign = true; // the sign last shown: true for "+"
};

} // namespace guscino
