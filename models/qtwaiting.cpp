#include "models/qtwaiting.h"

#include <QEventLoop>
#include <QTimer>

#include <cmath>

namespace guscino::models {

void QtEventPump::pumpPending()
{
    QEventLoop loop;
    loop.processEvents(QEventLoop::AllEvents);
}

void QtEventPump::waitForEvents(double seconds)
{
    // The timer is the event that ends a wait in which nothing else happens.
    QEventLoop loop;
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    const double ms = std::ceil(std::max(0.0, seconds) * 1000.0);
    wake.start(static_cast<int>(std::min(ms, 3600.0 * 1000.0)));
    loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace guscino::models
