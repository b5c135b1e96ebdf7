#include "ui/bravowidget.h"

#include "ui/texts.h"

#include "ui/layout.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace guscino::ui {

namespace {

// The stars run round an ellipse through these parts of the width and the height from
// the centre; each reaches `starOuter` pixels (at 1×) from its own centre.
constexpr double ringAcross = 0.40;
constexpr double ringDown = 0.38;
constexpr double starOuter = 14.0;
constexpr double starInner = 6.0;
// The word: its pixel size at 1×, how much larger it grows as it bounces, its outline.
constexpr double wordPixels = 64.0;
constexpr double bounce = 0.12;
constexpr double outlineWidth = 4.0;

QFont wordFont(int pixels)
{
    QFont font = verdana(36, true);
    font.setPixelSize(pixels);
    return font;
}

// The distance from `point` to the rectangle of half-sizes `half` round the origin (0
// inside it).
double fromBox(QPointF point, QSizeF half)
{
    const double dx = std::max(std::abs(point.x()) - half.width(), 0.0);
    const double dy = std::max(std::abs(point.y()) - half.height(), 0.0);
    return std::hypot(dx, dy);
}

// Whether a word that takes `half` round the centre of `area`, outline and smoothing
// included, stays clear of every place a star passes, at `factor`.
bool clearOfStars(QSizeF half, QSizeF area, double factor)
{
    // A pixel between each star's smoothed edge and the word's.
    const double reach = starOuter * factor + 2.0;
    const double across = area.width() * ringAcross;
    const double down = area.height() * ringDown;
    // A quarter of the ring is enough: the word and the ring are symmetric on both axes.
    constexpr int steps = 256;
    for (int i = 0; i <= steps; ++i) {
        const double angle = std::numbers::pi / 2.0 * i / steps;
        if (fromBox(QPointF(std::cos(angle) * across, std::sin(angle) * down), half) <= reach)
            return false;
    }
    return true;
}

} // namespace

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

void BravoWidget::holdAt(double phase)
{
    m_animation.stop();
    m_phase = std::clamp(phase, 0.0, 1.0);
    update();
}

void BravoWidget::setScale(Scale scale, QRect)
{
    m_factor = scale.factor();
    setGeometry(parentWidget()->rect());
}

int BravoWidget::largestPixels(const QString &word)
{
    if (word == m_measured && size() == m_measuredIn && m_factor == m_measuredAt)
        return m_largest;
    const auto fits = [&](int pixels) {
        QPainterPath path;
        path.addText(0, 0, wordFont(pixels), word);
        const double edge = outlineWidth * m_factor / 2.0 + 1.0; // the outline and its smoothing
        const QSizeF half = path.boundingRect().size() / 2.0 + QSizeF(edge, edge);
        return clearOfStars(half, QSizeF(size()), m_factor);
    };
    // Its usual size where the word fits, else the largest that fits below it. A word that
    // fits nowhere is painted at a pixel.
    int largest = static_cast<int>(wordPixels * m_factor * (1.0 + bounce));
    if (!fits(largest)) {
        int below = 1; // taken to fit
        int above = largest; // does not
        while (above - below > 1) {
            const int middle = below + (above - below) / 2;
            (fits(middle) ? below : above) = middle;
        }
        largest = below;
    }
    m_measured = word;
    m_measuredIn = size();
    m_measuredAt = m_factor;
    m_largest = largest;
    return largest;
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
            = centre + QPointF(std::cos(angle) * width() * ringAcross, std::sin(angle) * height() * ringDown);
        QPainterPath star;
        for (int k = 0; k < 10; ++k) {
            const double r = ((k % 2 == 0) ? starOuter : starInner) * m_factor;
            const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5 + turn * 2;
            const QPointF p = at + QPointF(std::cos(a) * r, std::sin(a) * r);
            k == 0 ? star.moveTo(p) : star.lineTo(p);
        }
        star.closeSubpath();
        painter.fillPath(star, stars[i % 4]);
    }

    // The word, bouncing, in colours that change as it goes.
    //: Painted big on the lower board when the copy matches the model, inside a ring of stars.
    const QString text = translated(QT_TRANSLATE_NOOP("Guscino", "BRAVO!"));
    const int largest = largestPixels(text);
    // Where it fits, the word keeps the sizes it has always had, to the pixel.
    double pixels = wordPixels * m_factor;
    if (largest < static_cast<int>(pixels * (1.0 + bounce)))
        pixels = largest / (1.0 + bounce);
    QPainterPath word;
    word.addText(0, 0, wordFont(static_cast<int>(pixels * (1.0 + bounce * std::sin(turn * 3)))), text);
    const QRectF box = word.boundingRect();
    word.translate(centre - box.center());
    const QColor fill = QColor::fromHsvF(static_cast<float>(std::fmod(m_phase * 2.0, 1.0)), 0.9f, 1.0f);
    painter.setPen(
        QPen(QColor(0, 64, 0), outlineWidth * m_factor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(word);
    painter.fillPath(word, fill);
}

} // namespace guscino::ui
