// The real voice and sounds: Qt's text-to-speech and Qt Multimedia, in a plugin of the
// program's own, so that the program links neither and loads them only when the voice
// or the sounds are first switched on.
#include "voice/ports.h"

#include <QFile>
#include <QLocale>
#include <QMutex>
#include <QObject>
#include <QSemaphore>
#include <QSoundEffect>
#include <QTextToSpeech>
#include <QThread>
#include <QUrl>
#include <QVoice>

#include <array>
#include <cstdio>
#include <memory>

namespace guscino::voice {

namespace {

// Qt's text-to-speech in a thread of its own: speech-dispatcher answers each call of its
// client synchronously, and a server that hangs (one stuck in its audio output has been
// seen to) must leave the pages running, silent at worst. The thread's objects are only
// ever called through its event loop.
class SpeechVoice final : public Voice {
public:
    SpeechVoice()
        : m_thread(new QThread)
    {
        m_thread->setObjectName(QStringLiteral("guscino-voice"));
        m_thread->start();
        m_worker = new QObject;
        m_worker->moveToThread(m_thread);
        QObject::connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        QSemaphore ready;
        QMetaObject::invokeMethod(m_worker, [this, &ready] {
            start();
            ready.release();
        });
        // The engine's languages are asked once, at the switching on; an engine that does
        // not answer in time counts as none.
        if (!ready.tryAcquire(1, startMs))
            std::fprintf(stderr, "guscino: la voce non risponde\n");
    }

    ~SpeechVoice() override
    {
        m_thread->quit();
        // A thread stuck in the speech server is left behind as the program ends.
        if (m_thread->wait(endMs))
            delete m_thread;
    }

    QStringList languages() const override
    {
        const QMutexLocker locked(&m_mutex);
        return m_languages;
    }

    void say(const QString &text, const QString &language) override
    {
        // Speaking from now on, as far as the program can tell: a word given before the
        // engine says so waits its turn.
        m_speaking = true;
        QMetaObject::invokeMethod(m_worker, [this, text, language] {
            if (!m_speech)
                return;
            if (language != m_language) {
                m_language = language;
                m_speech->setLocale(QLocale(language));
            }
            m_speech->say(text);
        });
    }

    void stop() override
    {
        m_speaking = false;
        QMetaObject::invokeMethod(m_worker, [this] {
            if (m_speech && m_speech->state() == QTextToSpeech::Speaking)
                m_speech->stop(QTextToSpeech::BoundaryHint::Immediate);
        });
    }

    bool speaking() const override { return m_speaking; }

private:
    static constexpr int startMs = 3000;
    static constexpr int endMs = 500;

    // In the voice's thread.
    void start()
    {
        // speech-dispatcher where it is there, which speaks every language of the
        // program through espeak-ng; else whatever engine Qt has.
        const QStringList engines = QTextToSpeech::availableEngines();
        if (engines.contains(QStringLiteral("speechd")))
            m_speech = new QTextToSpeech(QStringLiteral("speechd"), m_worker);
        else if (!engines.isEmpty())
            m_speech = new QTextToSpeech(m_worker);
        if (m_speech == nullptr || m_speech->state() == QTextToSpeech::Error)
            return;
        QObject::connect(
            m_speech, &QTextToSpeech::stateChanged, m_worker, [this](QTextToSpeech::State state) {
                const bool speaking = state == QTextToSpeech::Speaking;
                QMetaObject::invokeMethod(&m_receiver, [this, speaking] { showState(speaking); });
            });
        QStringList codes;
        for (const QLocale &locale : m_speech->availableLocales()) {
            if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
                continue;
            const QString code = QLocale::languageToCode(locale.language());
            if (!codes.contains(code))
                codes.append(code);
        }
        const QMutexLocker locked(&m_mutex);
        m_languages = codes;
    }

    // In the program's thread.
    void showState(bool speaking)
    {
        // The engine's own start is told even when say() already counted it as speaking.
        if (!speaking && !m_speaking)
            return;
        m_speaking = speaking;
        tell(speaking);
    }

    QThread *m_thread;
    QObject *m_worker = nullptr;
    QObject m_receiver; // in the program's thread, for what the voice's thread tells
    QTextToSpeech *m_speech = nullptr; // the voice's thread's
    QString m_language; // the voice's thread's
    mutable QMutex m_mutex;
    QStringList m_languages;
    bool m_speaking = false;
};

class EffectSounds final : public SoundPlayer {
public:
    void play(Sound sound) override
    {
        std::unique_ptr<QSoundEffect> &effect = m_effects[static_cast<std::size_t>(sound)];
        if (!effect) {
            // A sound this build has no resource for stays silent.
            const QString resource = QStringLiteral(":/suoni/%1.wav").arg(QLatin1String(soundName(sound)));
            if (!QFile::exists(resource))
                return;
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl(QStringLiteral("qrc") + resource));
        }
        effect->stop();
        effect->play();
    }

private:
    std::array<std::unique_ptr<QSoundEffect>, soundNames.size()> m_effects;
};

} // namespace

class SpeechPlugin final : public QObject, public VoicePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GUSCINO_VOICE_PLUGIN_IID)
    Q_INTERFACES(guscino::voice::VoicePlugin)

public:
    std::unique_ptr<Voice> makeVoice() override { return std::make_unique<SpeechVoice>(); }
    std::unique_ptr<SoundPlayer> makeSoundPlayer() override { return std::make_unique<EffectSounds>(); }
};

} // namespace guscino::voice

#include "plugin.moc"
