/*
 * Holds ImageBoard to the pixels a plain QPainter gives, at three levels: single segments, whole
 * page runs through an engine, and lines that spans::line must refuse. Every test makes the same
 * calls on an ImageBoard and on a painter's reference board, then asks for the first pixel where
 * the two images differ, with (-1, -1) meaning none. Pen colour and width stay set from one call
 * to the next, so both boards of a pair must get the same calls in the same order. The data slots
 * supply the rows, and each test fetches them by column name.
 */
#include "board/imageboard.h"
#include "board/spans.h"
#include "tests/support/imagepages.h"
#include "tests/support/ownhome.h"

#include <QPainter>
#include <QPen>
#include <QRandomGenerator>
#include <QTest>

#include <array>
#include <cmath>
#include <cstring>

using namespace guscino;
using namespace guscino::test;

namespace {

QColor qcolour(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// The reference: a board that draws every line and dot with a QPainter, aliased, square
// caps, as the boards drew before their rows were written directly.
class PainterBoard final : public Board {
public:
    PainterBoard(int width, int height)
        : m_image(width, height, QImage::Format_RGB32)
    {
        // A new QImage holds uninitialised memory, so it must be filled before anything is
        // compared.
        m_image.fill(Qt::white);
    }

    // Pen colour and width survive a clear; segmentsAsPainter relies on this when it sets the
    // width once and clears before each segment.
    void clear() override { m_image.fill(Qt::white); }
    void setPenColor(Rgb colour) override { m_fore = colour; }
    Rgb penColor() const override { return m_fore; }
    // At least 1: a QPen of width 0 is cosmetic, and point() would fill an empty rectangle.
    void setPenWidth(int pixels) override { m_width = std::max(pixels, 1); }
    int penWidth() const override { return m_width; }
    void line(float x1, float y1, float x2, float y2) override
    {
        // A line without length draws nothing. With square caps the painter could otherwise leave
        // a dot.
        if (x1 == x2 && y1 == y2)
            return;
        // The painter lives only for this call, so it has finished with the image before anyone
        // reads or copies it.
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(qcolour(m_fore));
        pen.setWidth(m_width);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawLine(QLineF(x1, y1, x2, y2));
    }
    void point(float x, float y, Rgb colour) override
    {
        // The centre is rounded to a whole pixel first, halves away from zero. The square then
        // starts m_width / 2 before it: at x = 5, width 3 covers 4 to 6 and width 4 covers 3 to 6.
        // The colour is the argument, and the pen's own stays as it was.
        const int cx = static_cast<int>(std::lround(x));
        const int cy = static_cast<int>(std::lround(y));
        QPainter painter(&m_image);
        painter.fillRect(QRect(cx - m_width / 2, cy - m_width / 2, m_width, m_width), qcolour(colour));
    }
    Rgb colourAt(int x, int y) override
    {
        // The position must lie inside the image; QImage gives no defined result outside it.
        const QRgb c = m_image.pixel(x, y);
        return Rgb {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
            static_cast<std::uint8_t>(qBlue(c))};
    }
    float width() const override { return static_cast<float>(m_image.width()); }
    float height() const override { return static_cast<float>(m_image.height()); }

    struct Kept final : BoardPicture {
        QImage image;
    };
    std::unique_ptr<BoardPicture> picture() override
    {
        auto kept = std::make_unique<Kept>();
        // This copy shares its pixels with the board until the next drawing, when QImage detaches
        // the board's image and leaves the kept one unchanged.
        kept->image = m_image;
        return kept;
    }
    void setPicture(const BoardPicture &picture) override
    {
        // The cast is unchecked, so the picture must come from picture() of a PainterBoard, not
        // from another kind of board.
        m_image = static_cast<const Kept &>(picture).image;
    }

    const QImage &image() const { return m_image; }

private:
    QImage m_image;
    // White on a white board: nothing shows until a pen colour is set.
    Rgb m_fore = colours::boardWhite;
    int m_width = 1;
};

// The first pixel where two pictures of one size differ, or (-1, -1).
QPoint firstDifference(const QImage &a, const QImage &b)
{
    // Equal pictures, the usual case, are settled by one comparison of the whole buffers; only a
    // mismatch pays for the search by pixel. Both images must have the same size and four bytes a
    // pixel, as neither is checked here.
    if (std::memcmp(a.constBits(), b.constBits(), static_cast<std::size_t>(a.sizeInBytes())) == 0)
        return QPoint(-1, -1);
    // Rows from the top, each from the left, so the point returned is the topmost difference and
    // the leftmost in its row.
    for (int y = 0; y < a.height(); ++y) {
        const auto *ra = reinterpret_cast<const quint32 *>(a.constScanLine(y));
        const auto *rb = reinterpret_cast<const quint32 *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (ra[x] != rb[x])
                return QPoint(x, y);
        }
    }
    return QPoint(-1, -1);
}

// White comes first, so segments 0, 5, 10 and so on in segmentsAsPainter are the ones drawn over a
// grey field.
constexpr std::array<Rgb, 5> allColours {
    colours::boardWhite, colours::gridGrey, colours::drawRed, colours::templateBlue, colours::modelGreen};

// Left and Up are Right and Down with the ends exchanged, which tests that the order of the ends
// makes no difference to the match.
enum class Direction { Right, Left, Down, Up };

} // namespace

class SpansTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void segmentsAsPainter_data();
    void segmentsAsPainter();
    void pagesAsPainter_data();
    void pagesAsPainter();
    void othersLeftToThePainter_data();
    void othersLeftToThePainter();
};

void SpansTest::segmentsAsPainter_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("width");
    QTest::addColumn<Direction>("direction");

    const std::array<std::pair<const char *, int>, 2> boards {
        {{"model page", modelBoardHeight}, {"free page", freeBoardHeight}}};
    const std::array<std::pair<const char *, Direction>, 4> directions {{{"right", Direction::Right},
        {"left", Direction::Left}, {"down", Direction::Down}, {"up", Direction::Up}}};
    // Two boards, two widths and four directions make 16 rows.
    for (const auto &[board, height] : boards) {
        for (const int width : {1, 3}) {
            for (const auto &[name, direction] : directions)
                QTest::addRow("%s, width %d, %s", board, width, name) << height << width << direction;
        }
    }
}

// Every segment is drawn alone on a white board, once by the board and once by the
// painter, and the two pictures must be equal to the pixel. The ends and the line itself
// are put at, just inside and just outside every edge of the board, with every grid side
// as a length; the colours take turns.
void SpansTest::segmentsAsPainter()
{
    QFETCH(int, height);
    QFETCH(int, width);
    QFETCH(Direction, direction);

    ImageBoard board(boardWidth, height);
    PainterBoard reference(boardWidth, height);
    board.setPenWidth(width);
    reference.setPenWidth(width);

    // The segments are laid out once for all directions: "along" is the board's size in the
    // direction of the line and "across" its size the other way. For a line down the board, from
    // and to are therefore y values and at is an x.
    const bool horizontal = direction == Direction::Right || direction == Direction::Left;
    const bool backwards = direction == Direction::Left || direction == Direction::Up;
    const int along = horizontal ? boardWidth : height;
    const int across = horizontal ? height : boardWidth;
    const float alongScale = horizontal ? board.width() : board.height();

    struct Segment {
        float from, to, at;
    };
    QList<Segment> segments;
    // A pen 3 wide covers one pixel on each side of the line, so at -1 it still touches the
    // board's first row or column and at -2 it is wholly outside. At the far side, across still
    // touches and across + 1 does not.
    for (const int at : {-3, -2, -1, 0, 1, 2, across / 2, across - 3, across - 2, across - 1, across,
             across + 1, across + 2}) {
        const auto a = static_cast<float>(at);
        // Starts and lengths pair up so that ends fall on both sides of an edge: -13 with length
        // 12 ends at -1 and -12 ends at 0; along - 51 with length 50 ends on the last pixel, along
        // - 1.
        for (const int start : {-63, -13, -12, -2, -1, 0, 1, along / 2, along - 51, along - 13, along - 12,
                 along - 2, along - 1, along, along + 1}) {
            for (const int length : {1, 2, 3, 12, 20, 30, 40, 50})
                segments.append({static_cast<float>(start), static_cast<float>(start + length), a});
        }
        // A whole grid line, and the far ends of the 16-bit range.
        segments.append({0.0f, alongScale, a});
        // Floats hold these whole numbers exactly, so no rounding enters before the boards see
        // them. The two short segments below lie wholly off the board.
        segments.append({-32768.0f, 32767.0f, a});
        segments.append({32700.0f, 32767.0f, a});
        segments.append({-32768.0f, -32700.0f, a});
    }

    int turn = 0;
    for (const Segment &s : segments) {
        // Each position has 15 × 8 + 4 = 124 segments, one short of a multiple of five, so the
        // same segment gets a different colour at the next position and meets all five over the 13
        // positions.
        const Rgb colour = allColours.at(static_cast<std::size_t>(turn++) % allColours.size());
        board.clear();
        reference.clear();
        // On white, a white line would prove nothing: it is drawn over a grey field.
        if (colour == colours::boardWhite) {
            board.setPenColor(colours::gridGrey);
            reference.setPenColor(colours::gridGrey);
            // Three neighbouring lines, so grey remains on both sides of the white line. They run
            // 100 pixels past each edge, which covers the whole visible length.
            for (const float y : {s.at - 1, s.at, s.at + 1}) {
                const float x1 = -100, x2 = static_cast<float>(along + 100);
                horizontal ? board.line(x1, y, x2, y) : board.line(y, x1, y, x2);
                horizontal ? reference.line(x1, y, x2, y) : reference.line(y, x1, y, x2);
            }
        }
        // Set after the field, which leaves the pen grey.
        board.setPenColor(colour);
        reference.setPenColor(colour);
        const float from = backwards ? s.to : s.from;
        const float to = backwards ? s.from : s.to;
        if (horizontal) {
            board.line(from, s.at, to, s.at);
            reference.line(from, s.at, to, s.at);
        } else {
            board.line(s.at, from, s.at, to);
            reference.line(s.at, from, s.at, to);
        }
        const QPoint diff = firstDifference(board.image(), reference.image());
        // The details are printed first because a failing QCOMPARE returns from the test at once.
        // The check also keeps pixel() from being asked for (-1, -1).
        if (diff.x() >= 0) {
            qWarning("segment %g → %g at %g: pixel (%d, %d) is %08x, the painter's %08x", double(from),
                double(to), double(s.at), diff.x(), diff.y(), board.image().pixel(diff),
                reference.image().pixel(diff));
        }
        QCOMPARE(diff, QPoint(-1, -1));
    }
}

