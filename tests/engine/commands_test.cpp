/*
 * Checks how commands reach the board and the code box: pressed one by one, drawn as a model, or
 * run from the code box by vai. Pressed commands append their letters to the code, while vai reads
 * that text, skips what is no command, expands repeats such as 2(F-) and acts without recording.
 * The tests set the code and selector fakes by hand, call the engine, then compare text, turtle
 * and pixels. They also hold vai to its limit on the number of commands, beyond which it must
 * change nothing, and to a history that undoes one command at a time.
 */
#include "tests/support/ownhome.h"
#include "tests/support/pages.h"
#include "tests/support/seams.h"

#include <QTest>

using namespace guscino;
using namespace guscino::test;

// Each slot makes its own page, so the order of the tests does not matter. On a model page home is
// (12, 12) with cells of 12; on a free page made with 20 it is (20, 20) with cells of 20.
class CommandsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordingRule_data();
    void recordingRule();
    void appendsAfterTypedText();
    void vaiSkipsWhatIsNoCommand();
    void vaiRebuildsTheDrawing();
    void vaiOfEmptyCode();
    void vaiBeyond32767Characters();
    void vaiRepeatsAndUndoTakesBackEachCommand();
    void vaiRefusesWhatRepeatsTooMuch_data();
    void vaiRefusesWhatRepeatsTooMuch();
    void cancellaCodice();
};

void CommandsTest::recordingRule_data()
{
    QTest::addColumn<bool>("freePage");
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("recorded");

    // The buttons record; a model drawn on the upper board and a VAI of the same
    // commands record nothing (VAI's code box keeps just its own text).
    const auto all = QStringLiteral("FfC+-");
    QTest::newRow("model manual") << false << int(Modo::Manual) << all;
    QTest::newRow("model drawing a model") << false << int(Modo::Model) << QString();
    QTest::newRow("model running") << false << int(Modo::Running) << all;
    QTest::newRow("free manual") << true << int(Modo::Manual) << all;
    QTest::newRow("free running") << true << int(Modo::Running) << all;
}

void CommandsTest::recordingRule()
{
    QFETCH(bool, freePage);
    QFETCH(int, modo);
    QFETCH(QString, recorded);

    auto page = freePage ? PageFixture::freePage(20) : PageFixture::modelPage();
    // The engine is not told the mode: each case reaches it through the calls that lead there, and
    // all three carry out the same five commands.
    switch (Modo(modo)) {
    case Modo::Manual:
        page->engine.command(Command::Draw);
        page->engine.command(Command::Move);
        page->engine.command(Command::Erase);
        // ruota takes no argument but turns by the sign in the selector, so the sign has to be set
        // before each call.
        page->selector.current = QStringLiteral("+");
        page->engine.ruota();
        page->selector.current = QStringLiteral("-");
        page->engine.ruota();
        break;
    case Modo::Model: page->engine.drawModel(QStringLiteral("FfC+-")); break;
    case Modo::Running:
        page->code.current = QStringLiteral("FfC+-");
        // If vai recorded what it runs, the box would end up as FfC+-FfC+- instead of its own
        // text.
        page->engine.vai();
        break;
    }
    QCOMPARE(page->code.current, recorded);
    QCOMPARE(EngineSeam::modo(page->engine), Modo::Manual);
    // The + and the - cancel out, so the heading is Right again whichever way the commands came.
    QCOMPARE(page->engine.heading(), std::optional<Heading>(Heading::Right));
}

void CommandsTest::appendsAfterTypedText()
{
    auto page = PageFixture::modelPage();
    page->code.current = QStringLiteral("ciao\n");
    page->engine.command(Command::Draw);
    page->selector.current = QStringLiteral("+");
    page->engine.ruota();
    page->engine.command(Command::Draw);
    QCOMPARE(page->code.current, QStringLiteral("ciao\nF+F"));
}

