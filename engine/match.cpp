#include "engine/match.h"

#include <QtGlobal>

#include <algorithm>
#include <optional>

namespace guscino {

namespace {

// A cell side by the point it starts from, the same whichever way it was walked; nothing
// when it is not wholly on the board.
struct Side {
    int x, y;
    bool horizontal;
};

std::optional<Side> sideOf(const Segment &s, int width, int height)
{
    const auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height; };
    if (!inside(s.x1, s.y1) || !inside(s.x2, s.y2))
        return std::nullopt;
    return Side {std::min(s.x1, s.x2), std::min(s.y1, s.y2), s.y1 == s.y2};
}

} // namespace

void SideSet::reset(int width, int height)
{
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    const std::size_t sides = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 2;
    m_bits.assign((sides + 63) / 64, 0);
    m_count = 0;
}

void ModelMatch::noteModel(const Segment &side, const Board &board)
{
    // The board's size asked once: every F of a long program comes here.
    const int width = static_cast<int>(board.width());
    const int height = static_cast<int>(board.height());
    const auto s = sideOf(side, width, height);
    if (!s)
        return;
    if (!m_model.covers(width, height)) {
        Q_ASSERT(m_model.empty()); // a model is drawn on one board
        m_model.reset(width, height);
    }
    m_model.insert(s->x, s->y, s->horizontal);
}

void ModelMatch::recount()
{
    m_strokes.inModel = 0;
    m_strokes.drawn.forEach([this](int x, int y, bool horizontal) {
        m_strokes.inModel += m_model.contains(x, y, horizontal) ? 1u : 0u;
    });
    m_strokes.outside = m_strokes.drawn.size() - m_strokes.inModel;
}

void ModelMatch::readDrawn(Board &board, std::int16_t lato, bool guided)
{
    resetDrawn(guided);
    if (lato < 2)
        return; // a side with no pixel of its own between its ends
    const int width = static_cast<int>(board.width());
    const int height = static_cast<int>(board.height());
    // An F colours every pixel of its side, and nothing else puts red or blue in the
    // middle of one (the start dot reaches a pixel beside the home point only), so the
    // middle pixel tells what was drawn last along the whole side.
    const auto read = [&](int x1, int y1, int x2, int y2) {
        if (x2 >= width || y2 >= height)
            return;
        const Rgb middle = board.colourAt((x1 + x2) / 2, (y1 + y2) / 2);
        const Segment side {static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1),
            static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2)};
        if (middle == colours::drawRed)
            note(side, Pen::Draw, board);
        else if (middle == colours::templateBlue)
            note(side, Pen::Template, board);
    };
    for (int y = 0; y < height; y += lato) {
        for (int x = 0; x < width; x += lato) {
            read(x, y, x + lato, y);
            read(x, y, x, y + lato);
        }
    }
}

bool ModelMatch::matches() const
{
    return !m_strokes.guided && !m_model.empty() && m_strokes.inModel == m_model.size()
        && m_strokes.outside == 0;
}

} // namespace guscino
