/*
 * Asks fitsPage whether a saved side length and turtle position can go back on a page of a given
 * kind. Each row names the kind, the three saved numbers and the answer, and the test makes a
 * board of that page's size to ask with. A model page accepts places beyond its board, while a
 * free page keeps the turtle within its limits.
 */
#include "engine/restore.h"
#include "tests/support/ownhome.h"
#include "tests/support/rasterboard.h"

#include <QTest>

using namespace guscino;
using namespace guscino::test;

Q_DECLARE_METATYPE(PageKind)

// The rules a saved board must keep to be put back on a page, on the pages' own boards:
// the model page's 517 × 229 and the free page's 517 × 445.
class RestoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fitsPage_data();
    void fitsPage();
};

void RestoreTest::fitsPage_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<int>("lato");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("fits");

    const auto M = PageKind::Models;
    const auto F = PageKind::Free;
    QTest::newRow("free, before GRIGLIA") << F << 0 << 0 << 0 << true;
    // Without a grid the free page accepts only the place (0, 0).
    QTest::newRow("free, no grid but a place") << F << 0 << 20 << 20 << false;
    QTest::newRow("model, no grid") << M << 0 << 0 << 0 << false;
    QTest::newRow("model, on the grid") << M << 12 << 24 << 36 << true;
    QTest::newRow("model, another size") << M << 20 << 20 << 20 << false;
    // 13 is not a multiple of 12, so the turtle would stand off the grid lines.
    QTest::newRow("model, between two lines") << M << 12 << 13 << 12 << false;
    // Both numbers are multiples of 12, and on a model page the turtle may have walked off the
    // board.
    QTest::newRow("model, off the board") << M << 12 << 600 << -12 << true;
    // The markers stand 2 further on, at 32762, which still fits in 16 bits.
    QTest::newRow("model, markers at 32762") << M << 12 << 32760 << 12 << true;
    QTest::newRow("free, home") << F << 20 << 20 << 20 << true;
    QTest::newRow("free, left of the frame") << F << 20 << 0 << 20 << false;
    // On a board of 517 × 445 the last multiples of 20 are 500 across and 440 down.
    QTest::newRow("free, at maxx and maxy") << F << 20 << 500 << 440 << true;
    QTest::newRow("free, past maxx") << F << 20 << 520 << 20 << false;
    // The last row of a board 445 high is 444, so a side of 444 still has a line on it and 445
    // does not.
    QTest::newRow("free, the largest side") << F << 444 << 444 << 444 << true;
    QTest::newRow("free, too large a side") << F << 445 << 445 << 445 << false;
    QTest::newRow("free, a side below 1") << F << -20 << 20 << 20 << false;
}

void RestoreTest::fitsPage()
{
    QFETCH(PageKind, kind);
    QFETCH(int, lato);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, fits);

    const RasterBoard board(517, kind == PageKind::Models ? 229 : 445);
    // The values go in by position: lato first, then x and y.
    const SavedBoard saved {
        static_cast<std::int16_t>(lato), static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    QCOMPARE(guscino::fitsPage(saved, kind, board), fits);
}

GUSCINO_TEST_GUILESS_MAIN(RestoreTest)
#include "restore_test.moc"
