#pragma once

#include "engine/commands.h"
#include "engine/moves.h"
#include "engine/program.h"

#include <QString>

#include <cstdint>

namespace guscino {

// One command that moved a model's turtle one cell: its row, the turtle's point before
// and after, and the segment when the move drew one.
struct ModelMove {
    const CommandRow &row;
    std::int16_t fromX, fromY, toX, toY;
    bool drew;
    Segment drawn;
};

// Walks `text` with a turtle of its own on the model page's grid of `lato` over `extent`,
// from home, with no markers to show: the turns turn it, and `onMove` hears each command
// that moves it (F, f and C alike: the caller decides what a trace means on its board).
// The model's picture and the model file's room check walk the same way.
template <typename OnMove>
void walkModel(const QString &text, std::int16_t lato, Extent extent, OnMove onMove)
{
    UnseenMarkers markers;
    Moves turtle(PageKind::Models, markers);
    turtle.setGrid(lato, extent);
    turtle.goHome();
    program::walk(text, [&](Command command) {
        const CommandRow &row = rowOf(command);
        switch (row.turn) {
        case Turn::Anticlockwise: turtle.turn(anticlockwiseSequence()); return;
        case Turn::Clockwise: turtle.turn(clockwiseSequence()); return;
        case Turn::None: break;
        }
        if (!row.moves)
            return;
        ModelMove move {row, turtle.posx(), turtle.posy(), 0, 0, false, {}};
        move.drew = turtle.forward(row.trace != Trace::None, move.drawn);
        move.toX = turtle.posx();
        move.toY = turtle.posy();
        onMove(move);
    });
}

} // namespace guscino