void CommandsTest::vaiSkipsWhatIsNoCommand()
{
    auto page = PageFixture::modelPage();
    // Lower-case c, x, blanks, line breaks and a 9 with nothing after it to repeat are passed
    // over, without a message and without ending the run.
    const QString text = QStringLiteral(" F f\n- c\tF\r\nxF9");
    page->code.current = text;

    page->engine.vai();

    // F f - F F: right two cells (one drawn), then down two cells, both drawn.
    QCOMPARE(page->engine.posx(), 36);
    QCOMPARE(page->engine.posy(), 36);
    QCOMPARE(pixel(page->lower, 18, 12), colours::drawRed);
    // The f moved over this cell without drawing, so its middle still shows the grid line. Middles
    // are probed because each lies on one cell side alone, unlike a crossing.
    QCOMPARE(pixel(page->lower, 30, 12), colours::gridGrey);
    QCOMPARE(pixel(page->lower, 36, 18), colours::drawRed);
    QCOMPARE(pixel(page->lower, 36, 30), colours::drawRed);
    QCOMPARE(page->code.current, text);
    QCOMPARE(EngineSeam::modo(page->engine), Modo::Manual);
    // The selector follows the turn that vai carried out.
    QCOMPARE(page->selector.current, QStringLiteral("-"));
    QVERIFY(page->messages.shown.isEmpty());
}

void CommandsTest::vaiRebuildsTheDrawing()
{
    for (const bool freePage : {false, true}) {
        auto page = freePage ? PageFixture::freePage(20) : PageFixture::modelPage();
        page->engine.command(Command::Draw);
        page->selector.current = QStringLiteral("-");
        page->engine.ruota();
        page->engine.command(Command::Draw);
        page->engine.command(Command::Move);
        page->engine.command(Command::Erase);
        const Raster drawn = page->lower.image().copy();
        QCOMPARE(page->code.current, QStringLiteral("F-FfC"));

        // Both resets wipe the lower board but leave the code for vai to run. GRIGLIA must be
        // given 20 again, since another size would make the pictures differ.
        if (freePage)
            QCOMPARE(page->engine.preparalavagna(ResetVariant::Griglia, 20), ResetResult::Done);
        else
            QCOMPARE(page->engine.preparalavagna(ResetVariant::Aggiorna), ResetResult::Done);
        // Without this check a reset that did nothing would let the comparison below pass.
        QVERIFY(page->lower.image() != drawn);
        page->engine.vai();

        QCOMPARE(page->lower.image(), drawn);
        QCOMPARE(page->code.current, QStringLiteral("F-FfC"));
    }
}

void CommandsTest::vaiOfEmptyCode()
{
    auto page = PageFixture::modelPage();
    const Raster before = page->lower.image().copy();
    // With no commands there is nothing to draw or move, so board and turtle must stay as they
    // are.
    page->engine.vai();
    QCOMPARE(page->lower.image(), before);
    QCOMPARE(page->engine.posx(), 12);
}

void CommandsTest::vaiBeyond32767Characters()
{
    // 20000 sides of a square: the turtle is home again only if every character ran.
    auto page = PageFixture::modelPage();
    QString text;
    // 40000 characters, past what a signed 16-bit counter can hold, going 5000 times round the
    // same square.
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("F+");
    page->code.current = text;
    page->engine.vai();
    QCOMPARE(page->engine.posx(), 12);
    QCOMPARE(page->engine.posy(), 12);
    // The position alone would not show a run cut off at 32767 characters: 16384 F with 16383
    // turns also ends at home, but facing down.
    QCOMPARE(page->engine.heading(), std::optional<Heading>(Heading::Right));
    QCOMPARE(pixel(page->lower, 12, 0), colours::drawRed);
}

void CommandsTest::vaiRepeatsAndUndoTakesBackEachCommand()
{
    // From home (20, 20) heading right: one cell right, a turn down, one cell down, a
    // turn left, one cell left.
    auto page = PageFixture::freePage(20);
    // Expands to F-F-F: (20, 20) to (40, 20), down to (40, 40), then left to (20, 40).
    const QString code = QStringLiteral("2(F-)F");
    page->code.current = code;
    page->engine.vai();
    QCOMPARE(page->engine.posx(), 20);
    QCOMPARE(page->engine.posy(), 40);
    QCOMPARE(page->engine.heading(), std::optional<Heading>(Heading::Left));
    QCOMPARE(pixel(page->lower, 30, 20), colours::drawRed);
    QCOMPARE(pixel(page->lower, 40, 30), colours::drawRed);
    QCOMPARE(pixel(page->lower, 30, 40), colours::drawRed);
    QCOMPARE(page->code.current, code);

    // Undo goes back one command at a time, as the commands ran.
    struct Place {
        int x, y;
        Heading heading;
    };
    // The states before each of the five commands, last one first. A repeat is not undone as a
    // whole: its F and its - are separate steps on each pass.
    const Place before[] = {{40, 40, Heading::Left}, {40, 40, Heading::Down}, {40, 20, Heading::Down},
        {40, 20, Heading::Right}, {20, 20, Heading::Right}};
    for (const Place &place : before) {
        QVERIFY(page->engine.undo());
        QCOMPARE(page->engine.posx(), place.x);
        QCOMPARE(page->engine.posy(), place.y);
        QCOMPARE(page->engine.heading(), std::optional<Heading>(place.heading));
    }
    // The history holds just the five commands; the grid laid before them cannot be undone.
    QVERIFY(!page->engine.undo());
    // The middle of the first stroke is grid again, so undo restores the pixels as well as the
    // turtle.
    QCOMPARE(pixel(page->lower, 30, 20), colours::gridGrey);
    QCOMPARE(page->code.current, code);
}

