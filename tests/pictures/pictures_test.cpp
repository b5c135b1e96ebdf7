/*
 * Checks the pictures built into the program: their sizes, colours and transparency, how they
 * relate to one another, and that they equal their XPM sources. Most slots fetch a picture,
 * convert it to 32-bit ARGB, then probe single pixels or count colours. A slot whose name ends in
 * _data fills the rows for the slot it is named after, which Qt Test then runs once per row. The
 * plugin check looks at the whole process, so it depends on what has been loaded by the time it
 * runs.
 */
#include "pictures/pictures.h"
#include "tests/support/ownhome.h"

#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QTest>

using namespace guscino;

namespace {

// Compares the full 32-bit value, alpha included, so a half-transparent red does not count as red.
int countColour(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour ? 1 : 0;
    return n;
}

// Qt 6.9 names it flipped() and deprecates mirrored().
QImage flippedImage(const QImage &image, Qt::Orientations how)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    return image.flipped(how);
#else
    // mirrored() takes two booleans, horizontal first, so the orientations are picked apart in
    // that order.
    return image.mirrored(how.testFlag(Qt::Horizontal), how.testFlag(Qt::Vertical));
#endif
}

// Written as 0xAARRGGBB: the leading ff is full opacity, so a pixel equal to one of these is
// opaque as well.
constexpr QRgb red = 0xffff0000;
constexpr QRgb white = 0xffffffff;

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void markers_data();
    void markers();
    void indicators();
    void smallTurtle();
    void icon();
    void imagePluginsNotLoaded();
    void classPicturesAllDifferent();
    void builtInAsTheSourcesRead_data();
    void builtInAsTheSourcesRead();
};

void PicturesTest::markers_data()
{
    QTest::addColumn<int>("heading");
    QTest::addColumn<QPoint>("tip");
    QTest::addColumn<QPoint>("besideTip");
    QTest::addColumn<QPoint>("baseCorner");

    // Ten pixels have no middle one, so the tip lies on one side of the centre line: here column 4
    // is red and column 5 is not.
    QTest::newRow("up") << 0 << QPoint(4, 0) << QPoint(5, 0) << QPoint(0, 9);
    QTest::newRow("down") << 1 << QPoint(4, 9) << QPoint(5, 9) << QPoint(0, 0);
    QTest::newRow("right") << 2 << QPoint(9, 5) << QPoint(9, 4) << QPoint(0, 0);
    QTest::newRow("left") << 3 << QPoint(0, 5) << QPoint(0, 4) << QPoint(9, 0);
}

void PicturesTest::markers()
{
    QFETCH(int, heading);
    QFETCH(QPoint, tip);
    QFETCH(QPoint, besideTip);
    QFETCH(QPoint, baseCorner);

    const QImage marker = pictures::marker(heading).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(marker.size(), QSize(10, 10));
    // 56 and 44 add up to the 100 pixels of the square, which leaves no room for a third colour.
    QCOMPARE(countColour(marker, red), 56);
    QCOMPARE(countColour(marker, white), 44); // no transparent pixel
    QCOMPARE(marker.pixel(tip), red);
    QCOMPARE(marker.pixel(besideTip), white);
    QCOMPARE(marker.pixel(baseCorner), red);
    // Each is the up marker turned or mirrored: the same triangle.
    const QImage up = pictures::marker(0).convertToFormat(QImage::Format_ARGB32);
    // rotate() changes this transform in place, but one arm of the chain below runs, so it turns
    // once per row. A turn by -90 takes (x, y) to (y, 9 - x): the up tip (4, 0) lands on (0, 5),
    // the left tip, and the horizontal flip moves that to (9, 5), the right one.
    QTransform turn;
    const QImage expected = heading == 0 ? up
        : heading == 1                   ? flippedImage(up, Qt::Vertical)
        : heading == 3                   ? up.transformed(turn.rotate(-90))
                                         : flippedImage(up.transformed(turn.rotate(-90)), Qt::Horizontal);
    QCOMPARE(marker, expected.convertToFormat(QImage::Format_ARGB32));
}

