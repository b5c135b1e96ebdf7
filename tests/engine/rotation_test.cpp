/*
 * Checks the quarter turn that ruota() makes from the sign in the selector, and what it leaves in
 * the heading, markers, code box, messages and board. The tests build a PageFixture, set the
 * selector or code text, drive the engine and then read the fixture's controls back. A function
 * ending in _data supplies the rows for the slot named without that ending. Headings travel
 * through the rows as plain ints: 0 up, 1 down, 2 right, 3 left.
 */
#include "tests/support/ownhome.h"
#include "tests/support/pages.h"
#include "tests/support/seams.h"

#include <QTest>

using namespace guscino;
using namespace guscino::test;

class RotationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void turns_data();
    void turns();
    void fourTurnsComeBack();
    void badSelectorText_data();
    void badSelectorText();
    void selectorClickShowsTheIndicator();
    void vaiTurnsWithoutTouchingTheIndicator();
    void notRecordedOutsideManualMode();
};

void RotationTest::turns_data()
{
    QTest::addColumn<bool>("freePage");
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("after");

    const auto plus = QStringLiteral("+");
    const auto minus = QStringLiteral("-");
    // Both kinds of page must turn alike, so the eight pairs of heading and sign run twice, 16
    // rows in all. The numbers do not follow the circle: "+" leads from 0 to 3, 1, 2 and back to
    // 0, so a turn is not a matter of adding one.
    for (const bool freePage : {false, true}) {
        const char *page = freePage ? "free" : "model";
        QTest::addRow("%s up +", page) << freePage << 0 << plus << 3;
        QTest::addRow("%s down +", page) << freePage << 1 << plus << 2;
        QTest::addRow("%s right +", page) << freePage << 2 << plus << 0;
        QTest::addRow("%s left +", page) << freePage << 3 << plus << 1;
        QTest::addRow("%s up -", page) << freePage << 0 << minus << 2;
        QTest::addRow("%s down -", page) << freePage << 1 << minus << 3;
        QTest::addRow("%s right -", page) << freePage << 2 << minus << 1;
        QTest::addRow("%s left -", page) << freePage << 3 << minus << 0;
    }
}

void RotationTest::turns()
{
    QFETCH(bool, freePage);
    QFETCH(int, before);
    QFETCH(QString, sign);
    QFETCH(int, after);

    auto page = freePage ? PageFixture::freePage(20) : PageFixture::modelPage();
    QVERIFY(EngineSeam::placeTurtle(page->engine, 60, 60, Heading(before)));
    // Taken before the turn, so that the last comparison is with the board as it was.
    const Raster board = page->lower.image().copy();
    page->selector.current = sign;

    QCOMPARE(page->engine.ruota().turned,
        std::optional(sign == QStringLiteral("+") ? Command::TurnAnticlockwise : Command::TurnClockwise));

    QCOMPARE(page->engine.heading(), std::optional<Heading>(Heading(after)));
    // One marker shows, and its index is the new heading: "+" from right (2) must light marker 0,
    // the one for up.
    QCOMPARE(page->markers.visibleCount(), 1);
    QVERIFY(page->markers.places[after].visible);
    QCOMPARE(page->code.current, sign);
    QCOMPARE(page->selector.current, sign);
    QVERIFY(page->messages.shown.isEmpty());
    // A turn moves nothing and draws nothing.
    QCOMPARE(page->engine.posx(), 60);
    // A marker's left edge lies 2 to the right of the turtle's posx, hence 62 for 60.
    QCOMPARE(page->markers.places[after].left, 62);
    QCOMPARE(page->lower.image(), board);
}

void RotationTest::fourTurnsComeBack()
{
    auto page = PageFixture::modelPage();
    // The selector stays as the fixture sets it up, which the recorded text shows to be "+". From
    // right the turns lead to up, left, down and right again.
    for (int i = 0; i < 4; ++i)
        page->engine.ruota();
    QCOMPARE(page->engine.heading(), std::optional<Heading>(Heading::Right));
    QCOMPARE(page->code.current, QStringLiteral("++++"));
}

