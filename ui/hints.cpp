/*
 * Two marks laid over other widgets without changing them: an arrow for a turtle off the board and
 * a red frame that flashes over a control. Both are children of the widget they cover and let the
 * mouse and the focus pass them by. follow() chooses the arrow's edge and 1× place, place() turns
 * that into screen geometry, and setScale() runs follow() again for an arrow in view. Blink runs
 * on its own timer from start() until its count is used up.
 */
#include "ui/hints.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace guscino::ui {

namespace {

const QColor markerRed(255, 0, 0);

} // namespace

OffBoardArrow::OffBoardArrow(QWidget *canvas)
    : QWidget(canvas)
{
    setObjectName(QStringLiteral("fuoriLavagna"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(side, side);
    m_board = canvas->size();
    // An explicit hide keeps the arrow from appearing along with its parent when that is first
    // shown.
    hide();
}

void OffBoardArrow::setScale(Scale scale, QRect canvas)
{
    m_scale = scale;
    m_canvasOrigin = canvas.topLeft();
    m_board = canvas.size();
    if (isVisible())
        follow(m_turtle.x(), m_turtle.y());
}

void OffBoardArrow::place(QPoint at)
{
    m_at = at;
    if (m_scale.one()) {
        setGeometry(QRect(at, QSize(side, side)));
        return;
    }
    // The place is scaled within the page and the scaled origin then taken off; scaling `at` alone
    // could round to a pixel beside the page's blocks.
    const QRect shown = m_scale.screen(QRect(m_canvasOrigin + at, QSize(side, side)));
    setGeometry(
        shown.translated(-QPoint(m_scale.screen(m_canvasOrigin.x()), m_scale.screen(m_canvasOrigin.y()))));
}

void OffBoardArrow::follow(int posx, int posy)
{
    m_turtle = QPoint(posx, posy);
    const int w = m_board.width();
    const int h = m_board.height();
    // How far the turtle stands beyond each edge; the farthest edge is the one it left by.
    const int beyond[] = {-posy, posy - (h - 1), posx - (w - 1), -posx};
    // The order of `beyond` is that of Out, and of `turns` in paintAtOne(). On a 500 by 400 board
    // a turtle at (510, -30) gives 30, -429, 11, -510: the arrow points up. A tie goes to the
    // earlier entry.
    const auto farthest = std::max_element(std::begin(beyond), std::end(beyond));
    if (*farthest <= 0) {
        hide();
        return;
    }
    m_out = static_cast<Out>(farthest - std::begin(beyond));
    // Centred on the turtle but kept whole on the board: 510 - 6 = 504 becomes 487. The inner max
    // keeps the upper bound from falling below 0, which std::clamp does not allow.
    const int x = std::clamp(posx - side / 2, 0, std::max(0, w - side));
    const int y = std::clamp(posy - side / 2, 0, std::max(0, h - side));
    switch (m_out) {
    case Out::Up: place(QPoint(x, 0)); break;
    case Out::Down: place(QPoint(x, h - side)); break;
    case Out::Right: place(QPoint(w - side, y)); break;
    case Out::Left: place(QPoint(0, y)); break;
    }
    show();
    raise();
    // The arrow may turn without moving, in a corner for instance, and then no change of geometry
    // would repaint it.
    update();
}

void OffBoardArrow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (m_scale.one()) {
        paintAtOne(painter);
        return;
    }
    QImage atOne(side, side, QImage::Format_ARGB32_Premultiplied);
    atOne.fill(Qt::transparent);
    QPainter onImage(&atOne);
    paintAtOne(onImage);
    onImage.end();
    drawScaled(painter, atOne, m_canvasOrigin + m_at, m_scale, event->rect());
}

void OffBoardArrow::paintAtOne(QPainter &painter) const
{
    // Drawn pointing up, pixel for pixel, then turned: a head of seven rows and a stem.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(side / 2.0, side / 2.0);
    static constexpr int turns[] = {0, 180, 90, 270};
    painter.rotate(turns[static_cast<int>(m_out)]);
    painter.translate(-side / 2.0, -side / 2.0);
    const int middle = side / 2;
    // With side 13, the rows widen from 1 to 13 pixels; the stem then fills columns 4 to 8 of the
    // six rows left.
    for (int row = 0; row <= middle; ++row)
        painter.fillRect(middle - row, row, 2 * row + 1, 1, markerRed);
    painter.fillRect(middle - 2, middle + 1, 5, side - middle - 1, markerRed);
}

Blink::Blink(QWidget *control)
    : QWidget(control)
    , m_control(control)
{
    setObjectName(control->objectName() + QStringLiteral("-lampeggia"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    m_timer.setInterval(125);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        setVisible(!isVisible());
        // start() shows the frame, so odd ticks hide it and even ones show it. The eighth would
        // show it again; the count reaches 0 there and it is hidden at once.
        if (--m_left <= 0) {
            m_timer.stop();
            hide();
        }
    });
}

void Blink::start()
{
    // Eight changes of an eighth of a second each: four flashes in one second.
    setGeometry(m_control->rect());
    raise();
    show();
    m_left = 8;
    m_timer.start();
}

void Blink::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(markerRed);
    // QRect's bottom() and right() are the last pixel inside, so taking 2 off gives a band of
    // three: in a height of 25, rows 22 to 24.
    const QRect r = rect();
    painter.drawRect(QRect(r.left(), r.top(), r.width(), 3));
    painter.drawRect(QRect(r.left(), r.bottom() - 2, r.width(), 3));
    painter.drawRect(QRect(r.left(), r.top(), 3, r.height()));
    painter.drawRect(QRect(r.right() - 2, r.top(), 3, r.height()));
}

} // namespace guscino::ui
