#pragma once

#include <QWidget>

namespace guscino::ui {

// A rounded rectangle with an opaque fill and a border, as the frame behind the model
// page's speed controls.
class ShapeWidget final : public QWidget {
public:
    ShapeWidget(
        QWidget *parent, const char *name, QRect geometry, QColor fill, QColor border, int borderWidth);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
    QColor m_border;
    int m_borderWidth;
};

} // namespace guscino::ui
