#pragma once

#include "models/modelpage.h"
#include "models/waiting.h"

#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace guscino::test {

struct ClockFake final : models::Clock {
    double time = 1000.0;
    double now() override { return time; }
};

// Plays the child's clicks at given times of the fake clock. A wait jumps the clock to the
// next click or to the end of the wait, so a replay of minutes runs in microseconds, and
// counts how often the replay asked to wait.
struct PumpScript final : models::EventPump {
    explicit PumpScript(ClockFake &c)
        : clock(c)
    { }

    // Runs `click` once the clock has reached `at` seconds after the script began.
    void at(double seconds, std::function<void()> click)
    {
        clicks.emplace(start + seconds, std::move(click));
    }
    // Runs `click` inside the n-th call to pumpPending (1-based): a click pending between
    // two steps.
    void onPump(int n, std::function<void()> click) { pumpClicks.emplace(n, std::move(click)); }

    void pumpPending() override
    {
        ++pumps;
        if (auto it = pumpClicks.find(pumps); it != pumpClicks.end()) {
            auto click = std::move(it->second);
            pumpClicks.erase(it);
            click();
        }
        runDue();
    }

    void waitForEvents(double seconds) override
    {
        ++waits;
        const double target = clock.time + seconds;
        if (!clicks.empty() && clicks.begin()->first <= target) {
            clock.time = std::max(clock.time, clicks.begin()->first);
            runDue();
        } else {
            clock.time = target;
        }
    }

    void runDue()
    {
        while (!clicks.empty() && clicks.begin()->first <= clock.time) {
            auto click = std::move(clicks.begin()->second);
            clicks.erase(clicks.begin());
            click();
        }
    }

    ClockFake &clock;
    double start = clock.time;
    std::multimap<double, std::function<void()>> clicks;
    std::map<int, std::function<void()>> pumpClicks;
    int pumps = 0;
    int waits = 0;
};

struct ReplayControlsFake final : models::ReplayControls {
    std::map<Control, bool> visible {{Control::Passo, false}, {Control::Piu, false}, {Control::Meno, false},
        {Control::Label8, false}, {Control::Ferma, false}, {Control::Shape1, false}};
    bool aggiornaEnabled = true;
    void setVisible(Control control, bool v) override { visible[control] = v; }
    void setAggiornaEnabled(bool enabled) override { aggiornaEnabled = enabled; }
    // What the code box held each time the replayed letter was marked; empty once the
    // mark was taken away.
    std::function<QString()> codeText;
    QStringList highlighted;
    bool highlightOn = false;
    void highlightReplayed(bool on) override
    {
        highlightOn = on;
        if (on && codeText)
            highlighted << codeText();
    }

    // HELP shown and the controls of a replay hidden: the page after a replay or a request.
    bool restingState() const
    {
        return visible.at(Control::Passo) && !visible.at(Control::Piu) && !visible.at(Control::Meno)
            && !visible.at(Control::Label8) && !visible.at(Control::Ferma);
    }
    bool replayState() const
    {
        return !visible.at(Control::Passo) && visible.at(Control::Piu) && visible.at(Control::Meno)
            && visible.at(Control::Label8) && visible.at(Control::Ferma) && !aggiornaEnabled;
    }
};

} // namespace guscino::test
