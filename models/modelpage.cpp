#include "models/modelpage.h"

#include "models/catalogue.h"

#include <cmath>
#include <limits>

namespace guscino::models {

using Control = ReplayControls::Control;

ModelPage::ModelPage(Engine &engine, Board &upper, CodeBox &code, Selector &selector,
    ReplayControls &controls, Clock &clock, EventPump &pump)
    : m_engine(engine)
    , m_upper(upper)
    , m_code(code)
    , m_selector(selector)
    , m_controls(controls)
    , m_clock(clock)
    , m_pump(pump)
{ }

void ModelPage::load()
{
    m_contatore = 0;
    m_cursore = 1;
    m_ritardo = 0.5f;
    m_engine.load();
}

void ModelPage::firstDisplay()
{
    m_engine.preparalavagna(ResetVariant::ModelResize);
}

void ModelPage::aggiorna()
{
    m_engine.preparalavagna(ResetVariant::Aggiorna);
    m_fermo = true;
}

void ModelPage::cliccaQui()
{
    m_code.setText(QString());
    m_controls.setVisible(Control::Passo, true);
    m_controls.setVisible(Control::Piu, false);
    m_controls.setVisible(Control::Meno, false);
    m_controls.setVisible(Control::Label8, false);
    m_controls.setVisible(Control::Ferma, false);
    m_fermo = true;
    m_controls.setVisible(Control::Shape1, true);

    m_engine.setModo(Modo::Model);
    m_engine.preparalavagna(ResetVariant::CliccaQui);
    m_modello = static_cast<std::int16_t>(m_contatore % modelCount + 1);
    m_upper.setForeColor(colours::modelGreen);
    runText(modelText(m_modello));

    m_engine.setModo(Modo::Manual);
    m_engine.resetSequences();
    m_engine.setIndicator(true);
    m_selector.setText(QStringLiteral("+"));
    aggiorna();

    // Past 32767 requests the count steps back by a multiple of 25, so the catalogue
    // still comes in turn.
    m_contatore = m_contatore == INT16_MAX ? static_cast<std::int16_t>(INT16_MAX + 1 - 32750)
                                           : static_cast<std::int16_t>(m_contatore + 1);
}

void ModelPage::showSpeedArea(bool during)
{
    m_controls.setVisible(Control::Label8, during);
    m_controls.setVisible(Control::Ferma, during);
    m_controls.setVisible(Control::Piu, during);
    m_controls.setVisible(Control::Meno, during);
    m_controls.setVisible(Control::Passo, !during);
}

void ModelPage::runText(const QString &text)
{
    for (const QChar c : text)
        m_engine.runCommand(c);
}

void ModelPage::help()
{
    if (m_modello < 1 || m_modello > modelCount)
        return; // HELP is hidden until the first model request
    // Each replay has its own number; 0 stands for none, so it is skipped on wrapping.
    if (++m_lastReplay == 0)
        ++m_lastReplay;
    const unsigned replay = m_lastReplay;
    m_replay = replay;
    const QString text = modelText(m_modello);

    m_controls.setAggiornaEnabled(false);
    m_engine.beginTemplate();
    showSpeedArea(true);
    aggiorna();
    m_fermo = false;
    m_code.setText(QString());

    runText(text); // the template: blue, recorded, at once

    m_engine.endTemplate();
    m_code.setText(QString());

    // Positions count in 16 bits like the rest of the page; a catalogue text is at most
    // 205 characters long.
    for (std::int16_t position = 1; position <= text.size(); ++position) {
        m_cursore = position;
        esegui(position, text);
        m_controls.highlightReplayed(true);
        if (!wait(replay))
            return; // ended, or replaced by a newer replay that restores the controls
        if (m_fermo)
            break;
    }

    m_replay = 0;
    m_controls.highlightReplayed(false);
    m_controls.setAggiornaEnabled(true);
    showSpeedArea(false);
}

void ModelPage::esegui(std::int16_t position, const QString &text)
{
    m_engine.replayStep(text.at(position - 1));
}

bool ModelPage::wait(unsigned replay)
{
    const double start = m_clock.now();
    // Clicks are answered at every step, even when the wait is already due.
    m_pump.pumpPending();
    for (;;) {
        if (!stillCurrent(replay))
            return false;
        // `ritardo` is read afresh after every event: "+" and "-" change this wait too.
        const double end = start + static_cast<double>(m_ritardo);
        const double now = m_clock.now();
        if (!(now < end))
            return true;
        m_pump.waitForEvents(end - now);
    }
}

void ModelPage::stop()
{
    m_fermo = true;
    m_controls.highlightReplayed(false);
    m_controls.setVisible(Control::Passo, true);
    m_controls.setVisible(Control::Piu, false);
    m_controls.setVisible(Control::Meno, false);
    m_controls.setVisible(Control::Label8, false);
    m_controls.setVisible(Control::Ferma, false);
    m_controls.setVisible(Control::Shape1, false);
}

void ModelPage::piu()
{
    m_ritardo = static_cast<float>(static_cast<double>(m_ritardo) * 0.8);
}

void ModelPage::meno()
{
    // No bound but the float's own: the largest finite value stays.
    m_ritardo = static_cast<float>(std::min(
        static_cast<double>(m_ritardo) * 1.2, static_cast<double>(std::numeric_limits<float>::max())));
}

void ModelPage::end()
{
    m_ended = true;
}

bool ModelPage::undo()
{
    return !replaying() && m_engine.undo();
}

bool ModelPage::redo()
{
    return !replaying() && m_engine.redo();
}

} // namespace guscino::models
