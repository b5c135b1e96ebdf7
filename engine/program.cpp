#include "engine/program.h"

#include <algorithm>
#include <limits>

namespace guscino::program {

namespace {

constexpr std::uint64_t saturated = std::numeric_limits<std::uint64_t>::max();

std::uint64_t addSaturating(std::uint64_t a, std::uint64_t b)
{
    return a > saturated - b ? saturated : a + b;
}

std::uint64_t multiplySaturating(std::uint64_t a, std::uint64_t b)
{
    return a != 0 && b > saturated / a ? saturated : a * b;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads a text as commands, group starts with their counts and group ends, calling
// command(position), open(count) and close(). The ends come balanced: a stray ")" is
// passed over and every group still open at the end of the text is closed there. Each
// character is looked at no more than twice.
template <typename Command, typename Open, typename Close>
void scan(QStringView text, Command command, Open open, Close close)
{
    const qsizetype size = text.size();
    qsizetype depth = 0;
    qsizetype at = 0;
    while (at < size) {
        const QChar c = text[at];
        if (isCommandLetter(c)) {
            command(at);
        } else if (c == u'(') {
            open(std::uint16_t {1});
            ++depth;
        } else if (c == u')') {
            if (depth > 0) {
                close();
                --depth;
            }
        } else if (isDigit(c)) {
            int count = 0;
            qsizetype end = at;
            for (; end < size && isDigit(text[end]); ++end)
                count = std::min(count * 10 + (text[end].unicode() - u'0'), int {largestCount});
            qsizetype bracket = end;
            while (bracket < size && isBlank(text[bracket]))
                ++bracket;
            if (bracket < size && text[bracket] == u'(') {
                open(static_cast<std::uint16_t>(count));
                ++depth;
                at = bracket + 1;
            } else {
                at = end; // not a count: the digits are skipped, what follows is read
            }
            continue;
        }
        ++at;
    }
    for (; depth > 0; --depth)
        close();
}

} // namespace

std::uint64_t commandCount(QStringView text)
{
    if (!text.contains(u'(')) {
        // Letter by letter: a run of a million letters is counted before it runs, so
        // without the general reading's branches.
        std::uint64_t letters = 0;
        for (const QChar c : text)
            letters += isCommandLetter(c) ? 1u : 0u;
        return letters;
    }
    // A group repeated once changes no count, so it takes no frame of its own: the
    // frame below notes how many such groups stand open on it. A text of "(" alone keeps
    // one frame.
    struct Frame {
        std::uint64_t count;
        std::uint64_t commands;
        qsizetype onceGroups;
    };
    std::vector<Frame> frames {{1, 0, 0}};
    scan(
        text, [&](qsizetype) { frames.back().commands = addSaturating(frames.back().commands, 1); },
        [&](std::uint16_t count) {
            if (count == 1)
                ++frames.back().onceGroups;
            else
                frames.push_back({count, 0, 0});
        },
        [&] {
            if (frames.back().onceGroups > 0) {
                --frames.back().onceGroups;
                return;
            }
            const Frame group = frames.back();
            frames.pop_back();
            frames.back().commands
                = addSaturating(frames.back().commands, multiplySaturating(group.commands, group.count));
        });
    Q_ASSERT(frames.size() == 1);
    return frames.front().commands;
}

bool standsForAtMost(QStringView text, std::uint64_t most)
{
    return commandCount(text) <= most;
}

bool runnable(QStringView text)
{
    if (!text.contains(u'('))
        return true; // no more commands than letters
    return runnable(commandCount(text), text.size());
}

bool runnable(std::uint64_t count, qsizetype length)
{
    return count <= mostCommands || count <= static_cast<std::uint64_t>(length);
}

Cursor::Cursor(const QString &text)
    : m_text(text)
    , m_data(m_text.constData())
    , m_size(m_text.size())
    , m_plain(!text.contains(u'('))
{
    if (m_plain)
        return;
    // The groups being read: their count, where their entries begin, and how many
    // groups of count one stand open on them (those need no entries).
    struct Open {
        std::uint16_t count;
        std::size_t start;
        qsizetype onceGroups;
    };
    std::vector<Open> open {{1, 0, 0}};
    scan(
        m_text, [&](qsizetype position) { m_entries.push_back(position); },
        [&](std::uint16_t count) {
            if (count == 1) {
                ++open.back().onceGroups;
                return;
            }
            open.push_back({count, m_entries.size(), 0});
            if (count > 1)
                m_entries.push_back(-qsizetype {count});
        },
        [&] {
            if (open.back().onceGroups > 0) {
                --open.back().onceGroups;
                return;
            }
            const Open group = open.back();
            open.pop_back();
            // A group run no time, or one with no command in it, gives nothing.
            if (group.count == 0 || m_entries.size() == group.start + 1)
                m_entries.resize(group.start);
            else
                m_entries.push_back(-1);
        });
    Q_ASSERT(open.size() == 1);
}

bool Cursor::nextEntry()
{
    while (m_next < m_entries.size()) {
        const qsizetype entry = m_entries[m_next];
        if (entry >= 0) {
            m_position = entry;
            ++m_next;
            return true;
        }
        if (entry == -1) {
            Frame &group = m_frames.back();
            if (group.remaining > 0) {
                --group.remaining;
                m_next = group.body;
            } else {
                m_frames.pop_back();
                ++m_next;
            }
        } else {
            m_frames.push_back({m_next + 1, static_cast<std::uint16_t>(-entry - 1)});
            ++m_next;
        }
    }
    return false;
}

} // namespace guscino::program
