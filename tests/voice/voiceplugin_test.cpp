#include "tests/support/ownhome.h"
#include "voice/loader.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace guscino;
using namespace Qt::StringLiterals;

// The program's own plugin as the build puts it beside the program: it loads only when
// asked, gives a voice and a sound player, and a sound or a text with no audio at all is
// silent, never a failure.
class VoicePluginTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadsOnlyWhenAsked();
    void notFoundIsSilent();

private:
    static QByteArray mapped()
    {
        QFile maps(u"/proc/self/maps"_s);
        return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
    }
};

void VoicePluginTest::loadsOnlyWhenAsked()
{
    voice::PluginVoices plugin({QStringLiteral(GUSCINO_PLUGIN_BUILD_DIR)});
    QVERIFY(!plugin.loaded());
    QVERIFY(!mapped().contains("libQt6TextToSpeech"));
    QVERIFY(!mapped().contains("libQt6Multimedia"));
    voice::SoundPlayer *sounds = plugin.sounds();
    QVERIFY2(sounds != nullptr, qPrintable(plugin.error()));
    QVERIFY(plugin.loaded());
    QVERIFY(mapped().contains("libguscino_voice_plugin.so"));
    QVERIFY(mapped().contains("libQt6Multimedia"));
    for (const char *name : voice::soundNames)
        sounds->play(static_cast<voice::Sound>(std::distance(
            voice::soundNames.begin(), std::find(voice::soundNames.begin(), voice::soundNames.end(), name))));
    // The voice asks a speech server, which the engine starts by itself where none runs,
    // and which may outlive the test (one stuck in its audio output never ends): only a
    // server the caller started, named by SPEECHD_ADDRESS, is asked here. The audio tests
    // start one of their own.
    if (qEnvironmentVariableIsEmpty("SPEECHD_ADDRESS"))
        return;
    voice::Voice *speech = plugin.voice();
    QVERIFY(speech != nullptr);
    bool told = false;
    speech->setLanguagesListener([&told] { told = true; });
    QTRY_VERIFY_WITH_TIMEOUT(told, 10000);
    QVERIFY(mapped().contains("libQt6TextToSpeech"));
    // Whatever engine the machine has, or none: the languages are the program's codes.
    for (const QString &code : speech->languages())
        QVERIFY2(code.size() >= 2 && code == code.toLower(), qPrintable(code));
    speech->say(u"ciao"_s, u"it"_s);
    speech->stop();
    QVERIFY(!speech->speaking() || !speech->languages().isEmpty());
    QCOMPARE(plugin.voice(), speech); // made once
}

void VoicePluginTest::notFoundIsSilent()
{
    voice::PluginVoices plugin({QDir::tempPath()});
    QCOMPARE(plugin.voice(), nullptr);
    QCOMPARE(plugin.sounds(), nullptr);
    QVERIFY(!plugin.loaded());
    QVERIFY(plugin.error().contains(voice::PluginVoices::fileName()));
}

GUSCINO_TEST_GUILESS_MAIN(VoicePluginTest)
#include "voiceplugin_test.moc"
