#pragma once

#include "ui/layout.h"

#include <QVariantAnimation>
#include <QWidget>

namespace guscino::ui {

// The celebration over the model page's lower board when the child's copy matches the
// model: a large "BRAVO!" that bounces and changes colour in a ring of turning stars,
// for three seconds. Where a language's word is too long for the ring at its usual size,
// it is painted smaller, so that no star ever crosses it. It lies over the board as a
// widget of its own, so the board's picture, the turtle and the code stay exactly as
// they are; clicks go through it.
class BravoWidget final : public QWidget, public Scaled {
    Q_OBJECT

public:
    static constexpr int durationMs = 3000;

    explicit BravoWidget(QWidget *board);

    // Starts the celebration again from its beginning.
    void celebrate();
    bool celebrating() const { return isVisible(); }
    // The celebration stopped at `phase`, 0 to 1 of its way: one moment of it, still, as
    // a picture shows it. Shows nothing by itself.
    void holdAt(double phase);
    void setScale(Scale scale, QRect) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The word's pixel size at its largest bounce: 64 pixels at 1× grown by a
    // bounce of 1.12, or less when the word at that size would reach a star.
    int largestPixels(const QString &word);

    QVariantAnimation m_animation;
    double m_phase = 0.0; // 0 to 1 over the celebration
    double m_factor = 1.0;
    // The last word measured, and the widget size and factor it was measured for.
    QString m_measured;
    QSize m_measuredIn;
    double m_measuredAt = 0.0;
    int m_largest = 0;
};

} // namespace guscino::ui
