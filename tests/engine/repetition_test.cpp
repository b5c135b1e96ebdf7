/*
 * Checks what a program text with repeat counts stands for, such as 2(F-) for F-F-. The helpers
 * walk a program::Cursor to collect letters or positions or just to count steps, and the tests
 * compare these with program::commandCount, which gives the number of commands for a text.
 * program::runnable and Engine::check then decide whether that number may run: up to 1048576
 * commands, or as many as the text has characters if that is more.
 */
#include "engine/engine.h"
#include "engine/program.h"
#include "tests/support/ownhome.h"

#include <QTest>

#include <limits>

using namespace guscino;

namespace {

// The letters the cursor gives, in order.
QString commandsOf(const QString &text)
{
    QString letters;
    program::Cursor cursor(text);
    // next() has to succeed before command() or position() is read; it returns false once the text
    // has no more commands.
    while (cursor.next())
        letters.append(letterOf(cursor.command()));
    return letters;
}

QList<qsizetype> positionsOf(const QString &text)
{
    QList<qsizetype> positions;
    program::Cursor cursor(text);
    while (cursor.next())
        positions.append(cursor.position());
    return positions;
}

// Counts the steps without keeping the letters, as the texts of bound() give up to a million
// commands and more.
std::uint64_t commandsRun(const QString &text)
{
    std::uint64_t run = 0;
    program::Cursor cursor(text);
    while (cursor.next())
        ++run;
    return run;
}

QString repeatedChar(qsizetype size, char16_t c)
{
    return QString(size, QChar(c));
}

// Used as a length for long texts; the same number, 1048576, is the bound on commands.
constexpr qsizetype mebi = 1024 * 1024;

} // namespace

class RepetitionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void standsFor_data();
    void standsFor();
    void positions_data();
    void positions();
    void bound_data();
    void bound();
    void saturates();
    void atMost();
    // The text the page tells is the page's test (pagesignals_test): here the answer.
    void runnersAsk();
};

void RepetitionTest::standsFor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("letters");

    // Texts without a count before "(": letter by letter, as always.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("letters") << QStringLiteral("FfC+-") << QStringLiteral("FfC+-");
    QTest::newRow("no commands") << QStringLiteral("c x\n\t9") << QString();
    // A number counts only when a "(" follows it, so the digits here are skipped and each letter
    // runs once.
    QTest::newRow("digits not before (") << QStringLiteral("12F3 f 4") << QStringLiteral("Ff");

    // Counts.
    QTest::newRow("model 1 square") << QStringLiteral("4(FFFFFFFFF-)")
                                    << QStringLiteral("FFFFFFFFF-FFFFFFFFF-FFFFFFFFF-FFFFFFFFF-");
    QTest::newRow("nested") << QStringLiteral("2(3(F)+)") << QStringLiteral("FFF+FFF+");
    QTest::newRow("nested three deep") << QStringLiteral("2(f2(F2(+)))") << QStringLiteral("fF++F++fF++F++");
    QTest::newRow("two groups") << QStringLiteral("2(F)3(-)f") << QStringLiteral("FF---f");
    QTest::newRow("blanks before (") << QStringLiteral("3 \t (F)") << QStringLiteral("FFF");
    QTest::newRow("blanks inside") << QStringLiteral("2 ( F - ) f") << QStringLiteral("F-F-f");
    // Blanks and tabs may stand between a count and its "(", but a line break parts them: the 3 is
    // dropped and the group runs once.
    QTest::newRow("line break before (") << QStringLiteral("3\n(F)") << QStringLiteral("F");
    // The nearest number wins; the 2 is neither multiplied with the 3 nor joined to it as 23.
    QTest::newRow("stray number before the count") << QStringLiteral("2 3(F)") << QStringLiteral("FFF");
    QTest::newRow("one") << QStringLiteral("1(F+)") << QStringLiteral("F+");
    QTest::newRow("leading zeros") << QStringLiteral("003(F)") << QStringLiteral("FFF");
    QTest::newRow("zero") << QStringLiteral("0(FF)f") << QStringLiteral("f");
    QTest::newRow("000") << QStringLiteral("000(FF)f") << QStringLiteral("f");
    QTest::newRow("zero inside") << QStringLiteral("2(F0(f)+)") << QStringLiteral("F+F+");
    QTest::newRow("zero around a group") << QStringLiteral("0(3(F))-") << QStringLiteral("-");
    QTest::newRow("12") << QStringLiteral("12(F)") << QStringLiteral("FFFFFFFFFFFF");
    QTest::newRow("999") << QStringLiteral("999(F)") << QString(999, u'F');
    // Counts above 999 are held at 999, and a count of twenty digits must end there too without
    // overflowing.
    QTest::newRow("1000 counts as 999") << QStringLiteral("1000(F)") << QString(999, u'F');
    QTest::newRow("twenty digits count as 999")
        << QStringLiteral("99999999999999999999(f)") << QString(999, u'f');
    // Only the digits 0 to 9 make a count, so this group has none and runs once.
    QTest::newRow("digits of another script") << QStringLiteral("\u0663(F)") << QStringLiteral("F");

    // "(" with no count, and a child's slips.
    QTest::newRow("( alone") << QStringLiteral("(F-)(f)") << QStringLiteral("F-f");
    QTest::newRow("(( ))") << QStringLiteral("2((F)f)") << QStringLiteral("FfFf");
    // A group still open at the end of the text is closed there, and its count holds: three times
    // F-.
    QTest::newRow("unclosed") << QStringLiteral("3(F-") << QStringLiteral("F-F-F-");
    QTest::newRow("two unclosed") << QStringLiteral("2(F2(f") << QStringLiteral("FffFff");
    QTest::newRow("unclosed after a closed one") << QStringLiteral("2(F)2(+") << QStringLiteral("FF++");
    QTest::newRow("stray )") << QStringLiteral("F)f))") << QStringLiteral("Ff");
    QTest::newRow("stray ) first") << QStringLiteral(")2(F)") << QStringLiteral("FF");
    QTest::newRow("stray ) then group") << QStringLiteral("2(F))f(") << QStringLiteral("FFf");
    QTest::newRow("number before )") << QStringLiteral("2(F3)") << QStringLiteral("FF");
    QTest::newRow("number at the end") << QStringLiteral("2(F)3") << QStringLiteral("FF");
    // The ")" comes between the 2 and the next "(", so the 2 is forgotten and F runs once.
    QTest::newRow("number before ) before (") << QStringLiteral("(2)(F)") << QStringLiteral("F");
    // Some 997 million rounds of nothing must give just the F after them.
    QTest::newRow("empty groups") << QStringLiteral("999(999(999()))F") << QStringLiteral("F");
    QTest::newRow("group of no command") << QStringLiteral("5(c x)f") << QStringLiteral("f");
    QTest::newRow("lower-case c ignored") << QStringLiteral("2(cF)") << QStringLiteral("FF");
}

