#include "ui/interfacescale.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <cmath>

namespace guscino::ui {

namespace {

Scale shownScale;
bool fontTaken = false;

// The application's font at 1×, as the desktop or Qt gave it.
QFont &fontAtOne()
{
    static QFont font;
    return font;
}

} // namespace

ScalingStyle::ScalingStyle(Scale scale)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , m_scale(scale)
{ }

int ScalingStyle::grown(int pixels) const
{
    return static_cast<int>(std::lround(pixels * m_scale.factor()));
}

int ScalingStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    // One-pixel pens stay one pixel; nothing but a size grows.
    if (m_scale.one() || base <= 1)
        return base;
    return grown(base);
}

QSize ScalingStyle::sizeFromContents(
    ContentsType type, const QStyleOption *option, const QSize &contents, const QWidget *widget) const
{
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    if (m_scale.one())
        return size;
    // What Fusion adds as fixed pixels rather than through its metrics.
    switch (type) {
    case CT_PushButton:
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
            button != nullptr && !button->text.isEmpty())
            size.setWidth(std::max(size.width(), grown(80)));
        break;
    case CT_MenuItem:
        // Fusion's room around an entry's text, about 40 pixels across and 8 down at 1×,
        // goes in fixed pixels.
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
            item != nullptr && item->menuItemType != QStyleOptionMenuItem::Separator)
            size += QSize(grown(40) - 40, grown(8) - 8);
        break;
    default: break;
    }
    return size;
}

QRect ScalingStyle::subControlRect(
    ComplexControl control, const QStyleOptionComplex *option, SubControl part, const QWidget *widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    if (m_scale.one() || control != CC_ComboBox || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
        return rect;
    // The drop arrow's button as wide as the scale makes it, the text's field the narrower.
    const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
    const int wider = std::min(grown(arrow.width()), option->rect.width() / 2) - arrow.width();
    if (wider <= 0)
        return rect;
    const bool rightToLeft = option->direction == Qt::RightToLeft;
    if (part == SC_ComboBoxArrow)
        return rightToLeft ? rect.adjusted(0, 0, wider, 0) : rect.adjusted(-wider, 0, 0, 0);
    return rightToLeft ? rect.adjusted(wider, 0, 0, 0) : rect.adjusted(0, 0, -wider, 0);
}

void ScalingStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
    if (m_scale.one() || control != CC_ComboBox || combo == nullptr
        || !(combo->subControls & SC_ComboBoxArrow)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Fusion draws its drop arrow at most 14 pixels wide whatever the box's size: the box
    // without it, then the arrow as large as the scale makes it, in Fusion's colour.
    QStyleOptionComboBox without = *combo;
    without.subControls &= ~SC_ComboBoxArrow;
    QProxyStyle::drawComplexControl(control, &without, painter, widget);
    const QRect place = subControlRect(CC_ComboBox, combo, SC_ComboBoxArrow, widget);
    const qreal width = std::min<qreal>(14 * m_scale.factor(), place.width() * 0.7);
    const qreal height = std::min<qreal>(width * 8 / 14, place.height() * 0.6);
    const QPointF centre = QRectF(place).center();
    QColor colour = combo->palette.buttonText().color();
    colour.setAlpha(160);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    const QPolygonF triangle({centre + QPointF(-width / 2, -height / 2),
        centre + QPointF(width / 2, -height / 2), centre + QPointF(0, height / 2)});
    painter->drawPolygon(triangle);
    painter->restore();
}

void setInterfaceScale(Scale scale)
{
    if (!fontTaken) {
        fontAtOne() = QApplication::font();
        fontTaken = true;
    }
    const auto *style = dynamic_cast<const ScalingStyle *>(QApplication::style());
    if (style != nullptr && style->scale() == scale && shownScale == scale)
        return;
    shownScale = scale;
    QFont font = fontAtOne();
    if (!scale.one()) {
        if (font.pixelSize() > 0)
            font.setPixelSize(scale.fontPixels(font.pixelSize()));
        else
            font.setPointSizeF(font.pointSizeF() * scale.factor());
    }
    QApplication::setFont(font);
    // A new style, so that every widget is polished again and asks its sizes anew.
    QApplication::setStyle(new ScalingStyle(scale));
}

Scale interfaceScale()
{
    return shownScale;
}

void growDialog(QWidget *dialog, QSize atOne)
{
    if (shownScale.one())
        return;
    QSize size = shownScale.screen(atOne).expandedTo(dialog->sizeHint());
    if (const QScreen *screen = dialog->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    dialog->resize(size);
}

} // namespace guscino::ui
