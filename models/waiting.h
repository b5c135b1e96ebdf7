#pragma once

namespace guscino::models {

// The guided replay waits after every step while the page keeps answering clicks. Time
// and events come through these two interfaces so that tests drive a replay with a fake
// clock and scripted clicks, in milliseconds.

// A monotonic clock in seconds: it never jumps, so a wait across midnight or a change of
// the system time ends on time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() = 0;
};

class EventPump {
public:
    virtual ~EventPump() = default;
    // Handles the events already pending and returns at once.
    virtual void pumpPending() = 0;
    // Sleeps until at least one event has arrived and been handled, or until `seconds`
    // have passed, whichever comes first. Never spins.
    virtual void waitForEvents(double seconds) = 0;
};

} // namespace guscino::models
