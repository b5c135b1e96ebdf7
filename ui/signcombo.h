#pragma once

#include <QComboBox>

namespace guscino::ui {

// The rotation selector cmbRuota: an editable combo box whose Click is a choice from its
// list only (the mouse in the drop-down, or the arrow keys). Qt's `activated` also comes
// when a typed text that matches an entry is confirmed with Return or left by a change
// of focus; a typed sign must not change the rotation picture.
class SignCombo final : public QComboBox {
    Q_OBJECT

public:
    explicit SignCombo(QWidget *parent);

Q_SIGNALS:
    void chosenFromList();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_typing = false;
};

} // namespace guscino::ui
