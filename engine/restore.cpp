#include "engine/restore.h"

#include "engine/numbers.h"

namespace guscino {

bool fitsPage(const SavedBoard &saved, PageKind kind, const Board &board)
{
    const std::int16_t lato = saved.lato;
    if (lato == 0)
        return kind == PageKind::Free && saved.x == 0 && saved.y == 0;
    if (lato < 1 || lato > largestLatoOn(board) || (kind == PageKind::Models && lato != modelLato))
        return false;
    if (saved.x % lato != 0 || saved.y % lato != 0 || !add16(saved.x, 2) || !add16(saved.y, 2))
        return false;
    if (kind == PageKind::Models)
        return true; // the turtle may stand off the board
    // A size the board takes has an extent.
    const Extent extent = *extentOf(board);
    return saved.x >= lato && saved.y >= lato && saved.x <= extent.width / lato * lato
        && saved.y <= extent.height / lato * lato;
}

} // namespace guscino
