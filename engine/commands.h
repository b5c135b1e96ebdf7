#pragma once

#include <QChar>
#include <QtGlobal>

#include <array>
#include <cstdint>
#include <optional>

namespace guscino {

// The command language: one letter a command, one row a letter. Every runner of command
// text (the buttons, the keys, the arrows, VAI, a model, the guided replay, the step-by-step
// run, undo and redo, the model file's room check and the chooser's pictures) reads its
// commands through this one table, and the windows take the texts of the command buttons
// from it. A new command is a new row.
enum class Command : std::uint8_t {
    Draw, // F: one cell forward, drawing
    Move, // f: one cell forward, without a trace
    Erase, // C: one cell forward, the line redrawn in the grid's grey
    TurnAnticlockwise, // +: RUOTA with "+"
    TurnClockwise, // -: RUOTA with "-"
};

// What a move leaves on the board behind it.
enum class Trace : std::uint8_t {
    None, // a turn, or f
    Line, // F: draw red, template blue during HELP's template pass, model green on a model
    Erase, // C: the grid's grey over the path
};

// Which way a command turns the turtle, a quarter turn; None for a move.
enum class Turn : std::int8_t { None, Anticlockwise, Clockwise };

struct CommandRow {
    Command command;
    char16_t letter; // in the code box, in saved drawings and in model files
    char16_t key; // the key that gives it wherever the focus stands on a page
    bool recorded; // its letter is written into the code box when the child gives it
    bool moves; // one cell forward in the heading
    Trace trace;
    Turn turn;
    // The Italian source texts of its button (translated by the window): the caption
    // beside it, its tool tip, what a screen reader calls it; the spoken word is what a
    // voice says when the command is given.
    const char *caption;
    const char *toolTip;
    const char *accessibleName; // null where the button is RUOTA, shared by both turns
    const char *word;
};

// In the order of the enum: commandRows[i].command is Command(i).
inline constexpr std::array<CommandRow, 5> commandRows {{
    {Command::Draw, u'F', u'F', true, true, Trace::Line, Turn::None,
        QT_TRANSLATE_NOOP("Guscino", "AVANZA E DISEGNA"), QT_TRANSLATE_NOOP("Guscino", "Avanza e disegna"),
        //: Screen reader's name of the button F; the letter stays.
        QT_TRANSLATE_NOOP("Guscino", "F, avanza e disegna"),
        //: The word a voice says when the turtle goes one square forward, drawing (command F).
        QT_TRANSLATE_NOOP("Guscino", "avanti")},
    {Command::Move, u'f', u'f', true, true, Trace::None, Turn::None,
        QT_TRANSLATE_NOOP("Guscino", "AVANZA SENZA TRACCIA"),
        QT_TRANSLATE_NOOP("Guscino", "Avanza senza lasciare traccia"),
        //: Screen reader's name of the button f: "small f" tells it from F, which sounds the same.
        QT_TRANSLATE_NOOP("Guscino", "f piccola, avanza senza traccia"),
        //: The word a voice says when the turtle jumps one square forward without drawing (command f).
        QT_TRANSLATE_NOOP("Guscino", "salto")},
    {Command::Erase, u'C', u'C', true, true, Trace::Erase, Turn::None,
        QT_TRANSLATE_NOOP("Guscino", "CANCELLA LA LINEA"),
        //: Tool tip of the button C.
        QT_TRANSLATE_NOOP("Guscino", "Cancella "),
        //: Screen reader's name of the button C; the letter stays.
        QT_TRANSLATE_NOOP("Guscino", "C, cancella la linea"),
        //: The word a voice says when the turtle erases one square forward (command C).
        QT_TRANSLATE_NOOP("Guscino", "cancella")},
    {Command::TurnAnticlockwise, u'+', u'+', true, false, Trace::None, Turn::Anticlockwise,
        QT_TRANSLATE_NOOP("Guscino", "RUOTA"), QT_TRANSLATE_NOOP("Guscino", "La tartaruga ruota"), nullptr,
        //: The word a voice says when the turtle turns a quarter turn to its left (command +).
        QT_TRANSLATE_NOOP("Guscino", "sinistra")},
    {Command::TurnClockwise, u'-', u'-', true, false, Trace::None, Turn::Clockwise,
        QT_TRANSLATE_NOOP("Guscino", "RUOTA"), QT_TRANSLATE_NOOP("Guscino", "La tartaruga ruota"), nullptr,
        //: The word a voice says when the turtle turns a quarter turn to its right (command -).
        QT_TRANSLATE_NOOP("Guscino", "destra")},
}};

constexpr const CommandRow &rowOf(Command command)
{
    return commandRows[static_cast<std::size_t>(command)];
}

// The command a letter stands for; nothing for any other character. Every command of a
// run of a million comes here once: a switch, not a search of the table.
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
    return QChar(rowOf(command).letter);
}

// F, f, C, + and -: the characters that the command table runs. Without a branch on the
// character: a run of a million letters asks this of each, and the letters come in no
// order the processor could guess.
constexpr bool isCommandLetter(QChar c)
{
    // One bit per letter, from "+" (43) on: "+" 0, "-" 2, "C" 24, "F" 27, "f" 59.
    constexpr std::uint64_t letters = (std::uint64_t(1) << 0) | (std::uint64_t(1) << 2)
        | (std::uint64_t(1) << 24) | (std::uint64_t(1) << 27) | (std::uint64_t(1) << 59);
    const unsigned offset = static_cast<unsigned>(c.unicode()) - 43u;
    return offset < 64u && ((letters >> (offset & 63u)) & 1u) != 0;
}

// The switch and the rows say the same, and each row is one thing: a move, a turn, or
// neither.
static_assert([] {
    for (std::size_t i = 0; i < commandRows.size(); ++i) {
        const CommandRow &row = commandRows[i];
        if (static_cast<std::size_t>(row.command) != i || commandOf(QChar(row.letter)) != row.command)
            return false;
        if (!isCommandLetter(QChar(row.letter)))
            return false;
        // A turn stays on its cell; a trace is left only by a move.
        if ((row.turn != Turn::None && row.moves) || (row.trace != Trace::None && !row.moves))
            return false;
    }
    return true;
}());
// The bit test answers as the switch does (past "f", both answer no without looking).
static_assert([] {
    for (unsigned c = 0; c <= 0x1ff; ++c) {
        if (isCommandLetter(QChar(char16_t(c))) != commandOf(QChar(char16_t(c))).has_value())
            return false;
    }
    return true;
}());

} // namespace guscino
