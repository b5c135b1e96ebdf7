#pragma once

#include "models/timing.h"

#include <QElapsedTimer>
#include <QTimer>

namespace guscino::models {

// The clock and timer of the running program: QElapsedTimer's monotonic clock and a
// precise single-shot QTimer.
class QtClock final : public Clock {
public:
    QtClock() { m_timer.start(); }
    double now() override { return static_cast<double>(m_timer.nsecsElapsed()) / 1e9; }

private:
    QElapsedTimer m_timer;
};

class QtTimer final : public Timer {
public:
    QtTimer();
    // Waits longer than an hour come back after an hour, to be started again.
    void start(double seconds, std::function<void()> due) override;
    void stop() override;

private:
    QTimer m_timer;
    std::function<void()> m_due;
};

} // namespace guscino::models
