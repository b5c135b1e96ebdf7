// The voice's cost where the child would feel it: the time from a press to the voice
// speaking (a fake voice, which starts at once, and the machine's real engine through
// the plugin when it has one), and VAI of 32,767 commands with the voice and the sounds
// on against both off.

#include "tests/support/ownhome.h"
#include "tests/support/voicefakes.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"
#include "voice/loader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using guscino::test::SoundsFake;
using guscino::test::VoiceFake;

// Takes its own copy because sorting reorders it. An even count gives the upper of the two middle
// values, so four samples give the third smallest; an empty list gives 0.0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// A fake voice that notes when it was asked to speak.
class TimedVoice final : public guscino::voice::Voice {
public:
    QStringList languages() const override { return {QStringLiteral("it")}; }
    void say(const QString &, const QString &) override
    {
        // The stamp is on the same clock as the press, so their difference is the delay. The clock
        // must already be running; a second call overwrites the first stamp.
        saidAt = clock.nsecsElapsed();
        m_speaking = true;
    }
    void stop() override { m_speaking = false; }
    bool speaking() const override { return m_speaking; }
    void finish()
    {
        // Cleared before telling, so that a listener asking speaking() gets the new state.
        m_speaking = false;
        tell(false);
    }
    QElapsedTimer clock;
    // Nanoseconds on `clock`, or -1 when nothing has been said since the last reset.
    qint64 saidAt = -1;

private:
    bool m_speaking = false;
};

// A shell on screen with voice and sounds both on or both off. It is given plain pointers to the
// two fakes, so callers declare them before the shell, which is then destroyed first.
std::unique_ptr<guscino::ui::Shell> started(bool on, guscino::voice::Voice *voice, SoundsFake *sounds)
{
    auto shell = std::make_unique<guscino::ui::Shell>();
    shell->useVoices(voice, sounds);
    guscino::settings::Settings settings;
    settings.voce = on;
    settings.suoni = on;
    shell->start(settings);
    (void)QTest::qWaitForWindowExposed(shell->modelWindow());
    return shell;
}

void pressToSpeaking()
{
    TimedVoice voice;
    SoundsFake sounds;
    const auto shell = started(true, &voice, &sounds);
    QWidget *board = shell->modelWindow()->board();
    board->setFocus();
    std::vector<double> ms;
    voice.clock.start();
    for (int i = 0; i < 500; ++i) {
        // Ends what the previous press started, so that each press meets a silent voice.
        voice.finish();
        voice.saidAt = -1;
        const qint64 pressed = voice.clock.nsecsElapsed();
        QTest::keyClick(board, i % 2 == 0 ? 'F' : '+');
        // The key is delivered within keyClick, so only speech asked for before it returns counts.
        // A press without any adds no sample, and the printed count shows how many did.
        if (voice.saidAt >= 0)
            ms.push_back(static_cast<double>(voice.saidAt - pressed) / 1e6);
    }
    std::printf("voice_press_to_say_fake: %.3f ms (median of %zu presses)\n", median(ms), ms.size());
}

void realEngine()
{
    // Only against a speech server the caller started: one the engine starts by itself may
    // outlive the run.
    if (qEnvironmentVariableIsEmpty("SPEECHD_ADDRESS")) {
        std::printf("voice_say_to_speaking_real: skipped, no SPEECHD_ADDRESS\n");
        return;
    }
    guscino::voice::PluginVoices plugin(
        guscino::voice::PluginVoices::programFolders() << QStringLiteral(GUSCINO_PLUGIN_BUILD_DIR));
    guscino::voice::Voice *voice = plugin.voice();
    if (voice != nullptr) {
        // The engine starts in the voice's own thread and tells when it is ready.
        QEventLoop ready;
        voice->setLanguagesListener([&ready] { ready.quit(); });
        // Gives up after 10 seconds; the language check below then decides whether to go on.
        QTimer::singleShot(10000, &ready, &QEventLoop::quit);
        ready.exec();
        // The listener refers to `ready`, which ends with this block.
        voice->setLanguagesListener({});
    }
    if (voice == nullptr || !voice->languages().contains(QStringLiteral("it"))) {
        std::printf("voice_say_to_speaking_real: skipped, %s\n",
            voice == nullptr ? qPrintable(plugin.error()) : "no Italian voice");
        return;
    }
    std::vector<double> ms;
    for (int i = 0; i < 5; ++i) {
        QEventLoop speaking;
        QElapsedTimer clock;
        voice->setListener([&](bool on) {
            if (on)
                speaking.quit();
        });
        QTimer::singleShot(5000, &speaking, &QEventLoop::quit);
        clock.start();
        voice->say(QStringLiteral("avanti"), QStringLiteral("it"));
        speaking.exec();
        // After the 5 second limit with a silent voice the loop also ends, and that try is dropped
        // instead of counting as a 5000 ms sample.
        if (voice->speaking())
            ms.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        voice->stop();
        // Lets the stopped speech settle before the next try, while the loop the listener refers
        // to still exists.
        QTest::qWait(300);
    }
    voice->setListener({});
    if (ms.empty())
        std::printf("voice_say_to_speaking_real: skipped, the engine never spoke (no audio?)\n");
    else
        std::printf("voice_say_to_speaking_real: %.1f ms (median of %zu)\n", median(ms), ms.size());
}

// Both cases use the same fakes and text, and only the settings differ. The time is that of the
// click call itself: work left to the event loop is not in it.
double vaiMs(bool on)
{
    VoiceFake voice({QStringLiteral("it")});
    SoundsFake sounds;
    const auto shell = started(on, &voice, &sounds);
    guscino::ui::ModelWindow *page = shell->modelWindow();
    page->codeBox()->setPlainText(QString(32767, u'F'));
    auto *vai = page->findChild<QPushButton *>(QStringLiteral("cmdVai"));
    std::vector<double> ms;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer clock;
        clock.start();
        vai->click();
        ms.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        // Outside the timed part, so ending the fake's speech costs the sample nothing.
        voice.finishAll();
    }
    return median(ms);
}

} // namespace

int main(int argc, char *argv[])
{
    const guscino::test::OwnHome ownHome;
    QApplication app(argc, argv);
    // Each line goes out as it is completed, even into a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    pressToSpeaking();
    realEngine();
    const double off = vaiMs(false);
    const double on = vaiMs(true);
    std::printf("voice_vai_32767_on: %.2f ms\n", on);
    std::printf("voice_vai_32767_off: %.2f ms\n", off);
    // 1.00 means voice and sounds add nothing; 12 ms on against 10 ms off gives 1.20.
    std::printf("voice_vai_32767_ratio: %.2f x\n", on / off);
    return 0;
}
