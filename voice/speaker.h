#pragma once

#include "engine/commands.h"
#include "engine/moves.h"
#include "models/page.h"
#include "voice/ports.h"
#include "voice/spoken.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace guscino::models {
class ModelPage;
}

namespace guscino::voice {

// The one place that decides what the program says and plays, and when. It listens to
// the pages (each command given, a run ended, undo and redo, "Bravo!", a model shown) and
// is told by the windows what the child points at and which message opens and closes. It
// speaks through a Voice and plays through a SoundPlayer, either of which may be absent
// (switched off, or no plugin): then it says or plays nothing, at no cost.
//
// What waits: a message, and a control pointed at, are said at once, cutting whatever was
// being said. Every other text (a command's word, "Fatto", "Bravo!", a model's name, the
// greeting) is said at once when the voice is quiet; while it speaks, it waits in the one
// place there is, replacing anything that waited there, and is said when the voice ends.
// So a held key, or a fast replay, leaves at most one word waiting, never a queue, and
// the word heard last is the newest.
class Speaker final : public QObject {
    Q_OBJECT

public:
    explicit Speaker(QObject *parent = nullptr);
    ~Speaker() override;

    // Not owned; null for none. A voice taken away stops first.
    void setVoice(Voice *voice);
    void setSounds(SoundPlayer *sounds);
    Voice *voice() const { return m_voice; }
    // The language texts are said in, one of the program's codes ("it", "en", …). The
    // texts themselves come translated as the program shows them.
    void setLanguage(const QString &code);
    const QString &language() const { return m_language; }
    // Whether the voice has the language shown: when not, nothing is said.
    bool voiceHasLanguage() const;

    // A page to listen to, for as long as both live.
    void watch(models::Page &page, PageKind kind);
    void watch(models::ModelPage &page);

    // From the windows.
    void pointedAt(Control control);
    // A control with a text of its own, as a child's name under its picture.
    void pointedAt(const QString &text);
    void messageOpened(const QString &text);
    void messageClosed();
    void greet(PageKind kind);
    // The voice has told its languages: a greeting that waited for them is said.
    void languagesKnown();
    // FINE, the end of the session: silence at once, and nothing more said.
    void cut();

    // What waits to be said once the voice ends; empty when nothing does.
    const QString &waiting() const { return m_waiting; }

private:
    struct Watched {
        const models::Page *page;
        PageKind kind;
        std::int16_t posx, posy;
        bool onBoard;
    };
    Watched *watched(const models::Page *page);
    void commandGiven(const models::Page &page, Command command);
    void noteTurtle(const models::Page &page);
    // Now, cutting what is said; or in its turn, waiting while the voice speaks.
    void sayNow(const QString &text);
    void sayInTurn(const QString &text);
    void play(Sound sound);
    void voiceChanged(bool speaking);

    Voice *m_voice = nullptr;
    SoundPlayer *m_sounds = nullptr;
    QString m_language;
    QString m_waiting;
    QString m_greeting; // asked before the voice knew its languages
    QString m_message; // the message being read aloud, until it is closed
    bool m_cut = false;
    std::vector<Watched> m_pages;
    // The model last named, so that a catalogue read again names nothing.
    std::optional<std::pair<int, QString>> m_modelNamed;
};

} // namespace guscino::voice