void CommandsTest::vaiRefusesWhatRepeatsTooMuch_data()
{
    QTest::addColumn<bool>("freePage");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("runs");

    // 512 × 512 × 4 = 1048576 commands: the most a program may stand for.
    const QString most = QStringLiteral("512(512(+-+-))");
    const QString onePast = QStringLiteral("F512(512(+-+-))");
    QTest::newRow("model page, the most") << false << most << true;
    QTest::newRow("model page, one past") << false << onePast << false;
    QTest::newRow("free page, the most") << true << most << true;
    QTest::newRow("free page, one past") << true << onePast << false;
    // 999 × 999 × 999 is 997002999 commands, so the refusal has to come from counting, not from
    // expanding the program first.
    QTest::newRow("free page, far past") << true << QStringLiteral("999(999(999(F)))") << false;
}

void CommandsTest::vaiRefusesWhatRepeatsTooMuch()
{
    QFETCH(bool, freePage);
    QFETCH(QString, code);
    QFETCH(bool, runs);

    auto page = freePage ? PageFixture::freePage(20) : PageFixture::modelPage();
    // Gives the page a drawing, a moved turtle and two undo steps, so that a refused run has
    // something it could damage.
    page->run(QStringLiteral("F-"));
    const Raster drawn = page->lower.image().copy();
    // Neither sign, so a single turn carried out by vai would show in the selector.
    page->selector.current = QStringLiteral("x");
    page->code.current = code;
    QCOMPARE(page->engine.vai(), runs ? RunResult::Ran : RunResult::TooMany);

    QCOMPARE(page->code.current, code);
    if (runs) {
        QVERIFY(page->messages.shown.isEmpty());
        // The last command of the innermost group is a -, which replaces the x.
        QCOMPARE(page->selector.current, QStringLiteral("-"));
        QVERIFY(EngineSeam::undoDepth(page->engine) > 2); // its commands, as far back as the history keeps
        return;
    }
    // The engine answers; the page tells the child (pagesignals_test).
    QVERIFY(page->messages.shown.isEmpty());
    // Nothing has changed: board, turtle, selector, history.
    QCOMPARE(page->lower.image(), drawn);
    // Home is one cell from the left and top edges, so after the F the turtle stands at twice that
    // from the left, and the - has turned it down.
    const int home = freePage ? 20 : 12;
    QCOMPARE(page->engine.posx(), 2 * home);
    QCOMPARE(page->engine.posy(), home);
    QCOMPARE(page->engine.heading(), std::optional<Heading>(Heading::Down));
    QCOMPARE(page->selector.current, QStringLiteral("x"));
    // Still the F and the - from before: the refused program neither added steps nor cleared the
    // old ones.
    QCOMPARE(EngineSeam::undoDepth(page->engine), std::size_t {2});
}

void CommandsTest::cancellaCodice()
{
    auto page = PageFixture::freePage(20);
    page->run(QStringLiteral("FF+F"));
    const Raster drawn = page->lower.image().copy();
    // Empties the code box and leaves the picture, so from here on the code no longer describes
    // what is on the board.
    page->engine.cancellaCodice();
    QVERIFY(page->code.current.isEmpty());
    QCOMPARE(page->lower.image(), drawn);
    QCOMPARE(page->engine.posx(), 60);
    QCOMPARE(page->engine.posy(), 20);
    page->engine.command(Command::Draw);
    // Recording starts again from an empty box: a lone F, with none of the earlier letters brought
    // back.
    QCOMPARE(page->code.current, QStringLiteral("F"));
}

GUSCINO_TEST_GUILESS_MAIN(CommandsTest)
#include "commands_test.moc"