void SpansTest::pagesAsPainter_data()
{
    QTest::addColumn<bool>("modelPage");
    // Used by the free page only; the model page rows carry 12 but their test branch does not read
    // it. In the same way the model text is left empty for the free page.
    QTest::addColumn<int>("lato");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("program");

    // Every move runs along a grid line, so every C erases over one; going back over a
    // drawn line with C greys it again, crossing other lines on the way.
    const QString erase = QStringLiteral("FFFFF-FFF-FFF-CCCCC++CCCC+FCFCfCC-CCCCCCCCC");
    const QString offBoard = QString(60, QChar(u'F')) + QStringLiteral("-") + QString(60, QChar(u'F'))
        + QStringLiteral("-") + QString(60, QChar(u'C')) + QStringLiteral("-") + QString(60, QChar(u'F'));
    const QString model = QStringLiteral("FFFFFFFFF-FFFFFFFFF-FFFFFFFFF-FFFFFFFFF+fff+FFF-FF-");

    QTest::newRow("model page, erasing") << true << 12 << model << erase;
    QTest::newRow("model page, off every edge") << true << 12 << QString(80, QChar(u'F')) << offBoard;
    for (const int lato : {12, 20, 30, 40, 50}) {
        QTest::addRow("free page %d, erasing", lato) << false << lato << QString() << erase;
        QTest::addRow("free page %d, off every edge", lato) << false << lato << QString() << offBoard;
    }
    QTest::newRow("free page 1, erasing") << false << 1 << QString() << erase;
    QTest::newRow("free page 444, off every edge") << false << 444 << QString() << offBoard;

    // A long random program of every command.
    QRandomGenerator random(25);
    QString mixed;
    const char16_t letters[] = {u'F', u'F', u'F', u'f', u'C', u'C', u'+', u'-'};
    // The bound must equal the number of letters. Repeated letters weight the choice: F three
    // times in eight, C twice, the others once.
    for (int i = 0; i < 4000; ++i)
        mixed.append(QChar(letters[random.bounded(8)]));
    QTest::newRow("model page, random") << true << 12 << model << mixed;
    QTest::newRow("free page 20, random") << false << 20 << QString() << mixed;
}

