#pragma once

#include "ui/layout.h"

#include <QProxyStyle>

namespace guscino::ui {

// Fusion with every metric that is more than a one-pixel pen grown by the pages' factor:
// indicators, scroll bars, icons, margins, spacing, a push button's least width. At 1× it
// answers exactly what Fusion answers, so that the pages keep their pixels.
class ScalingStyle final : public QProxyStyle {
public:
    explicit ScalingStyle(Scale scale);

    Scale scale() const { return m_scale; }

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
        const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
        const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;

private:
    int grown(int pixels) const;

    Scale m_scale;
};

// Everything the program shows besides its pages' own pixels at `scale`: one application
// font and the scaling style, for the menus, the model chooser, the messages, the file and
// print dialogs and the tooltips. Changes nothing when `scale` is the one shown already.
// The first call takes the application's font of the moment as the 1× font.
void setInterfaceScale(Scale scale);
// The scale of the last setInterfaceScale(); 1× before any.
Scale interfaceScale();

// The size of a file dialog at 1×; Qt makes one of about this size, from views of fixed
// sizes that no font or metric grows.
inline constexpr QSize fileDialogAtOne {640, 440};
// `dialog` at `atOne` grown by the interface's scale, within nine tenths of its screen;
// at 1× left as Qt made it.
void growDialog(QWidget *dialog, QSize atOne);

} // namespace guscino::ui
