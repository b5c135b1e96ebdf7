// Prints one figure per line as "name: value unit": what counting a long program costs
// before it runs, and what walking its commands costs. Each figure is the best of
// several runs.

#include "engine/program.h"
#include "tests/support/ownhome.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace guscino;

namespace {

double bestMs(int runs, const std::function<void()> &work)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

constexpr qsizetype mebi = 1024 * 1024;

// 1 MiB of a child's kind of program: letters, groups with small counts, nested a few
// deep, blanks and line breaks.
QString groupedProgram()
{
    QRandomGenerator random(20261224);
    const QString pieces[]
        = {QStringLiteral("F"), QStringLiteral("F"), QStringLiteral("f"), QStringLiteral("+"),
            QStringLiteral("-"), QStringLiteral("C"), QStringLiteral(" "), QStringLiteral("\n"),
            QStringLiteral("4("), QStringLiteral("2 ("), QStringLiteral(")"), QStringLiteral(")")};
    QString text;
    text.reserve(mebi + 4);
    while (text.size() < mebi)
        text.append(pieces[random.bounded(static_cast<int>(std::size(pieces)))]);
    text.truncate(mebi);
    return text;
}

} // namespace

int main()
{
    const guscino::test::OwnHome ownHome;
    constexpr int runs = 7;
    volatile std::uint64_t sink = 0;

    const QString grouped = groupedProgram();
    const QString letters(mebi, QChar(u'F'));
    const QString opens(mebi, QChar(u'('));

    const double countGrouped = bestMs(runs, [&] { sink = program::commandCount(grouped); });
    const double countLetters = bestMs(runs, [&] { sink = program::commandCount(letters); });
    const double countOpens = bestMs(runs, [&] { sink = program::commandCount(opens); });
    // Reading the same text once for its letters, as the smallest cost of any pass.
    const double scan = bestMs(runs, [&] { sink = static_cast<std::uint64_t>(grouped.count(QChar(u'F'))); });

    // 1,048,576 commands from a program of 14 characters, walked to the end.
    const QString repeated = QStringLiteral("512(512(FF-f))");
    const double walk = bestMs(runs, [&] {
        program::Cursor cursor(repeated);
        std::uint64_t n = 0;
        while (cursor.next())
            ++n;
        sink = n;
    });
    (void)sink;

    std::printf("count_1MiB_grouped_program: %.2f ms\n", countGrouped);
    std::printf("count_1MiB_letters: %.2f ms\n", countLetters);
    std::printf("count_1MiB_open_brackets: %.2f ms\n", countOpens);
    std::printf("count_to_one_scan_ratio: %.2f x\n", countGrouped / scan);
    std::printf("walk_1048576_commands_of_14_characters: %.2f ms\n", walk);
    return 0;
}
