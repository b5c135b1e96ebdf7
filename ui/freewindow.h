#pragma once

#include "models/freepage.h"
#include "models/qttiming.h"
#include "ui/pagewindow.h"

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace guscino::ui {

// The free drawing page, frmbase2: one large board whose grid size the child chooses
// before drawing. A change of the window's size or state changes nothing on it.
class FreeWindow final : public PageWindow {
    Q_OBJECT

public:
    // The page's size at 1×, without its frame.
    static constexpr QSize clientSize {747, 551};

    // The step-by-step run's clock and timer are the real ones unless a test gives its own.
    explicit FreeWindow(models::Clock *clock = nullptr, models::Timer *timer = nullptr);

    // At the page's first showing.
    void load();
    models::FreePage &page() override { return *m_page; }
    QComboBox *gridSelector() const { return m_cmbGriglia; }

protected:
    void showEvent(QShowEvent *event) override;
    void stopRun() override;
    void addSpokenControls(SpokenControls &controls) override;

private:
    // The page's own controls beside the grid selector, as their builders made them.
    struct FreeControls {
        QLabel *label6_0 = nullptr, *label6_1 = nullptr, *label11_0 = nullptr, *label7_0 = nullptr;
        QLabel *label5 = nullptr, *label9 = nullptr;
        QPushButton *cmdGriglia = nullptr;
    };

    // The grid's size and GRIGLIA, with the headers over them.
    void buildGridArea();
    // The hint below the board.
    void buildHint();
    static CommonLayout commonLayout();

    FreeControls m_controls;
    QComboBox *m_cmbGriglia = nullptr;
    models::QtClock m_qtClock;
    models::QtTimer m_qtTimer;
    // Made in the constructor, once the board is there; it lives as long as the window.
    std::unique_ptr<models::FreePage> m_page;
    bool m_shown = false;
};

} // namespace guscino::ui
