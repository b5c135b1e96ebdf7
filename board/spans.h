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
Touched fill(const Raster &raster, int left, int top, int right, int bottom, quint32 pixel);

// A horizontal or vertical segment from (x1, y1) to (x2, y2) in a pen one pixel wide,
// aliased: the pixels a raster painter covers with such a pen, both end points included,
// clipped to the raster. The coordinates must be whole numbers within ±2^24 and the two
// ends distinct. Returns false, writing nothing, for any other segment and for any other
// width (a painter's wider lines are not always rectangles), so that the caller draws it
// another way.
bool line(const Raster &raster, float x1, float y1, float x2, float y2, int width, quint32 pixel,
    Touched *touched = nullptr);

} // namespace guscino::spans
