#include "models/coderun.h"

#include "engine/engine.h"

#include <algorithm>

namespace guscino::models {

void CodeRun::start(const QString &text, Hooks hooks)
{
    m_hooks = std::move(hooks);
    m_text = text;
    m_position = -1;
    m_running = true;
    m_stopping = false;
    next();
}

void CodeRun::next()
{
    qsizetype at = m_position + 1;
    while (at < m_text.size() && !isCommandLetter(m_text.at(at)))
        ++at;
    if (at >= m_text.size()) {
        finish();
        return;
    }
    m_position = at;
    m_hooks.step(at, m_text.at(at));
    if (!m_running)
        return; // the step ended the run
    m_waitStart = m_clock.now();
    arm();
}

void CodeRun::arm()
{
    const double end = m_waitStart + m_hooks.delay();
    m_timer.start(std::max(0.0, end - m_clock.now()), [this] { due(); });
}

void CodeRun::due()
{
    if (!m_running || m_held)
        return; // lifting the hold arms the timer again
    if (m_clock.now() < m_waitStart + m_hooks.delay()) {
        arm(); // a timer that came early
        return;
    }
    if (m_stopping)
        finish();
    else
        next();
}

void CodeRun::finish()
{
    m_running = false;
    m_timer.stop();
    if (m_hooks.finished)
        m_hooks.finished();
}

void CodeRun::finishNow()
{
    if (m_running)
        finish();
}

void CodeRun::hold(bool held)
{
    m_held = held;
    if (!held && m_running)
        arm(); // what came due meanwhile comes at once
}

void CodeRun::cancel()
{
    if (!m_running)
        return;
    m_running = false;
    m_timer.stop();
}

void CodeRun::delayChanged()
{
    if (m_running)
        arm();
}

} // namespace guscino::models
