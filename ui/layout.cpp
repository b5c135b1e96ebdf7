#include "ui/layout.h"

#include "ui/accessibility.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <cmath>

namespace guscino::ui {

namespace {

// A button whose caption wraps onto more lines when it is wider than the button, as the
// long captions ("CANCELLA IL CODICE") need; text() stays the caption.
class CaptionButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, text());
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
};

// A picture drawn at its natural size in layout pixels; on a high-density screen every
// picture pixel becomes a block of screen pixels of one colour, never smoothed.
class PictureLabel final : public QLabel {
public:
    PictureLabel(const QImage &image, QWidget *parent)
        : QLabel(parent)
        , m_image(image)
    {
        setPixmap(QPixmap::fromImage(image)); // for its size and for what reads the label
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRect(QPoint(0, 0), m_image.size()), m_image);
    }

private:
    QImage m_image;
};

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

QString rgbCss(QColor c)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, QRect geometry,
    QColor back, const QFont &font, const QString &toolTip)
{
    auto *button = new CaptionButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFont(font);
    button->setToolTip(toolTip);
    button->setAccessibleName(caption.trimmed());
    // A raised face in the button's own colour, sunken while pressed, edged in the focus
    // colour while it has the keyboard focus.
    const QString light = rgbCss(back.lighter(150));
    const QString dark = rgbCss(back.darker(160));
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: black; border: 2px solid; padding: 0px;"
                       " border-color: %2 %3 %3 %2; }"
                       "QPushButton:focus { border-color: %4; }"
                       "QPushButton:pressed { border-color: %3 %2 %2 %3; }"
                       "QPushButton:disabled { color: rgb(128, 128, 128); }")
            .arg(rgbCss(back), light, dark, rgbCss(focusColour())));
    return button;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QRect geometry, const QFont &font,
    const LabelLook &look)
{
    auto *label = look.link ? new LinkLabel(text, parent) : new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(look.alignment);
    label->setWordWrap(look.wrap);
    label->setTextFormat(Qt::PlainText);
    label->setAccessibleName(text);
    // A style sheet without a colour would take the desktop theme's text colour, white
    // on a dark theme: a label without a colour of its own is black.
    QString css
        = QStringLiteral("color: %1;").arg(rgbCss(look.fore.isValid() ? look.fore : QColor(Qt::black)));
    css += look.back.isValid() ? QStringLiteral("background-color: %1;").arg(rgbCss(look.back))
                               : QStringLiteral("background: transparent;");
    if (look.border)
        css += QStringLiteral("border: 1px solid black;");
    label->setStyleSheet(css);
    return label;
}

QLabel *makePicture(QWidget *parent, const char *name, const QImage &image, QPoint topLeft)
{
    auto *picture = new PictureLabel(image, parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(QRect(topLeft, image.size()));
    picture->setAttribute(Qt::WA_TranslucentBackground);
    picture->setStyleSheet(QStringLiteral("background: transparent;"));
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
    line->setAccessibleName(QStringLiteral("cornice"));
    return line;
}

} // namespace guscino::ui
