/*
 * Steps a turtle over a 16-bit pixel grid, keeping its heading as whichever of four markers is
 * visible. forward() and turn() read that heading from m_place, work out the result and write it
 * back there, and a drawn segment goes back to the caller. The Markers object is told of each
 * change at once, or only on release while the markers are held. setGrid() has to come before
 * goHome() and the moves, which take their step and limits from it.
 */
#include "engine/moves.h"

#include "engine/numbers.h"

#include <algorithm>

namespace guscino {

namespace {

// A character of a rotation sequence read as a number; anything that is no digit, and a
// position past the end, reads as 0.
int sequenceDigit(const QString &sequence, qsizetype position)
{
    if (position < 1 || position > sequence.size())
        return 0;
    const QChar c = sequence.at(position - 1);
    // A non-digit gives 0, which is also the number of Heading::Up, so a sequence cut short can
    // still turn the turtle up.
    return (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
}

} // namespace

const QString &anticlockwiseSequence()
{
    // Read as Heading numbers this goes right, up, left, down, and then round to right again.
    static const QString sequence = QStringLiteral("2031");
    return sequence;
}

const QString &clockwiseSequence()
{
    static const QString sequence = QStringLiteral("2130");
    return sequence;
}

std::optional<Extent> extentOf(const Board &board)
{
    const auto width = round16(board.width());
    const auto height = round16(board.height());
    if (!width || !height)
        return std::nullopt;
    return Extent {*width, *height};
}

std::int16_t largestLatoOn(const Board &board)
{
    const auto extent = extentOf(board);
    if (!extent)
        return 0;
    // A board of 517 × 445 gives min(516, 444, 32765) = 444. The last bound keeps lato + 2 within
    // 16 bits for goHome().
    const int largest = std::min({extent->width - 1, extent->height - 1, INT16_MAX - 2});
    return static_cast<std::int16_t>(std::max(largest, 0));
}

void Moves::setGrid(std::int16_t lato, Extent extent)
{
    m_lato = lato;
    // Integer division rounds down to a whole number of cells: width 517 with lato 12 gives 43 *
    // 12 = 516. A lato of 0 is caught first, as it would divide by zero.
    m_maxx = lato == 0 ? std::int16_t(0) : static_cast<std::int16_t>(extent.width / lato * lato);
    m_maxy = lato == 0 ? std::int16_t(0) : static_cast<std::int16_t>(extent.height / lato * lato);
}

void Moves::goHome()
{
    const auto corner = static_cast<std::int16_t>(m_lato + 2); // checked by the reset
    placeMarkers(corner, corner, Heading::Right);
    setPoint(m_lato, m_lato);
}

void Moves::placeMarkers(std::int16_t left, std::int16_t top, Heading heading)
{
    for (int i = 0; i < 4; ++i)
        placeMarker(i, left, top);
    showOnlyMarker(static_cast<int>(heading));
}

void Moves::setPoint(std::int16_t x, std::int16_t y)
{
    m_place.posx = x;
    m_place.posy = y;
}

bool Moves::place(std::int16_t x, std::int16_t y, Heading heading)
{
    // Both sums are tested before the first write, so a refusal leaves point, markers and heading
    // untouched.
    if (!add16(x, 2) || !add16(y, 2))
        return false;
    setPoint(x, y);
    disponi(x, y);
    showOnlyMarker(static_cast<int>(heading));
    return true;
}

void Moves::disponi(std::int16_t x, std::int16_t y)
{
    // Every caller has checked that the places fit in 16 bits.
    const auto left = add16(x, 2);
    const auto top = add16(y, 2);
    Q_ASSERT(left && top);
    if (m_held) {
        // Inside a run, at every move: the places are only noted.
        for (MarkerState &marker : m_place.markers) {
            marker.left = left.value_or(x);
            marker.top = top.value_or(y);
        }
        m_placesDue = true;
        return;
    }
    for (int i = 0; i < 4; ++i)
        placeMarker(i, left.value_or(x), top.value_or(y));
}

void Moves::placeMarker(int index, std::int16_t left, std::int16_t top)
{
    auto &marker = m_place.markers.at(static_cast<std::size_t>(index));
    marker.left = left;
    marker.top = top;
    if (m_held)
        m_placesDue = true;
    else
        m_markers.move(index, left, top);
}

void Moves::setMarkerVisible(int index, bool visible)
{
    // The flag is stored even while held, because heading() reads it and a turn inside a run must
    // count for the next move.
    m_place.markers.at(static_cast<std::size_t>(index)).visible = visible;
    if (m_held)
        m_shownDue = true;
    else
        m_markers.setVisible(index, visible);
}

void Moves::holdMarkers(bool held)
{
    m_held = held;
    if (held)
        return;
    if (m_placesDue) {
        m_placesDue = false;
        for (std::size_t i = 0; i < 4; ++i)
            m_markers.move(static_cast<int>(i), m_place.markers[i].left, m_place.markers[i].top);
    }
    if (m_shownDue) {
        m_shownDue = false;
        // The shown ones first, so that the place never stands empty.
        for (const bool visible : {true, false}) {
            for (std::size_t i = 0; i < 4; ++i) {
                if (m_place.markers[i].visible == visible)
                    m_markers.setVisible(static_cast<int>(i), visible);
            }
        }
    }
}

void Moves::showOnlyMarker(int index)
{
    // Showing comes before hiding, so at no moment are all four markers hidden.
    setMarkerVisible(index, true);
    for (int i = 0; i < 4; ++i) {
        if (i != index)
            setMarkerVisible(i, false);
    }
}

void Moves::setTurtle(const TurtlePlace &place)
{
    setPoint(place.posx, place.posy);
    for (int i = 0; i < 4; ++i) {
        const MarkerState &marker = place.markers[static_cast<std::size_t>(i)];
        placeMarker(i, marker.left, marker.top);
        setMarkerVisible(i, marker.visible);
    }
}

bool Moves::move(Heading direction, bool draws, Segment &drawn)
{
    const bool horizontal = direction == Heading::Right || direction == Heading::Left;
    const int step = (direction == Heading::Right || direction == Heading::Down) ? m_lato : -m_lato;
    // Right and down end at the last grid line, left and up at the first one, which lies at lato
    // and not at 0.
    const std::int16_t limit = direction == Heading::Right ? m_maxx
        : direction == Heading::Down                       ? m_maxy
                                                           : m_lato;
    const std::int16_t across = horizontal ? m_place.posy : m_place.posx;
    std::int16_t along = horizontal ? m_place.posx : m_place.posy;
    const auto reached = [&](std::int16_t at) { return step > 0 ? at >= limit : at <= limit; };

    bool drawsLine = draws;
    if (m_kind == PageKind::Free) {
        // Held inside the board: standing on the edge it heads for, the turtle steps back
        // one cell first, so the move ends where it started.
        if (reached(along)) {
            // With lato 12 and maxx 516, a turtle at 516 heading right goes back to 504, then
            // forward to 516, and the segment 504 to 516 is still drawn.
            const auto back = add16(along, -step);
            if (!back)
                return false;
            along = *back;
        }
    } else {
        // Not held: the line is drawn only while the turtle is short of the limit it is
        // heading for, but it walks on all the same.
        drawsLine = draws && !reached(along);
    }

    const auto next = add16(along, step);
    // The marker place is tested along with the point, before anything is stored, so disponi() can
    // rely on both fitting.
    if (!next || !add16(*next, 2))
        return false;

    if (drawsLine) {
        drawn.x1 = horizontal ? along : across;
        drawn.y1 = horizontal ? across : along;
        drawn.x2 = horizontal ? *next : across;
        drawn.y2 = horizontal ? across : *next;
    }
    (horizontal ? m_place.posx : m_place.posy) = *next;
    disponi(m_place.posx, m_place.posy);
    return drawsLine;
}

std::optional<Heading> Moves::turned(const QString &sequence, Heading from)
{
    const int h = static_cast<int>(from);
    for (qsizetype p = 1; p <= 4; ++p) {
        if (sequenceDigit(sequence, p) != h)
            continue;
        // p % 4 + 1 wraps the fourth position to the first: in "2031", down (1) stands fourth and
        // is followed by 2, right.
        const int to = sequenceDigit(sequence, p % 4 + 1);
        if (to > 3)
            return std::nullopt;
        return static_cast<Heading>(to);
    }
    return std::nullopt;
}

void Moves::turn(const QString &sequence)
{
    const auto h = heading();
    if (!h)
        return;
    const auto to = turned(sequence, *h);
    if (!to)
        return;
    // Hiding comes first so that a sequence naming the same heading twice in a row still leaves
    // its marker shown.
    setMarkerVisible(static_cast<int>(*h), false);
    setMarkerVisible(static_cast<int>(*to), true);
}

void Moves::settle(std::int16_t x, std::int16_t y, bool moved, Heading heading, bool turned)
{
    Q_ASSERT(m_held);
    setPoint(x, y);
    // Without a move the markers keep their places, which placeMarkers() may have set apart from
    // the point.
    if (moved)
        disponi(x, y);
    if (turned) {
        for (int i = 0; i < 4; ++i)
            setMarkerVisible(i, i == static_cast<int>(heading));
    }
}

} // namespace guscino
