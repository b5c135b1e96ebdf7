#pragma once

#include <functional>

namespace guscino::models {

// A run of commands (the guided replay, the child's code step by step) waits after every
// step while the page goes on answering clicks. Each run is stepped by a single-shot timer
// of its own, never by an event loop, so no click is ever handled inside another. Time and the timer come
// through these interfaces so that tests run a replay of minutes in microseconds.

// A monotonic clock in seconds: it never jumps, so a wait across midnight or a change of
// the system time ends on time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() = 0;
};

// One single-shot timer. start() replaces a timer under way; `due` runs from the event
// loop, at the earliest after `seconds`. A timer may come early for a very long wait: who
// started it looks at the clock again.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void start(double seconds, std::function<void()> due) = 0;
    virtual void stop() = 0;
};

} // namespace guscino::models
