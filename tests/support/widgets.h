#pragma once

#include <QCoreApplication>
#include <QFontInfo>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <cmath>

namespace guscino::test {

// Lets queued work (marker moves, repaints) run, as the event loop would between clicks.
inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

inline int colourDistance(QRgb a, QColor b)
{
    return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) + std::abs(qBlue(a) - b.blue());
}

// True when some rendered pixel of the widget is within `tolerance` of the colour: text is
// antialiased, so its fully covered pixels carry the text colour and the others blend.
inline bool rendersColour(QWidget *widget, QColor colour, int tolerance = 40)
{
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (colourDistance(image.pixel(x, y), colour) <= tolerance)
                return true;
    return false;
}

inline QRgb renderedPixel(QWidget *widget, QPoint at)
{
    return widget->grab().toImage().pixel(at);
}

// The pages' fonts or their stand-ins.
inline bool isVerdana(const QFont &font)
{
    const QString family = QFontInfo(font).family();
    return family == QStringLiteral("Verdana") || family == QStringLiteral("DejaVu Sans");
}

inline bool isMsSansSerif(const QFont &font)
{
    const QString family = QFontInfo(font).family();
    return QStringList {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Liberation Sans")}
        .contains(family);
}

} // namespace guscino::test
