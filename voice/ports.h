#pragma once

#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace guscino::voice {

// The program's sounds, each a short WAV of its own at ":/suoni/<name>.wav" (soundName).
enum class Sound : std::uint8_t {
    Passo, // F: a step
    Salto, // f: a lighter hop
    Sinistra, // +: a rising tone
    Destra, // -: a falling tone
    Cancella, // C: a rub
    Urto, // the turtle stopped at a board's edge, or leaving the model page's board
    Fanfara, // "Bravo!"
};

inline constexpr std::array<const char *, 7> soundNames {
    "passo", "salto", "sinistra", "destra", "cancella", "urto", "fanfara"};

constexpr const char *soundName(Sound sound)
{
    return soundNames[static_cast<std::size_t>(sound)];
}

// A voice that reads a text aloud. It keeps no queue: say() while it speaks cuts what it
// was saying. Whoever uses it decides what waits (see Speaker). The ports are plain
// classes, no QObjects: the real ones live in a plugin, and a signal's identity does not
// cross from one copy of a library to another.
class Voice {
public:
    virtual ~Voice() = default;

    // The languages it has a voice for, as the program's codes ("it", "en", "fr", "de",
    // "es", "uk"); empty when no speech engine answers, and until the engine has said
    // (the languages listener hears when it has).
    virtual QStringList languages() const = 0;
    // Reads `text` aloud in `language` (one of languages()), cutting what it was saying.
    // Returns at once; the listener hears when it starts and ends.
    virtual void say(const QString &text, const QString &language) = 0;
    // Stops at once; nothing is said until the next say().
    virtual void stop() = 0;
    virtual bool speaking() const = 0;

    // Who hears that the voice started (true) or ended, was stopped or failed (false);
    // called from the event loop, never from inside say() or stop().
    void setListener(std::function<void(bool speaking)> listener) { m_listener = std::move(listener); }
    // Who hears that languages() is known, once; an engine that answers at once may say
    // so before anybody listens, and then languages() already holds them.
    void setLanguagesListener(std::function<void()> listener) { m_languagesListener = std::move(listener); }

protected:
    void tell(bool speaking)
    {
        if (m_listener)
            m_listener(speaking);
    }
    void tellLanguages()
    {
        if (m_languagesListener)
            m_languagesListener();
    }

private:
    std::function<void(bool)> m_listener;
    std::function<void()> m_languagesListener;
};

// Plays the program's sounds. A sound that cannot be played (no audio, no resource) is
// silent; nothing waits for a sound.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts `sound` at once, over any sound still playing.
    virtual void play(Sound sound) = 0;
};

// What the program's own plugin offers: the real voice and sound player, made only when
// first switched on, so that nothing of speech or audio is loaded while both are off.
class VoicePlugin {
public:
    virtual ~VoicePlugin() = default;
    virtual std::unique_ptr<Voice> makeVoice() = 0;
    virtual std::unique_ptr<SoundPlayer> makeSoundPlayer() = 0;
};

} // namespace guscino::voice

#define GUSCINO_VOICE_PLUGIN_IID "org.guscino.VoicePlugin/1"
Q_DECLARE_INTERFACE(guscino::voice::VoicePlugin, GUSCINO_VOICE_PLUGIN_IID)
