#pragma once

#include <QChar>

#include <cstdint>
#include <optional>

namespace guscino {

// The command language: one letter a command. Every runner of command text (the buttons,
// the keys, VAI, a model, the guided replay, the step-by-step run) and the history that
// gives commands again read letters through this one table.
enum class Command : std::uint8_t {
    Draw, // F: one cell forward, drawing
    Move, // f: one cell forward, without a trace
    Erase, // C: one cell forward, the line redrawn in the grid's grey
    TurnAnticlockwise, // +: RUOTA with "+"
    TurnClockwise, // -: RUOTA with "-"
};

// The command a letter stands for; nothing for any other character.
constexpr std::optional<Command> commandOf(QChar c)
{
    switch (c.unicode()) {
    case u'F': return Command::Draw;
    case u'f': return Command::Move;
    case u'C': return Command::Erase;
    case u'+': return Command::TurnAnticlockwise;
    case u'-': return Command::TurnClockwise;
    default: return std::nullopt;
    }
}

constexpr QChar letterOf(Command command)
{
    switch (command) {
    case Command::Draw: return u'F';
    case Command::Move: return u'f';
    case Command::Erase: return u'C';
    case Command::TurnAnticlockwise: return u'+';
    case Command::TurnClockwise: return u'-';
    }
    return QChar();
}

// F, f, C, + and -: the characters that the command table runs.
constexpr bool isCommandLetter(QChar c)
{
    return commandOf(c).has_value();
}

} // namespace guscino
