// The processor time that the model page uses in its real window while a guided replay
// waits between its steps (model 1 at the starting speed, 39 steps of 0.5 s, with the
// real clock and event loop), as a share of one core over the replay's wall time.

#include "tests/support/ownhome.h"
#include "ui/modelwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>

#include <sys/resource.h>

#include <cstdio>

namespace {

double processorSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds
        = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

int main(int argc, char *argv[])
{
    const guscino::test::OwnHome ownHome;
    QApplication app(argc, argv);
    guscino::ui::ModelWindow window;
    window.load();
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    window.findChild<QPushButton *>(QStringLiteral("cmdInizio"))->click();
    QTest::qWait(100);

    QElapsedTimer wall;
    const double before = processorSeconds();
    wall.start();
    // The bench waits in an event loop of its own until the replay is over, without
    // polling, so that what it measures is the program's own share.
    QEventLoop untilOver;
    QObject::connect(&window.page(), &guscino::models::ModelPage::viewChanged, &untilOver, [&] {
        if (!window.page().replaying())
            untilOver.quit();
    });
    window.findChild<QPushButton *>(QStringLiteral("cmdPasso"))->click();
    untilOver.exec();
    const double seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    const double used = processorSeconds() - before;

    std::printf("replay_model1_wall: %.2f s\n", seconds);
    std::printf("replay_model1_processor: %.3f s\n", used);
    std::printf("replay_model1_processor_share: %.2f %%\n", 100.0 * used / seconds);
    return 0;
}
