#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace guscino {

// An RGB colour as the boards use it.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

namespace colours {
inline constexpr Rgb boardWhite {255, 255, 255};
inline constexpr Rgb gridGrey {200, 200, 200};
inline constexpr Rgb drawRed {255, 0, 0};
inline constexpr Rgb templateBlue {0, 0, 255};
inline constexpr Rgb modelGreen {0, 200, 0};
} // namespace colours

// A line of a run: from (x1, y1) to (x2, y2), horizontal or vertical, one pixel wide, in
// its own colour.
struct Stroke {
    std::int16_t x1, y1, x2, y2;
    Rgb colour;
};

// A board's pixels as rows of 32-bit words, for a run to write its one-pixel lines
// straight into: `bits` is the first word of the top row, and each row starts `stride`
// words after the one above it.
struct Pixels {
    std::uint32_t *bits = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
};

// A copy of a board's whole picture, made by the board that it came from and only given
// back to that board: the engine keeps a few of them to take commands back without
// drawing everything again from the start.
class BoardPicture {
public:
    virtual ~BoardPicture() = default;
};

// A white drawing surface measured in pixels: origin at the top-left corner of the
// drawable area, x to the right, y downwards. The engine draws only through this
// interface, so that it runs the same on a window's board and in a test.
//
// The board is the only record of what has been drawn: the engine never draws anything
// twice and expects the board to keep its picture until the next clear.
class Board {
public:
    virtual ~Board() = default;

    // Fills the whole board with board white.
    virtual void clear() = 0;

    // The pen: every line uses its colour and width, every point its width.
    virtual void setPenColor(Rgb colour) = 0;
    virtual Rgb penColor() const = 0;
    virtual void setPenWidth(int pixels) = 0;
    virtual int penWidth() const = 0;

    // A straight segment from (x1, y1) to (x2, y2) in the pen's colour and width. The
    // engine passes whole pixels, or the board's own width / height. Parts
    // outside the board are not seen.
    virtual void line(float x1, float y1, float x2, float y2) = 0;

    // The strokes in their order, each as line() draws it with a pen of its colour, one
    // pixel wide; the pen is left as it was. A run of a million commands hands its lines
    // over a few hundred at a time, so that a board can write them without a call each.
    virtual void lines(std::span<const Stroke> strokes)
    {
        const Rgb colour = penColor();
        const int width = penWidth();
        setPenWidth(1);
        for (const Stroke &s : strokes) {
            setPenColor(s.colour);
            line(s.x1, s.y1, s.x2, s.y2);
        }
        setPenColor(colour);
        setPenWidth(width);
    }

    // The board's pixels for a run of a million commands to write its one-pixel lines
    // into, each line the pixels line() would cover, in the word pixelOf() gives for its
    // colour; none when the board keeps its picture otherwise, and then lines() draws.
    // They stay the board's until it is next used in any other way; written() tells it
    // which pixels have changed, so that it can show them.
    virtual std::optional<Pixels> pixels() { return std::nullopt; }
    virtual std::uint32_t pixelOf(Rgb) const { return 0; }
    virtual void written(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) { }

    // A filled dot as wide as the pen, centred on (x, y), in the given colour; the pen's
    // colour is not changed.
    virtual void point(float x, float y, Rgb colour) = 0;

    // The colour of the pixel at (x, y), which lies on the board. A saved picture put back
    // is read by it: what the picture shows is all there is of the lines drawn before.
    virtual Rgb colourAt(int x, int y) = 0;

    // The drawable area in pixels.
    virtual float width() const = 0;
    virtual float height() const = 0;

    // A copy of the picture as it stands, and the picture put back from such a copy; the
    // pen is left as it is.
    virtual std::unique_ptr<BoardPicture> picture() = 0;
    virtual void setPicture(const BoardPicture &picture) = 0;
};

} // namespace guscino