void PicturesTest::indicators()
{
    const QImage orario = pictures::indicatorOrario().convertToFormat(QImage::Format_ARGB32);
    const QImage anti = pictures::indicatorAnti().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(orario.size(), QSize(30, 30));
    // With this equality proved, the pixel checks below on one picture hold for the other too,
    // mirrored top to bottom.
    QCOMPARE(anti, flippedImage(orario, Qt::Vertical));
    QCOMPARE(qAlpha(orario.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(orario.pixel(15, 15)), 0); // the middle of the arc is open
    // Solid arrowhead at the lower right; the arc's left end near mid-height.
    QCOMPARE(orario.pixel(21, 25), red);
    QVERIFY(qAlpha(orario.pixel(2, 14)) == 255 && qRed(orario.pixel(2, 14)) == 255);
    // Every visible pixel is red or a light red shade.
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            const QRgb p = orario.pixel(x, y);
            if (qAlpha(p) == 0)
                continue;
            QCOMPARE(qAlpha(p), 255);
            QCOMPARE(qRed(p), 255);
            // Red at 255 with green and blue equal is a pure tint of red. The bound of 216 then
            // shuts out white and the palest pinks.
            QCOMPARE(qGreen(p), qBlue(p));
            QVERIFY(qGreen(p) <= 216);
        }
    }
}

void PicturesTest::smallTurtle()
{
    QImage frames[pictures::turtleFrames];
    for (int i = 0; i < pictures::turtleFrames; ++i) {
        frames[i] = pictures::turtleFrame(i).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(frames[i].size(), QSize(36, 24));
        QCOMPARE(qAlpha(frames[i].pixel(0, 0)), 0);
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 36; ++x) {
                // Each channel of a visible pixel must be one of six levels: 0, 51, 102, 153, 204
                // or 255. Transparent pixels are skipped, since their colour is not seen.
                const QRgb p = frames[i].pixel(x, y);
                if (qAlpha(p) != 0)
                    QVERIFY2(qRed(p) % 51 == 0 && qGreen(p) % 51 == 0 && qBlue(p) % 51 == 0, "web palette");
            }
        }
    }
    // The index 7 is fixed, so turtleFrames must stay at 8 or more for this read to be inside the
    // array.
    QCOMPARE(frames[7], frames[6]);
    QVERIFY(frames[0] != frames[4]); // the eye closes
    QVERIFY(frames[0] != frames[1]); // the tail rises
    QCOMPARE(frames[0].pixel(30, 6), white); // open eye
}

void PicturesTest::icon()
{
    const QImage icon = pictures::iconImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(16, 16));
    QCOMPARE(icon.pixel(0, 0), qRgb(0, 0, 128));
    QCOMPARE(icon.pixel(15, 15), qRgb(0, 0, 128));
    QVERIFY(countColour(icon, qRgb(0, 0, 255)) > 10);
    QVERIFY(countColour(icon, qRgb(192, 192, 192)) > 10);
    QVERIFY(countColour(icon, qRgb(128, 0, 0)) > 10);
    QVERIFY(countColour(icon, red) > 30);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            QCOMPARE(qAlpha(icon.pixel(x, y)), 255);
    QVERIFY(!pictures::windowIcon().isNull());
}

// Every picture is read by Qt Gui's own XPM reader: no image plugin, nor the libraries
// behind them (libjpeg for one), is loaded into the program to read them.
void PicturesTest::imagePluginsNotLoaded()
{
    // The pictures are fetched before the memory map is read: Qt loads image plugins on demand, so
    // one needed here would be mapped by then.
    for (int heading = 0; heading < 4; ++heading)
        QVERIFY(!pictures::marker(heading).isNull());
    for (int frame = 0; frame < 8; ++frame)
        QVERIFY(!pictures::turtleFrame(frame).isNull());
    QVERIFY(!pictures::indicatorAnti().isNull());
    QVERIFY(!pictures::indicatorOrario().isNull());
    QVERIFY(!pictures::windowIcon().isNull());

    // Linux lists here the files mapped into this process, shared libraries among them. A plugin
    // loaded by an earlier slot and still mapped would show up too.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.read(16 * 1024 * 1024);
    // Proves that the map was really read and names libraries; without it, the two checks for
    // absent names would also pass on empty text.
    QVERIFY(mapped.contains("libQt6Gui"));
    QVERIFY2(!mapped.contains("/imageformats/"), "an image plugin is loaded");
    QVERIFY2(!mapped.contains("libjpeg"), "libjpeg is loaded");
}

