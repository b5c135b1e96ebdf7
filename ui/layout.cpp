#include "ui/layout.h"

#include "ui/linklabel.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <vector>

namespace guscino::ui {

namespace {

// A button whose caption wraps onto more lines when it is wider than the button, as the
// long captions ("CANCELLA IL CODICE") need; text() stays the caption. It paints its own
// face, so that no style or theme can change it, and no style sheet has to be parsed and
// matched for each of the pages' buttons.
class CaptionButton final : public QPushButton, public Scaled {
public:
    CaptionButton(const QString &caption, QColor back, QWidget *parent)
        : QPushButton(caption, parent)
        , m_back(back)
        , m_light(back.lighter(150))
        , m_dark(back.darker(160))
    { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintFace(painter);
        painter.setPen(isEnabled() ? QColor(Qt::black) : QColor(128, 128, 128));
        const int inset = m_scale.screen(2);
        painter.drawText(
            rect().adjusted(inset, inset, -inset, -inset), Qt::AlignCenter | Qt::TextWordWrap, text());
    }

    void setScale(Scale scale, QRect) override
    {
        m_scale = scale;
        update();
    }

    // Return and Enter press the focused button as Space does: a child who reaches a
    // button with Tab expects the big key to work.
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == 0 && !event->isAutoRepeat()) {
            animateClick();
            event->accept();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

private:
    // A raised face in the button's own colour: 2-pixel edges, light at the top and the
    // left, dark at the bottom and the right, swapped while pressed, all four in the focus
    // colour while the button has the keyboard focus. Edges of different colours meet on
    // the diagonal of their corner, softened; the later edge is laid over the earlier one.
    void paintFace(QPainter &painter) const
    {
        const QColor focus = focusColour();
        const bool down = isDown();
        const bool focused = hasFocus() && !down;
        const QColor top = focused ? focus : down ? m_dark : m_light;
        const QColor bottom = focused ? focus : down ? m_light : m_dark;
        const QColor left = top;
        const QColor right = bottom;

        const QRectF r(rect());
        painter.fillRect(rect(), m_back);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        const qreal w = 2 * m_scale.factor();
        const auto edge = [&](const QColor &colour, const QPolygonF &quad) {
            painter.setBrush(colour);
            painter.drawConvexPolygon(quad);
        };
        const qreal x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
        // Where two edges share a colour neither gives way to the other at their corner.
        const qreal bl = bottom == left ? 0 : w, br = bottom == right ? 0 : w;
        const qreal rt = right == top ? 0 : w, rb = right == bottom ? 0 : w;
        const qreal lt = left == top ? 0 : w, lb = left == bottom ? 0 : w;
        const qreal tl = top == left ? 0 : w, tr = top == right ? 0 : w;
        edge(bottom, QPolygonF({{x1 + bl, y2 - w}, {x1, y2}, {x2, y2}, {x2 - br, y2 - w}}));
        edge(right, QPolygonF({{x2 - w, y1 + rt}, {x2 - w, y2 - rb}, {x2, y2}, {x2, y1}}));
        edge(left, QPolygonF({{x1, y1}, {x1, y2}, {x1 + w, y2 - lb}, {x1 + w, y1 + lt}}));
        edge(top, QPolygonF({{x1, y1}, {x1 + tl, y1 + w}, {x2 - tr, y1 + w}, {x2, y1}}));
        painter.setRenderHint(QPainter::Antialiasing, false);
    }

    QColor m_back;
    QColor m_light;
    QColor m_dark;
    Scale m_scale;
};

// A label inside a single black line, whatever the colour of its text.
class BorderedLabel final : public QLabel, public Scaled {
public:
    BorderedLabel(const QString &text, QWidget *parent)
        : QLabel(text, parent)
    {
        setContentsMargins(1, 1, 1, 1);
    }

    void setScale(Scale scale, QRect) override
    {
        m_line = scale.screen(1);
        setContentsMargins(m_line, m_line, m_line, m_line);
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        QPainter painter(this);
        if (m_line == 1) {
            painter.setPen(Qt::black);
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
            return;
        }
        const QRect r = rect();
        painter.fillRect(QRect(r.left(), r.top(), r.width(), m_line), Qt::black);
        painter.fillRect(QRect(r.left(), r.bottom() - m_line + 1, r.width(), m_line), Qt::black);
        painter.fillRect(QRect(r.left(), r.top(), m_line, r.height()), Qt::black);
        painter.fillRect(QRect(r.right() - m_line + 1, r.top(), m_line, r.height()), Qt::black);
    }

private:
    int m_line = 1;
};

// A picture drawn at its natural size in layout pixels; on a high-density screen every
// picture pixel becomes a block of screen pixels of one colour, never smoothed.
class PictureLabel final : public QLabel, public Scaled {
public:
    PictureLabel(const QImage &image, QWidget *parent)
        : QLabel(parent)
        , m_image(image)
    {
        setPixmap(QPixmap::fromImage(image)); // for its size and for what reads the label
    }

