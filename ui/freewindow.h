#pragma once

#include "ui/pagewindow.h"

class QComboBox;

namespace guscino::ui {

// The free drawing page, frmbase2: one large board whose grid size the child chooses
// before drawing. It has no Resize of its own: a change of size changes nothing.
class FreeWindow final : public PageWindow {
    Q_OBJECT

public:
    FreeWindow();

    // Load, at the page's first showing.
    void load();
    // GRIGLIA: the board reset with the size read from the grid selector. An unusable
    // size leaves the board as it was and tells the child which sizes work.
    void griglia();

    QComboBox *gridSelector() const { return m_cmbGriglia; }
    // The largest size whose start point (lato, lato) still lies on the board.
    int largestSize() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool undo() override { return engine().undo(); }
    bool redo() override { return engine().redo(); }

private:
    QComboBox *m_cmbGriglia = nullptr;
    bool m_shown = false;
};

} // namespace guscino::ui
