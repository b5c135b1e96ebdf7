// Start-up figures: the time from starting the program to its first painted window, and
// its peak memory then, each beside a minimal Qt Widgets window measured the same way in
// the same run. Run by the bench target; each sample is a fresh process.

#include "ui/modelwindow.h"
#include "ui/shell.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Reports once the first paint of `window` has been delivered, then quits.
class FirstPaint final : public QObject {
public:
    // The filter has to be in place before the window is shown, or the first paint could pass
    // unseen.
    explicit FirstPaint(QWidget *window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter sees the paint before the window handles it. The zero timer reports only once
        // control is back in the event loop, and m_seen keeps further paints from starting a
        // second one.
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [] {
                rusage usage {};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("painted %ld\n", usage.ru_maxrss);
                // _Exit does not flush stdio, so without this the line would stay in the buffer
                // and never reach the parent's pipe.
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

int child(int argc, char *argv[], bool minimal)
{
    QApplication app(argc, argv);
    if (minimal) {
        QWidget window;
        window.resize(792, 553);
        FirstPaint watch(&window);
        window.show();
        return QApplication::exec();
    }
    guscino::ui::Shell shell;
    FirstPaint watch(shell.modelWindow());
    shell.start();
    return QApplication::exec();
}

struct Sample {
    double ms = 0;
    double mib = 0;
};

// Times from just before the process starts until its first output. If nothing arrives within 20
// seconds, the time is still taken and the memory reads as 0.
Sample measure(const QString &program, const QString &kind)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, {kind});
    process.waitForReadyRead(20000);
    Sample sample;
    sample.ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    const QByteArray line = process.readLine().trimmed();
    // The peak is given in KiB on Linux: "painted 51200" becomes 50 MiB.
    sample.mib = line.split(' ').value(1).toDouble() / 1024.0;
    process.waitForFinished(5000);
    return sample;
}

// Time and memory are sorted apart, so the two medians may come from different runs. At least one
// run is needed; with 7, index 3 is the middle one.
Sample median(const QString &program, const QString &kind, int runs)
{
    std::vector<double> ms, mib;
    for (int i = 0; i < runs; ++i) {
        const Sample s = measure(program, kind);
        ms.push_back(s.ms);
        mib.push_back(s.mib);
    }
    std::sort(ms.begin(), ms.end());
    std::sort(mib.begin(), mib.end());
    return {ms[ms.size() / 2], mib[mib.size() / 2]};
}

} // namespace

int main(int argc, char *argv[])
{
    // The child modes are picked before any application object exists, because a process may have
    // only one and the child needs a QApplication.
    if (argc > 1 && std::string_view(argv[1]) == "minimal")
        return child(argc, argv, true);
    if (argc > 1 && std::string_view(argv[1]) == "guscino")
        return child(argc, argv, false);

    // The parent opens no window, so the core application is enough for the file path and the
    // processes.
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    constexpr int runs = 7;
    median(self, QStringLiteral("minimal"), 1); // warm the file cache
    const Sample minimal = median(self, QStringLiteral("minimal"), runs);
    const Sample guscino = median(self, QStringLiteral("guscino"), runs);
    std::printf("startup_first_paint_guscino: %.1f ms\n", guscino.ms);
    std::printf("startup_first_paint_minimal_window: %.1f ms\n", minimal.ms);
    std::printf("startup_time_ratio: %.2f x\n", guscino.ms / minimal.ms);
    std::printf("startup_peak_memory_guscino: %.1f MiB\n", guscino.mib);
    std::printf("startup_peak_memory_minimal_window: %.1f MiB\n", minimal.mib);
    std::printf("startup_memory_ratio: %.2f x\n", guscino.mib / minimal.mib);
    return 0;
}
