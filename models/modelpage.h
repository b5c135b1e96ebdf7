#pragma once

#include "engine/engine.h"
#include "models/waiting.h"

#include <QString>

#include <cstdint>

namespace guscino::models {

// The model page's replay controls, which the model request and the replay show, hide,
// enable and disable.
class ReplayControls {
public:
    enum class Control {
        Passo, // cmdPasso, "HELP"
        Piu, // cmdPiu, "+"
        Meno, // cmdMeno, "-"
        Label8, // "VARIA LA VELOCITA'"
        Ferma, // cmdFerma, "STOP"
        Shape1, // the frame around them
    };
    virtual ~ReplayControls() = default;
    virtual void setVisible(Control control, bool visible) = 0;
    virtual void setAggiornaEnabled(bool enabled) = 0; // cmdGriglia
    // Marks the letter just appended to the code box as the one being replayed, or
    // takes the mark away and puts the caret at the end.
    virtual void highlightReplayed(bool on) = 0;
};

// The model page beyond the turtle engine: the catalogue shown in turn on the upper board
// (CLICCA QUI), and the guided replay of the model shown (HELP) with its speed, STOP and
// AGGIORNA.
//
// The replay runs inside the HELP click and waits after every step in the event loop, so
// that every other click of the page runs during the waits; see help().
class ModelPage {
public:
    ModelPage(Engine &engine, Board &upper, CodeBox &code, Selector &selector, ReplayControls &controls,
        Clock &clock, EventPump &pump);

    // The window's Load: the page state and the engine's, before the first display.
    void load();
    // The first display: both boards prepared, the turtle home; nothing else changes.
    void firstDisplay();

    // CLICCA QUI: the next model of the catalogue on the upper board, a fresh lower board,
    // an empty code box, HELP shown.
    void cliccaQui();
    // AGGIORNA: the lower board reset; a replay under way ends after its wait.
    void aggiorna();
    // HELP: the blue template of the model at once, then its commands one by one in red,
    // waiting `ritardo` seconds after each. Returns when the replay is over. A HELP
    // clicked during the last wait of another replay ends that replay: it draws nothing
    // more and the new one runs.
    void help();
    // STOP: the replay ends after the wait under way.
    void stop();
    // The speed buttons: "+" shortens the waits (×0.8, down to 0), "-" lengthens them
    // (×1.2, up to the largest finite float), the current one too.
    void piu();
    void meno();
    // The program is ending: a replay under way runs no further step.
    void end();
    // Undo and redo on the lower board's history; nothing during a replay.
    bool undo();
    bool redo();

    std::int16_t contatore() const { return m_contatore; }
    std::int16_t modello() const { return m_modello; }
    std::int16_t cursore() const { return m_cursore; }
    float ritardo() const { return m_ritardo; }
    bool fermo() const { return m_fermo; }
    bool replaying() const { return m_replay != 0; }

    void setRitardo(float ritardo) { m_ritardo = ritardo; }
    void setContatore(std::int16_t contatore) { m_contatore = contatore; }

private:
    void esegui(std::int16_t position, const QString &text);
    // Waits `ritardo` after a step; false when the replay must stop at once.
    bool wait(unsigned replay);
    bool stillCurrent(unsigned replay) const { return !m_ended && m_replay == replay; }
    void showSpeedArea(bool during);
    // Runs a whole catalogue text through the command table, with no waits.
    void runText(const QString &text);

    Engine &m_engine;
    Board &m_upper;
    CodeBox &m_code;
    Selector &m_selector;
    ReplayControls &m_controls;
    Clock &m_clock;
    EventPump &m_pump;

    std::int16_t m_contatore = 0;
    std::int16_t m_modello = 0;
    std::int16_t m_cursore = 0;
    float m_ritardo = 0.0f;
    bool m_fermo = false;
    bool m_ended = false;
    unsigned m_replay = 0; // the replay under way; 0 when none
    unsigned m_lastReplay = 0; // to number the next one
};

} // namespace guscino::models