    void setScale(Scale scale, QRect place) override
    {
        if (scale == m_scale && place.topLeft() == m_origin)
            return;
        m_scale = scale;
        m_origin = place.topLeft();
        if (!scale.one() && m_scaled.isNull())
            m_scaled = m_image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (m_scale.one())
            painter.drawImage(QRect(QPoint(0, 0), m_image.size()), m_image);
        else
            drawScaled(painter, m_scaled, m_origin, m_scale, event->rect());
    }

private:
    QImage m_image;
    QImage m_scaled; // the same pixels in the one format drawScaled() copies
    Scale m_scale;
    QPoint m_origin;
};

// Floor and ceiling of a / b for b > 0, whatever the sign of a.
int floorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

int ceilDiv(int a, int b)
{
    return -floorDiv(-a, b);
}

constexpr const char *layoutPlace = "guscino-place";
constexpr const char *layoutFont = "guscino-font";

QFont pageFont(const QStringList &families, double points, bool bold, bool italic)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

// The first of `families` that is installed, or all of them when none is. A font that
// names a missing family first sends every look-up through fontconfig's search for its
// substitutes; so does asking for one missing family by name (hasFamily), while the list
// of the installed families costs nothing more than the font database itself.
QStringList firstInstalled(const QStringList &families)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : families) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return {family};
    }
    return families;
}

} // namespace

int Scale::screen(int layoutPixel) const
{
    return ceilDiv(layoutPixel * quarters, 4);
}

int Scale::layout(int screenPixel) const
{
    return floorDiv(screenPixel * 4, quarters);
}

QRect Scale::screen(QRect rect) const
{
    const int left = screen(rect.left()), top = screen(rect.top());
    return QRect(
        left, top, screen(rect.left() + rect.width()) - left, screen(rect.top() + rect.height()) - top);
}

int Scale::fontPixels(int pixels) const
{
    return std::max(1, (pixels * quarters + 2) / 4);
}

Scale Scale::largestFitting(QSize client, QSize frame, QSize area)
{
    for (int q = largest; q > smallest; --q) {
        const QSize shown = Scale {q}.screen(client) + frame;
        if (shown.width() <= area.width() && shown.height() <= area.height())
            return Scale {q};
    }
    return Scale {};
}

void layOut(QWidget *window, Scale scale, QPoint offset)
{
    const auto fontAt = [scale](QWidget *widget) {
        if (!widget->property(layoutFont).isValid())
            widget->setProperty(layoutFont, widget->font().pixelSize());
        const int pixels = widget->property(layoutFont).toInt();
        if (pixels > 0 && widget->font().pixelSize() != scale.fontPixels(pixels)) {
            QFont font = widget->font();
            font.setPixelSize(scale.fontPixels(pixels));
            widget->setFont(font);
        }
    };
    fontAt(window);
    for (QObject *object : window->children()) {
        auto *widget = qobject_cast<QWidget *>(object);
        if (widget == nullptr || widget->isWindow())
            continue; // menus and dialogs follow the desktop
        if (widget->property("guscino-own-place").toBool())
            continue; // placed by what made it, outside the page
        if (!widget->property(layoutPlace).isValid())
            widget->setProperty(layoutPlace, widget->geometry());
        const QRect place = widget->property(layoutPlace).toRect();
        widget->setGeometry(scale.screen(place).translated(offset));
        fontAt(widget);
        if (auto *scaled = dynamic_cast<Scaled *>(widget))
            scaled->setScale(scale, place);
    }
}

