#pragma once

#include "models/modelpage.h"
#include "models/timing.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace guscino::test {

struct ClockFake final : models::Clock {
    double time = 1000.0;
    double now() override { return time; }
};

// A page's single-shot timers on a fake clock, with the child's clicks played at given
// times: the script is the first timer (the model page's replay, the free page's step
// run), `second` the model page's step run. run() jumps the clock from one timer or click
// to the next, so a replay of minutes runs in microseconds; clicks due at the same time as
// a timer come first, as events pending before it would.
struct TimerScript final : models::Timer {
    explicit TimerScript(ClockFake &c)
        : clock(c)
    { }

    struct Second final : models::Timer {
        explicit Second(TimerScript &s)
            : script(s)
        { }
        void start(double seconds, std::function<void()> due) override
        {
            ++script.starts;
            dueAt = script.clock.time + std::min(seconds, script.cap);
            callback = std::move(due);
        }
        void stop() override
        {
            dueAt.reset();
            callback = nullptr;
        }
        TimerScript &script;
        std::optional<double> dueAt;
        std::function<void()> callback;
    };

    // Runs `click` once the clock has reached `at` seconds after the script began.
    void at(double seconds, std::function<void()> click)
    {
        clicks.emplace(begin + seconds, std::move(click));
    }
    // Runs `click` right after the n-th step of a replay (1-based), before its wait.
    void onStep(int n, std::function<void()> click) { stepClicks.emplace(n, std::move(click)); }

    // As the program's own timer does, a wait longer than `cap` seconds comes back after
    // `cap`, early, for its owner to start again (the second timer too).
    void start(double seconds, std::function<void()> due) override
    {
        ++starts;
        dueAt = clock.time + std::min(seconds, cap);
        callback = std::move(due);
    }
    void stop() override
    {
        dueAt.reset();
        callback = nullptr;
    }

    void stepMade()
    {
        ++steps;
        if (auto it = stepClicks.find(steps); it != stepClicks.end()) {
            clicks.emplace(clock.time, std::move(it->second));
            stepClicks.erase(it);
        }
    }

    // True while either timer is under way.
    bool pending() const { return dueAt || second.dueAt; }

    // Until nothing is left to happen.
    void run()
    {
        for (;;) {
            // The timer due first, the first one when both are due together.
            std::optional<double> &next
                = !second.dueAt || (dueAt && *dueAt <= *second.dueAt) ? dueAt : second.dueAt;
            std::function<void()> &nextCallback = &next == &dueAt ? callback : second.callback;
            if (!clicks.empty() && (!next || clicks.begin()->first <= *next)) {
                clock.time = std::max(clock.time, clicks.begin()->first);
                auto click = std::move(clicks.begin()->second);
                clicks.erase(clicks.begin());
                click();
                continue;
            }
            if (!next)
                return;
            clock.time = std::max(clock.time, *next);
            next.reset();
            auto due = std::move(nextCallback);
            nextCallback = nullptr;
            ++fired;
            due();
        }
    }

    ClockFake &clock;
    double begin = clock.time;
    std::multimap<double, std::function<void()>> clicks;
    std::map<int, std::function<void()>> stepClicks;
    std::optional<double> dueAt;
    std::function<void()> callback;
    double cap = 3600.0;
    Second second {*this};
    int starts = 0; // timers started, a re-started wait included
    int fired = 0;
    int steps = 0;
};

// The model page's own controls, as a window shows them from the page's view.
enum class Control { Passo, Piu, Meno, Label8, Ferma, Shape1 };

struct ViewWatcher {
    ViewWatcher(models::ModelPage &page, TimerScript &timer, std::function<QString()> code)
        : m_page(page)
        , m_timer(timer)
        , m_code(std::move(code))
    {
        QObject::connect(&page, &models::ModelPage::viewChanged, [this] { changed(); });
    }

    std::map<Control, bool> visible {{Control::Passo, false}, {Control::Piu, false}, {Control::Meno, false},
        {Control::Label8, false}, {Control::Ferma, false}, {Control::Shape1, false}};
    bool aggiornaEnabled = true;
    bool highlightOn = false;
    // What the code box held at every step of a replay.
    QStringList highlighted;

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

private:
    void changed()
    {
        const models::ModelPage::View &view = m_page.view();
        visible[Control::Passo] = view.help;
        for (const Control c : {Control::Piu, Control::Meno, Control::Label8, Control::Ferma})
            visible[c] = view.speedArea;
        visible[Control::Shape1] = view.frame;
        aggiornaEnabled = view.aggiornaEnabled;
        highlightOn = view.highlighted.has_value();
        if (view.step != m_step) {
            m_step = view.step;
            if (m_step != 0) {
                highlighted << m_code();
                m_timer.stepMade();
            }
        }
    }

    models::ModelPage &m_page;
    TimerScript &m_timer;
    std::function<QString()> m_code;
    std::int16_t m_step = 0;
};

} // namespace guscino::test