void RotationTest::badSelectorText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("heading");

    // A sign with a space before or after it, or doubled, is refused like any other text: the
    // selector's text is neither trimmed nor cut to its first character.
    const QStringList texts {QStringLiteral("x"), QString(), QStringLiteral(" +"), QStringLiteral("- "),
        QStringLiteral("++"), QStringLiteral("2")};
    for (const QString &text : texts) {
        // From one heading alone, a refused text that wrongly set that same heading would go
        // unnoticed, so each text is tried from all four.
        for (int heading = 0; heading < 4; ++heading)
            QTest::addRow("\"%s\" heading %d", qPrintable(text), heading) << text << heading;
    }
}

void RotationTest::badSelectorText()
{
    QFETCH(QString, text);
    QFETCH(int, heading);

    auto page = PageFixture::modelPage();
    QVERIFY(EngineSeam::placeTurtle(page->engine, 12, 12, Heading(heading)));
    page->selector.current = text;

    // The engine answers; the page tells the child (pagesignals_test).
    QCOMPARE(page->engine.ruota().turned, std::nullopt);

    QVERIFY(page->messages.shown.isEmpty());
    // The refused text is not recorded as a command, and the selector keeps it as typed.
    QVERIFY(page->code.current.isEmpty());
    QCOMPARE(page->engine.heading(), std::optional<Heading>(Heading(heading)));
    QCOMPARE(page->markers.visibleCount(), 1);
    QVERIFY(page->markers.places[heading].visible);
    QCOMPARE(page->selector.current, text);
}

void RotationTest::selectorClickShowsTheIndicator()
{
    auto page = PageFixture::freePage(20);
    // The page starts with the anticlockwise picture, so the click on "-" has something to change.
    QVERIFY(page->indicators.anti && !page->indicators.orario);
    page->selector.current = QStringLiteral("-");
    page->engine.selectorClicked();
    QVERIFY(!page->indicators.anti && page->indicators.orario);
    // Typed over, the picture stays, and RUOTA follows the text.
    page->selector.current = QStringLiteral("+");
    QVERIFY(!page->indicators.anti && page->indicators.orario);
    // Picture and text disagree here: from right, the text's "+" gives up, where a turn by the
    // picture would give down.
    page->engine.ruota();
    QCOMPARE(page->engine.heading(), std::optional<Heading>(Heading::Up));
    // Any other text leaves the pictures alone.
    page->selector.current = QStringLiteral("?");
    page->engine.selectorClicked();
    QVERIFY(!page->indicators.anti && page->indicators.orario);
    QVERIFY(page->messages.shown.isEmpty());
}

void RotationTest::vaiTurnsWithoutTouchingTheIndicator()
{
    auto page = PageFixture::modelPage();
    page->code.current = QStringLiteral("F-F");

    // A cell is 12 pixels wide: the first F goes from home (12, 12) to (24, 12), "-" turns the
    // turtle down, and the second F ends at (24, 24).
    page->engine.vai();

    // Two lines at a right angle, the second turned clockwise (down) from the first.
    for (int x = 12; x <= 24; ++x)
        QCOMPARE(pixel(page->lower, x, 12), colours::drawRed);
    for (int y = 12; y <= 24; ++y)
        QCOMPARE(pixel(page->lower, 24, y), colours::drawRed);
    // The run leaves its last sign in the selector while the picture stays anticlockwise. The
    // ruota() below reads that "-" and turns clockwise, from down to left.
    QCOMPARE(page->selector.current, QStringLiteral("-"));
    QVERIFY(page->indicators.anti && !page->indicators.orario);
    QCOMPARE(page->code.current, QStringLiteral("F-F"));
    page->engine.ruota();
    QCOMPARE(page->engine.heading(), std::optional<Heading>(Heading::Left));
}

void RotationTest::notRecordedOutsideManualMode()
{
    auto page = PageFixture::modelPage();
    // A model drawn on the upper board and a VAI turn the turtle and record nothing.
    page->engine.drawModel(QStringLiteral("+"));
    // The model's "+" turns right into up, and the VAI below goes on from up to left: the heading
    // carries over from one to the other.
    QCOMPARE(page->engine.heading(), std::optional<Heading>(Heading::Up));
    QVERIFY(page->code.current.isEmpty());
    page->code.current = QStringLiteral("+");
    page->engine.vai();
    QCOMPARE(page->engine.heading(), std::optional<Heading>(Heading::Left));
    // Had the VAI recorded its turn, the box would now read "++".
    QCOMPARE(page->code.current, QStringLiteral("+"));
}

GUSCINO_TEST_GUILESS_MAIN(RotationTest)
#include "rotation_test.moc"
