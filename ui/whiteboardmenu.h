#pragma once

#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;

namespace guscino::ui {

class PageWindow;

// The question "Esci da Guscino…" asks: "Esci" ends the program only when held down for
// holdMs, its progress shown as it fills; let go earlier, nothing happens, so that a child
// who presses it by chance stays. "Resta" and Escape close the question. Shown with open();
// it deletes itself when closed.
class LeaveDialog final : public QDialog {
    Q_OBJECT

public:
    static constexpr int holdMs = 3000;
    explicit LeaveDialog(QWidget *parent);

Q_SIGNALS:
    // "Esci" was held for holdMs.
    void leaveHeld();

private:
    void pressed();
    void released();
    void letGo();
    void showProgress();

    QPushButton *m_leave = nullptr;
    QProgressBar *m_progress = nullptr;
    QTimer m_held; // single shot, started by the press
    QTimer m_step; // the progress bar while it is held
    QTimer m_letGo; // a release that no press follows within letGoMs
    static constexpr int letGoMs = 100;
    QElapsedTimer m_since;
};

// In the whiteboard mode, where there may be neither keyboard nor right button: a button
// in the screen's margin beside the page's top-right corner, outside the page, that opens
// the page's board menu as it is built, with the entries of `upper` (the model board's
// menu, or null) first and "Esci da Guscino…" last; those extras show only when the menu
// opens from the button. Until `hintUntil`, a line in the same margin says how to leave.
class WhiteboardMenu final : public QObject {
    Q_OBJECT

public:
    WhiteboardMenu(PageWindow *page, QMenu *upper, QDeadlineTimer hintUntil);

    // The button and the line placed again after the page's size or scale changed.
    void place();

Q_SIGNALS:
    // "Esci" held in the question that "Esci da Guscino…" opens.
    void leaveHeld();

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void openMenu();
    void showExtras();
    void askLeave();

    PageWindow *m_page;
    QMenu *m_menu;
    QPushButton *m_button = nullptr;
    QLabel *m_hint = nullptr;
    QList<QAction *> m_upper; // each standing for the same entry of `upper`
    QList<QAction *> m_fromUpper;
    QAction *m_upperSeparator = nullptr;
    QAction *m_leaveSeparator = nullptr;
    QAction *m_leave = nullptr;
    bool m_fromButton = false;
};

} // namespace guscino::ui
