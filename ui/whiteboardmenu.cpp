#include "ui/whiteboardmenu.h"

#include "ui/interfacescale.h"
#include "ui/pagewindow.h"
#include "ui/texts.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

namespace guscino::ui {

namespace {

// Placed by the whiteboard menu, not by the page's layout: it stands outside the page.
constexpr const char *ownPlace = "guscino-own-place";

// A finger's width at 1×; grown with the pages.
constexpr int fingerPixels = 44;

} // namespace

LeaveDialog::LeaveDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("leaveDialog"));
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setAttribute(Qt::WA_DeleteOnClose);
    const Scale scale = interfaceScale();
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(translated(QT_TRANSLATE_NOOP(
                                "Guscino", "Per uscire da Guscino, tieni premuto «Esci» per tre secondi.")),
        this);
    text->setObjectName(QStringLiteral("leaveText"));
    text->setWordWrap(true);
    layout->addWidget(text);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("leaveProgress"));
    m_progress->setRange(0, holdMs);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    layout->addWidget(m_progress);

    // Large for a finger, and far apart, so that "Resta" is not "Esci" by a slip.
    QFont large = font();
    if (large.pixelSize() > 0)
        large.setPixelSize(large.pixelSize() * 3 / 2);
    else
        large.setPointSizeF(large.pointSizeF() * 1.5);
    const QSize least = scale.screen(QSize(160, 64));
    auto *buttons = new QHBoxLayout;
    //: The button of "Esci da Guscino…" that ends the program when held down.
    m_leave = new QPushButton(translated(QT_TRANSLATE_NOOP("Guscino", "Esci")), this);
    m_leave->setObjectName(QStringLiteral("esci"));
    auto *stay = new QPushButton(translated(QT_TRANSLATE_NOOP("Guscino", "Resta")), this);
    stay->setObjectName(QStringLiteral("resta"));
    for (QPushButton *button : {m_leave, stay}) {
        button->setFont(large);
        button->setMinimumSize(least);
        button->setAutoDefault(false);
    }
    buttons->addWidget(m_leave);
    buttons->addSpacing(scale.screen(48));
    buttons->addWidget(stay);
    layout->addLayout(buttons);
    stay->setDefault(true);
    stay->setFocus();

    m_held.setSingleShot(true);
    m_held.setInterval(holdMs);
    m_step.setInterval(50);
    m_letGo.setSingleShot(true);
    m_letGo.setInterval(letGoMs);
    connect(&m_letGo, &QTimer::timeout, this, &LeaveDialog::letGo);
    connect(m_leave, &QPushButton::pressed, this, &LeaveDialog::pressed);
    connect(m_leave, &QPushButton::released, this, &LeaveDialog::released);
    connect(stay, &QPushButton::clicked, this, &QDialog::reject);
    connect(&m_step, &QTimer::timeout, this, &LeaveDialog::showProgress);
    connect(&m_held, &QTimer::timeout, this, [this] {
        if (m_letGo.isActive()) {
            letGo(); // let go just before the end
            return;
        }
        m_step.stop();
        m_progress->setValue(holdMs);
        Q_EMIT leaveHeld();
        accept();
    });
}

void LeaveDialog::pressed()
{
    if (m_letGo.isActive()) {
        m_letGo.stop(); // a key's repeat, not a new press: the hold goes on
        return;
    }
    m_since.start();
    m_progress->setValue(0);
    m_held.start();
    m_step.start();
}

void LeaveDialog::released()
{
    // A key held down repeats as releases and presses that the X server may send without
    // a repeat's mark: a release counts only when no press follows it at once.
    if (m_held.isActive())
        m_letGo.start();
}

void LeaveDialog::letGo()
{
    // Let go too early: nothing happens, and the bar starts again from empty.
    m_held.stop();
    m_step.stop();
    m_progress->setValue(0);
}

void LeaveDialog::showProgress()
{
    m_progress->setValue(static_cast<int>(std::min<qint64>(m_since.elapsed(), holdMs)));
}

