/*
 * Checks what the engine leaves on its boards when it lays out a grid: line counts, the red start
 * dot, the pens, the turtle with its markers, and which of the two boards a reset touches. The
 * tests build a page on fakes, call preparalavagna with one of its variants and read the pixels
 * back; the helpers at the top turn those pixels into a count or a yes or no. Unusable sizes must
 * leave the page as it was, and the last test holds drawProgram to the same pixels as drawModel.
 * No state passes from one test to the next.
 */
#include "tests/support/ownhome.h"
#include "tests/support/pages.h"
#include "tests/support/seams.h"

#include <QTest>

using namespace guscino;
using namespace guscino::test;

// Counts the grid lines a board shows: vertical ones along a row that lies between two
// horizontal lines, horizontal ones along such a column.
static int greyRunsAlongRow(RasterBoard &board, int y)
{
    // Pixels are counted, so a line must be one pixel wide to count once. The row must also miss
    // the horizontal lines and the start dot: with lato 12 the dot covers rows 11 to 13, and row 5
    // is clear of both.
    int count = 0;
    for (int x = 0; x < board.image().width(); ++x)
        count += pixel(board, x, y) == colours::gridGrey ? 1 : 0;
    return count;
}

static int greyRunsAlongColumn(RasterBoard &board, int x)
{
    int count = 0;
    for (int y = 0; y < board.image().height(); ++y)
        count += pixel(board, x, y) == colours::gridGrey ? 1 : 0;
    return count;
}

// True when the only non-white pixels are grid lines at multiples of lato and the start
// dot, when there is one.
static bool isBareGrid(RasterBoard &board, int lato, bool withDot)
{
    const Raster &image = board.image();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The dot is a 3 by 3 square around the crossing (lato, lato): 11 to 13 both ways for
            // lato 12. It lies over the lines, so it is decided before them below.
            const bool inDot = withDot && std::abs(x - lato) <= 1 && std::abs(y - lato) <= 1;
            // Lines are expected across the whole image, even past the last crossing: with lato 20
            // on a board 517 wide, the horizontal lines still run through columns 501 to 516. lato
            // must not be 0, or the remainder is undefined.
            const bool onGrid = x % lato == 0 || y % lato == 0;
            const Rgb expected = inDot ? colours::drawRed : onGrid ? colours::gridGrey : colours::boardWhite;
            if (pixel(board, x, y) != expected) {
                // A failed QVERIFY says no more than that the result was false, so the first wrong
                // pixel is named here.
                qWarning("pixel (%d, %d) is not as the grid has it", x, y);
                return false;
            }
        }
    }
    return true;
}

// Qt Test runs the private slots as tests and pairs a slot with its table by name: the table for x
// must be called x_data, so the two have to be renamed together.
class BoardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void modelPageResize();
    void freeGrid_data();
    void freeGrid();
    void widthExactMultiple();
    void cliccaQuiDotsTheUpperBoard();
    void aggiornaWipesOnlyTheLowerBoard();
    void unusableSizesChangeNothing_data();
    void unusableSizesChangeNothing();
    void drawProgramDrawsAsTheModelRequest_data();
    void drawProgramDrawsAsTheModelRequest();
};

void BoardTest::modelPageResize()
{
    auto page = PageFixture::modelPage();
    Engine &e = page->engine;
    QCOMPARE(e.lato(), 12);
    QCOMPARE(e.maxx(), 516);
    QCOMPARE(e.maxy(), 228);
    // 43 cells of 12 reach 516, and counting the line at 0 gives 44. Downwards 19 cells reach 228,
    // with 20 lines.
    QCOMPARE(greyRunsAlongRow(page->lower, 5), 44);
    QCOMPARE(greyRunsAlongColumn(page->lower, 5), 20);
    QVERIFY(isBareGrid(page->lower, 12, true));
    // The upper board gets the same grid but no start dot, and keeps the thin pen.
    QVERIFY(isBareGrid(page->upper, 12, false));
    QCOMPARE(page->upper.penWidth(), 1);
    QCOMPARE(page->upper.penColor(), colours::gridGrey);
    QCOMPARE(page->lower.penWidth(), 3);
    QCOMPARE(page->lower.penColor(), colours::gridGrey);

    QCOMPARE(e.posx(), 12);
    QCOMPARE(e.posy(), 12);
    QCOMPARE(e.heading(), std::optional<Heading>(Heading::Right));
    // The four markers share one place, the turtle's position plus 2 (12 + 2 = 14). Turning is a
    // matter of which one shows, and index 2 belongs to Heading::Right.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(page->markers.places[i].left, 14);
        QCOMPARE(page->markers.places[i].top, 14);
        QCOMPARE(page->markers.places[i].visible, i == 2);
    }
}

