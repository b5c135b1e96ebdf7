#pragma once

#include "models/modelpage.h"
#include "models/qtwaiting.h"
#include "ui/pagewindow.h"

#include <optional>

namespace guscino::ui {

// The model page, frmbase1: the upper board for the model, the lower board for the child,
// and the guided replay.
class ModelWindow final : public PageWindow, private models::ReplayControls {
    Q_OBJECT

public:
    // The program's credit, after " - di " in both titles.
    static QString credit();

    explicit ModelWindow(models::Clock *clock = nullptr, models::EventPump *pump = nullptr);

    // Load, before the first display.
    void load();
    models::ModelPage &page() { return *m_page; }
    BoardWidget *upperBoard() const { return m_upper; }

protected:
    void showEvent(QShowEvent *event) override;
    bool undo() override { return m_page->undo(); }
    bool redo() override { return m_page->redo(); }

private:
    void setVisible(Control control, bool visible) override;
    using QWidget::setVisible;
    void setAggiornaEnabled(bool enabled) override;
    void highlightReplayed(bool on) override;

    BoardWidget *m_upper = nullptr;
    models::QtClock m_qtClock;
    models::QtEventPump m_qtPump;
    std::optional<models::ModelPage> m_page;
    bool m_shown = false;
};

} // namespace guscino::ui
