#pragma once

#include "engine/commands.h"

#include <QString>

#include <cstdint>

namespace guscino::models {

// Today's lesson, as the teacher narrows the pages to it: 1 shows F and the turns only,
// 2 adds f and C, 3 is the whole page with the code box. A level hides controls; what
// it shows acts as ever, and a drawing or a model with a hidden command still opens and
// replays.
enum class Level : std::uint8_t { One = 1, Two = 2, Three = 3 };

inline constexpr Level highestLevel = Level::Three;

// Whether the page shows `command`'s button and takes its key at `level`.
constexpr bool shows(Level level, Command command)
{
    switch (command) {
    case Command::Draw:
    case Command::TurnAnticlockwise:
    case Command::TurnClockwise: return true;
    case Command::Move:
    case Command::Erase: return level >= Level::Two;
    }
    return true;
}

// Whether the code box, its label, VAI and CANCELLA IL CODICE show at `level`.
constexpr bool showsCode(Level level)
{
    return level >= Level::Three;
}

// Whether every command `program` stands for, as the runners walk it, shows at `level`:
// a model CLICCA QUI and the chooser offer then. A command inside a group repeated 0
// times is never run, so it does not count.
bool fits(const QString &program, Level level);

} // namespace guscino::models
