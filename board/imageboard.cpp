#include "board/imageboard.h"

#include "board/spans.h"

#include <QPen>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace guscino {

namespace {

QColor toQColor(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// The board's lines and dots are written straight into its rows, far faster than a
// painter's general path; the painter is closed first so that the two never hold the
// pixels at once.
spans::Raster rasterOf(QPainter &painter, QImage &image)
{
    if (painter.isActive())
        painter.end();
    return {image.bits(), image.bytesPerLine(), image.width(), image.height()};
}

// A kept picture owns its pixels, and the board never shares its own: a shared image
// would be copied whole by the next segment drawn, and that next segment is usually the
// first of a VAI, whose time the child waits for. The copy is made when the picture is
// kept or given back (a reset, an undo), never in the middle of drawing.
struct ImagePicture final : BoardPicture {
    explicit ImagePicture(QImage kept)
        : image(std::move(kept))
    { }
    QImage image;
};

} // namespace

ImageBoard::ImageBoard(int width, int height)
    : m_image(width, height, QImage::Format_RGB32)
    , m_width(m_image.width())
    , m_height(m_image.height())
    , m_bytesPerLine(m_image.bytesPerLine())
{
    m_image.fill(toQColor(colours::boardWhite));
}

ImageBoard::~ImageBoard()
{
    if (m_painter.isActive())
        m_painter.end();
}

// One painter stays open across many drawings: opening a painter per segment would cost
// more than the segment itself. It is closed whenever the picture is read.
QPainter &ImageBoard::painter()
{
    if (!m_painter.isActive()) {
        m_painter.begin(&m_image);
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_penValid = false;
    }
    if (!m_penValid) {
        QPen pen(toQColor(m_penColor));
        pen.setWidth(m_penWidth);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        m_painter.setPen(pen);
        m_penValid = true;
    }
    return m_painter;
}

void ImageBoard::changed(int left, int top, int right, int bottom)
{
    // Kept as bounds, not a QRect, because every segment of a long VAI comes here.
    m_changedLeft = std::min(m_changedLeft, left);
    m_changedTop = std::min(m_changedTop, top);
    m_changedRight = std::max(m_changedRight, right);
    m_changedBottom = std::max(m_changedBottom, bottom);
    if (m_dirty)
        return;
    m_dirty = true;
    if (m_changed)
        m_changed();
}

QRect ImageBoard::takeChanged()
{
    m_dirty = false;
    const QRect area = m_changedLeft > m_changedRight
        ? QRect()
        : QRect(QPoint(m_changedLeft, m_changedTop), QPoint(m_changedRight, m_changedBottom))
            & m_image.rect();
    m_changedLeft = m_changedTop = INT_MAX;
    m_changedRight = m_changedBottom = INT_MIN;
    return area;
}

void ImageBoard::changedAll()
{
    changed(0, 0, m_image.width() - 1, m_image.height() - 1);
}

const QImage &ImageBoard::image()
{
    if (m_painter.isActive())
        m_painter.end();
    return m_image;
}

void ImageBoard::clear()
{
    if (m_painter.isActive())
        m_painter.end();
    // Filling a shared image would copy it first, only to paint over the copy.
    if (!m_image.isDetached()) {
        QImage fresh(m_image.size(), m_image.format());
        if (!fresh.isNull())
            m_image = std::move(fresh);
    }
    m_image.fill(toQColor(colours::boardWhite));
    changedAll();
}

void ImageBoard::setPenColor(Rgb colour)
{
    if (colour == m_penColor)
        return;
    m_penColor = colour;
    m_penValid = false;
}

void ImageBoard::setPenWidth(int pixels)
{
    if (pixels < 1)
        pixels = 1;
    if (pixels == m_penWidth)
        return;
    m_penWidth = pixels;
    m_penValid = false;
}

void ImageBoard::line(float x1, float y1, float x2, float y2)
{
    if (x1 == x2 && y1 == y2)
        return;
    const Rgb c = m_penColor;
    spans::Touched t;
    if (m_painter.isActive())
        m_painter.end();
    // bits() also makes the pixels the board's own should anyone have taken a copy.
    const spans::Raster raster {m_image.bits(), m_bytesPerLine, m_width, m_height};
    if (spans::line(raster, x1, y1, x2, y2, m_penWidth, qRgb(c.r, c.g, c.b), &t)) {
        if (!t.empty())
            changed(t.left, t.top, t.right, t.bottom);
        return;
    }
    painter().drawLine(QLineF(x1, y1, x2, y2));
    // The square caps reach half the pen beyond both ends, and across it as far. The
    // float-to-int conversions are safe: the engine draws within 16 bits.
    const int reach = m_penWidth / 2 + 1;
    changed(static_cast<int>(std::floor(std::min(x1, x2))) - reach,
        static_cast<int>(std::floor(std::min(y1, y2))) - reach,
        static_cast<int>(std::ceil(std::max(x1, x2))) + reach,
        static_cast<int>(std::ceil(std::max(y1, y2))) + reach);
}

std::optional<Pixels> ImageBoard::pixels()
{
    if (m_painter.isActive())
        m_painter.end();
    // Format_RGB32: one word a pixel, rows of whole words. bits() also makes the pixels
    // the board's own should anyone have taken a copy.
    return Pixels {reinterpret_cast<std::uint32_t *>(m_image.bits()), m_bytesPerLine / 4, m_width, m_height};
}

void ImageBoard::written(int left, int top, int right, int bottom)
{
    if (left <= right && top <= bottom)
        changed(left, top, right, bottom);
}

void ImageBoard::point(float x, float y, Rgb colour)
{
    const int w = m_penWidth;
    const int cx = static_cast<int>(std::lround(x));
    const int cy = static_cast<int>(std::lround(y));
    const QRect dot(cx - w / 2, cy - w / 2, w, w);
    spans::fill(rasterOf(m_painter, m_image), dot.left(), dot.top(), dot.right(), dot.bottom(),
        qRgb(colour.r, colour.g, colour.b));
    changed(dot.left(), dot.top(), dot.right(), dot.bottom());
}

Rgb ImageBoard::colourAt(int x, int y)
{
    const QRgb c = image().pixel(x, y);
    return Rgb {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
        static_cast<std::uint8_t>(qBlue(c))};
}

float ImageBoard::width() const
{
    return static_cast<float>(m_width);
}

float ImageBoard::height() const
{
    return static_cast<float>(m_height);
}

} // namespace guscino

namespace guscino {

std::unique_ptr<BoardPicture> ImageBoard::picture()
{
    return std::make_unique<ImagePicture>(image().copy());
}

std::unique_ptr<BoardPicture> ImageBoard::pictureFrom(const QImage &image) const
{
    if (image.size() != m_image.size())
        return nullptr;
    return std::make_unique<ImagePicture>(image.convertToFormat(m_image.format()));
}

void ImageBoard::setPicture(const BoardPicture &picture)
{
    const auto *kept = dynamic_cast<const ImagePicture *>(&picture);
    Q_ASSERT(kept && kept->image.size() == m_image.size());
    if (!kept || kept->image.size() != m_image.size() || kept->image.format() != m_image.format())
        return;
    if (m_painter.isActive())
        m_painter.end();
    // Copied into the board's own pixels, which stay unshared (see ImagePicture).
    if (!m_image.isDetached())
        m_image = kept->image.copy();
    else
        std::memcpy(m_image.bits(), kept->image.constBits(), static_cast<std::size_t>(m_image.sizeInBytes()));
    changedAll();
}

} // namespace guscino
