#pragma once

#include "engine/commands.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace guscino {

// A program as the child writes it: the command letters F, f, C, + and -, and groups
// repeated a number of times, as in 4(FFFFFFFFF-).
//
// - The digits written right before "(" (blanks or tabs between them, not a line break)
//   are the group's count; the group runs that many times, up to its matching ")".
//   Groups nest. A count above 999 counts as 999, "000(" as 0. Only the digits next to
//   "(" count: in "2 3(F)" the count is 3 and the 2 is skipped.
// - "(" with no count runs its group once; a group never closed ends at the end of the
//   text; a ")" with no open group is skipped; digits not followed by "(" are skipped,
//   and so is every other character that is no command letter.
//
// A text without "(" runs letter by letter as it always has. Nothing here expands a
// program in memory, and no function recurses: the nesting depth is bounded only by the
// text's length.
namespace program {

// The largest count a group takes.
constexpr std::uint16_t largestCount = 999;
// How many commands a program may stand for through its repetition. A program that
// stands for no more commands than it has characters runs whatever its length, so a
// long program written out letter by letter is never refused.
constexpr std::uint64_t mostCommands = 1'048'576;

// The commands `text` stands for, counted in one pass over it without expanding it.
// Saturates at the largest std::uint64_t.
std::uint64_t commandCount(QStringView text);

// Whether `text` stands for at most `most` commands.
bool standsForAtMost(QStringView text, std::uint64_t most);

// Whether the runners run `text`: at most mostCommands commands, or no more commands
// than its length.
bool runnable(QStringView text);
// The same for a text of `length` characters that stands for `count` commands.
bool runnable(std::uint64_t count, qsizetype length);

// The commands of a program one at a time, each with the place in the text of the
// letter that gives it. Built in one pass over the text; each later step costs O(1)
// amortised. A text without "(" is walked as it is; otherwise the cursor keeps one
// entry per command letter and per repeated group of the text (never one per command
// run), and a stack as deep as the repeated groups are nested.
//
// The cursor holds its own copy of the text: later changes to the code box do not
// affect it. It does not check the bound: the runners ask runnable() first.
class Cursor {
public:
    Cursor() = default;
    explicit Cursor(const QString &text);

    // Moves to the next command; false, for good, once there is none. Inline: a run of a
    // million commands comes here once a command.
    bool next()
    {
        if (m_plain) {
            qsizetype at = m_position + 1;
            while (at < m_size && !isCommandLetter(m_data[at]))
                ++at;
            m_position = at;
            return at < m_size;
        }
        // A command letter among the entries, as most are; the groups' ends and starts
        // out of line.
        if (m_next < m_entries.size() && m_entries[m_next] >= 0) {
            m_position = m_entries[m_next++];
            return true;
        }
        return nextEntry();
    }
    // The letter of the command moved to by the last next() that returned true, its
    // command, and the index in the text of that letter.
    char16_t letter() const
    {
        Q_ASSERT(m_position >= 0 && m_position < m_size);
        return m_data[m_position].unicode();
    }
    Command command() const
    {
        const std::optional<Command> command = commandOf(QChar(letter()));
        Q_ASSERT(command); // next() stops on command letters only
        return command.value_or(Command::Move);
    }
    qsizetype position() const { return m_position; }

private:
    // A repeated group being run: where its body starts among the entries, and how many
    // times it still runs after the present one.
    struct Frame {
        std::size_t body;
        std::uint16_t remaining;
    };

    bool nextEntry();

    QString m_text;
    const QChar *m_data = nullptr; // m_text's, which this cursor alone holds
    qsizetype m_size = 0;
    bool m_plain = true; // no "(" in the text: the text itself is walked
    qsizetype m_position = -1;
    // A command letter as its index in the text (0 or more), a group's start as minus its
    // count (-2 … -999), a group's end as -1. Groups of one count and groups that give no
    // command are left out.
    std::vector<qsizetype> m_entries;
    std::size_t m_next = 0;
    std::vector<Frame> m_frames;
};

// The one walk of every runner: each command `text` stands for, in order, given to
// `give(Command)`. The runners ask runnable() first.
template <typename Give> void walk(const QString &text, Give give)
{
    Cursor cursor(text);
    while (cursor.next())
        give(cursor.command());
}

} // namespace program
} // namespace guscino
