/*
 * Runs one stored callback after a wait: start() keeps it in m_due, the timeout takes it out and
 * calls it, and stop() drops it uncalled.
 */
#include "models/qttiming.h"

#include <algorithm>
#include <cmath>

namespace guscino::models {

QtTimer::QtTimer()
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        // Taken out first: what it runs may start the timer again.
        auto due = std::move(m_due);
        m_due = nullptr;
        if (due)
            due();
    });
}

void QtTimer::start(double seconds, std::function<void()> due)
{
    // Rounded up so that 0.0004 s waits 1 ms, not 0.
    const double ms = std::ceil(std::clamp(seconds, 0.0, 3600.0) * 1000.0);
    m_due = std::move(due);
    m_timer.start(static_cast<int>(ms));
}

void QtTimer::stop()
{
    m_timer.stop();
    m_due = nullptr;
}

} // namespace guscino::models
