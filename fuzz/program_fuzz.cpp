// Feeds arbitrary program texts, mostly of the characters that matter (command letters,
// counts, blanks, parentheses), to the counting of a program and to its cursor, and
// checks that they agree: the count is the number of commands the cursor gives, every
// position the cursor gives is a command letter of the text, and both give what a plain
// expansion of the text, written here independently and with recursion, gives.

#include "engine/program.h"
#include "fuzz/fuzzing.h"

#include <algorithm>
#include <cstdint>

using namespace guscino;
using guscino::fuzzing::require;

namespace {

// The commands a small program stands for, written out; `whole` turns false once more
// than `room` letters would be needed.
class Expansion {
public:
    Expansion(QStringView text, qsizetype room)
        : m_text(text)
        , m_room(room)
    { }

    QString run()
    {
        qsizetype at = 0;
        return group(at, false);
    }
    bool whole() const { return m_whole; }

private:
    QString group(qsizetype &at, bool closes)
    {
        QString letters;
        while (at < m_text.size()) {
            const QChar c = m_text[at];
            if (c == u'F' || c == u'f' || c == u'C' || c == u'+' || c == u'-') {
                append(letters, QString(c), 1);
                ++at;
            } else if (c == u'(') {
                ++at;
                append(letters, group(at, true), 1);
            } else if (c == u')') {
                ++at;
                if (closes)
                    return letters;
            } else if (c >= u'0' && c <= u'9') {
                qsizetype end = at;
                long long count = 0;
                while (end < m_text.size() && m_text[end] >= u'0' && m_text[end] <= u'9') {
                    count = std::min(count * 10 + (m_text[end].unicode() - u'0'), 999ll);
                    ++end;
                }
                qsizetype bracket = end;
                while (bracket < m_text.size() && (m_text[bracket] == u' ' || m_text[bracket] == u'\t'))
                    ++bracket;
                if (bracket < m_text.size() && m_text[bracket] == u'(') {
                    at = bracket + 1;
                    append(letters, group(at, true), count);
                } else {
                    at = end;
                }
            } else {
                ++at;
            }
        }
        return letters;
    }

    void append(QString &to, const QString &letters, long long times)
    {
        if (!m_whole)
            return;
        if (static_cast<long long>(to.size()) + static_cast<long long>(letters.size()) * times > m_room) {
            m_whole = false;
            return;
        }
        for (long long i = 0; i < times; ++i)
            to.append(letters);
    }

    QStringView m_text;
    qsizetype m_room;
    bool m_whole = true;
};

const char16_t alphabet[] = u"FfC+-()()0123456789  \t\nc";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QString text;
    text.reserve(static_cast<qsizetype>(size));
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t b = data[i];
        text.append(b < 0xc0 ? QChar(alphabet[b % (std::size(alphabet) - 1)]) : QChar(char16_t(b)));
    }

    const std::uint64_t count = program::commandCount(text);
    require(program::runnable(text)
            == (count <= program::mostCommands || count <= static_cast<std::uint64_t>(text.size())),
        "runnable follows the count");
    require(program::standsForAtMost(text, count), "at most its own count");
    require(count == 0 || !program::standsForAtMost(text, count - 1), "not at most one less");

    // The cursor is walked up to a bound, so that every input stays quick.
    constexpr std::uint64_t walked = 1u << 16;
    QString letters;
    std::uint64_t given = 0;
    program::Cursor cursor(text);
    while (given <= walked && cursor.next()) {
        const qsizetype at = cursor.position();
        require(at >= 0 && at < text.size(), "position inside the text");
        require(letterOf(cursor.command()) == text.at(at), "command is the letter at its position");
        const QChar c = letterOf(cursor.command());
        require(
            c == u'F' || c == u'f' || c == u'C' || c == u'+' || c == u'-', "position at a command letter");
        if (given < 4096)
            letters.append(c);
        ++given;
    }
    if (count <= walked) {
        require(given == count, "count equals the commands given");
        require(!cursor.next(), "no command after the end");
    } else {
        require(given == walked + 1, "more commands than walked, as counted");
    }

    Expansion expansion(text, 4096);
    const QString expected = expansion.run();
    // Past its room the expansion stops writing (a group run zero times may hold more).
    if (expansion.whole()) {
        require(count == static_cast<std::uint64_t>(expected.size()), "count equals the expansion");
        require(letters == expected, "cursor gives the expansion");
    }
    return 0;
}
