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
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace guscino::ui {

namespace {

constexpr int pictureFactor = 2; // 48 × 48 pictures as 96 × 96, by whole pixels
constexpr int largestButton = 170;
constexpr int smallestButton = 110;

} // namespace

WhoAreYou::WhoAreYou(const QStringList &names)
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
    // The button with the keyboard shows it plainly, for a child at a distance too.
    setStyleSheet(QStringLiteral(
        "QToolButton { background: white; color: black; border: 2px solid #808080; "
        "border-radius: 10px; padding-top: 8px; } QToolButton:focus { border: 6px solid #0030C0; }"));

    auto *outer = new QVBoxLayout(this);
    auto *question = new QLabel(this);
    question->setObjectName(QStringLiteral("domanda"));
    showText(question, TextRole::Text, QT_TRANSLATE_NOOP("Guscino", "Chi sei?"));
    QFont big = question->font();
    big.setPointSize(28);
    big.setBold(true);
    question->setFont(big);
    question->setAlignment(Qt::AlignCenter);
    outer->addWidget(question);

    // Roughly as wide as a screen's shape allows, each button as large as fits.
    const qsizetype count = std::max<qsizetype>(1, names.size());
    m_columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count) * 1.8))), 1, 10);
    const int rows = static_cast<int>((count + m_columns - 1) / m_columns);
    QSize area(1024, 700);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry().size() - QSize(40, 140);
    const int side = std::clamp(
        std::min(area.width() / m_columns, area.height() / std::max(1, rows)), smallestButton, largestButton);

    QFont nameFont = font();
    nameFont.setPointSize(side >= 150 ? 14 : 12);
    nameFont.setBold(true);
    auto *grid = new QGridLayout;
    grid->setSpacing(6);
    outer->addLayout(grid);
    m_pictures = models::pictureNumbers(names, pictures::classPictures);
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("bambino-%1").arg(i + 1));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        const QImage picture = pictures::classPicture(m_pictures[static_cast<std::size_t>(i)]);
        button->setIcon(QIcon(QPixmap::fromImage(
            picture.scaled(picture.size() * pictureFactor, Qt::IgnoreAspectRatio, Qt::FastTransformation))));
        button->setIconSize(picture.size() * pictureFactor);
        // A long name is cut at the button's width rather than widening the grid.
        const QString &name = names[i];
        button->setText(QFontMetrics(nameFont).elidedText(name, Qt::ElideRight, side - 12));
        button->setFont(nameFont);
        button->setAccessibleName(name);
        button->setToolTip(name);
        button->setFixedSize(side, side);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoRaise(false);
        button->installEventFilter(this);
        connect(button, &QToolButton::clicked, this, [this, name] { Q_EMIT chosen(name); });
        grid->addWidget(button, static_cast<int>(i / m_columns), static_cast<int>(i % m_columns));
        m_buttons.push_back(button);
    }
    outer->addStretch();
}

void WhoAreYou::present()
{
    if (m_wholeScreen) {
        showFullScreen();
    } else {
        adjustSize();
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect place(QPoint(), sizeHint());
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
