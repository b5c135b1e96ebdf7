// The real voice and sounds: Qt's text-to-speech and Qt Multimedia, in a plugin of the
// program's own, so that the program links neither and loads them only when the voice
// or the sounds are first switched on.
#include "voice/ports.h"

#include <QFile>
#include <QLocale>
#include <QObject>
#include <QSoundEffect>
#include <QTextToSpeech>
#include <QUrl>
#include <QVoice>

#include <array>
#include <memory>

namespace guscino::voice {

namespace {

class SpeechVoice final : public Voice {
public:
    SpeechVoice()
    {
        // speech-dispatcher where it is there, which speaks every language of the
        // program through espeak-ng; else whatever engine Qt has.
        const QStringList engines = QTextToSpeech::availableEngines();
        if (engines.contains(QStringLiteral("speechd")))
            m_speech = std::make_unique<QTextToSpeech>(QStringLiteral("speechd"));
        else if (!engines.isEmpty())
            m_speech = std::make_unique<QTextToSpeech>();
        if (!m_speech || m_speech->state() == QTextToSpeech::Error)
            return;
        QObject::connect(m_speech.get(), &QTextToSpeech::stateChanged, m_speech.get(),
            [this](QTextToSpeech::State state) { showState(state); });
        // Asked once: the engine's answer does not change while the program runs, and
        // each command asks whether the language has a voice.
        for (const QLocale &locale : m_speech->availableLocales()) {
            if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
                continue;
            const QString code = QLocale::languageToCode(locale.language());
            if (!m_languages.contains(code))
                m_languages.append(code);
        }
    }

    QStringList languages() const override { return m_languages; }

    void say(const QString &text, const QString &language) override
    {
        if (!m_speech)
            return;
        if (language != m_language) {
            m_language = language;
            m_speech->setLocale(QLocale(language));
        }
        m_speech->say(text);
    }

    void stop() override
    {
        if (m_speech)
            m_speech->stop(QTextToSpeech::BoundaryHint::Immediate);
    }

    bool speaking() const override { return m_speaking; }

private:
    void showState(QTextToSpeech::State state)
    {
        const bool speaking = state == QTextToSpeech::Speaking;
        if (speaking == m_speaking)
            return;
        m_speaking = speaking;
        tell(speaking);
    }

    std::unique_ptr<QTextToSpeech> m_speech;
    QStringList m_languages;
    QString m_language;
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
