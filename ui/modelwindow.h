#pragma once

#include "models/modelpage.h"
#include "models/qttiming.h"
#include "ui/bravowidget.h"
#include "ui/pagewindow.h"

#include <array>
#include <optional>

namespace guscino::ui {

// The model page, frmbase1: the upper board for the model, the lower board for the child,
// and the guided replay.
class ModelWindow final : public PageWindow {
    Q_OBJECT

public:
    // The program's credit, after " - di " in both titles.
    // The page's size at 1×, without its frame.
    static constexpr QSize clientSize {792, 553};

    static QString credit();

    // The page's clock and the timers of its replay and its step run are the real ones
    // unless a test gives its own.
    explicit ModelWindow(models::Clock *clock = nullptr, models::Timer *replayTimer = nullptr,
        models::Timer *stepTimer = nullptr);

    // Before the first display.
    void load();
    models::ModelPage &page() override { return *m_page; }
    BoardWidget *upperBoard() const { return m_upper; }
    BravoWidget *bravo() const { return m_bravo; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Shows what the page reports of its own controls: the one place they are set.
    void showView();

    // The controls that showView() sets, found once.
    struct ViewControls {
        QWidget *help = nullptr;
        std::array<QWidget *, 4> speedArea {};
        QWidget *frame = nullptr;
        QWidget *aggiorna = nullptr;
    };

    ViewControls m_viewControls;
    BoardWidget *m_upper = nullptr;
    BravoWidget *m_bravo = nullptr;
    models::QtClock m_qtClock;
    models::QtTimer m_qtReplayTimer;
    models::QtTimer m_qtStepTimer;
    std::optional<models::ModelPage> m_page;
    bool m_shown = false;
};

} // namespace guscino::ui
