#pragma once

#include "engine/board.h"
#include "engine/controls.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace guscino {

// Which page an engine serves. The pages share the logic and differ in three places:
// the edge policy of the moves, the pen of F, and the model page's second board.
enum class PageKind {
    Models, // frmbase1: the turtle may walk off the board; F is blue while `guida`
    Free, // frmbase2: the turtle is held inside the frame from lato to maxx / maxy
};

// `modo`: where commands come from, and so whether they are recorded.
enum class Modo : std::int16_t {
    Manual = 0, // buttons: recorded; on the model page drawn on the lower board
    Model = 1, // a model is drawn on the upper board: nothing recorded
    Running = 2, // VAI runs the code box: nothing recorded
};

// The four ways in which the pages reset a board (`preparalavagna`).
enum class ResetVariant {
    ModelResize, // model page Resize: lower board, plus grid only on the upper board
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

enum class Heading : std::int8_t { Up = 0, Down = 1, Right = 2, Left = 3 };

// F, f, C, + and -: the characters that the command table runs.
constexpr bool isCommandLetter(QChar c)
{
    return c == u'F' || c == u'f' || c == u'C' || c == u'+' || c == u'-';
}

// What a page's engine needs of its window. `upper` is the model page's Picture2 and
// is null on the free page; every other link must outlive the engine.
struct PageLinks {
    Board &lower;
    Board *upper;
    Markers &markers;
    Indicators &indicators;
    Selector &selector;
    CodeBox &code;
    MessageBox &messages;
};

// One page's turtle engine: grid geometry, turtle, rotation and command code.
//
// All coordinates are board pixels held in 16 bits. A move on the model page whose new
// position, or marker place (position + 2), would leave the 16-bit range leaves the
// turtle where it is and draws nothing; the command is still recorded. The free page
// never gets there: its turtle stays inside the board.
class Engine {
public:
    static constexpr std::int16_t modelLato = 12;

    Engine(PageKind kind, PageLinks links);

    PageKind kind() const { return m_kind; }

    // The engine part of the window's load(): rotation sequences, markers at (1, 1) with
    // the right-pointing one shown, anticlockwise indicator shown, `modo` manual.
    void load();

    // The board reset. `lato` is used only by the Griglia variant; the model page always
    // uses 12. On a result other than Done nothing at all has changed.
    ResetResult preparalavagna(ResetVariant variant, std::int16_t lato = modelLato);

    // The largest `lato` that the Griglia reset takes on this page's board: the home point
    // (lato, lato) must lie on it.
    std::int16_t largestLato() const;

    // Puts the turtle at (x, y) heading `heading`, its markers at (x + 2, y + 2), without
    // drawing or recording anything. False, with nothing changed, when a marker place
    // would leave the 16-bit range.
    bool placeTurtle(std::int16_t x, std::int16_t y, Heading heading);

    // The command buttons F (Command1), f (Command2), C (cmdCancella) and RUOTA
    // (cmdRuota), with the recording rule.
    void commandF();
    void commandf();
    void commandC();
    void ruota();

    // The Click of the rotation selector: shows the indicator of the text chosen.
    void selectorClicked();

    // The command table every runner uses: F, f, +, -, C; any other character is
    // ignored. "+" and "-" set the selector's text and run RUOTA.
    void runCommand(QChar c);

    // A key pressed on the board: F, f and C as their buttons; "+" and "-" as choosing
    // that sign from the selector's list and pressing RUOTA, so the picture follows.
    // False, with nothing done, for any other character.
    bool playKey(QChar c);

    // The guided replay's template pass: while it runs, F draws blue. Its end takes the
    // turtle home (markers, heading right, anticlockwise indicator, selector "+") without
    // a reset of the board, and starts the board's history afresh: the template is not
    // the child's to take back.
    void beginTemplate();
    void endTemplate();

    // One command of the child's code run step by step: as VAI runs it, recording
    // nothing.
    void runUnrecorded(QChar c);

    // One step of the guided replay: the picture follows a turn, then the command runs
    // through the table and is recorded as a press.
    void replayStep(QChar c);

    // VAI: runs the code box's text, read once, whole (also beyond 32767 characters),
    // from the turtle's present state, its repeated groups as many times as they say.
    // Records nothing; `modo` is restored at the end. A text that repeats too much (see
    // program::runnable) is not run: a message says so and nothing changes.
    void vai();

    // CANCELLA IL CODICE: empties the code box and nothing else.
    void cancellaCodice();

    // The history of the commands that acted on the board the turtle stands on, whoever
    // gave them, since that board's last reset. Undo takes the last one back: board,
    // turtle, markers and indicator become exactly what they were before it, and its
    // letter leaves the code box if it was recorded and is still the box's last command
    // letter. Redo gives back what undo took, until a new command is given. Both return
    // false, with nothing changed, when there is nothing to take back or give back.
    bool undo();
    bool redo();
    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < m_steps.size(); }

    // A saved board put back: its picture, the grid size, the turtle and the indicator,
    // with a new history. lato 0 stands for the free page before its first GRIGLIA, the
    // turtle then as load() leaves it. canRestore() says whether the values keep the
    // page's rules (the model page's lato 12, a size its board takes, a place on the grid
    // and, on the free page, inside the frame); restore() changes nothing otherwise.
    bool canRestore(std::int16_t lato, std::int16_t x, std::int16_t y) const;
    bool restore(std::int16_t lato, std::int16_t x, std::int16_t y, Heading heading, bool anticlockwise,
        const BoardPicture &picture);

