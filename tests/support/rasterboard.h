#pragma once

#include "engine/board.h"

#include <QRect>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace guscino::test {

// The pixels of a board, as a value: a test keeps one and compares it later.
class Raster {
public:
    Raster(int width, int height)
        : m_width(width)
        , m_height(height)
        , m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), colours::boardWhite)
    { }

    int width() const { return m_width; }
    int height() const { return m_height; }
    QRect rect() const { return QRect(0, 0, m_width, m_height); }
    Rgb pixel(int x, int y) const { return m_pixels.at(index(x, y)); }
    Raster copy() const { return *this; }

    // Paints the pixels of [left, right] × [top, bottom] that lie on the board.
    void fill(int left, int top, int right, int bottom, Rgb colour)
    {
        for (int y = std::max(top, 0); y <= std::min(bottom, m_height - 1); ++y)
            for (int x = std::max(left, 0); x <= std::min(right, m_width - 1); ++x)
                m_pixels[index(x, y)] = colour;
    }

    friend bool operator==(const Raster &, const Raster &) = default;

private:
    std::size_t index(int x, int y) const
    {
        Q_ASSERT(x >= 0 && x < m_width && y >= 0 && y < m_height);
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }

    int m_width;
    int m_height;
    std::vector<Rgb> m_pixels;
};

// A board for the engine's and the pages' tests that needs Qt Core only, so that those
// tests link no Qt Gui. It draws as the window's board does (its test holds the two to the
// same figures): a pen of width w covers the pixels from w / 2 before a point to (w - 1) / 2
// after it, across the segment and beyond both ends alike, and a point is that square.
// The engine draws only horizontal and vertical segments.
class RasterBoard final : public Board {
public:
    RasterBoard(int width, int height)
        : m_raster(width, height)
    { }

    void clear() override
    {
        m_raster.fill(0, 0, m_raster.width() - 1, m_raster.height() - 1, colours::boardWhite);
    }
    void setPenColor(Rgb colour) override { m_penColor = colour; }
    Rgb penColor() const override { return m_penColor; }
    void setPenWidth(int pixels) override { m_penWidth = std::max(pixels, 1); }
    int penWidth() const override { return m_penWidth; }
    void line(float x1, float y1, float x2, float y2) override
    {
        if (x1 == x2 && y1 == y2)
            return;
        Q_ASSERT(x1 == x2 || y1 == y2);
        square(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), m_penColor);
    }
    void point(float x, float y, Rgb colour) override { square(x, y, x, y, colour); }
    Rgb colourAt(int x, int y) override { return m_raster.pixel(x, y); }
    float width() const override { return static_cast<float>(m_raster.width()); }
    float height() const override { return static_cast<float>(m_raster.height()); }

    std::unique_ptr<BoardPicture> picture() override { return std::make_unique<Picture>(m_raster); }
    void setPicture(const BoardPicture &picture) override
    {
        const auto *kept = dynamic_cast<const Picture *>(&picture);
        Q_ASSERT(kept && kept->raster.rect() == m_raster.rect());
        if (kept)
            m_raster = kept->raster;
    }

    const Raster &image() const { return m_raster; }

private:
    struct Picture final : BoardPicture {
        explicit Picture(Raster kept)
            : raster(std::move(kept))
        { }
        Raster raster;
    };

    void square(float left, float top, float right, float bottom, Rgb colour)
    {
        const int before = m_penWidth / 2;
        const int after = (m_penWidth - 1) / 2;
        m_raster.fill(static_cast<int>(std::lround(left)) - before,
            static_cast<int>(std::lround(top)) - before, static_cast<int>(std::lround(right)) + after,
            static_cast<int>(std::lround(bottom)) + after, colour);
    }

    Raster m_raster;
    Rgb m_penColor = colours::boardWhite;
    int m_penWidth = 1;
};

inline Rgb pixel(const RasterBoard &board, int x, int y)
{
    return board.image().pixel(x, y);
}

} // namespace guscino::test
