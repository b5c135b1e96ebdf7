#include "ui/bravowidget.h"

#include "ui/texts.h"

#include "ui/layout.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace guscino::ui {

BravoWidget::BravoWidget(QWidget *board)
    : QWidget(board)
{
    setObjectName(QStringLiteral("bravo"));
    showText(this, TextRole::AccessibleName,
        QT_TRANSLATE_NOOP("Guscino", "Bravo! Il disegno è uguale al modello"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(board->rect());
    hide();
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setDuration(durationMs);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_phase = value.toDouble();
        update();
    });
    connect(&m_animation, &QVariantAnimation::finished, this, &QWidget::hide);
}

void BravoWidget::celebrate()
{
    m_animation.stop();
    m_phase = 0.0;
    setGeometry(parentWidget()->rect());
    // Its showing is what a screen reader hears, as an alert: shown afresh each time.
    hide();
    show();
    raise();
    m_animation.start();
}

void BravoWidget::setScale(Scale scale, QRect)
{
    m_factor = scale.factor();
    setGeometry(parentWidget()->rect());
}

void BravoWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const double turn = 2.0 * std::numbers::pi * m_phase;

    // Stars turning round the word.
    const QColor stars[]
        = {QColor(255, 200, 0), QColor(255, 80, 160), QColor(0, 170, 255), QColor(0, 200, 0)};
    for (int i = 0; i < 12; ++i) {
        const double angle = turn + i * std::numbers::pi / 6.0;
        const QPointF at
            = centre + QPointF(std::cos(angle) * width() * 0.40, std::sin(angle) * height() * 0.38);
        QPainterPath star;
        for (int k = 0; k < 10; ++k) {
            const double r = ((k % 2 == 0) ? 14.0 : 6.0) * m_factor;
            const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5 + turn * 2;
            const QPointF p = at + QPointF(std::cos(a) * r, std::sin(a) * r);
            k == 0 ? star.moveTo(p) : star.lineTo(p);
        }
        star.closeSubpath();
        painter.fillPath(star, stars[i % 4]);
    }

    // The word, bouncing, in colours that change as it goes.
    QFont font = verdana(36, true);
    font.setPixelSize(static_cast<int>(64 * m_factor * (1.0 + 0.12 * std::sin(turn * 3))));
    QPainterPath word;
    //: Painted big on the lower board when the copy matches the model, inside a ring of stars.
    word.addText(0, 0, font, translated(QT_TRANSLATE_NOOP("Guscino", "BRAVO!")));
    const QRectF box = word.boundingRect();
    word.translate(centre - box.center());
    const QColor fill = QColor::fromHsvF(static_cast<float>(std::fmod(m_phase * 2.0, 1.0)), 0.9f, 1.0f);
    painter.setPen(QPen(QColor(0, 64, 0), 4 * m_factor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(word);
    painter.fillPath(word, fill);
}

} // namespace guscino::ui
