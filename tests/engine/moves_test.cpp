/*
 * Runs short programs on page fixtures and checks where the turtle ends, where its markers stand,
 * what code was recorded and which pixels changed. The edge cases place the turtle through
 * EngineSeam, copy the lower board, run the commands and compare the board with that copy. Model
 * pages let the turtle walk past the limits, while free pages hold it inside them. The other tests
 * cover the pens, the upper board, a free page without a grid and the ends of the 16-bit range.
 */
#include "tests/support/ownhome.h"
#include "tests/support/pages.h"
#include "tests/support/seams.h"

#include <QTest>

using namespace guscino;
using namespace guscino::test;

namespace {

// What a row expects on the lower board: None compares the whole image with the copy, while Red
// and Grey name the colour that the segment must have.
enum class Paint { None, Red, Grey };

// None has no colour and would come back as grey, so edges() calls this only for the other two.
Rgb colourOf(Paint p)
{
    return p == Paint::Red ? colours::drawRed : colours::gridGrey;
}

// Checks that the board differs from `before` only on the 1-pixel segment from (x1, y1)
// to (x2, y2), end points included, and that every pixel of it on the board has `colour`.
bool onlySegmentPainted(const Raster &before, RasterBoard &board, QRect segment, Rgb colour)
{
    const Raster &after = board.image();
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            // A QRect made from two corner points contains both of them, so (504, 12) to (516, 12)
            // is 13 pixels. The loops visit only pixels of the board, so a part of the segment
            // beyond it is never asked for.
            const bool inSegment = segment.contains(x, y);
            if (inSegment && pixel(board, x, y) != colour) {
                qWarning("(%d, %d) of the segment is not painted", x, y);
                return false;
            }
            if (!inSegment && after.pixel(x, y) != before.pixel(x, y)) {
                qWarning("(%d, %d) changed outside the segment", x, y);
                return false;
            }
        }
    }
    return true;
}

} // namespace

// QTest keeps table values by meta type, so Paint has to be declared to Qt before it can be a
// column. The macro belongs at global scope, after the enum.
Q_DECLARE_METATYPE(Paint)

class MovesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void edges_data();
    void edges();
    void freePageBeforeGriglia();
    void penOfF();
    void modelDrawnOnTheUpperBoard();
    void walkingOffAndBack();
    void sixteenBitLimit_data();
    void sixteenBitLimit();
};

void MovesTest::edges_data()
{
    QTest::addColumn<bool>("freePage");
    QTest::addColumn<int>("heading");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<Paint>("paint"); // None: the board is exactly as before
    QTest::addColumn<QRect>("segment");

    const auto F = QStringLiteral("F");
    const auto f = QStringLiteral("f");
    // Headings travel through the table as plain ints and are cast back to Heading in edges().
    const int R = 2, L = 3, U = 0, D = 1;
    // Model page: lato 12, maxx 516, maxy 228; the turtle walks on past the limits.
    QTest::newRow("model right to maxx") << false << R << QPoint(504, 12) << F << QPoint(516, 12)
                                         << Paint::Red << QRect(QPoint(504, 12), QPoint(516, 12));
    QTest::newRow("model right at maxx")
        << false << R << QPoint(516, 12) << F << QPoint(528, 12) << Paint::None << QRect();
    // The step from 12 to 0 would still lie on the board, but a leftward F that starts at lato
    // moves without drawing.
    QTest::newRow("model left at lato")
        << false << L << QPoint(12, 12) << F << QPoint(0, 12) << Paint::None << QRect();
    QTest::newRow("model left inside") << false << L << QPoint(36, 24) << F << QPoint(24, 24) << Paint::Red
                                       << QRect(QPoint(24, 24), QPoint(36, 24));
    QTest::newRow("model up at lato")
        << false << U << QPoint(12, 12) << F << QPoint(12, 0) << Paint::None << QRect();
    // Only the coordinate along the heading decides whether the line is drawn: x is 0 here, less
    // than lato, and the upward line still appears.
    QTest::newRow("model up along the left edge") << false << U << QPoint(0, 24) << F << QPoint(0, 12)
                                                  << Paint::Red << QRect(QPoint(0, 12), QPoint(0, 24));
    QTest::newRow("model down to maxy") << false << D << QPoint(12, 216) << F << QPoint(12, 228) << Paint::Red
                                        << QRect(QPoint(12, 216), QPoint(12, 228));
    QTest::newRow("model down at maxy")
        << false << D << QPoint(12, 228) << F << QPoint(12, 240) << Paint::None << QRect();
    QTest::newRow("model f draws nothing")
        << false << R << QPoint(24, 24) << f << QPoint(36, 24) << Paint::None << QRect();
    // F goes down to (24, 36) in red, the two turns face the turtle up, and C walks back over the
    // same side. The grid line is grey again, so the board must equal the copy.
    QTest::newRow("model C gives the grid back")
        << false << D << QPoint(24, 24) << QStringLiteral("F++C") << QPoint(24, 24) << Paint::None << QRect();
    // The row asks for grey and not for an unchanged board, since C also paints over the dot at
    // the pixel where it starts.
    QTest::newRow("model C over the start dot")
        << false << R << QPoint(12, 12) << QStringLiteral("C") << QPoint(24, 12) << Paint::Grey
        << QRect(QPoint(12, 12), QPoint(24, 12));
    // Free page: lato 20, maxx 500, maxy 440; the turtle is held inside.
    QTest::newRow("free right at maxx F") << true << R << QPoint(500, 100) << F << QPoint(500, 100)
                                          << Paint::Red << QRect(QPoint(480, 100), QPoint(500, 100));
    // Held at 500, F paints the last side inside the limit, from 480 to 500, and C then paints
    // that same side back to the grid, both without moving the turtle.
    QTest::newRow("free right at maxx FC") << true << R << QPoint(500, 100) << QStringLiteral("FC")
                                           << QPoint(500, 100) << Paint::None << QRect();
    QTest::newRow("free right at maxx f")
        << true << R << QPoint(500, 100) << f << QPoint(500, 100) << Paint::None << QRect();
    QTest::newRow("free left at lato") << true << L << QPoint(20, 100) << F << QPoint(20, 100) << Paint::Red
                                       << QRect(QPoint(20, 100), QPoint(40, 100));
    // The painted side lies behind the turtle: it faces up at y 20, and the line runs from 20 down
    // to 40.
    QTest::newRow("free up at lato F") << true << U << QPoint(20, 20) << F << QPoint(20, 20) << Paint::Red
                                       << QRect(QPoint(20, 20), QPoint(20, 40));
    QTest::newRow("free up at lato f")
        << true << U << QPoint(20, 20) << f << QPoint(20, 20) << Paint::None << QRect();
    QTest::newRow("free down at maxy") << true << D << QPoint(100, 440) << F << QPoint(100, 440) << Paint::Red
                                       << QRect(QPoint(100, 420), QPoint(100, 440));
    QTest::newRow("free inside") << true << R << QPoint(100, 100) << F << QPoint(120, 100) << Paint::Red
                                 << QRect(QPoint(100, 100), QPoint(120, 100));
}

