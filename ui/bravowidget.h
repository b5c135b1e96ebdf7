#pragma once

#include "ui/layout.h"

#include <QVariantAnimation>
#include <QWidget>

namespace guscino::ui {

// The celebration over the model page's lower board when the child's copy matches the
// model: a large "BRAVO!" that bounces and changes colour in a ring of turning stars,
// for three seconds. It lies over the board as a widget of its own, so the board's
// picture, the turtle and the code stay exactly as they are; clicks go through it.
class BravoWidget final : public QWidget, public Scaled {
    Q_OBJECT

public:
    static constexpr int durationMs = 3000;

    explicit BravoWidget(QWidget *board);

    // Starts the celebration again from its beginning.
    void celebrate();
    bool celebrating() const { return isVisible(); }
    void setScale(Scale scale, QRect) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVariantAnimation m_animation;
    double m_phase = 0.0; // 0 to 1 over the celebration
    double m_factor = 1.0;
};

} // namespace guscino::ui