void drawScaled(QPainter &painter, const QImage &image, QPoint origin, Scale scale, QRect target)
{
    Q_ASSERT(image.depth() == 32);
    if (target.isEmpty())
        return;
    const int left = scale.screen(origin.x()), top = scale.screen(origin.y());
    // Where each column of the target takes its colour from, or -1 outside the image.
    std::vector<int> columns(static_cast<std::size_t>(target.width()));
    for (int x = 0; x < target.width(); ++x) {
        const int from = scale.layout(left + target.left() + x) - origin.x();
        columns[static_cast<std::size_t>(x)] = from >= 0 && from < image.width() ? from : -1;
    }
    QImage part(target.size(), image.format());
    part.fill(Qt::transparent);
    int previous = -1;
    for (int y = 0; y < target.height(); ++y) {
        const int from = scale.layout(top + target.top() + y) - origin.y();
        if (from < 0 || from >= image.height())
            continue;
        auto *line = reinterpret_cast<quint32 *>(part.scanLine(y));
        if (from == previous && y > 0) {
            std::copy_n(reinterpret_cast<const quint32 *>(part.constScanLine(y - 1)), target.width(), line);
            continue;
        }
        previous = from;
        const auto *source = reinterpret_cast<const quint32 *>(image.constScanLine(from));
        for (int x = 0; x < target.width(); ++x) {
            const int column = columns[static_cast<std::size_t>(x)];
            if (column >= 0)
                line[x] = source[column];
        }
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target.topLeft(), part);
    painter.restore();
}

QFont verdana(double points, bool bold, bool italic)
{
    static const QStringList families
        = firstInstalled({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    return pageFont(families, points, bold, italic);
}

QFont msSansSerif(double points, bool bold)
{
    static const QStringList families
        = firstInstalled({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
            QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    return pageFont(families, points, bold, false);
}

void setLabelColour(QLabel *label, QColor colour)
{
    QPalette palette = label->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, colour);
    label->setPalette(palette);
}

QPushButton *makeFixedButton(
    QWidget *parent, const char *name, const QString &caption, QRect geometry, QColor back, const QFont &font)
{
    auto *button = new CaptionButton(caption, back, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFont(font);
    button->setAccessibleName(caption.trimmed());
    return button;
}

QPushButton *makeButton(QWidget *parent, const char *name, Text caption, QRect geometry, QColor back,
    const QFont &font, Text toolTip)
{
    QPushButton *button = makeFixedButton(parent, name, QString(), geometry, back, font);
    showText(button, TextRole::Text, caption);
    showText(button, TextRole::ButtonName, caption);
    if (toolTip.source != nullptr)
        showText(button, TextRole::ToolTip, toolTip);
    return button;
}

QLabel *makeFixedLabel(QWidget *parent, const char *name, const QString &text, QRect geometry,
    const QFont &font, const LabelLook &look)
{
    Q_ASSERT(!(look.link && look.border));
    QLabel *label = look.link ? new LinkLabel(text, parent)
        : look.border         ? new BorderedLabel(text, parent)
                              : new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(look.alignment);
    label->setWordWrap(look.wrap);
    label->setTextFormat(Qt::PlainText);
    label->setAccessibleName(text);
    // Every colour group gets the label's colours: without them a label would take the
    // desktop theme's text colour, white on a dark theme, and a greyed one when disabled.
    // A label without a colour of its own is black.
    setLabelColour(label, look.fore.isValid() ? look.fore : QColor(Qt::black));
    if (look.back.isValid()) {
        QPalette palette = label->palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::Window, look.back);
        label->setPalette(palette);
        label->setAutoFillBackground(true);
    }
    return label;
}

QLabel *makeLabel(
    QWidget *parent, const char *name, Text text, QRect geometry, const QFont &font, const LabelLook &look)
{
    QLabel *label = makeFixedLabel(parent, name, QString(), geometry, font, look);
    showText(label, TextRole::Text, text);
    showText(label, TextRole::AccessibleName, text);
    return label;
}

QLabel *makePicture(QWidget *parent, const char *name, const QImage &image, QPoint topLeft)
{
    auto *picture = new PictureLabel(image, parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(QRect(topLeft, image.size()));
    picture->setAttribute(Qt::WA_TranslucentBackground);
    return picture;
}

QWidget *makeFrameLine(QWidget *parent, const char *name, QPoint from, QPoint to, int width, QColor colour)
{
    auto *line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(name));
    const int half = width / 2;
    line->setGeometry(QRect(from - QPoint(half, half), to + QPoint(half, half)).normalized());
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    //: Screen reader's name of the green frame around the commands.
    showText(line, TextRole::AccessibleName, QT_TRANSLATE_NOOP("Guscino", "cornice"));
    return line;
}

} // namespace guscino::ui
