#include "ui/pagekeys.h"

#include "models/page.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace guscino::ui {

PageKeys::PageKeys(QWidget *window, models::Page &page, std::function<void()> stopRun)
    : QObject(window)
    , m_window(window)
    , m_page(page)
    , m_stopRun(std::move(stopRun))
{
    // A child who has clicked a button goes on typing F. Only an application-wide filter
    // sees the keys before a button takes the arrows for moving the focus.
    QCoreApplication::instance()->installEventFilter(this);
}

PageKeys::~PageKeys() = default;

bool PageKeys::boardKey(QKeyEvent *event)
{
    const bool backspace = event->key() == Qt::Key_Backspace;
    if ((backspace && event->modifiers() == Qt::NoModifier) || event->matches(QKeySequence::Undo)) {
        m_page.undo();
        return true;
    }
    if ((backspace && event->modifiers() == Qt::ShiftModifier) || event->matches(QKeySequence::Redo)
        || event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
        m_page.redo();
        return true;
    }
    if ((event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0) {
        // The arrows, for a child who cannot read the letters yet: the direction on the
        // screen, drawing; with Shift without drawing.
        static constexpr std::pair<Qt::Key, Heading> arrows[] {{Qt::Key_Up, Heading::Up},
            {Qt::Key_Down, Heading::Down}, {Qt::Key_Right, Heading::Right}, {Qt::Key_Left, Heading::Left}};
        for (const auto &[key, heading] : arrows) {
            if (event->key() == key) {
                const bool draw = !(event->modifiers() & Qt::ShiftModifier);
                if (draw || models::shows(m_level, Command::Move))
                    m_page.arrow(heading, draw);
                return true;
            }
        }
    }
    const QString text = event->text();
    if (text.size() == 1) {
        for (const CommandRow &row : commandRows) {
            if (row.key == text.front() && !models::shows(m_level, row.command))
                return true; // taken, so that it is no other control's either
        }
    }
    return text.size() == 1 && (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0
        && m_page.key(text.front());
}

bool PageKeys::pageKey(QObject *receiver, QKeyEvent *event)
{
    // Once for each key, at the control that has the focus: a key it does not take goes
    // on to its parents, and comes by here again.
    QWidget *focus = QApplication::focusWidget();
    if (focus == nullptr || receiver != focus || focus->window() != m_window)
        return false;
    // Escape stops a run from anywhere, the code box included: it is read-only then.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_page.busy()) {
        m_stopRun();
        return true;
    }
    for (QWidget *typing : std::as_const(m_typing)) {
        if (typing == focus || typing->isAncestorOf(focus))
            return false;
    }
    return boardKey(event);
}

bool PageKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        return pageKey(watched, static_cast<QKeyEvent *>(event));
    return QObject::eventFilter(watched, event);
}

} // namespace guscino::ui
