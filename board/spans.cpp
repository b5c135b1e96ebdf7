#include "board/spans.h"

#include <algorithm>

namespace guscino::spans {

namespace {

// Beyond this a float no longer holds every whole number, and a painter's fixed-point
// coordinates would have long since lost the segment.
constexpr float largestCoordinate = 16777216.0f;

// Also false for NaN, which fails every comparison.
bool wholeNumber(float v)
{
    if (!(v >= -largestCoordinate && v <= largestCoordinate))
        return false;
    return static_cast<float>(static_cast<int>(v)) == v;
}

} // namespace

Touched fill(const Raster &raster, int left, int top, int right, int bottom, quint32 pixel)
{
    Touched t {std::max(left, 0), std::max(top, 0), std::min(right, raster.width - 1),
        std::min(bottom, raster.height - 1)};
    if (t.empty())
        return Touched {};
    const auto count = static_cast<qsizetype>(t.right - t.left) + 1;
    uchar *row = raster.bits + static_cast<qsizetype>(t.top) * raster.bytesPerLine;
    for (int y = t.top; y <= t.bottom; ++y, row += raster.bytesPerLine) {
        auto *first = reinterpret_cast<quint32 *>(row) + t.left;
        std::fill(first, first + count, pixel);
    }
    return t;
}

bool line(
    const Raster &raster, float x1, float y1, float x2, float y2, int width, quint32 pixel, Touched *touched)
{
    // A painter's 3-pixel line is a rectangle only for some lengths and places: its edges
    // fall on pixel centres, and the rounding of its corners adds or drops a row or a
    // column here and there. Only the 1-pixel line is always a span.
    if (width != 1)
        return false;
    if (!wholeNumber(x1) || !wholeNumber(y1) || !wholeNumber(x2) || !wholeNumber(y2))
        return false;
    if ((x1 != x2) == (y1 != y2)) // a slanted segment, or a single point
        return false;
    // Whole numbers within ±2^24 convert exactly.
    const Touched t = fill(raster, static_cast<int>(std::min(x1, x2)), static_cast<int>(std::min(y1, y2)),
        static_cast<int>(std::max(x1, x2)), static_cast<int>(std::max(y1, y2)), pixel);
    if (touched)
        *touched = t;
    return true;
}

} // namespace guscino::spans
