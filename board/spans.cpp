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