void BoardTest::freeGrid_data()
{
    QTest::addColumn<int>("lato");
    QTest::addColumn<int>("maxx");
    QTest::addColumn<int>("maxy");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<int>("horizontal");

    // maxx and maxy are the largest multiples of lato that fit into 517 by 445: 43 × 12 = 516 and
    // 37 × 12 = 444. The line counts are one more than the cells, for the line at 0.
    QTest::newRow("12") << 12 << 516 << 444 << 44 << 38;
    QTest::newRow("20") << 20 << 500 << 440 << 26 << 23;
    QTest::newRow("30") << 30 << 510 << 420 << 18 << 15;
    QTest::newRow("40") << 40 << 480 << 440 << 13 << 12;
    QTest::newRow("50") << 50 << 500 << 400 << 11 << 9;
    QTest::newRow("1: every pixel grey") << 1 << 517 << 445 << 517 << 445;
    // One cell each way, with lines at 0 and 444. The dot would reach row 445, which the board
    // does not have, so its bottom row is cut off.
    QTest::newRow("444: largest usable") << 444 << 444 << 444 << 2 << 2;
}

void BoardTest::freeGrid()
{
    QFETCH(int, lato);
    QFETCH(int, maxx);
    QFETCH(int, maxy);
    QFETCH(int, vertical);
    QFETCH(int, horizontal);

    // This page has had no grid yet, so the reset under test is its first.
    PageFixture page(PageKind::Free);
    QCOMPARE(page.engine.preparalavagna(ResetVariant::Griglia, std::int16_t(lato)), ResetResult::Done);
    QCOMPARE(page.engine.maxx(), maxx);
    QCOMPARE(page.engine.maxy(), maxy);
    // A row and a column between grid lines (none exists with lato 1: every pixel is on one).
    const int between = lato > 1 ? lato / 2 : 0;
    if (lato > 1) {
        QCOMPARE(greyRunsAlongRow(page.lower, between), vertical);
        QCOMPARE(greyRunsAlongColumn(page.lower, between), horizontal);
        QVERIFY(isBareGrid(page.lower, lato, true));
    }
    QCOMPARE(page.markers.places[2].left, lato + 2);
    QCOMPARE(page.markers.places[2].top, lato + 2);
    QCOMPARE(pixel(page.lower, lato, lato), colours::drawRed);
}

void BoardTest::widthExactMultiple()
{
    // The last vertical line falls one column past the board and is not seen.
    RasterBoard lower(516, 229), upper(516, 229);
    MarkersFake markers;
    IndicatorsFake indicators;
    SelectorFake selector;
    CodeBoxFake code;
    MessageBoxFake messages;
    Engine e(PageKind::Models, EngineLinks {lower, &upper, markers, indicators, selector, code});
    e.load();
    QCOMPARE(e.preparalavagna(ResetVariant::ModelResize), ResetResult::Done);
    QCOMPARE(e.maxx(), 516);
    QCOMPARE(greyRunsAlongRow(lower, 5), 43);
    QCOMPARE(pixel(lower, 515, 5), colours::boardWhite);
}

void BoardTest::cliccaQuiDotsTheUpperBoard()
{
    auto page = PageFixture::modelPage();
    // 100 is no multiple of 12, so finding the turtle at 12 afterwards can only come from the
    // reset.
    QVERIFY(EngineSeam::placeTurtle(page->engine, 100, 100, Heading::Right));
    QCOMPARE(page->engine.preparalavagna(ResetVariant::CliccaQui), ResetResult::Done);
    QVERIFY(isBareGrid(page->upper, 12, true));
    QCOMPARE(page->upper.penWidth(), 3);
    QCOMPARE(page->engine.posx(), 12);
    QCOMPARE(page->markers.places[2].left, 14);
}