void RepetitionTest::standsFor()
{
    QFETCH(QString, text);
    QFETCH(QString, letters);
    QCOMPARE(commandsOf(text), letters);
    // The count is found apart from the walk above, and the two must agree on the same text.
    QCOMPARE(program::commandCount(text), std::uint64_t(letters.size()));
    QVERIFY(program::runnable(text));
}

void RepetitionTest::positions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qsizetype>>("positions");

    QTest::newRow("plain") << QStringLiteral(" F\nf") << QList<qsizetype> {1, 3};
    // Positions are indexes into the text, counted from 0, and a repeated command gives the same
    // index on each pass: F is at 2 and - at 3, both twice.
    QTest::newRow("group") << QStringLiteral("2(F-)") << QList<qsizetype> {2, 3, 2, 3};
    QTest::newRow("nested") << QStringLiteral("f2( 2(F)+)") << QList<qsizetype> {0, 6, 6, 8, 6, 6, 8};
    QTest::newRow("unclosed") << QStringLiteral("2(+") << QList<qsizetype> {2, 2};
    QTest::newRow("once and zero") << QStringLiteral("(F)0(f)C") << QList<qsizetype> {1, 7};
}

void RepetitionTest::positions()
{
    QFETCH(QString, text);
    QFETCH(QList<qsizetype>, positions);
    QCOMPARE(positionsOf(text), positions);
}

