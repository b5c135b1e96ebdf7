#pragma once

#include "engine/moves.h"

#include <QtGlobal>

#include <algorithm>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace guscino {

// A set of cell sides on a board of pixels, one bit a side: the side from a point one
// pixel-run to the right (horizontal) or down (vertical), named by that point. Dense,
// since a check of a VAI of 32767 commands notes every side it draws: a bit costs no
// hashing and no allocation per side. A board of 517 × 445 pixels takes 57 KiB.
class SideSet {
public:
    // Empty, for points of a board `width` × `height`.
    void reset(int width, int height);
    bool covers(int width, int height) const { return width == m_width && height == m_height; }

    // Inline, as every F of a long run comes here.
    bool contains(int x, int y, bool horizontal) const
    {
        if (!inside(x, y))
            return false;
        const std::size_t i = indexOf(x, y, horizontal);
        return (m_bits[i / 64] >> (i % 64) & 1u) != 0;
    }
    // True when the side was not there before / was there.
    bool insert(int x, int y, bool horizontal)
    {
        Q_ASSERT(inside(x, y));
        const std::size_t i = indexOf(x, y, horizontal);
        const std::uint64_t bit = std::uint64_t(1) << (i % 64);
        if ((m_bits[i / 64] & bit) != 0)
            return false;
        m_bits[i / 64] |= bit;
        ++m_count;
        return true;
    }
    bool erase(int x, int y, bool horizontal)
    {
        if (!inside(x, y))
            return false;
        const std::size_t i = indexOf(x, y, horizontal);
        const std::uint64_t bit = std::uint64_t(1) << (i % 64);
        if ((m_bits[i / 64] & bit) == 0)
            return false;
        m_bits[i / 64] &= ~bit;
        --m_count;
        return true;
    }
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }

    // Calls `f(x, y, horizontal)` for every side of the set, in no particular order.
    template <typename F> void forEach(F f) const
    {
        for (std::size_t word = 0; word < m_bits.size(); ++word) {
            for (std::uint64_t w = m_bits[word]; w != 0; w &= w - 1) {
                const std::size_t index = word * 64 + static_cast<std::size_t>(std::countr_zero(w));
                const std::size_t point = index / 2;
                f(static_cast<int>(point % static_cast<std::size_t>(m_width)),
                    static_cast<int>(point / static_cast<std::size_t>(m_width)), (index & 1u) != 0);
            }
        }
    }

private:
    std::size_t indexOf(int x, int y, bool horizontal) const
    {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x))
            * 2
            + (horizontal ? 1u : 0u);
    }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    std::vector<std::uint64_t> m_bits;
    std::size_t m_count = 0;
    int m_width = 0;
    int m_height = 0;
};

// What the lower board's next line is, for the check of the child's copy.
enum class Pen : std::uint8_t { Draw, Template, Erase };

// The model page's check of the child's copy: the cell sides that the model's F commands
// drew on the upper board, against those last drawn with F on the lower board (not erased
// by a later C), in whatever order, direction and path. A side only partly on its board
// does not count.
class ModelMatch {
public:
    // The child's side of the check, as a whole, to be kept and put back with the board.
    struct Strokes {
        SideSet drawn;
        std::size_t inModel = 0; // how many of `drawn` the model has
        std::size_t outside = 0; // and has not
        bool guided = false; // a template or replay has been drawn since the reset
    };

    // A new model to come: none of its sides yet.
    void clearModel() { m_model.reset(0, 0); }
    // A side of the model, drawn on the upper board `board`.
    void noteModel(const Segment &side, const Board &board);
    // A side drawn on the lower board `board` with `pen`.
    void note(const Segment &side, Pen pen, const Board &board)
    {
        note(side, pen, static_cast<int>(board.width()), static_cast<int>(board.height()));
    }
    // The same on a lower board of `width` × `height` pixels, for a run that asks the
    // board's size once.
    void note(const Segment &side, Pen pen, int width, int height)
    {
        const auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height; };
        if (!inside(side.x1, side.y1) || !inside(side.x2, side.y2))
            return; // only partly on the board: no side of its own
        noteSide(
            std::min(side.x1, side.x2), std::min(side.y1, side.y2), side.y1 == side.y2, pen, width, height);
    }
    // The side from (x, y) one cell to the right (`horizontal`) or down, drawn with `pen`
    // on a lower board of `width` × `height` pixels that holds both its ends. Inline and
    // small: every F of a long run comes here.
    Q_ALWAYS_INLINE void noteSide(int x, int y, bool horizontal, Pen pen, int width, int height)
    {
        SideSet &drawn = m_strokes.drawn;
        if (!drawn.covers(width, height)) {
            Q_ASSERT(drawn.empty()); // the lower board changes its size only with a reset
            drawn.reset(width, height);
        }
        switch (pen) {
        case Pen::Template: m_strokes.guided = true; break;
        case Pen::Draw:
            if (drawn.insert(x, y, horizontal))
                ++(m_model.contains(x, y, horizontal) ? m_strokes.inModel : m_strokes.outside);
            break;
        case Pen::Erase:
            if (drawn.erase(x, y, horizontal))
                --(m_model.contains(x, y, horizontal) ? m_strokes.inModel : m_strokes.outside);
            break;
        }
    }
    // The child's sides counted again against the model now shown.
    void recount();

    // True when the child's sides are exactly the model's and the lower board has had no
    // guided replay since its last reset.
    bool matches() const;

    const Strokes &strokes() const { return m_strokes; }
    void setStrokes(const Strokes &strokes) { m_strokes = strokes; }
    // A fresh lower board; `guided` when what it shows is not the child's own drawing.
    void resetDrawn(bool guided) { m_strokes = Strokes {{}, 0, 0, guided}; }
    // The lower board `board` as a picture put back shows it, on a grid of `lato`: each
    // side in the red of F counts as drawn, and one in the template's blue as a guided
    // replay since the reset, as does `guided`.
    void readDrawn(Board &board, std::int16_t lato, bool guided);

private:
    Strokes m_strokes;
    SideSet m_model;
};

} // namespace guscino
