/*
 * Feeds typed sizes to GRIGLIA on a free page that already has a grid of 30 and one drawn step,
 * with fakes for the controls, clock and timer. An accepted size must give a new grid with the
 * position one cell in; a refused one must show the message and leave grid, position and drawing
 * alone.
 */
#include "models/freepage.h"
#include "tests/support/ownhome.h"
#include "tests/support/pages.h"
#include "tests/support/replayfakes.h"

#include <QTest>

using namespace guscino;
using namespace guscino::test;

// GRIGLIA on the free page's logic, with no window.
class FreePageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void gridSizes_data();
    void gridSizes();
};

void FreePageTest::gridSizes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("lato"); // 0: refused

    QTest::newRow("a size of the list") << QStringLiteral("20") << 20;
    QTest::newRow("letters after the number") << QStringLiteral("30abc") << 30;
    QTest::newRow("blanks before") << QStringLiteral(" 30") << 30;
    // Rounding halves upwards would give 13 here; the next row gives 14 either way, so this is the
    // one that tells the two rules apart.
    QTest::newRow("a tie rounds to even, down") << QStringLiteral("12.5") << 12;
    QTest::newRow("a tie rounds to even, up") << QStringLiteral("13.5") << 14;
    QTest::newRow("the largest") << QStringLiteral("444") << 444;
    QTest::newRow("the smallest") << QStringLiteral("1") << 1;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("no number") << QStringLiteral("abc") << 0;
    QTest::newRow("zero") << QStringLiteral("0") << 0;
    QTest::newRow("rounds to zero") << QStringLiteral("0.4") << 0;
    QTest::newRow("negative") << QStringLiteral("-5") << 0;
    QTest::newRow("as high as the board") << QStringLiteral("445") << 0;
    QTest::newRow("beyond 16 bits") << QStringLiteral("99999") << 0;
    // Reading stops at the comma. Taken as a decimal point it would give 20.7, which rounds to 21.
    QTest::newRow("a comma is no decimal point") << QStringLiteral("20,7") << 20;
}

void FreePageTest::gridSizes()
{
    QFETCH(QString, typed);
    QFETCH(int, lato);

    PageControls controls(PageKind::Free);
    ClockFake clock;
    TimerScript timer(clock);
    models::FreePage page(controls.links(), clock, timer);
    page.load();
    QVERIFY(page.griglia(QStringLiteral("30")));
    // Moves from 30 to 60, so a refused size that reset the position would be noticed below.
    page.command(Command::Draw);
    const Raster before = controls.lower.image().copy();

    QCOMPARE(page.griglia(typed), lato != 0);
    if (lato == 0) {
        // Nothing changed, and the child is told which sizes work.
        QCOMPARE(controls.messages.shown,
            QStringList {QStringLiteral("il lato può essere solo un numero da 1 a 444")});
        QCOMPARE(page.engine().lato(), 30);
        QCOMPARE(page.engine().posx(), 60);
        QCOMPARE(controls.lower.image(), before);
        return;
    }
    QVERIFY(controls.messages.shown.isEmpty());
    QCOMPARE(page.engine().lato(), lato);
    QCOMPARE(page.engine().posx(), lato);
    // Integer division keeps the whole cells only: a side of 30 gives 17 * 30 = 510 across and 14
    // * 30 = 420 down.
    QCOMPARE(page.engine().maxx(), 517 / lato * lato);
    QCOMPARE(page.engine().maxy(), 445 / lato * lato);
}

GUSCINO_TEST_GUILESS_MAIN(FreePageTest)
#include "freepage_test.moc"
