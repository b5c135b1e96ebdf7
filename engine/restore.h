#pragma once

#include "engine/moves.h"

#include <cstdint>

namespace guscino {

// A saved board put back: the grid size and the turtle's place that a saved drawing
// holds beside its picture. lato 0 stands for the free page before its first GRIGLIA,
// with the turtle (0, 0) as the page's Load leaves it.
struct SavedBoard {
    std::int16_t lato = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
};

// True when `saved` keeps the rules of a page of `kind` whose board is `board`: the model
// page's lato 12, a size the board takes, a place on the grid with room for the markers
// and, on the free page, inside the frame from lato to maxx / maxy.
bool fitsPage(const SavedBoard &saved, PageKind kind, const Board &board);

} // namespace guscino
