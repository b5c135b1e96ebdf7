#include "engine/match.h"

#include <algorithm>
#include <optional>

namespace guscino {

namespace {

// A cell side as one number, the same whichever way it was walked; nothing when it is
// not wholly on the board.
std::optional<std::uint64_t> keyOf(const Segment &s, const Board &board)
{
    const int width = static_cast<int>(board.width());
    const int height = static_cast<int>(board.height());
    const auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height; };
    if (!inside(s.x1, s.y1) || !inside(s.x2, s.y2))
        return std::nullopt;
    return (std::uint64_t(std::uint16_t(std::min(s.x1, s.x2))) << 32)
        | (std::uint64_t(std::uint16_t(std::min(s.y1, s.y2))) << 16) | (s.y1 == s.y2 ? 1u : 0u);
}

} // namespace

void ModelMatch::noteModel(const Segment &side, const Board &board)
{
    if (const auto key = keyOf(side, board))
        m_model.insert(*key);
}

void ModelMatch::note(const Segment &side, Pen pen, const Board &board)
{
    const auto key = keyOf(side, board);
    if (!key)
        return;
    const bool inModel = m_model.count(*key) != 0;
    switch (pen) {
    case Pen::Template: m_strokes.guided = true; break;
    case Pen::Draw:
        if (m_strokes.drawn.insert(*key).second)
            ++(inModel ? m_strokes.inModel : m_strokes.outside);
        break;
    case Pen::Erase:
        if (m_strokes.drawn.erase(*key) != 0)
            --(inModel ? m_strokes.inModel : m_strokes.outside);
        break;
    }
}

void ModelMatch::recount()
{
    m_strokes.inModel = 0;
    for (const std::uint64_t stroke : m_strokes.drawn)
        m_strokes.inModel += m_model.count(stroke);
    m_strokes.outside = m_strokes.drawn.size() - m_strokes.inModel;
}

bool ModelMatch::matches() const
{
    return !m_strokes.guided && !m_model.empty() && m_strokes.inModel == m_model.size()
        && m_strokes.outside == 0;
}

} // namespace guscino
