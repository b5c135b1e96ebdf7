#pragma once

#include <QtGlobal>

namespace guscino::spans {

// A board's pixels as rows of 32-bit words: `bits` is the first word of the top row, and
// each row starts `bytesPerLine` bytes after the one above it.
struct Raster {
    uchar *bits = nullptr;
    qsizetype bytesPerLine = 0;
    int width = 0;
    int height = 0;
};

// The pixels an operation wrote, inclusive bounds; empty when right < left.
struct Touched {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool empty() const { return right < left || bottom < top; }
};

// Sets every pixel of the rectangle from (left, top) to (right, bottom), both corners
// included, to `pixel`; the parts outside the raster are left out. Returns what it wrote.
// Inline: every line of a long run comes here.
inline Touched fill(const Raster &raster, int left, int top, int right, int bottom, quint32 pixel)
{
    const Touched t {left > 0 ? left : 0, top > 0 ? top : 0, right < raster.width ? right : raster.width - 1,
        bottom < raster.height ? bottom : raster.height - 1};
    if (t.empty())
        return Touched {};
    uchar *row = raster.bits + static_cast<qsizetype>(t.top) * raster.bytesPerLine;
    if (t.left == t.right) {
        // A column, as every vertical line is: one pixel a row.
        for (int y = t.top; y <= t.bottom; ++y, row += raster.bytesPerLine)
            reinterpret_cast<quint32 *>(row)[t.left] = pixel;
        return t;
    }
    for (int y = t.top; y <= t.bottom; ++y, row += raster.bytesPerLine) {
        quint32 *p = reinterpret_cast<quint32 *>(row) + t.left;
        quint32 *const end = reinterpret_cast<quint32 *>(row) + t.right + 1;
        for (; p != end; ++p)
            *p = pixel;
    }
    return t;
}

// A horizontal or vertical segment from (x1, y1) to (x2, y2) in a pen one pixel wide,
// aliased: the pixels a raster painter covers with such a pen, both end points included,
// clipped to the raster. The coordinates must be whole numbers within ±2^24 and the two
// ends distinct. Returns false, writing nothing, for any other segment and for any other
// width (a painter's wider lines are not always rectangles), so that the caller draws it
// another way.
bool line(const Raster &raster, float x1, float y1, float x2, float y2, int width, quint32 pixel,
    Touched *touched = nullptr);

} // namespace guscino::spans