void MovesTest::edges()
{
    QFETCH(bool, freePage);
    QFETCH(int, heading);
    QFETCH(QPoint, start);
    QFETCH(QString, commands);
    QFETCH(QPoint, end);
    QFETCH(Paint, paint);
    QFETCH(QRect, segment);

    auto page = freePage ? PageFixture::freePage(20) : PageFixture::modelPage();
    QVERIFY(EngineSeam::placeTurtle(
        page->engine, std::int16_t(start.x()), std::int16_t(start.y()), Heading(heading)));
    // Copied after the turtle is placed and before the commands run, so that the comparison shows
    // only what the commands painted.
    const Raster before = page->lower.image().copy();

    page->run(commands);

    QCOMPARE(QPoint(page->engine.posx(), page->engine.posy()), end);
    // All markers move together, whichever heading is showing, and stand 2 pixels right of and
    // below the turtle: an end of (516, 12) puts them at (518, 14).
    for (const auto &place : page->markers.places)
        QCOMPARE(QPoint(place.left, place.top), end + QPoint(2, 2));
    // Commands are recorded as given, even when the edge stopped the move or the line.
    QCOMPARE(page->code.current, commands);
    if (paint == Paint::None)
        QCOMPARE(page->lower.image(), before);
    else
        QVERIFY(onlySegmentPainted(before, page->lower, segment, colourOf(paint)));
    // The row with turns ends facing the other way; in the rest neither a move nor an edge may
    // change the heading.
    if (!commands.contains(u'+'))
        QCOMPARE(page->engine.heading(), std::optional<Heading>(Heading(heading)));
}

void MovesTest::freePageBeforeGriglia()
{
    PageFixture page(PageKind::Free);
    // The marker starts at 1, while the loop below expects 2. The commands therefore do place the
    // markers, although the turtle stays at (0, 0).
    QCOMPARE(page.markers.places[2].left, 1);
    const Raster blank = page.lower.image().copy();
    // Without a grid there is no side to walk, so moves and lines do nothing, but the whole text
    // is still recorded.
    page.run(QStringLiteral("FfC+F-F"));
    QCOMPARE(page.engine.posx(), 0);
    QCOMPARE(page.engine.posy(), 0);
    for (const auto &place : page.markers.places)
        QCOMPARE(QPoint(place.left, place.top), QPoint(2, 2));
    QCOMPARE(page.code.current, QStringLiteral("FfC+F-F"));
    QCOMPARE(page.lower.image(), blank);
}

