#pragma once

#include "models/modellibrary.h"
#include "models/modelpage.h"
#include "models/qttiming.h"
#include "models/stars.h"
#include "ui/bravowidget.h"
#include "ui/modelchooser.h"
#include "ui/pagewindow.h"

#include <QPointer>

#include <memory>
#include <optional>

class QLabel;
class QMenu;
class QPushButton;

namespace guscino::ui {

class ShapeWidget;

// The model page, frmbase1: the upper board for the model, the lower board for the child,
// and the guided replay.
class ModelWindow final : public PageWindow {
    Q_OBJECT

public:
    // The page's size at 1×, without its frame.
    static constexpr QSize clientSize {792, 553};

    // The program's credit, after " - di " in both titles.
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

    // Before load(): the library the page's catalogue is read through (the shell's; a
    // window made alone reads through one of its own, from the environment), and how the
    // stars are kept. The library outlives the window.
    void setModelSettings(const models::ModelLibrary &library, models::StarsMode stars);
    const models::Stars *stars() const { return m_stars.get(); }
    // The upper board's menu: "Scegli il modello…".
    QMenu *upperMenu() const { return m_upperMenu; }
    // The model chooser ("Scegli il modello…", a double click on the upper board, Ctrl+M),
    // on the catalogue read afresh.
    void openChooser();
    // The chooser open now, if any.
    ModelChooser *chooser() const { return m_chooser; }
    // "Salva come modello…": the code box's program as a model file.
    void askSaveModel();

protected:
    void showEvent(QShowEvent *event) override;
    void stopRun() override;
    void addSpokenControls(SpokenControls &controls) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Shows what the page reports of its own controls: the one place they are set.
    void showView();
    // The upper board's tooltip names the model shown.
    void showModelTip();
    void connectModels();

    // The page's own controls, as their builders made them.
    struct ModelControls {
        QLabel *label6_0 = nullptr, *label6_1 = nullptr, *label6_2 = nullptr, *label8 = nullptr;
        QPushButton *cmdInizio = nullptr, *cmdPasso = nullptr, *cmdPiu = nullptr, *cmdMeno = nullptr;
        QPushButton *cmdFerma = nullptr, *cmdGriglia = nullptr;
        ShapeWidget *shape1 = nullptr; // the speed area's frame
    };

    // The model's header, CLICCA QUI, the upper board and the two other headers.
    void buildModelArea();
    // The speed area, hidden until a model is asked for, and AGGIORNA.
    void buildSpeedArea();
    static CommonLayout commonLayout();

    ModelControls m_controls;
    BoardWidget *m_upper = nullptr;
    BravoWidget *m_bravo = nullptr;
    models::QtClock m_qtClock;
    models::QtTimer m_qtReplayTimer;
    models::QtTimer m_qtStepTimer;
    // Made in the constructor, once the boards are there; it lives as long as the window.
    std::unique_ptr<models::ModelPage> m_page;
    models::ModelLibrary m_ownLibrary;
    const models::ModelLibrary *m_library = &m_ownLibrary;
    std::unique_ptr<models::Stars> m_stars;
    QMenu *m_upperMenu = nullptr;
    QPointer<ModelChooser> m_chooser;
    bool m_shown = false;
};

} // namespace guscino::ui
