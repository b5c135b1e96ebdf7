#pragma once

#include "voice/spoken.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <utility>
#include <vector>

class QWidget;

namespace guscino::voice {
class Speaker;
}

namespace guscino::ui {

// Tells the speaker which control the child points at: the mouse resting on it for
// pointMs, or the focus coming to it by Tab. A control the mouse leaves before then says
// nothing; a click says nothing of its own (the command's word comes from the page).
class SpokenControls final : public QObject {
    Q_OBJECT

public:
    static constexpr int pointMs = 500;

    SpokenControls(QObject *parent, voice::Speaker &speaker);
    void add(QWidget *control, voice::Control spoken);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    voice::Control *spokenOf(QObject *widget);

    voice::Speaker &m_speaker;
    std::vector<std::pair<QPointer<QWidget>, voice::Control>> m_controls;
    QTimer m_resting;
    voice::Control m_pointed {};
};

} // namespace guscino::ui