void PicturesTest::classPicturesAllDifferent()
{
    // Eight shapes in five colours. The file names built in builtInAsTheSourcesRead_data rest on
    // the same product.
    QCOMPARE(pictures::classPictures, 40);
    QSet<QByteArray> seen;
    for (int n = 0; n < pictures::classPictures; ++n) {
        const QImage picture = pictures::classPicture(n).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(picture.size(), QSize(48, 48));
        // Transparent at the corners, a shape of one colour and its darker edge filling
        // a good part of the square.
        QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(picture.pixel(47, 47)), 0);
        QSet<QRgb> colours;
        int opaque = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                if (qAlpha(picture.pixel(x, y)) == 255) {
                    ++opaque;
                    colours.insert(picture.pixel(x, y));
                }
        // A quarter of the square is 576 pixels, so at least 577 must be fully opaque; partly
        // transparent ones are not counted.
        QVERIFY2(opaque > 48 * 48 / 4, qPrintable(QString::number(opaque)));
        QCOMPARE(colours.size(), 2);
        // The bytes are copied into the array, so the set outlives the image. At 48 pixels of 4
        // bytes a line has no padding, and equal pictures give equal keys that collapse into one
        // entry.
        seen.insert(QByteArray(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes()));
    }
    QCOMPARE(seen.size(), pictures::classPictures);
}

void PicturesTest::builtInAsTheSourcesRead_data()
{
    QTest::addColumn<QImage>("builtIn");
    QTest::addColumn<QString>("source");
    for (int heading = 0; heading < 4; ++heading) {
        // Indexed by heading, so the order must match the numbers that pictures::marker takes.
        static const char *const names[] = {"up", "down", "right", "left"};
        QTest::newRow(names[heading]) << pictures::marker(
            heading) << QStringLiteral("marker_%1_10x10.xpm").arg(QLatin1String(names[heading]));
    }
    QTest::newRow("orario") << pictures::indicatorOrario() << QStringLiteral("indicator_orario_30x30.xpm");
    QTest::newRow("anti") << pictures::indicatorAnti() << QStringLiteral("indicator_anti_30x30.xpm");
    for (int frame = 0; frame < pictures::turtleFrames; ++frame)
        QTest::newRow(qPrintable(QStringLiteral("turtle %1").arg(frame)))
            << pictures::turtleFrame(frame) << QStringLiteral("turtle_frame%1_36x24.xpm").arg(frame);
    QTest::newRow("icon") << pictures::iconImage() << QStringLiteral("icon_16x16.xpm");
    // The class list's pictures in the program's order: shapes first, then colours.
    static const char *const shapes[]
        = {"cerchio", "quadrato", "triangolo", "stella", "cuore", "luna", "croce", "rombo"};
    static const char *const colours[] = {"rosso", "blu", "verde", "arancio", "viola"};
    // The colour changes fastest: n = 13 gives shape 13 / 5 = 2 and colour 13 % 5 = 3, hence
    // classe_triangolo_arancio_48x48.xpm.
    for (int n = 0; n < pictures::classPictures; ++n) {
        const QString source = QStringLiteral("classe_%1_%2_48x48.xpm")
                                   .arg(QLatin1String(shapes[n / 5]), QLatin1String(colours[n % 5]));
        QTest::newRow(qPrintable(source)) << pictures::classPicture(n) << source;
    }
}

// The pictures built into the program are their XPM sources, pixel for pixel, as Qt's
// own reader reads them; transparent only where a source is.
void PicturesTest::builtInAsTheSourcesRead()
{
    QFETCH(QImage, builtIn);
    QFETCH(QString, source);
    // GUSCINO_PICTURE_SOURCES must be a string literal, since it is joined to the slash at compile
    // time.
    QImageReader reader(QStringLiteral(GUSCINO_PICTURE_SOURCES "/") + source, "XPM");
    // With detection off, the reader keeps to the format named above and does not try others on
    // the file's content.
    reader.setAutoDetectImageFormat(false);
    const QImage read = reader.read();
    QVERIFY2(!read.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(builtIn.size(), read.size());
    // Compared before the conversion below, which gives both images an alpha channel and would
    // hide a difference.
    QCOMPARE(builtIn.hasAlphaChannel(), read.hasAlphaChannel());
    QCOMPARE(builtIn.convertToFormat(QImage::Format_ARGB32), read.convertToFormat(QImage::Format_ARGB32));
}

GUSCINO_TEST_MAIN(PicturesTest)
#include "pictures_test.moc"
