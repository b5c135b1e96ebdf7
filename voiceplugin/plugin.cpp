// The real voice and sounds: Qt's text-to-speech and Qt Multimedia's audio output, in a plugin of the
// program's own, so that the program links neither and loads them only when the voice
// or the sounds are first switched on.
#include "voice/ports.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QLocale>
#include <QMutex>
#include <QObject>
#include <QTextToSpeech>
#include <QThread>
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
        // The engine starts in the voice's thread (about a second for speech-dispatcher):
        // the page that switched the voice on goes on meanwhile, and hears of the
        // languages when the engine has told them.
        QMetaObject::invokeMethod(m_worker, [this] {
            start();
            QMetaObject::invokeMethod(&m_receiver, [this] { tellLanguages(); });
        });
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

// The sounds kept in memory and played through one audio output. Qt's QSoundEffect
// loads its files in a cache thread of its own, through a network manager even for a
// resource: the first press of each sound was heard cut short, and a program ending while
// that thread still loaded crashed in it. The sounds are ours and tiny, so they are read
// whole when the player is made and each play only hands one to the output.
class SinkSounds final : public SoundPlayer {
public:
    SinkSounds()
    {
        for (std::size_t i = 0; i < soundNames.size(); ++i)
            m_pcm[i] = samplesOf(QStringLiteral(":/suoni/%1.wav").arg(QLatin1String(soundNames[i])));
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        m_output = std::make_unique<QAudioSink>(format);
    }

    ~SinkSounds() override { m_output->stop(); }
    SinkSounds(const SinkSounds &) = delete;
    SinkSounds &operator=(const SinkSounds &) = delete;

    void play(Sound sound) override
    {
        const QByteArray &pcm = m_pcm[static_cast<std::size_t>(sound)];
        if (pcm.isEmpty())
            return; // a sound this build has no resource for stays silent
        // The newest sound cuts the one still playing: a held key never builds a queue.
        m_output->stop();
        m_playing.close();
        m_playing.setData(pcm);
        m_playing.open(QIODevice::ReadOnly);
        m_output->start(&m_playing);
    }

private:
    static constexpr int sampleRate = 22050;
    static constexpr qint64 largestFile = 1 << 20;

    // The 16-bit mono samples of one of our WAV files, or nothing when it is not one.
    static QByteArray samplesOf(const QString &resource)
    {
        QFile file(resource);
        if (!file.open(QIODevice::ReadOnly) || file.size() > largestFile)
            return {};
        const QByteArray wav = file.readAll();
        if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
            return {};
        const auto u16 = [&wav](qsizetype at) {
            return static_cast<quint32>(static_cast<quint8>(wav[at]))
                | static_cast<quint32>(static_cast<quint8>(wav[at + 1])) << 8;
        };
        const auto u32 = [&u16](qsizetype at) { return u16(at) | u16(at + 2) << 16; };
        bool formatGood = false;
        for (qsizetype at = 12; at + 8 <= wav.size();) {
            const QByteArray id = wav.mid(at, 4);
            const quint32 size = u32(at + 4);
            const qsizetype body = at + 8;
            if (size > static_cast<quint32>(wav.size() - body))
                return {};
            if (id == "fmt " && size >= 16) {
                formatGood = u16(body) == 1 && u16(body + 2) == 1 && u32(body + 4) == sampleRate
                    && u16(body + 14) == 16;
            } else if (id == "data") {
                return formatGood ? wav.mid(body, static_cast<qsizetype>(size)) : QByteArray();
            }
            at = body + static_cast<qsizetype>(size) + static_cast<qsizetype>(size % 2);
        }
        return {};
    }

    std::array<QByteArray, soundNames.size()> m_pcm;
    QBuffer m_playing;
    std::unique_ptr<QAudioSink> m_output;
};

} // namespace

class SpeechPlugin final : public QObject, public VoicePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GUSCINO_VOICE_PLUGIN_IID)
    Q_INTERFACES(guscino::voice::VoicePlugin)

public:
    std::unique_ptr<Voice> makeVoice() override { return std::make_unique<SpeechVoice>(); }
    std::unique_ptr<SoundPlayer> makeSoundPlayer() override { return std::make_unique<SinkSounds>(); }
};

} // namespace guscino::voice

#include "plugin.moc"
