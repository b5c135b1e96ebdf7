#pragma once

#include "models/level.h"

#include <QList>
#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace guscino::models {
class Page;
}

namespace guscino::ui {

// The page's keys: F, f, C, + and - act as their buttons do, the arrows draw in their
// direction (with Shift without drawing), Backspace and Ctrl+Z take the last command back,
// Shift+Backspace, Ctrl+Shift+Z and Ctrl+Y give it back, Escape stops a run. They reach
// the page whatever control of its window has the focus, except a control where typing
// is typing.
class PageKeys final : public QObject {
    Q_OBJECT

public:
    // Watches every key of the application from now on; `stopRun` is Escape's while the
    // page is busy.
    PageKeys(QWidget *window, models::Page &page, std::function<void()> stopRun);
    ~PageKeys() override;
    PageKeys(const PageKeys &) = delete;
    PageKeys &operator=(const PageKeys &) = delete;

    // A control where keys pressed are its own, not commands.
    void addTypingControl(QWidget *control) { m_typing.append(control); }
    // The keys of the commands the lesson's level leaves out do nothing, Shift with an
    // arrow among them when f is left out; the arrows still draw.
    void setLevel(models::Level level) { m_level = level; }
    // A key on the board: true when the page took it.
    bool boardKey(QKeyEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A key on its way to any control of the window.
    bool pageKey(QObject *receiver, QKeyEvent *event);

    QWidget *m_window;
    models::Page &m_page;
    std::function<void()> m_stopRun;
    QList<QWidget *> m_typing;
    models::Level m_level = models::highestLevel;
};

} // namespace guscino::ui