void RepetitionTest::bound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qulonglong>("count");
    QTest::addColumn<bool>("runs");

    // 512 × 512 × 4 is 1048576, the last count that runs for a short text.
    QTest::newRow("exactly 1048576") << QStringLiteral("512(512(FFFF))") << 1048576ull << true;
    QTest::newRow("one past") << QStringLiteral("512(512(FFFF))F") << 1048577ull << false;
    QTest::newRow("one past, nested") << QStringLiteral("(F4(512(512(f))))") << 1048577ull << false;
    QTest::newRow("far past") << QStringLiteral("999(999(999(F)))") << 997002999ull << false;
    // One command past the bound, but the text is just as long, so it runs: what was written out
    // letter by letter is not refused.
    QTest::newRow("1048577 letters written out") << repeatedChar(mebi + 1, u'F') << 1048577ull << true;
    QTest::newRow("1048577 letters in a group")
        << QChar(u'(') + repeatedChar(mebi + 1, u'F') + QChar(u')') << 1048577ull << true;
    // 2 × 600000 + 1 is 1200001 commands, more than both the bound and the 600004 characters of
    // the text.
    QTest::newRow("twice 600000 in 600004 characters")
        << QStringLiteral("2(") + repeatedChar(600000, u'-') + QStringLiteral(")f") << 1200001ull << false;
    // More commands than the bound, but no more than the text's length: it runs.
    QTest::newRow("twice 524289 letters in a longer text") << QStringLiteral("2(")
            + repeatedChar(524289, u'f') + QStringLiteral(")")
            + repeatedChar(600000, u' ') << 1048578ull << true;
    // The same commands as in the row above but without the blanks: the text has only 524292
    // characters, so its length no longer lifts the bound.
    QTest::newRow("twice 524289 letters")
        << QStringLiteral("2(") + repeatedChar(524289, u'f') + QStringLiteral(")") << 1048578ull << false;
    QTest::newRow("twice 524288 letters")
        << QStringLiteral("2(") + repeatedChar(524288, u'f') + QStringLiteral(")") << 1048576ull << true;
    // A million groups inside one another must be counted and walked to the end, however deep the
    // nesting.
    QTest::newRow("1 MiB of (") << repeatedChar(mebi, u'(') << 0ull << true;
    QTest::newRow("1 MiB of )") << repeatedChar(mebi, u')') << 0ull << true;
    QTest::newRow("1 MiB of ( around F") << repeatedChar(mebi, u'(') + QStringLiteral("F") << 1ull << true;
    // The count doubles 524288 times, far beyond 64 bits, and stays at the largest value.
    QTest::newRow("1 MiB of 2( around F") << QStringLiteral("2(").repeated(mebi / 2) + QStringLiteral("F")
                                          << qulonglong(std::numeric_limits<std::uint64_t>::max()) << false;
    // With no command inside, doubling gives 0 at any depth, so the text still runs.
    QTest::newRow("1 MiB of 2( around nothing") << QStringLiteral("2(").repeated(mebi / 2) << 0ull << true;
}

void RepetitionTest::bound()
{
    QFETCH(QString, text);
    QFETCH(qulonglong, count);
    QFETCH(bool, runs);
    QCOMPARE(program::commandCount(text), std::uint64_t {count});
    QCOMPARE(program::runnable(text), runs);
    // Only runnable texts are walked, since the cursor would not finish the saturated row in any
    // useful time.
    if (runs)
        QCOMPARE(commandsRun(text), std::uint64_t {count});
}

void RepetitionTest::saturates()
{
    // 999^7 is more than 2^64: the count stays at the largest value, until a zero.
    const QString seven = QStringLiteral("999(999(999(999(999(999(999(F)))))))");
    QCOMPARE(program::commandCount(seven), std::numeric_limits<std::uint64_t>::max());
    // Adding two counts must hold at the largest value too, where a plain sum would wrap round to
    // a small one.
    QCOMPARE(program::commandCount(seven + seven), std::numeric_limits<std::uint64_t>::max());
    // Zero times the largest value is 0, so only the f after the group is counted.
    QCOMPARE(program::commandCount(QStringLiteral("0(") + seven + QStringLiteral(")f")), std::uint64_t {1});
    // The cursor has to pass over the zero group as a whole; walking through it would take 999^7
    // steps.
    QCOMPARE(commandsOf(QStringLiteral("0(") + seven + QStringLiteral(")f")), QStringLiteral("f"));
    QVERIFY(!program::runnable(seven));
}

void RepetitionTest::atMost()
{
    // What a teacher's model may stand for: 4096 commands.
    QVERIFY(program::standsForAtMost(QStringLiteral("512(8(F))"), 4096));
    // 512 × 8 is exactly 4096, which the line above allows; the + makes one too many.
    QVERIFY(!program::standsForAtMost(QStringLiteral("512(8(F))+"), 4096));
    QVERIFY(program::standsForAtMost(QString(), 0));
    QVERIFY(!program::standsForAtMost(QStringLiteral("F"), 0));
}

void RepetitionTest::runnersAsk()
{
    // 2^20 commands run, one more does not; a long text written out always runs.
    QCOMPARE(Engine::check(QStringLiteral("4(512(512(F)))")), RunResult::Ran);
    // 4 × 512 × 512 is 1048576, and the last F goes one past it.
    QCOMPARE(Engine::check(QStringLiteral("4(512(512(F)))F")), RunResult::TooMany);
    // Nearly twice the bound, but no more commands than characters.
    QCOMPARE(Engine::check(QString(2'000'000, u'F')), RunResult::Ran);
}

GUSCINO_TEST_GUILESS_MAIN(RepetitionTest)
#include "repetition_test.moc"
