#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "ui/texts.h"

class QLabel;
class QPushButton;
class QWidget;

namespace guscino::ui {

// The pages are laid out in twips, 15 to the pixel at 96 dpi.
constexpr int px(int twips)
{
    return twips / 15;
}

constexpr QRect twips(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// The pages' fonts, with installed stand-ins where they are missing: DejaVu Sans for
// Verdana (the same wide, open letters), Liberation Sans for MS Sans Serif. Sizes are in
// points at 96 dpi and set in pixels, so that text fits the layout's pixels on any screen.
QFont verdana(double points, bool bold = false, bool italic = false);
QFont msSansSerif(double points, bool bold = false);

// A push button whose face is painted in `back` on every style: the button paints its
// face itself, so that a platform theme cannot change it.
QPushButton *makeButton(QWidget *parent, const char *name, Text caption, QRect geometry, QColor back,
    const QFont &font, Text toolTip = Text());
// The same with a caption that is the same in every language (a command letter, a sign).
QPushButton *makeFixedButton(QWidget *parent, const char *name, const QString &caption, QRect geometry,
    QColor back, const QFont &font);

struct LabelLook {
    QColor fore = QColor(); // invalid: the system's text colour, black
    QColor back = QColor(); // invalid: transparent
    bool border = false; // a single black line around it
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = false;
    bool link = false; // the information link
};

// A label whose text follows the language, and one whose text is the same in every
// language (an address).
QLabel *makeLabel(
    QWidget *parent, const char *name, Text text, QRect geometry, const QFont &font, const LabelLook &look);
QLabel *makeFixedLabel(QWidget *parent, const char *name, const QString &text, QRect geometry,
    const QFont &font, const LabelLook &look);

// A picture shown at its natural size, one pixel to one pixel.
QLabel *makePicture(QWidget *parent, const char *name, const QImage &image, QPoint topLeft);

// A straight decorative line of the window's frame, `width` pixels wide.
QWidget *makeFrameLine(QWidget *parent, const char *name, QPoint from, QPoint to, int width, QColor colour);

// The colour of a label's text in every state of its window and its own.
void setLabelColour(QLabel *label, QColor colour);

// Where the keyboard is: a deep blue that stands out from every face colour of the
// pages' buttons (red, yellow, greens, white) and from the light green page.
inline QColor focusColour()
{
    return QColor(0, 0, 200);
}

} // namespace guscino::ui
