#include "ui/whoareyou.h"

#include "models/classlist.h"
#include "pictures/pictures.h"
#include "ui/texts.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace guscino::ui {

namespace {

constexpr int picturePixels = 48; // the class pictures' side, drawn by whole pixels
constexpr int largestButton = 170; // at 1×
constexpr int smallestButton = 130; // at 1×: a picture of 96 and a line of name
const QSize windowFrame(8, 32); // a window manager's frame, before one has framed it

} // namespace

WhoAreYou::WhoAreYou(const QStringList &names, qreal scale)
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("chiSei"));
    showText(this, TextRole::WindowTitle, QT_TRANSLATE_NOOP("Guscino", "Chi sei?"));
    setWindowIcon(pictures::windowIcon());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xCC, 0xFF, 0xCC)); // the pages' light green
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    const qreal factor = std::clamp<qreal>(scale, 1.0, 8.0);
    const auto scaled = [factor](int pixels) { return static_cast<int>(std::lround(pixels * factor)); };
    // The button with the keyboard shows it plainly, for a child at a distance too. The
    // letters are black on the page's green under a dark desktop theme too.
    setStyleSheet(
        QStringLiteral("QToolButton { background: white; color: black; border: %1px solid #808080; "
                       "border-radius: %2px; padding-top: %3px; } QToolButton:focus { border: %4px "
                       "solid #0030C0; } QScrollArea, QScrollArea > QWidget > QWidget { background: "
                       "transparent; } QLabel { color: black; }")
            .arg(scaled(2))
            .arg(scaled(10))
            .arg(scaled(8))
            .arg(scaled(6)));

    auto *outer = new QVBoxLayout(this);
    auto *question = new QLabel(this);
    question->setObjectName(QStringLiteral("domanda"));
    showText(question, TextRole::Text, QT_TRANSLATE_NOOP("Guscino", "Chi sei?"));
    QFont big = question->font();
    big.setPointSizeF(28 * factor);
    big.setBold(true);
    question->setFont(big);
    question->setAlignment(Qt::AlignCenter);
    outer->addWidget(question);

    // Roughly as wide as a screen's shape allows, each button as large as fits; where
    // even the smallest do not fit (many names, a small screen, a large factor) the
    // names scroll, and the keyboard's button is always brought into view.
    const qsizetype count = std::max<qsizetype>(1, names.size());
    m_columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count) * 1.8))), 1, 10);
    QSize area(1024, 700);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry().size() - windowFrame - QSize(40, 60)
            - QSize(0, QFontMetrics(big).height());
    const int spacing = scaled(6);
    // No more columns than the screen's width holds at the smallest size.
    m_columns = std::clamp((area.width() + spacing) / (scaled(smallestButton) + spacing), 1, m_columns);
    const int rows = static_cast<int>((count + m_columns - 1) / m_columns);
    m_side = std::clamp(std::min((area.width() + spacing) / m_columns - spacing,
                            (area.height() + spacing) / std::max(1, rows) - spacing),
        scaled(smallestButton), scaled(largestButton));

    QFont nameFont = font();
    nameFont.setPointSizeF((m_side >= scaled(150) ? 14 : 12) * factor);
    nameFont.setBold(true);
    // The picture by whole pixels, twice its size at 1×, as large as the button leaves
    // room for above the name.
    const int room = m_side - QFontMetrics(nameFont).height() - scaled(8) - scaled(6) * 2 - scaled(6);
    const int pictureFactor
        = std::max(1, std::min(static_cast<int>(std::lround(2 * factor)), room / picturePixels));
    auto *list = new QWidget;
    auto *grid = new QGridLayout(list);
    grid->setSpacing(spacing);
    grid->setContentsMargins(0, 0, 0, 0);
    m_pictures = models::pictureNumbers(names, pictures::classPictures);
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto *button = new QToolButton(list);
        button->setObjectName(QStringLiteral("bambino-%1").arg(i + 1));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        const QImage picture = pictures::classPicture(m_pictures[static_cast<std::size_t>(i)]);
        button->setIcon(QIcon(QPixmap::fromImage(
            picture.scaled(picture.size() * pictureFactor, Qt::IgnoreAspectRatio, Qt::FastTransformation))));
        button->setIconSize(picture.size() * pictureFactor);
        // A long name is cut at the button's width rather than widening the grid.
        const QString &name = names[i];
        button->setText(QFontMetrics(nameFont).elidedText(name, Qt::ElideRight, m_side - scaled(16)));
        button->setFont(nameFont);
        button->setAccessibleName(name);
        button->setToolTip(name);
        button->setFixedSize(m_side, m_side);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoRaise(false);
        button->installEventFilter(this);
        connect(button, &QToolButton::clicked, this, [this, name] { Q_EMIT chosen(name); });
        grid->addWidget(button, static_cast<int>(i / m_columns), static_cast<int>(i % m_columns));
        m_buttons.push_back(button);
    }
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("nomi"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setWidget(list);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    // As tall as the names, up to what the screen leaves; the page scrolls beyond.
    const QSize content = list->sizeHint();
    const int scrollBar = m_scroll->verticalScrollBar()->sizeHint().width();
    const bool scrolls = content.height() > area.height();
    m_scroll->setMinimumSize(
        content.width() + (scrolls ? scrollBar : 0), std::min(content.height(), area.height()));
    outer->addWidget(m_scroll, 1);
}

void WhoAreYou::present()
{
    if (m_wholeScreen) {
        showFullScreen();
    } else {
        adjustSize();
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            // The frame's place (move() places the frame): a title bar's worth above the names.
            QRect place(QPoint(), sizeHint() + windowFrame);
            place.moveCenter(screen->availableGeometry().center());
            move(place.topLeft());
        }
        show();
    }
    raise();
    activateWindow();
    if (!m_buttons.empty())
        m_buttons.front()->setFocus(Qt::OtherFocusReason);
}

bool WhoAreYou::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // Tab, the arrows or a touch: the button with the keyboard is always in view.
        if (auto *button = qobject_cast<QToolButton *>(watched))
            m_scroll->ensureWidgetVisible(button, 0, 0);
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto found = std::find(m_buttons.begin(), m_buttons.end(), watched);
    if (found == m_buttons.end())
        return QWidget::eventFilter(watched, event);
    const int at = static_cast<int>(found - m_buttons.begin());
    const int last = static_cast<int>(m_buttons.size()) - 1;
    int to; // every key below sets it or returns
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: (*found)->click(); return true;
    case Qt::Key_Left: to = at - 1; break;
    case Qt::Key_Right: to = at + 1; break;
    case Qt::Key_Up: to = at - m_columns; break;
    case Qt::Key_Down: to = at + m_columns; break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = last; break;
    default: return QWidget::eventFilter(watched, event);
    }
    // At an edge the focus stays where it is: no jump a child cannot follow.
    if (to >= 0 && to <= last)
        m_buttons[static_cast<std::size_t>(to)]->setFocus(Qt::TabFocusReason);
    return true;
}

void WhoAreYou::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate(this);
    QWidget::changeEvent(event);
}

void WhoAreYou::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (!m_wholeScreen)
        Q_EMIT closed();
}

} // namespace guscino::ui
