/*
 * Turns the pages' signals and the windows' calls into speech and sounds. Each watched page has a
 * record of where its turtle last stood, which commandGiven() compares with the engine to tell a
 * step from a bump. Texts pass through sayNow() or sayInTurn(), which share one waiting slot, and
 * voiceChanged() empties that slot when the voice reports its end. A message being read keeps
 * pointed-at controls quiet, and after cut() neither texts nor sounds go out.
 */
#include "voice/speaker.h"

#include "models/modelpage.h"

#include <QCoreApplication>

namespace guscino::voice {

namespace {

// No default case, so a compiler can warn of a command left out; the last return serves a value
// outside the enum.
constexpr Sound soundOf(Command command)
{
    switch (command) {
    case Command::Draw: return Sound::Passo;
    case Command::Move: return Sound::Salto;
    case Command::Erase: return Sound::Cancella;
    case Command::TurnAnticlockwise: return Sound::Sinistra;
    case Command::TurnClockwise: return Sound::Destra;
    }
    return Sound::Passo;
}

// Both edges count as on the board: with maxx 10, posx 10 is on it, 11 and -1 are off.
bool onBoard(const Engine &engine)
{
    return engine.posx() >= 0 && engine.posy() >= 0 && engine.posx() <= engine.maxx()
        && engine.posy() <= engine.maxy();
}

} // namespace

Speaker::Speaker(QObject *parent)
    : QObject(parent)
    , m_language(QStringLiteral("it"))
{ }

Speaker::~Speaker()
{
    // The listener captures this object and the voice is not owned, so a voice living longer would
    // call into freed memory.
    if (m_voice != nullptr)
        m_voice->setListener({});
}

void Speaker::setVoice(Voice *voice)
{
    if (voice == m_voice)
        return;
    if (m_voice != nullptr) {
        // Taken off before the stop, so that the old voice's end is not heard as the new one's.
        m_voice->setListener({});
        m_voice->stop();
    }
    m_voice = voice;
    m_waiting.clear();
    m_message.clear();
    if (m_voice != nullptr)
        m_voice->setListener([this](bool speaking) { voiceChanged(speaking); });
}

void Speaker::setSounds(SoundPlayer *sounds)
{
    m_sounds = sounds;
}

void Speaker::setLanguage(const QString &code)
{
    if (code == m_language)
        return;
    m_language = code;
    // What waits was worded in the language before.
    m_waiting.clear();
    if (m_voice != nullptr)
        m_voice->stop();
}

bool Speaker::voiceHasLanguage() const
{
    return m_voice != nullptr && m_voice->languages().contains(m_language);
}

// Points into m_pages, so it holds only until a page is added or removed; null for a page not
// recorded.
Speaker::Watched *Speaker::watched(const models::Page *page)
{
    for (Watched &w : m_pages) {
        if (w.page == page)
            return &w;
    }
    return nullptr;
}

void Speaker::watch(models::Page &page, PageKind kind)
{
    const Engine &engine = page.engine();
    m_pages.push_back({&page, kind, engine.posx(), engine.posy(), onBoard(engine)});
    const models::Page *p = &page;
    connect(&page, &models::Page::commandGiven, this,
        [this, p](Command command, models::Source, bool) { commandGiven(*p, command); });
    // Whatever else moved the turtle (a reset, a run, a drawing opened) is where the next
    // command starts from.
    connect(&page, &models::Page::stateChanged, this, [this, p] { noteTurtle(*p); });
    connect(&page, &models::Page::runEnded, this, [this, p] {
        noteTurtle(*p);
        sayInTurn(fattoText());
    });
    connect(&page, &models::Page::undone, this, [this, p](Command) {
        noteTurtle(*p);
        sayInTurn(undoWord());
    });
    connect(&page, &models::Page::redone, this, [this, p](Command) {
        noteTurtle(*p);
        sayInTurn(redoWord());
    });
    // By the time destroyed is emitted the Page part is gone, so only its address is compared.
    connect(&page, &QObject::destroyed, this,
        [this, p] { std::erase_if(m_pages, [p](const Watched &w) { return w.page == p; }); });
}

void Speaker::watch(models::ModelPage &page)
{
    watch(page, PageKind::Models);
    models::ModelPage *p = &page;
    connect(&page, &models::ModelPage::viewChanged, this, [this, p] { noteTurtle(*p); });
    connect(&page, &models::ModelPage::bravo, this, [this] {
        play(Sound::Fanfara);
        sayInTurn(bravoText());
    });
    connect(&page, &models::ModelPage::modelShown, this, [this, p] {
        if (p->shownProgram().isEmpty())
            return;
        const int number = p->shownInCatalogue() ? p->modello() : 0;
        // Number and program are compared together: the same program under another number is named
        // again.
        std::pair<int, QString> shown {number, p->shownProgram()};
        if (m_modelNamed == shown)
            return; // the catalogue read again, the same model on the board
        m_modelNamed = std::move(shown);
        sayInTurn(
            modelText(number, QCoreApplication::translate("Modelli", p->shownName().toUtf8().constData())));
    });
}

void Speaker::noteTurtle(const models::Page &page)
{
    Watched *w = watched(&page);
    if (w == nullptr)
        return;
    const Engine &engine = page.engine();
    w->posx = engine.posx();
    w->posy = engine.posy();
    w->onBoard = onBoard(engine);
}

void Speaker::commandGiven(const models::Page &page, Command command)
{
    Watched *w = watched(&page);
    const Engine &engine = page.engine();
    // The record must still hold the position before the command, so both flags are read before
    // noteTurtle() overwrites it.
    const bool moved = w == nullptr || engine.posx() != w->posx || engine.posy() != w->posy;
    const bool wasOn = w == nullptr || w->onBoard;
    noteTurtle(page);
    const CommandRow &row = rowOf(command);
    // Held at the free page's edge, or walking off the model page's board: a bump.
    bool bump = false;
    // On the free page a moving command that changes neither coordinate is a bump. On the model
    // page only the crossing is: with maxx 10, going from 10 to 11 bumps, from 11 to 12 sounds as
    // usual.
    if (row.moves && w != nullptr)
        bump = w->kind == PageKind::Free ? !moved : wasOn && !w->onBoard;
    play(bump ? Sound::Urto : soundOf(command));
    sayInTurn(QCoreApplication::translate("Guscino", row.word));
}

void Speaker::pointedAt(Control control)
{
    pointedAt(spokenText(control));
}

void Speaker::pointedAt(const QString &text)
{
    if (m_message.isEmpty())
        sayNow(text);
}

void Speaker::messageOpened(const QString &text)
{
    // sayNow() clears m_message, so the message is recorded after it.
    sayNow(text);
    m_message = text;
}

void Speaker::messageClosed()
{
    // Empty also when another text has begun since the message; stopping the voice now would cut
    // that one.
    if (m_message.isEmpty())
        return;
    m_message.clear();
    m_waiting.clear();
    if (m_voice != nullptr)
        m_voice->stop();
}

void Speaker::greet(PageKind kind)
{
    // A voice just switched on may not know its languages yet: the greeting waits for them.
    if (m_voice != nullptr && m_voice->languages().isEmpty() && !m_cut) {
        // Kept apart from m_waiting, which sayNow() empties, so a control pointed at meanwhile
        // does not lose the greeting.
        m_greeting = greetingText(kind == PageKind::Models);
        return;
    }
    sayInTurn(greetingText(kind == PageKind::Models));
}

void Speaker::languagesKnown()
{
    QString greeting;
    // Leaves m_greeting empty, so a second call passes an empty text, which sayInTurn() turns
    // away.
    std::swap(greeting, m_greeting);
    sayInTurn(greeting);
}

void Speaker::cut()
{
    m_cut = true;
    m_waiting.clear();
    if (m_voice != nullptr)
        m_voice->stop();
}

void Speaker::sayNow(const QString &text)
{
    // Cleared before the checks, so what waited is dropped even when the new text cannot be said.
    m_waiting.clear();
    m_message.clear();
    if (m_cut || !voiceHasLanguage() || text.isEmpty())
        return;
    m_voice->say(text, m_language);
}

void Speaker::sayInTurn(const QString &text)
{
    if (m_cut || !voiceHasLanguage() || text.isEmpty())
        return;
    if (m_voice->speaking()) {
        m_waiting = text;
        return;
    }
    // The voice is quiet, so the message is over: controls may speak again, and messageClosed()
    // will not stop this text.
    m_message.clear();
    m_voice->say(text, m_language);
}

void Speaker::voiceChanged(bool speaking)
{
    if (speaking || m_waiting.isEmpty() || m_cut)
        return;
    // The slot is emptied as it is read, or the end of this text would say it again.
    const QString next = std::exchange(m_waiting, QString());
    m_message.clear();
    if (voiceHasLanguage())
        m_voice->say(next, m_language);
}

void Speaker::play(Sound sound)
{
    // Sounds depend on neither the voice nor its language.
    if (m_sounds != nullptr && !m_cut)
        m_sounds->play(sound);
}

} // namespace guscino::voice
