#pragma once

#include "engine/board.h"

#include <QImage>
#include <QPainter>

#include <climits>
#include <functional>

namespace guscino {

// A board kept in a QImage: the image is the whole truth of what has been drawn, so a
// window only has to copy it to the screen, and tests read its pixels.
//
// Drawing is aliased with square caps: a segment covers both its end points, a pen of
// width w covers w pixels across, centred on the line, and a point of width 3 is exactly
// 3 × 3 pixels around its point. A segment of length zero draws nothing.
class ImageBoard final : public Board {
public:
    ImageBoard(int width, int height);
    ~ImageBoard() override;
    ImageBoard(const ImageBoard &) = delete;
    ImageBoard &operator=(const ImageBoard &) = delete;

    void clear() override;
    void setPenColor(Rgb colour) override;
    Rgb penColor() const override { return m_penColor; }
    void setPenWidth(int pixels) override;
    int penWidth() const override { return m_penWidth; }
    void line(float x1, float y1, float x2, float y2) override;
    std::optional<Pixels> pixels() override;
    std::uint32_t pixelOf(Rgb colour) const override { return qRgb(colour.r, colour.g, colour.b); }
    void written(int left, int top, int right, int bottom) override;
    void point(float x, float y, Rgb colour) override;
    Rgb colourAt(int x, int y) override;
    float width() const override;
    float height() const override;
    std::unique_ptr<BoardPicture> picture() override;
    // A picture for this board made from an image of its size; null for any other size.
    std::unique_ptr<BoardPicture> pictureFrom(const QImage &image) const;
    void setPicture(const BoardPicture &picture) override;

    // The picture, with every drawing so far applied. Keep the reference, do not copy
    // the image: a copy would make the next drawing duplicate the whole picture.
    const QImage &image();

    // Called once when the board changes after the last takeChanged(), so that a window
    // can schedule one repaint however many segments follow.
    void setChangedListener(std::function<void()> listener) { m_changed = std::move(listener); }
    // The pixels changed since the last call, as one rectangle (empty when none), and the
    // listener armed again.
    QRect takeChanged();

private:
    QPainter &painter();
    void changed(int left, int top, int right, int bottom);
    void changedAll();

    QImage m_image;
    // The image's size and row length, which never change: asked of the image at every
    // segment they cost more than the segment's own checks.
    int m_width = 0;
    int m_height = 0;
    qsizetype m_bytesPerLine = 0;
    QPainter m_painter;
    Rgb m_penColor = colours::boardWhite;
    int m_penWidth = 1;
    bool m_penValid = false;
    bool m_dirty = false;
    int m_changedLeft = INT_MAX;
    int m_changedTop = INT_MAX;
    int m_changedRight = INT_MIN;
    int m_changedBottom = INT_MIN;
    std::function<void()> m_changed;
};

} // namespace guscino
