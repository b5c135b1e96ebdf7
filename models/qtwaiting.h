#pragma once

#include "models/waiting.h"

#include <QElapsedTimer>

namespace guscino::models {

// The clock and pump of the running program: QElapsedTimer's monotonic clock and a
// nested event loop that blocks in the platform's event wait, woken by the next event or
// by a timer at the end of the wait.
class QtClock final : public Clock {
public:
    QtClock() { m_timer.start(); }
    double now() override { return static_cast<double>(m_timer.nsecsElapsed()) / 1e9; }

private:
    QElapsedTimer m_timer;
};

class QtEventPump final : public EventPump {
public:
    void pumpPending() override;
    void waitForEvents(double seconds) override;
};

} // namespace guscino::models
