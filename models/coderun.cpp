/*
 * Paces a program through a cycle: next() runs a command and notes the time, arm() sets the timer,
 * and due() decides whether to wait on, finish or go back to next(). A run with no command left
 * ends through finish().
 */
#include "models/coderun.h"

#include <algorithm>

namespace guscino::models {

void CodeRun::start(const QString &text, Hooks hooks)
{
    m_hooks = std::move(hooks);
    m_commands = program::Cursor(text);
    m_running = true;
    m_stopping = false;
    next();
}

void CodeRun::next()
{
    if (!m_commands.next()) {
        finish();
        return;
    }
    m_hooks.step(m_commands.position(), m_commands.command());
    if (!m_running)
        return; // the step ended the run
    m_waitStart = m_clock.now();
    arm();
}

void CodeRun::arm()
{
    // Counted from the start of the wait, not from now: if a wait begun at 10.0 has its delay cut
    // to 0.2 at 10.3, the timer fires at once.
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
    // Cleared before the callback, which therefore finds running() false.
    m_running = false;
    m_timer.stop();
    m_commands = program::Cursor();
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
    m_commands = program::Cursor();
}

void CodeRun::delayChanged()
{
    if (m_running)
        arm();
}

} // namespace guscino::models
