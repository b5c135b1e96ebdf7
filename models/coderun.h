#pragma once

#include "engine/program.h"
#include "models/timing.h"

#include <QString>

#include <functional>

namespace guscino::models {

// Commands run step by step: one, then a wait, then the next. The guided replay paces a
// model so, and the child's own code runs so. Characters that are no command are passed
// over without a wait; a repeated group gives each of its commands as one step, with the
// place of its letter in the text. It is stepped by a single-shot timer of its own, so the page answers
// every click between two steps.
class CodeRun {
public:
    struct Hooks {
        std::function<void(qsizetype position, Command command)> step; // run one command
        std::function<double()> delay; // the wait after it, read afresh at every wait
        std::function<void()> finished; // the run is over, stopped or at its end
    };

    CodeRun(Clock &clock, Timer &timer)
        : m_clock(clock)
        , m_timer(timer)
    { }

    // Runs the first command of `text` at once, the rest after their waits. The text is
    // read once, as VAI reads it; the caller has checked it with program::runnable.
    void start(const QString &text, Hooks hooks);
    // The run ends once the wait under way is over.
    void stop() { m_stopping = true; }
    // The run ends now, the wait under way cut short, with `finished`.
    void finishNow();
    // The run ends now, with no further step and no `finished`.
    void cancel();
    // While held (a message is open) no step is made: one that comes due waits until the
    // hold is lifted, and the run then goes on from where it was.
    void hold(bool held);
    // The delay has changed: the wait under way follows.
    void delayChanged();
    bool running() const { return m_running; }

private:
    void next();
    void finish();
    void arm();
    void due();

    Clock &m_clock;
    Timer &m_timer;
    Hooks m_hooks;
    program::Cursor m_commands;
    double m_waitStart = 0.0;
    bool m_running = false;
    bool m_stopping = false;
    bool m_held = false;
};

} // namespace guscino::models
