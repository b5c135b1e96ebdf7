#pragma once

#include "voice/ports.h"

#include <QStringList>

namespace guscino::test {

// A voice that says nothing aloud: it notes each text with its language, and speaks until
// the test ends it (finish()), as a real engine does for a while after say().
class VoiceFake final : public voice::Voice {
public:
    explicit VoiceFake(QStringList languageCodes = {QStringLiteral("it"), QStringLiteral("en")})
        : m_languages(std::move(languageCodes))
    { }

    QStringList languages() const override { return m_languages; }
    void say(const QString &text, const QString &language) override
    {
        if (m_speaking)
            ++cuts;
        said << text;
        languagesSaid << language;
        m_speaking = true;
    }
    void stop() override
    {
        if (m_speaking)
            ++stops;
        m_speaking = false;
    }
    bool speaking() const override { return m_speaking; }

    // An engine that starts slowly tells its languages later.
    void knowLanguages(QStringList codes)
    {
        m_languages = std::move(codes);
        tellLanguages();
    }

    // The text being said comes to its end.
    void finish()
    {
        if (!m_speaking)
            return;
        m_speaking = false;
        tell(false);
    }
    // Every text said in turn to its end, the ones that waited too.
    void finishAll()
    {
        for (int i = 0; i < 100 && m_speaking; ++i)
            finish();
    }

    QStringList said;
    QStringList languagesSaid;
    int cuts = 0; // say() while speaking
    int stops = 0; // stop() while speaking

private:
    QStringList m_languages;
    bool m_speaking = false;
};

class SoundsFake final : public voice::SoundPlayer {
public:
    void play(voice::Sound sound) override { played << QString::fromLatin1(voice::soundName(sound)); }
    QStringList played;
};

} // namespace guscino::test
