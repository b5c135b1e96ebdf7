// Start-up figures: the time from starting the program to its first painted window, and
// its peak memory then, each beside two minimal Qt Widgets programs measured the same way
// in the same run (startup_reference), an empty window and one with a label and a button
// (the reference of the ratios). Run by the bench target on the offscreen platform and, when an X server can
// be started, on it; each sample is a fresh process, and the kinds take turns.

#include "tests/support/ownhome.h"
#include "ui/application.h"
#include "ui/language.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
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

int child(int argc, char *argv[])
{
    QApplication app(argc, argv);
    guscino::ui::configureApplication();
    // The language as the program chooses it, from the environment the bench is run in.
    guscino::ui::showStartLanguage(QString());
    guscino::ui::Shell shell;
    FirstPaint watch(shell.modelWindow());
    shell.start();
    return QApplication::exec();
}

struct Sample {
    double ms = 0;
    double mib = 0;
};

Sample measure(const QString &program, const QString &kind, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {kind});
    process.waitForReadyRead(20000);
    Sample sample;
    sample.ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    const QByteArray line = process.readLine().trimmed();
    sample.mib = line.split(' ').value(1).toDouble() / 1024.0;
    process.waitForFinished(5000);
    return sample;
}

Sample median(const std::vector<Sample> &samples)
{
    std::vector<double> ms, mib;
    for (const Sample &s : samples) {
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
    const guscino::test::OwnHome ownHome;
    if (argc > 1 && std::string_view(argv[1]) == "guscino")
        return child(argc, argv);

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const QString reference = QStringLiteral(GUSCINO_STARTUP_REFERENCE);
    // The program starts as on a first run: empty home and XDG folders of its own.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    for (const char *folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        environment.insert(QString::fromLatin1(folder), home.path() + u'/' + QString::fromLatin1(folder));

    constexpr int runs = 9;
    const QStringList kinds {
        QStringLiteral("empty"), QStringLiteral("label_button"), QStringLiteral("guscino")};
    // The references are a program of their own that links Qt Widgets alone.
    const auto program
        = [&](const QString &kind) { return kind == QStringLiteral("guscino") ? self : reference; };
    for (const QString &k : kinds)
        measure(program(k), k, environment); // warm the file cache
    std::vector<std::vector<Sample>> samples(static_cast<std::size_t>(kinds.size()));
    for (int i = 0; i < runs; ++i) {
        for (qsizetype k = 0; k < kinds.size(); ++k)
            samples[static_cast<std::size_t>(k)].push_back(measure(program(kinds[k]), kinds[k], environment));
    }
    const Sample empty = median(samples[0]);
    const Sample labelButton = median(samples[1]);
    const Sample guscino = median(samples[2]);
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const char *on = platform.isEmpty() ? "default" : platform.constData();
    std::printf("startup_platform: %s\n", on);
    std::printf("startup_first_paint_guscino: %.1f ms\n", guscino.ms);
    std::printf("startup_first_paint_label_button_window: %.1f ms\n", labelButton.ms);
    std::printf("startup_first_paint_empty_window: %.1f ms\n", empty.ms);
    std::printf("startup_time_ratio: %.2f x (empty window %.2f x)\n", guscino.ms / labelButton.ms,
        guscino.ms / empty.ms);
    std::printf("startup_peak_memory_guscino: %.1f MiB\n", guscino.mib);
    std::printf("startup_peak_memory_label_button_window: %.1f MiB\n", labelButton.mib);
    std::printf("startup_peak_memory_empty_window: %.1f MiB\n", empty.mib);
    std::printf("startup_memory_ratio: %.2f x (empty window %.2f x)\n", guscino.mib / labelButton.mib,
        guscino.mib / empty.mib);
    return 0;
}