// A whole page run the same on the boards and on the painter's boards: grid, start dot,
// the model in green 3 pixels wide, the child's red lines and the grey of C.
void SpansTest::pagesAsPainter()
{
    QFETCH(bool, modelPage);
    QFETCH(int, lato);
    QFETCH(QString, model);
    QFETCH(QString, program);

    const PageKind kind = modelPage ? PageKind::Models : PageKind::Free;
    ImagePageControls page(kind);
    Engine pageEngine(kind, page.engineLinks());
    pageEngine.load();
    const int height = modelPage ? modelBoardHeight : freeBoardHeight;
    // Boards and controls are declared before the engine that is linked to them, so they are
    // destroyed after it. The painted engine has controls of its own, so neither run can disturb
    // the other's turtle markers or selector.
    PainterBoard lower(boardWidth, height), upper(boardWidth, modelBoardHeight);
    PageControls controls(kind);
    Engine painted(kind,
        EngineLinks {lower, modelPage ? &upper : nullptr, controls.markers, controls.indicators,
            controls.selector, controls.code});
    painted.load();

    // Both engines go through the same preparation before any program runs. On the model page the
    // board is prepared, the model drawn, and the board prepared again with Aggiorna.
    for (Engine *e : {&pageEngine, &painted}) {
        if (modelPage) {
            QCOMPARE(e->preparalavagna(ResetVariant::ModelResize), ResetResult::Done);
            e->drawModel(model);
            QCOMPARE(e->preparalavagna(ResetVariant::Aggiorna), ResetResult::Done);
        } else {
            QCOMPARE(e->preparalavagna(ResetVariant::Griglia, std::int16_t(lato)), ResetResult::Done);
        }
    }
    page.code.current = program;
    controls.code.current = program;
    pageEngine.vai();
    painted.vai();

    QCOMPARE(firstDifference(page.lower.image(), lower.image()), QPoint(-1, -1));
    // The free page's painted engine was given no upper board, so there is nothing to compare
    // there.
    if (modelPage)
        QCOMPARE(firstDifference(page.upper.image(), upper.image()), QPoint(-1, -1));
}

void SpansTest::othersLeftToThePainter_data()
{
    QTest::addColumn<float>("x1");
    QTest::addColumn<float>("y1");
    QTest::addColumn<float>("x2");
    QTest::addColumn<float>("y2");
    QTest::addColumn<int>("width");

    // Each row breaks one condition and keeps the others: the first two have width 1, and the rest
    // run straight across or down whole pixels, so only their width can be the cause of a refusal.
    QTest::newRow("slanted") << 10.0f << 10.0f << 40.0f << 30.0f << 1;
    QTest::newRow("half pixel") << 10.5f << 10.0f << 40.5f << 10.0f << 1;
    QTest::newRow("width 2") << 10.0f << 10.0f << 40.0f << 10.0f << 2;
    QTest::newRow("width 3, whose rounding varies with the length") << 1.0f << 1.0f << 10.0f << 1.0f << 3;
    QTest::newRow("width 5") << 10.0f << 10.0f << 10.0f << 40.0f << 5;
}

// What is not a one-pixel line across or down whole pixels is not a span: the writer
// refuses it and the board still draws it as the painter does.
void SpansTest::othersLeftToThePainter()
{
    QFETCH(float, x1);
    QFETCH(float, y1);
    QFETCH(float, x2);
    QFETCH(float, y2);
    QFETCH(int, width);

    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QImage white = image.copy();
    // The raster points into the image's own pixels without owning them, so the image must stay
    // alive and keep its buffer while the raster is used.
    const spans::Raster raster {image.bits(), image.bytesPerLine(), image.width(), image.height()};
    // Black on white: if the writer touched pixels before refusing, the comparison with the
    // untouched copy would show it.
    QVERIFY(!spans::line(raster, x1, y1, x2, y2, width, 0xff000000u));
    QCOMPARE(firstDifference(image, white), QPoint(-1, -1));

    ImageBoard board(64, 64);
    PainterBoard reference(64, 64);
    // The list's type is spelled out because the two pointers have different types and none could
    // be deduced from them.
    for (Board *b : std::initializer_list<Board *> {&board, &reference}) {
        b->setPenColor(colours::drawRed);
        b->setPenWidth(width);
        b->line(x1, y1, x2, y2);
    }
    QCOMPARE(firstDifference(board.image(), reference.image()), QPoint(-1, -1));
}

GUSCINO_TEST_GUILESS_MAIN(SpansTest)
#include "spans_test.moc"
