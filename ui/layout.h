#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "ui/texts.h"

class QImage;
class QLabel;
class QPainter;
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

// The size the pages are shown at, in quarters of the 1× layout: 4 is 1×, 6 is 1.5×, 8 is
// 2×. Layout pixel p starts at screen pixel screen(p) and screen pixel X shows layout pixel
// layout(X), so that every pixel of a picture or a board becomes a block of one colour and
// blocks never overlap; at a fractional step some blocks are a pixel wider than others.
struct Scale {
    static constexpr int smallest = 4;
    static constexpr int largest = 32;
    int quarters = smallest;

    bool one() const { return quarters == smallest; }
    qreal factor() const { return quarters / 4.0; }
    // The first screen pixel of layout pixel `layoutPixel` (which may be negative).
    int screen(int layoutPixel) const;
    // The layout pixel that screen pixel `screenPixel` shows.
    int layout(int screenPixel) const;
    // The screen pixels of the layout pixels of `rect`.
    QRect screen(QRect rect) const;
    QSize screen(QSize size) const { return screen(QRect(QPoint(0, 0), size)).size(); }
    // A font's pixel size at this scale, at least 1.
    int fontPixels(int pixels) const;
    // The largest scale at which a window of `client` 1× pixels and a frame of `frame`
    // pixels fits `area`; 1× when none does.
    static Scale largestFitting(QSize client, QSize frame, QSize area);
    friend bool operator==(Scale, Scale) = default;
};

// A control that draws pixels of its own (pictures, boards, edges) and draws them at the
// page's scale. `place` is the control's 1× rectangle in the grid of its page.
class Scaled {
public:
    virtual void setScale(Scale scale, QRect place) = 0;

protected:
    ~Scaled() = default;
};

// The one layout of a page at a scale: every control of `window` placed at `scale` from
// its 1× place, moved by `offset` screen pixels, its pixel font scaled, and each control
// that draws pixels of its own told the scale. The 1× places and fonts are taken at the
// first call, which comes once every control exists, before any scaling.
void layOut(QWidget *window, Scale scale, QPoint offset = QPoint());

// Paints the part `target` (in the widget's own pixels) of `image` shown at `scale` by a
// widget whose 1× place in its page's grid begins at `origin`: each screen pixel takes
// the colour of the image pixel it shows, never smoothed. Pixels outside the image are
// left as they are.
void drawScaled(QPainter &painter, const QImage &image, QPoint origin, Scale scale, QRect target);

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
