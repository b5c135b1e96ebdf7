#include "board/imageboard.h"
#include "tests/support/ownhome.h"
#include "tests/support/rasterboard.h"

#include <QTest>

using namespace guscino;
using namespace guscino::test;

namespace {

Rgb pixelOf(ImageBoard &board, int x, int y)
{
    const QRgb p = board.image().pixel(x, y);
    return Rgb {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
        static_cast<std::uint8_t>(qBlue(p))};
}

Rgb pixelOf(RasterBoard &board, int x, int y)
{
    return board.image().pixel(x, y);
}

// The smallest rectangle holding every pixel of `colour`, and how many there are.
template <typename AnyBoard> std::pair<QRect, int> extentOf(AnyBoard &board, Rgb colour)
{
    QRect extent;
    int count = 0;
    for (int y = 0; y < static_cast<int>(board.height()); ++y) {
        for (int x = 0; x < static_cast<int>(board.width()); ++x) {
            if (pixelOf(board, x, y) == colour) {
                extent |= QRect(x, y, 1, 1);
                ++count;
            }
        }
    }
    return {extent, count};
}

enum class Shape { Across, Down, Dot, ToTheEdge };

template <typename AnyBoard> void draw(AnyBoard &board, Shape shape, int width)
{
    board.setPenColor(colours::drawRed);
    board.setPenWidth(width);
    switch (shape) {
    case Shape::Across: board.line(10, 10, 20, 10); break;
    case Shape::Down: board.line(30, 15, 30, 5); break;
    case Shape::Dot: board.point(5, 30, colours::drawRed); break;
    case Shape::ToTheEdge: board.line(10, 35, board.width(), 35); break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Shape)

// The window's board, and the board the engine's tests draw on, hold to the same figures:
// a pen of width w reaches w / 2 pixels before a point and (w - 1) / 2 after it, across
// a segment and beyond its ends alike, so width 3 is exactly 3 pixels around the line.
class ImageBoardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawsItsFigures_data();
    void drawsItsFigures();
    void changedAreaIsWhatWasDrawn();
    void keptPicturesOwnTheirPixels();
};

void ImageBoardTest::drawsItsFigures_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("extent");
    QTest::addColumn<int>("count");

    // On a 40 × 40 board; worked out by hand from the rule above.
    QTest::newRow("across, 1") << Shape::Across << 1 << QRect(QPoint(10, 10), QPoint(20, 10)) << 11;
    QTest::newRow("across, 2") << Shape::Across << 2 << QRect(QPoint(9, 9), QPoint(20, 10)) << 24;
    QTest::newRow("across, 3") << Shape::Across << 3 << QRect(QPoint(9, 9), QPoint(21, 11)) << 39;
    QTest::newRow("across, 4") << Shape::Across << 4 << QRect(QPoint(8, 8), QPoint(21, 11)) << 56;
    QTest::newRow("down, 1") << Shape::Down << 1 << QRect(QPoint(30, 5), QPoint(30, 15)) << 11;
    QTest::newRow("down, 3") << Shape::Down << 3 << QRect(QPoint(29, 4), QPoint(31, 16)) << 39;
    QTest::newRow("dot, 1") << Shape::Dot << 1 << QRect(5, 30, 1, 1) << 1;
    QTest::newRow("dot, 3") << Shape::Dot << 3 << QRect(4, 29, 3, 3) << 9;
    QTest::newRow("dot, 4") << Shape::Dot << 4 << QRect(3, 28, 4, 4) << 16;
    QTest::newRow("to the edge, 1") << Shape::ToTheEdge << 1 << QRect(QPoint(10, 35), QPoint(39, 35)) << 30;
    QTest::newRow("to the edge, 3") << Shape::ToTheEdge << 3 << QRect(QPoint(9, 34), QPoint(39, 36)) << 93;
}

void ImageBoardTest::drawsItsFigures()
{
    QFETCH(Shape, shape);
    QFETCH(int, width);
    QFETCH(QRect, extent);
    QFETCH(int, count);

    ImageBoard image(40, 40);
    draw(image, shape, width);
    const auto [imageExtent, imageCount] = extentOf(image, colours::drawRed);
    QCOMPARE(imageExtent, extent);
    QCOMPARE(imageCount, count);

    RasterBoard raster(40, 40);
    draw(raster, shape, width);
    const auto [rasterExtent, rasterCount] = extentOf(raster, colours::drawRed);
    QCOMPARE(rasterExtent, extent);
    QCOMPARE(rasterCount, count);
}

// A window repaints what the board reports as changed: every changed pixel is inside it,
// and a short segment reports little more than itself.
void ImageBoardTest::changedAreaIsWhatWasDrawn()
{
    ImageBoard board(517, 445);
    int told = 0;
    board.setChangedListener([&] { ++told; });
    const QImage before = board.image().copy();

    board.setPenColor(colours::drawRed);
    board.line(20, 20, 40, 20);
    board.line(40, 20, 40, 40);
    const QRect area = board.takeChanged();
    QCOMPARE(told, 1); // once for the two segments
    const QImage after = board.image();
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y))
                QVERIFY2(area.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    QVERIFY2(area.width() <= 26 && area.height() <= 26,
        qPrintable(QStringLiteral("%1x%2").arg(area.width()).arg(area.height())));
    QVERIFY(board.takeChanged().isEmpty());

    // Clearing changes the whole board, and tells again.
    board.clear();
    QCOMPARE(told, 2);
    QCOMPARE(board.takeChanged(), after.rect());
}

// A picture kept for undo, and one given back, share no pixels with the board: the
// next segment drawn writes into the board's own pixels and cannot reach the kept one,
// and does not have to copy the whole board first.
void ImageBoardTest::keptPicturesOwnTheirPixels()
{
    ImageBoard board(517, 445);
    board.setPenColor(colours::drawRed);
    board.line(20, 20, 40, 20);
    const QImage atKeeping = board.image().copy();
    const std::unique_ptr<BoardPicture> kept = board.picture();
    QVERIFY(board.image().isDetached());

    board.line(40, 20, 40, 40);
    QVERIFY(board.image() != atKeeping);
    board.setPicture(*kept);
    QCOMPARE(board.image(), atKeeping);
    QVERIFY(board.image().isDetached());

    // Drawn on after being given back, and given back again: the kept one is unchanged.
    board.line(100, 100, 200, 100);
    board.setPicture(*kept);
    QCOMPARE(board.image(), atKeeping);

    // A board cleared while another holds its image: that one keeps what it had.
    const QImage held = board.image();
    board.clear();
    QCOMPARE(held, atKeeping);
    QCOMPARE(board.image().pixel(30, 20), qRgb(255, 255, 255));
}

GUSCINO_TEST_GUILESS_MAIN(ImageBoardTest)
#include "imageboard_test.moc"
