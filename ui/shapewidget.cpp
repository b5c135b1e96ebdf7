/*
 * Paints a bordered, rounded box afresh from the widget's current rectangle and the factor
 * setScale() stored, so no shape is cached between sizes.
 */
#include "ui/shapewidget.h"

#include "ui/texts.h"

#include <QPainter>

namespace guscino::ui {

ShapeWidget::ShapeWidget(
    QWidget *parent, const char *name, QRect geometry, QColor fill, QColor border, int borderWidth)
    : QWidget(parent)
    , m_fill(fill)
    , m_border(border)
    , m_borderWidth(borderWidth)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
    // Clicks pass through to whatever lies beneath the frame.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    //: Screen reader's name of the green frame around the commands.
    showText(this, TextRole::AccessibleName, QT_TRANSLATE_NOOP("Guscino", "cornice"));
}

void ShapeWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal width = m_borderWidth * m_factor;
    // The pen straddles the outline, so half its width is kept inside the widget or the border
    // would be clipped: border 4 at factor 1.5 gives width 6, inset 3.
    const qreal inset = width / 2.0;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    // A quarter of the shorter side: a 94 by 34 box gets 8.5.
    const qreal radius = std::min(box.width(), box.height()) / 4.0;
    painter.setPen(QPen(m_border, width));
    painter.setBrush(m_fill);
    painter.drawRoundedRect(box, radius, radius);
}

} // namespace guscino::ui
