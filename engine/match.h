#pragma once

#include "engine/moves.h"

#include <cstddef>
#include <cstdint>
#include <unordered_set>

namespace guscino {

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
        std::unordered_set<std::uint64_t> drawn;
        std::size_t inModel = 0; // how many of `drawn` the model has
        std::size_t outside = 0; // and has not
        bool guided = false; // a template or replay has been drawn since the reset
    };

    // A new model to come: none of its sides yet.
    void clearModel() { m_model.clear(); }
    // A side of the model, drawn on the upper board `board`.
    void noteModel(const Segment &side, const Board &board);
    // A side drawn on the lower board `board` with `pen`.
    void note(const Segment &side, Pen pen, const Board &board);
    // The child's sides counted again against the model now shown.
    void recount();

    // True when the child's sides are exactly the model's and the lower board has had no
    // guided replay since its last reset.
    bool matches() const;

    const Strokes &strokes() const { return m_strokes; }
    void setStrokes(const Strokes &strokes) { m_strokes = strokes; }
    // A fresh lower board; `guided` when what it shows is not the child's own drawing.
    void resetDrawn(bool guided) { m_strokes = Strokes {{}, 0, 0, guided}; }

private:
    Strokes m_strokes;
    std::unordered_set<std::uint64_t> m_model;
};

} // namespace guscino
