#pragma once

#include "ui/layout.h"

#include <QTimer>
#include <QWidget>

namespace guscino::ui {

// Where the turtle went: while it stands off the board, a small arrow in the markers' red
// stands inside the board's edge where it left, pointing out. A widget over the drawing
// area, so the board's own pixels (saved, printed, undone) never change. On larger pages
// it stands where it stands at 1×, each of its pixels a block, as the markers do.
class OffBoardArrow final : public QWidget, public Scaled {
    Q_OBJECT

public:
    static constexpr int side = 13;

    explicit OffBoardArrow(QWidget *canvas);

    // The turtle's point on the board: shows the arrow when it lies outside the drawing
    // area, hides it otherwise.
    void follow(int posx, int posy);
    // Which way it points while shown.
    enum class Out { Up, Down, Right, Left };
    Out out() const { return m_out; }

    // `canvas` is the drawing area's 1× place in its page.
    void setScale(Scale scale, QRect canvas) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The arrow's 1× place on the board, `at`, shown at the scale of the moment.
    void place(QPoint at);
    void paintAtOne(QPainter &painter) const;

    Out m_out = Out::Up;
    QSize m_board; // the drawing area at 1×
    QPoint m_at; // the arrow's 1× place on the board
    QPoint m_turtle;
    Scale m_scale;
    QPoint m_canvasOrigin; // the drawing area's 1× place in its page
};

// A control that blinks for a second, drawn as a red frame over its edge that comes and
// goes: the control itself stays as it is, its focus and its text too.
class Blink final : public QWidget {
    Q_OBJECT

public:
    // Over `control`, as its child.
    explicit Blink(QWidget *control);
    void start();
    bool blinking() const { return m_timer.isActive(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_control;
    QTimer m_timer;
    int m_left = 0; // the changes still to come
};

} // namespace guscino::ui
