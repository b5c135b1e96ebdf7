#pragma once

#include "engine/board.h"
#include "engine/controls.h"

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

enum class Heading : std::int8_t { Up = 0, Down = 1, Right = 2, Left = 3 };

// The rotation sequences, `antiorario` ("2031", used by +) and `orario` ("2130", used by -):
// the headings in the order each turn goes round.
const QString &anticlockwiseSequence();
const QString &clockwiseSequence();

// The model page's grid side, on both its boards.
inline constexpr std::int16_t modelLato = 12;

// A board's size in whole pixels, when it fits in 16 bits.
struct Extent {
    std::int16_t width, height;
};
std::optional<Extent> extentOf(const Board &board);

// The largest grid side a board takes: below its width and height, and with room for
// the markers at lato + 2. 0 when the board takes none.
std::int16_t largestLatoOn(const Board &board);

// Markers that nobody sees, for a turtle walked where no window shows it: a model's room
// checked, a model's picture drawn for the chooser.
class UnseenMarkers final : public Markers {
public:
    void move(int, std::int16_t, std::int16_t) override { }
    void setVisible(int, bool) override { }
};

// One marker as the window shows it: its top-left corner in board pixels.
struct MarkerState {
    std::int16_t left = 0;
    std::int16_t top = 0;
    bool visible = false;
};

// The turtle's point and its four markers, as a whole, to be kept and put back.
struct TurtlePlace {
    std::int16_t posx = 0;
    std::int16_t posy = 0;
    std::array<MarkerState, 4> markers {};
};

// A segment that a move drew, in board pixels, from its start to its end.
struct Segment {
    std::int16_t x1, y1, x2, y2;
};

// The turtle on its page's grid: the geometry (`lato`, `maxx`, `maxy`), the point
// (`posx`, `posy`), the heading held as the one visible marker, and the moves of one cell.
// It knows nothing of pens or of which board is drawn on: a move says what it drew.
//
// All coordinates are 16 bits. A move on the model page whose new position, or marker
// place (position + 2), would leave the 16-bit range leaves the turtle where it is and
// draws nothing. The free page never gets there: its turtle stays inside the board.
class Moves {
public:
    Moves(PageKind kind, Markers &markers)
        : m_kind(kind)
        , m_markers(markers)
    { }

    std::int16_t lato() const { return m_lato; }
    std::int16_t maxx() const { return m_maxx; }
    std::int16_t maxy() const { return m_maxy; }
    std::int16_t posx() const { return m_place.posx; }
    std::int16_t posy() const { return m_place.posy; }
    // The heading is the lowest-numbered visible marker; none before any is shown.
    std::optional<Heading> heading() const
    {
        for (std::size_t i = 0; i < 4; ++i) {
            if (m_place.markers[i].visible)
                return static_cast<Heading>(i);
        }
        return std::nullopt;
    }
    const MarkerState &marker(int index) const { return m_place.markers.at(static_cast<std::size_t>(index)); }

    // The grid of side `lato` on a board of `extent`; 0 for no grid. The turtle stays.
    void setGrid(std::int16_t lato, Extent extent);
    // Home: (lato, lato) heading right, the hidden markers at lato + 2 too.
    void goHome();
    // The four markers at (left, top), the one of `heading` alone shown.
    void placeMarkers(std::int16_t left, std::int16_t top, Heading heading);
    // Puts the turtle at (x, y) heading `heading`, its markers at (x + 2, y + 2). False,
    // with nothing changed, when a marker place would leave the 16-bit range.
    bool place(std::int16_t x, std::int16_t y, Heading heading);
    // Only the turtle's point, the markers left where they are.
    void setPoint(std::int16_t x, std::int16_t y);
    void placeMarker(int index, std::int16_t left, std::int16_t top);

    // One cell forward in the current heading (none when no marker shows). When `draws`,
    // true with `drawn` set when the move draws a segment; the free page's edge rule and
    // the model page's limits decide whether it does. (An out-parameter, not an optional:
    // every step returns here, and an optional of four 16-bit values read back as one
    // word stalls the processor.)
    bool forward(bool draws, Segment &drawn)
    {
        if (const auto h = heading())
            return move(*h, draws, drawn);
        return false;
    }
    // A quarter turn along `sequence`, a rotation sequence of headings: the marker of the
    // heading after the present one is shown instead. A sequence without the present
    // heading, or a digit past 3, turns nothing.
    void turn(const QString &sequence);

    const TurtlePlace &turtle() const { return m_place; }
    void setTurtle(const TurtlePlace &place);

    // The heading a quarter turn along `sequence` takes from `from`, as turn() reads the
    // sequence; nothing when it turns nothing.
    static std::optional<Heading> turned(const QString &sequence, Heading from);
    // Whether exactly one marker shows, as every move and turn leaves them.
    bool oneShown() const
    {
        int shown = 0;
        for (const MarkerState &marker : m_place.markers)
            shown += marker.visible ? 1 : 0;
        return shown == 1;
    }
    // Where a run that kept the turtle to itself has taken it: its point, the markers at
    // the point when it has moved (as every move places them), and the marker of
    // `heading` alone shown when it has turned. Only while the markers are held.
    void settle(std::int16_t x, std::int16_t y, bool moved, Heading heading, bool turned);

    // While held, the markers are kept here alone; letting go writes them once: their
    // places when one has moved, which are shown when one has been shown or hidden.
    void holdMarkers(bool held);

private:
    bool move(Heading direction, bool draws, Segment &drawn);
    void disponi(std::int16_t x, std::int16_t y);
    void setMarkerVisible(int index, bool visible);
    void showOnlyMarker(int index); // img(index) shown, then the rest hidden

    PageKind m_kind;
    Markers &m_markers;
    bool m_held = false;
    bool m_placesDue = false; // a marker has moved while held
    bool m_shownDue = false; // a marker has been shown or hidden while held
    std::int16_t m_lato = 0;
    std::int16_t m_maxx = 0;
    std::int16_t m_maxy = 0;
    // Before load(): only the right-pointing marker shows.
    TurtlePlace m_place {0, 0, {{{}, {}, {0, 0, true}, {}}}};
};

} // namespace guscino
