#pragma once

#include "board.h"
#include "controls.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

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

// The text without its last command letter; nothing when it has none.
std::optional<QString> withoutLastCommand(const QString &text);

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

    // The engine part of the window's Load: rotation sequences, markers at (1, 1) with
    // the right-pointing one shown, anticlockwise indicator shown, `modo` manual.
    void load();

    // The board reset. `lato` is used only by the Griglia variant; the model page always
    // uses 12. On a result other than Done nothing at all has changed.
    ResetResult preparalavagna(ResetVariant variant, std::int16_t lato = modelLato);

    // Places the four markers at (x + 2, y + 2), img(0) first.
    void disponi(std::int16_t x, std::int16_t y);

    // One drawing move in the current heading; nothing when no marker is visible.
    void seleziona();
    // One move without drawing in the current heading.
    void selezionaSenzaTraccia();

    // The eight moves: right, left, up, down; the ones ending in 1 never draw.
    void frecciad();
    void freccias();
    void frecciaa();
    void frecciab();
    void frecciad1();
    void freccias1();
    void frecciaa1();
    void frecciab1();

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

    // VAI: runs the code box's text, read once, whole (also beyond 32767 characters),
    // from the turtle's present state. Records nothing; `modo` is restored at the end.
    void vai();

    // CANCELLA IL CODICE: empties the code box and nothing else.
    void cancellaCodice();

    // Undo: takes the last command letter out of the code box (characters after it that
    // are no command stay) and draws the rest again from a fresh board, as AGGIORNA
    // (model page) or GRIGLIA with the size in force (free page) followed by VAI would.
    // False, with nothing changed, when no letter is left or the free page has no grid yet.
    bool undoLastCommand();

    // Pieces used by the model request and the guided replay.
    void setModo(Modo modo) { m_modo = modo; }
    void setGuida(bool guida) { m_guida = guida; }
    void resetSequences();
    void showOnlyMarker(int index); // img(index) shown, then the rest hidden
    void placeMarker(int index, std::int16_t left, std::int16_t top);
    void setPosition(std::int16_t x, std::int16_t y); // no marker moves
    void setIndicator(bool anticlockwise); // shows one, hides the other

    // State.
    std::int16_t lato() const { return m_lato; }
    std::int16_t maxx() const { return m_maxx; }
    std::int16_t maxy() const { return m_maxy; }
    std::int16_t posx() const { return m_posx; }
    std::int16_t posy() const { return m_posy; }
    Modo modo() const { return m_modo; }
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

private:
    void move(Heading direction, bool draws);
    // One move in the current heading; nothing when no marker is visible.
    void stepForward(bool draws);
    void record(QChar letter);
    Board &moveBoard();
    void setMarkerVisible(int index, bool visible);
    void turn(const QString &sequence);
    void goHome();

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
    // As the window designs have them before Load: only the right-pointing marker shows.
    std::array<MarkerState, 4> m_markers {{{}, {}, {0, 0, true}, {}}};
};

} // namespace guscino
