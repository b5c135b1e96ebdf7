/*
 * Checks a model page by its signals: a listener turns each one into a line of words, and the
 * whole list is compared with the expected one, so an extra, missing or misplaced signal fails.
 * One test is driven by a table whose action texts are turned into calls on a fresh page, with the
 * messages shown compared as well. The other follows a replay from its first step to its end. The
 * listener has to be connected after any set-up whose signals should not count, and the action
 * texts must agree between the table and the test that reads them.
 */
#include "models/modelpage.h"
#include "tests/support/modelfixture.h"
#include "tests/support/ownhome.h"

#include <QTest>

using namespace guscino;
using namespace guscino::test;

// What a page tells whoever listens of the commands given on it (a voice, a sound): each
// command the child gives or the replay gives, one at a time; a run of many (VAI, a model
// request) once, at its end; undo and redo by their own names. And the messages a page
// tells for the refusals the engine answers.
class PageSignalsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void signalsOf_data();
    void signalsOf();
    void replayTellsEachStep();
};

namespace {

// The letter keeps its case, which is what tells F (Draw) from f (Move) in the expected lines.
QString nameOf(Command command)
{
    return QString(letterOf(command));
}

QString nameOf(models::Source source)
{
    switch (source) {
    case models::Source::Press: return QStringLiteral("press");
    case models::Source::Key: return QStringLiteral("key");
    case models::Source::Arrow: return QStringLiteral("arrow");
    case models::Source::Replay: return QStringLiteral("replay");
    }
    // Reached only by a value outside the four cases; with no default in the switch, a compiler
    // that checks enum switches can point out a source added later.
    return {};
}

// Every signal of the four, in order, as a line of words.
struct SignalLog {
    // The lambdas hold this object's address, and the connections belong to the page, not to the
    // log. So a log must not be copied or moved once built, and the page must emit nothing after
    // the log is gone.
    explicit SignalLog(models::Page &page)
    {
        QObject::connect(
            &page, &models::Page::commandGiven, [this](Command c, models::Source s, bool recorded) {
                // The third part brings its own leading space, so a recorded command ends cleanly,
                // as in "given F press". As no expected line has "unrecorded", each "given" line
                // also checks that the command was recorded.
                lines << QStringLiteral("given %1 %2%3")
                             .arg(nameOf(c), nameOf(s), recorded ? QString() : QStringLiteral(" unrecorded"));
            });
        QObject::connect(&page, &models::Page::runEnded, [this] { lines << QStringLiteral("run ended"); });
        QObject::connect(&page, &models::Page::undone,
            [this](Command c) { lines << QStringLiteral("undone ") + nameOf(c); });
        QObject::connect(&page, &models::Page::redone,
            [this](Command c) { lines << QStringLiteral("redone ") + nameOf(c); });
    }
    QStringList lines;
};

} // namespace

void PageSignalsTest::signalsOf_data()
{
    // The text selects a branch in signalsOf, as a whole or by its prefix "ruota " or "key "; what
    // follows the prefix is the input itself.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("messages");

    const QString tooMany
        = QStringLiteral("Il programma ripete troppe volte: al massimo un milione di comandi.");
    QTest::newRow("a press of F") << QStringLiteral("press F")
                                  << QStringList {QStringLiteral("given F press")} << QStringList();
    QTest::newRow("a press of C") << QStringLiteral("press C")
                                  << QStringList {QStringLiteral("given C press")} << QStringList();
    QTest::newRow("RUOTA with -") << QStringLiteral("ruota -")
                                  << QStringList {QStringLiteral("given - press")} << QStringList();
    QTest::newRow("RUOTA refused") << QStringLiteral("ruota x") << QStringList()
                                   << QStringList {QStringLiteral("si può inserire solo + o -")};
    QTest::newRow("the key f") << QStringLiteral("key f") << QStringList {QStringLiteral("given f key")}
                               << QStringList();
    QTest::newRow("the key +") << QStringLiteral("key +") << QStringList {QStringLiteral("given + key")}
                               << QStringList();
    // Case matters here: C is the letter of Erase, but a small c gives neither a signal nor a
    // message.
    QTest::newRow("a key that is no command") << QStringLiteral("key c") << QStringList() << QStringList();
    // Facing right, the arrow up turns anticlockwise and draws; left turns twice.
    QTest::newRow("the arrow up") << QStringLiteral(
        "arrow up") << QStringList {QStringLiteral("given + arrow"), QStringLiteral("given F arrow")}
                                  << QStringList();
    QTest::newRow("the arrow left, without drawing")
        << QStringLiteral("arrow left f")
        << QStringList {QStringLiteral("given - arrow"), QStringLiteral("given - arrow"),
               QStringLiteral("given f arrow")}
        << QStringList();
    QTest::newRow("VAI of 32,767 commands")
        << QStringLiteral("vai 32767") << QStringList {QStringLiteral("run ended")} << QStringList();
    QTest::newRow("VAI refused") << QStringLiteral("vai too many") << QStringList() << QStringList {tooMany};
    QTest::newRow("a model request") << QStringLiteral("clicca qui")
                                     << QStringList {QStringLiteral("run ended")} << QStringList();
    QTest::newRow("undo") << QStringLiteral("F then undo")
                          << QStringList {QStringLiteral("given F press"), QStringLiteral("undone F")}
                          << QStringList();
    // One arrow gives two commands but is undone as one: a single "undone" line, named after the
    // last of them, F.
    QTest::newRow("undo of an arrow") << QStringLiteral("arrow up then undo")
                                      << QStringList {QStringLiteral("given + arrow"),
                                             QStringLiteral("given F arrow"), QStringLiteral("undone F")}
                                      << QStringList();
    QTest::newRow("redo") << QStringLiteral("f then undo, redo")
                          << QStringList {QStringLiteral("given f press"), QStringLiteral("undone f"),
                                 QStringLiteral("redone f")}
                          << QStringList();
    QTest::newRow("nothing to undo") << QStringLiteral("undo") << QStringList() << QStringList();
}