WhiteboardMenu::WhiteboardMenu(PageWindow *page, QMenu *upper, QDeadlineTimer hintUntil)
    : QObject(page)
    , m_page(page)
    , m_menu(page->boardMenu())
{
    m_button = new QPushButton(QStringLiteral("☰"), page);
    m_button->setObjectName(QStringLiteral("menuLavagna"));
    m_button->setProperty(ownPlace, true);
    m_button->setFocusPolicy(Qt::NoFocus);
    showText(m_button, TextRole::AccessibleName, QT_TRANSLATE_NOOP("Guscino", "menu di Guscino"));
    showText(m_button, TextRole::ToolTip, QT_TRANSLATE_NOOP("Guscino", "menu di Guscino"));
    connect(m_button, &QPushButton::clicked, this, &WhiteboardMenu::openMenu);

    // The board's own menu, with whatever entries it has when it opens; the extras are
    // this menu's actions too, shown only when it opens from the button.
    if (upper != nullptr) {
        QAction *first = m_menu->actions().value(0);
        for (QAction *entry : upper->actions()) {
            auto *a = new QAction(entry->text(), this);
            a->setObjectName(entry->objectName() + QStringLiteral("-lavagna"));
            connect(a, &QAction::triggered, entry, &QAction::trigger);
            m_menu->insertAction(first, a);
            m_upper << a;
            m_fromUpper << entry;
        }
        m_upperSeparator = m_menu->insertSeparator(first);
    }
    m_leaveSeparator = m_menu->addSeparator();
    m_leave = new QAction(this);
    m_leave->setObjectName(QStringLiteral("esciDaGuscino"));
    //: The whiteboard menu's last entry, for the teacher: it asks to hold "Esci".
    showText(m_leave, TextRole::Text, QT_TRANSLATE_NOOP("Guscino", "Esci da Guscino…"));
    m_menu->addAction(m_leave);
    connect(m_leave, &QAction::triggered, this, &WhiteboardMenu::askLeave);
    connect(m_menu, &QMenu::aboutToShow, this, &WhiteboardMenu::showExtras);
    showExtras();

    if (hintUntil.remainingTime() != 0) {
        m_hint = new QLabel(page);
        m_hint->setObjectName(QStringLiteral("comeUscire"));
        m_hint->setProperty(ownPlace, true);
        m_hint->setWordWrap(true);
        m_hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        showText(m_hint, TextRole::Text,
            QT_TRANSLATE_NOOP("Guscino",
                "Per uscire: tieni premuti Ctrl+Alt+Q per un secondo, oppure tocca ☰ e poi «Esci da "
                "Guscino…»."));
        auto *timer = new QTimer(m_hint);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, m_hint, &QWidget::hide);
        timer->start(std::chrono::milliseconds(std::max<qint64>(0, hintUntil.remainingTime())));
    }
    page->installEventFilter(this);
    place();
}

void WhiteboardMenu::showExtras()
{
    const bool shown = m_fromButton;
    m_fromButton = false;
    for (qsizetype i = 0; i < m_upper.size(); ++i) {
        m_upper[i]->setText(m_fromUpper[i]->text());
        m_upper[i]->setEnabled(m_fromUpper[i]->isEnabled());
        m_upper[i]->setVisible(shown);
    }
    if (m_upperSeparator != nullptr)
        m_upperSeparator->setVisible(shown);
    // Last, whatever entries the board's menu took since.
    if (m_menu->actions().constLast() != m_leave) {
        m_menu->removeAction(m_leaveSeparator);
        m_menu->removeAction(m_leave);
        m_menu->addAction(m_leaveSeparator);
        m_menu->addAction(m_leave);
    }
    m_leaveSeparator->setVisible(shown);
    m_leave->setVisible(shown);
}

void WhiteboardMenu::openMenu()
{
    m_fromButton = true;
    // Below the button, its right edges on the button's: it opens towards the page.
    const QSize size = m_menu->sizeHint();
    m_menu->popup(m_button->mapToGlobal(QPoint(m_button->width() - size.width(), m_button->height())));
}

void WhiteboardMenu::askLeave()
{
    auto *dialog = new LeaveDialog(m_page);
    connect(dialog, &LeaveDialog::leaveHeld, this, &WhiteboardMenu::leaveHeld);
    dialog->open();
}

void WhiteboardMenu::place()
{
    const Scale scale = m_page->scale();
    const QSize window = m_page->size();
    const QSize shown = scale.screen(m_page->clientAtOne());
    const QPoint offset(std::max(0, (window.width() - shown.width()) / 2),
        std::max(0, (window.height() - shown.height()) / 2));
    const int gap = scale.screen(4);
    const int pageRight = offset.x() + shown.width();
    const int margin = window.width() - pageRight;
    // A finger's width where the margin has it; a narrow margin gets the button as wide as
    // it has room for, and none at all a button of 24 pixels over the page's edge.
    const int side = std::max(24, std::min(scale.screen(fingerPixels), margin - 2 * gap));
    const int left = std::min(pageRight + gap, window.width() - side);
    m_button->setGeometry(left, offset.y(), side, side);
    QFont font = m_button->font();
    font.setPixelSize(std::max(1, side * 3 / 5));
    m_button->setFont(font);
    m_button->raise();
    if (m_hint != nullptr) {
        QFont text = m_hint->font();
        text.setPixelSize(scale.fontPixels(15));
        m_hint->setFont(text);
        const int width = std::max(side, margin - 2 * gap);
        const int height = m_hint->heightForWidth(width);
        m_hint->setGeometry(left, offset.y() + side + gap, width, std::max(height, side));
        m_hint->raise();
    }
}

bool WhiteboardMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_page && event->type() == QEvent::Resize)
        place();
    return QObject::eventFilter(watched, event);
}

} // namespace guscino::ui