void BoardTest::aggiornaWipesOnlyTheLowerBoard()
{
    auto page = PageFixture::modelPage();
    page->code.current = QStringLiteral("typed");
    page->selector.current = QStringLiteral("-");
    page->engine.command(Command::Draw);
    // Puts a stroke on the upper board, so that a reset wiping it by mistake would differ from the
    // copy taken next.
    page->engine.drawModel(QStringLiteral("F"));
    const Raster upperBefore = page->upper.image().copy();

    QCOMPARE(page->engine.preparalavagna(ResetVariant::Aggiorna), ResetResult::Done);
    QVERIFY(isBareGrid(page->lower, 12, true));
    QCOMPARE(page->upper.image(), upperBefore);
    // The one F comes from the command on the lower board. The model's F is not recorded, and the
    // reset removes neither the typed text nor the recorded letter.
    QCOMPARE(page->code.current, QStringLiteral("typedF"));
    QCOMPARE(page->selector.current, QStringLiteral("-"));
    QCOMPARE(page->engine.heading(), std::optional<Heading>(Heading::Right));
}

void BoardTest::unusableSizesChangeNothing_data()
{
    QTest::addColumn<int>("lato");
    // The enum travels through the table as an int and is cast back in the test.
    QTest::addColumn<int>("result");

    QTest::newRow("0") << 0 << int(ResetResult::SizeTooSmall);
    QTest::newRow("negative") << -20 << int(ResetResult::SizeTooSmall);
    QTest::newRow("most negative") << -32768 << int(ResetResult::SizeTooSmall);
    // The limit is the height, the shorter side: 444 is still accepted in freeGrid, 445 is not.
    QTest::newRow("the board's height") << 445 << int(ResetResult::SizeTooLarge);
    QTest::newRow("wider than the board") << 600 << int(ResetResult::SizeTooLarge);
    QTest::newRow("largest 16-bit") << 32767 << int(ResetResult::SizeTooLarge);
}

void BoardTest::unusableSizesChangeNothing()
{
    QFETCH(int, lato);
    QFETCH(int, result);

    auto page = PageFixture::freePage(20);
    page->engine.command(Command::Draw);
    const Raster before = page->lower.image().copy();
    QCOMPARE(page->engine.preparalavagna(ResetVariant::Griglia, std::int16_t(lato)), ResetResult(result));
    QCOMPARE(page->lower.image(), before);
    QCOMPARE(page->engine.lato(), 20);
    // One Draw from home at 20 has moved the turtle to 40; a reset that went ahead would have sent
    // it home.
    QCOMPARE(page->engine.posx(), 40);
    // A reset that is carried out leaves the lower pen at 3, as modelPageResize shows, so 1 means
    // the refusal came before the pen was touched.
    QCOMPARE(page->lower.penWidth(), 1);
}

void BoardTest::drawProgramDrawsAsTheModelRequest_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("model 1") << QStringLiteral("FFFFFFFFF-FFFFFFFFF-FFFFFFFFF-FFFFFFFFF");
    QTest::newRow("model 5, dashed") << QStringLiteral("fFfFFfFF");
    QTest::newRow("model 12, a turn first") << QStringLiteral("-F+F-F+F+F+F-F+F--fff");
    // Stands for FFF- four times, a square with sides of three cells that ends at home.
    QTest::newRow("repeated") << QStringLiteral("4(3(F)-)");
    // C draws as F on a model's board; past the right edge nothing is drawn, and the
    // turtle comes back.
    QTest::newRow("C and the edge") << QStringLiteral("FCF") + QString(50, u'F') + QStringLiteral("--")
            + QString(45, u'f') + QStringLiteral("-FF");
    // With no strokes at all, the comparison rests on the grid and dot that both ways have to lay
    // down alike.
    QTest::newRow("nothing") << QString();
}

void BoardTest::drawProgramDrawsAsTheModelRequest()
{
    QFETCH(QString, program);
    auto page = PageFixture::modelPage();
    page->engine.drawModel(program);
    // The bare board needs the size of the page's upper board, or the images could not be equal.
    // No engine takes part on this side.
    RasterBoard alone(boardWidth, modelBoardHeight);
    drawProgram(alone, program, colours::modelGreen);
    QVERIFY(alone.image() == page->upper.image());
}

// The class with Q_OBJECT lives in this .cpp, so the moc output has to be included after it.
GUSCINO_TEST_GUILESS_MAIN(BoardTest)
#include "board_test.moc"