// An action without a branch fails outright; otherwise a misspelt row that expects nothing would
// pass with no call made.
void PageSignalsTest::signalsOf()
{
    QFETCH(QString, action);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, messages);

    ModelFixture f;
    SignalLog log(f.page);
    models::ModelPage &page = f.page;
    if (action == u"press F")
        page.command(Command::Draw);
    else if (action == u"press C")
        page.command(Command::Erase);
    else if (action.startsWith(u"ruota ")) {
        // Skips the six characters of "ruota ", so "ruota x" puts "x" in the selector.
        f.engineFixture.selector.current = action.mid(6);
        page.ruota();
    } else if (action.startsWith(u"key "))
        QCOMPARE(page.key(action.at(4)), isCommandLetter(action.at(4)));
    else if (action == u"arrow up")
        page.arrow(Heading::Up, true);
    else if (action == u"arrow left f")
        page.arrow(Heading::Left, false);
    else if (action == u"vai 32767") {
        f.engineFixture.code.current = QString(32767, u'F');
        page.vai();
        // The single "run ended" line would look the same after a shorter run, so the history
        // count shows that all the commands were carried out.
        QCOMPARE(page.engine().historyDone(), std::size_t {32767});
    } else if (action == u"vai too many") {
        // 4 × 512 × 512 + 1 = 1,048,577 commands, just over the million, from a very short text.
        f.engineFixture.code.current = QStringLiteral("4(512(512(F)))F");
        page.vai();
    } else if (action == u"clicca qui")
        page.cliccaQui();
    else if (action == u"F then undo") {
        page.command(Command::Draw);
        QVERIFY(page.undo());
    } else if (action == u"arrow up then undo") {
        page.arrow(Heading::Up, true);
        QVERIFY(page.undo());
        // Empty code shows that the turn went together with the F.
        QCOMPARE(f.code(), QString());
    } else if (action == u"f then undo, redo") {
        page.command(Command::Move);
        QVERIFY(page.undo());
        QVERIFY(page.redo());
    } else if (action == u"undo")
        QVERIFY(!page.undo());
    else
        QFAIL("no such action");

    QCOMPARE(log.lines, expected);
    QCOMPARE(f.engineFixture.messages.shown, messages);
}

void PageSignalsTest::replayTellsEachStep()
{
    ModelFixture f;
    // Asked for before the log is connected, as a model request gives a "run ended" of its own.
    f.page.cliccaQui(); // model 1: 39 commands
    SignalLog log(f.page);
    f.page.help();
    // The template is drawn at once and tells nothing; the first step comes at once.
    QCOMPARE(log.lines, QStringList {QStringLiteral("given F replay")});
    // Runs the waits out, which brings the other 38 steps.
    f.timer.run();
    // Four sides of nine F with three turns between them: 36 + 3 = 39 letters, one signal each.
    const QString model = QStringLiteral("FFFFFFFFF-FFFFFFFFF-FFFFFFFFF-FFFFFFFFF");
    QStringList expected;
    for (const QChar c : model)
        expected << QStringLiteral("given %1 replay").arg(c);
    // The list ends with the last letter: unlike VAI, a replay closes with no "run ended".
    QCOMPARE(log.lines, expected);
    QCOMPARE(f.code(), model);
}

GUSCINO_TEST_GUILESS_MAIN(PageSignalsTest)
#include "pagesignals_test.moc"