void MovesTest::penOfF()
{
    auto model = PageFixture::modelPage();
    model->engine.command(Command::Draw);
    // F goes from 12 to 24, so x 18 is the middle of the side, clear of its ends. The next F runs
    // from 24 to 36, and its middle is 30.
    QCOMPARE(pixel(model->lower, 18, 12), colours::drawRed);
    model->engine.beginTemplate();
    model->engine.command(Command::Draw);
    QCOMPARE(pixel(model->lower, 30, 12), colours::templateBlue);
    QCOMPARE(model->lower.penWidth(), 1);

    // The free page has no template: F is red whatever.
    auto free = PageFixture::freePage(20);
    free->engine.beginTemplate();
    free->engine.command(Command::Draw);
    QCOMPARE(pixel(free->lower, 30, 20), colours::drawRed);
}

void MovesTest::modelDrawnOnTheUpperBoard()
{
    auto page = PageFixture::modelPage();
    const Raster lowerBefore = page->lower.image().copy();

    page->engine.drawModel(QStringLiteral("F"));

    // Three pixels wide on the upper board, in its own pen; only the lower board's pen is set.
    for (int y = 11; y <= 13; ++y)
        QCOMPARE(pixel(page->upper, 18, y), colours::modelGreen);
    // One pixel above the line is still white, so the pen is no wider than the three rows just
    // checked.
    QCOMPARE(pixel(page->upper, 18, 10), colours::boardWhite);
    QCOMPARE(page->upper.penWidth(), 3);
    QCOMPARE(page->lower.penColor(), colours::drawRed);
    QCOMPARE(page->lower.penWidth(), 1);
    QCOMPARE(page->lower.image(), lowerBefore);
    // The model's F moved the turtle from 12 to 24, and the marker stands 2 further on. The code
    // stays empty because a model is not the child's input.
    QCOMPARE(page->markers.places[2].left, 26);
    QVERIFY(page->code.current.isEmpty());
}

void MovesTest::walkingOffAndBack()
{
    // From home heading left, two F walk off without a line; turned round, two F come
    // back drawing, and only the part on the board is seen.
    auto page = PageFixture::modelPage();
    const Raster before = page->lower.image().copy();
    QVERIFY(EngineSeam::placeTurtle(page->engine, 12, 12, Heading::Left));
    page->run(QStringLiteral("FF"));
    QCOMPARE(page->engine.posx(), -12);
    QCOMPARE(page->markers.places[3].left, -10);
    QCOMPARE(page->lower.image(), before);
    // Placing the turtle where it already stands changes only its heading, with no turn commands
    // in the program.
    QVERIFY(EngineSeam::placeTurtle(page->engine, page->engine.posx(), page->engine.posy(), Heading::Right));
    page->run(QStringLiteral("FF"));
    QCOMPARE(page->engine.posx(), 12);
    // The first F back runs from -12 to 0 and touches the board only at x 0; the second fills the
    // rest up to 12.
    QVERIFY(onlySegmentPainted(before, page->lower, QRect(QPoint(0, 12), QPoint(12, 12)), colours::drawRed));
}

void MovesTest::sixteenBitLimit_data()
{
    QTest::addColumn<int>("heading");
    QTest::addColumn<QPoint>("end");

    // From home, 12 + 12k stays within the range while the marker place (+ 2) fits too.
    QTest::newRow("right") << 2 << QPoint(32760, 12);
    // Going right or down, k stops at 2729: 12 + 12 × 2729 is 32760, and one more step would be
    // 32772, past 32767. Going left or up takes 2731 steps to -32760, where the next would be
    // -32772.
    QTest::newRow("down") << 1 << QPoint(12, 32760);
    QTest::newRow("left") << 3 << QPoint(-32760, 12);
    QTest::newRow("up") << 0 << QPoint(12, -32760);
}

void MovesTest::sixteenBitLimit()
{
    QFETCH(int, heading);
    QFETCH(QPoint, end);

    auto page = PageFixture::modelPage();
    QVERIFY(EngineSeam::placeTurtle(page->engine, 12, 12, Heading(heading)));
    // More steps than the 2731 needed for the longest way, so in each direction the last ones meet
    // the limit and must leave the turtle there.
    const QString walk(3000, u'F');
    page->code.current = walk;
    page->engine.vai();
    QCOMPARE(QPoint(page->engine.posx(), page->engine.posy()), end);
    QCOMPARE(
        QPoint(page->markers.places[heading].left, page->markers.places[heading].top), end + QPoint(2, 2));
    // Still there after more moves, and every press is still recorded.
    page->code.current.clear();
    page->run(QStringLiteral("FfC"));
    QCOMPARE(QPoint(page->engine.posx(), page->engine.posy()), end);
    QCOMPARE(page->code.current, QStringLiteral("FfC"));
    // Turned round, it walks back.
    page->run(QStringLiteral("++F"));
    // The difference is a single side of 12 against the first heading: from 32760 going right, the
    // turtle comes back to 32748.
    QCOMPARE(QPoint(page->engine.posx(), page->engine.posy()) - end,
        heading == 2       ? QPoint(-12, 0)
            : heading == 1 ? QPoint(0, -12)
            : heading == 3 ? QPoint(12, 0)
                           : QPoint(0, 12));
}

GUSCINO_TEST_GUILESS_MAIN(MovesTest)
#include "moves_test.moc"