    // The model request's drawing: the upper board reset for a model, then the commands
    // `text` stands for run through the command table onto it in green, 3 pixels wide,
    // nothing recorded.
    void drawModel(const QString &text);
    // The rotation as a new model leaves it: the sequences afresh, the anticlockwise
    // indicator and "+" in the selector.
    void restartRotation();

    // State.
    std::int16_t lato() const { return m_lato; }
    std::int16_t maxx() const { return m_maxx; }
    std::int16_t maxy() const { return m_maxy; }
    std::int16_t posx() const { return m_posx; }
    std::int16_t posy() const { return m_posy; }
    Modo modo() const { return m_modo; }
    bool anticlockwiseShown() const { return m_anticlockwise; }
    bool guida() const { return m_guida; }
    const QString &orario() const { return m_orario; }
    const QString &antiorario() const { return m_antiorario; }
    // The heading is the lowest-numbered visible marker; none before any is shown.
    std::optional<Heading> heading() const;

    struct MarkerState {
        std::int16_t left = 0;
        std::int16_t top = 0;
        bool visible = false;
    };
    const MarkerState &marker(int index) const { return m_markers.at(static_cast<std::size_t>(index)); }

    // The model page's check of the child's copy: true when the cell sides last drawn
    // with F on the lower board (not erased by a later C, and on the board) are exactly
    // those the model's F commands drew on the upper board, in whatever order, direction
    // and path, and the lower board has had no guided replay since its last reset.
    bool matchesModel() const;
    // The lines drawn with F on the board the turtle stands on since its last reset (a
    // side drawn twice counts twice; C erases none of them).
    std::size_t linesDrawn() const { return m_lines; }

    // Bounds on what the history keeps: a picture of the board every
    // `historyPictureEvery` commands, at most `historyPictures` of them. Older commands
    // can no longer be taken back.
    static constexpr std::size_t historyPictureEvery = 8192;
    static constexpr std::size_t historyPictures = 8;
    // How many commands can be taken back now.
    std::size_t undoDepth() const { return m_done - (m_keeps.empty() ? 0 : m_keeps.front().at); }

private:
    void disponi(std::int16_t x, std::int16_t y);
    // One drawing move in the current heading; nothing when no marker is visible.
    void seleziona();
    // One move without drawing in the current heading.
    void selezionaSenzaTraccia();
    void resetSequences();
    void showOnlyMarker(int index); // img(index) shown, then the rest hidden
    void placeMarker(int index, std::int16_t left, std::int16_t top);
    void setIndicator(bool anticlockwise); // shows one, hides the other

    // What the history needs to give a command again: nothing of the code box, which
    // the child may have changed since.
    struct Step {
        QChar letter;
        bool blue = false; // an F of the template pass
        bool recorded = false; // its letter went into the code box
        bool letterTaken = false; // undo took its letter out of the code box
        bool anticlockwiseBefore = true; // the indicator before and after it
        bool anticlockwiseAfter = true;
    };
    // The turtle as the window shows it.
    struct Turtle {
        std::int16_t posx = 0;
        std::int16_t posy = 0;
        std::array<MarkerState, 4> markers {};
        bool anticlockwise = true;
    };
    // The cell sides drawn on the model page's lower board, each as one number, and how
    // many of them the model has and has not.
    struct Strokes {
        std::unordered_set<std::uint64_t> drawn;
        std::size_t inModel = 0;
        std::size_t outside = 0;
        bool guided = false; // a template or replay has been drawn since the reset
    };
    // The board and turtle after the first `at` commands of the history.
    struct Keep {
        std::size_t at = 0;
        std::shared_ptr<const BoardPicture> picture;
        Turtle turtle;
        Strokes strokes;
        std::size_t lines = 0;
    };
    enum class Pen { Draw, Template, Erase };

    void move(Heading direction, bool draws);
    // One move in the current heading; nothing when no marker is visible.
    void stepForward(bool draws);
    void record(QChar letter);
    Board &moveBoard();
    void setMarkerVisible(int index, bool visible);
    void turn(const QString &sequence);
    void goHome();
    // The commands themselves, without recording or history.
    void drawForward(bool blue);
    void eraseForward();
    // A segment drawn by a move, for the check against the model.
    void noteStroke(int x1, int y1, int x2, int y2, bool onUpper);

    bool keepsHistory() const;
    void startHistory();
    // Called before a command acts, with the letter it records.
    void pushStep(QChar letter, bool recorded);
    void apply(const Step &step);
    void rebuild(std::size_t steps);
    Turtle turtle() const;
    void setTurtle(const Turtle &turtle);

    PageKind m_kind;
    PageLinks m_links;

    std::int16_t m_lato = 0;
    std::int16_t m_maxx = 0;
    std::int16_t m_maxy = 0;
    std::int16_t m_posx = 0;
    std::int16_t m_posy = 0;
    Modo m_modo = Modo::Manual;
    bool m_guida = false;
    QString m_orario;
    QString m_antiorario;
    // Before load(): only the right-pointing marker shows.
    std::array<MarkerState, 4> m_markers {{{}, {}, {0, 0, true}, {}}};
    bool m_anticlockwise = true; // which indicator is shown

    std::vector<Step> m_steps; // done, then undone
    std::size_t m_done = 0;
    std::vector<Keep> m_keeps; // none while the board has had no reset
    // The indicator before a command whose operation changes it first; see playKey.
    std::optional<bool> m_anticlockwiseBeforeStep;

    Pen m_pen = Pen::Draw; // what the lower board's next line is
    std::size_t m_lines = 0;
    Strokes m_strokes;
    std::unordered_set<std::uint64_t> m_modelStrokes;
};

} // namespace guscino
