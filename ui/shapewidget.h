#pragma once

#include "ui/layout.h"

#include <QWidget>

namespace guscino::ui {

// A rounded rectangle with an opaque fill and a border, as the frame behind the model
// page's speed controls.
class ShapeWidget final : public QWidget, public Scaled {
public:
    ShapeWidget(
        QWidget *parent, const char *name, QRect geometry, QColor fill, QColor border, int borderWidth);

    void setScale(Scale scale, QRect) override
    {
        m_factor = scale.factor();
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
    QColor m_border;
    int m_borderWidth;
    qreal m_factor = 1;
};

} // namespace guscino::ui
