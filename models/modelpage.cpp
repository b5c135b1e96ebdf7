#include "models/modelpage.h"

#include "models/catalogue.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace guscino::models {

ModelPage::ModelPage(PageLinks links, Clock &clock, Timer &replayTimer, Timer &stepTimer)
    : Page(PageKind::Models, links)
    , m_codeRun(clock, stepTimer)
    , m_replay(clock, replayTimer)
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
    reset(ResetVariant::ModelResize);
}

void ModelPage::reset(ResetVariant variant)
{
    if (m_engine.preparalavagna(variant) != ResetResult::Done)
        Q_ASSERT_X(false, "ModelPage::reset", "the model page's boards are made for its grid");
}

void ModelPage::setView(const View &view)
{
    if (view == m_view)
        return;
    m_view = view;
    Q_EMIT viewChanged();
}

void ModelPage::holdRuns(bool held)
{
    m_codeRun.hold(held);
    m_replay.hold(held);
}

void ModelPage::aggiorna()
{
    if (!takesInput())
        return;
    keepBefore();
    clearLower();
}

void ModelPage::clearLower()
{
    reset(ResetVariant::Aggiorna);
    halt();
    boardChanged();
    updateState();
}

void ModelPage::halt()
{
    m_fermo = true;
    m_replay.stop();
}

void ModelPage::boardChanged()
{
    // Once per match: not again while the drawing stays as it is.
    const bool matched = m_engine.matchesModel();
    if (matched && !m_matched)
        Q_EMIT bravo();
    m_matched = matched;
}

void ModelPage::cliccaQui()
{
    if (!takesInput())
        return;
    m_codeRun.stop();
    keepBefore();
    m_code.setText(QString());
    View view = m_view;
    view.help = true;
    view.speedArea = false;
    view.frame = true;
    setView(view);
    halt();

    m_modello = static_cast<std::int16_t>(m_contatore % modelCount + 1);
    m_engine.drawModel(modelText(m_modello));
    m_engine.restartRotation();
    clearLower();

    // Past 32767 requests the count steps back by a multiple of 25, so the catalogue
    // still comes in turn.
    m_contatore = m_contatore == INT16_MAX ? static_cast<std::int16_t>(INT16_MAX + 1 - 32750)
                                           : static_cast<std::int16_t>(m_contatore + 1);
}

std::optional<qsizetype> ModelPage::lastLetter() const
{
    const qsizetype length = m_code.text().size();
    return length > 0 ? std::optional<qsizetype>(length - 1) : std::nullopt;
}

void ModelPage::help()
{
    if (!takesInput() || m_ended || m_modello < 1 || m_modello > modelCount)
        return; // HELP is hidden until the first model request
    // A replay or a run of the child's code still waiting makes no further step: this one
    // takes its place.
    // A HELP in place of one under way keeps what the first one took away.
    if (!m_replay.running() || !keepsBefore())
        keepBefore();
    m_codeRun.cancel();
    m_replay.cancel();
    const QString text = modelText(m_modello);

    View view = m_view;
    view.aggiornaEnabled = false;
    view.speedArea = true;
    view.help = false;
    setView(view);
    m_engine.beginTemplate();
    clearLower();
    m_fermo = false;
    m_code.setText(QString());

    for (const QChar c : text)
        m_engine.runCommand(c); // the template: blue, recorded, at once

    m_engine.endTemplate();
    m_code.setText(QString());

    // Then the same commands in red, one at each wait; `ritardo` is read afresh at every
    // wait, so "+" and "-" change the wait under way.
    m_replay.start(text,
        {[this](qsizetype position, QChar command) {
             // Positions count in 16 bits like the rest of the page; a catalogue text is
             // at most 205 characters long.
             m_cursore = static_cast<std::int16_t>(position + 1);
             esegui(command);
         },
            [this] { return static_cast<double>(m_ritardo); }, [this] { finishReplay(); }});
    updateState();
}

void ModelPage::esegui(QChar command)
{
    m_engine.replayStep(command);
    // The step and its mark in one view, so that the window follows once per step.
    View view = m_view;
    view.step = m_cursore;
    view.highlighted = lastLetter();
    setView(view);
}

void ModelPage::finishReplay()
{
    View view = m_view;
    view.highlighted.reset();
    view.aggiornaEnabled = true;
    view.step = 0;
    view.speedArea = false;
    view.help = true;
    setView(view);
    updateState();
}

Drawing ModelPage::drawing() const
{
    Drawing d = Page::drawing();
    d.modello = m_modello;
    return d;
}

bool ModelPage::open(const Drawing &drawing, const BoardPicture &picture)
{
    if (!takesInput() || drawing.modello < 0 || drawing.modello > modelCount
        || drawing.page != PageKind::Models
        || !m_engine.canRestore(SavedBoard {drawing.lato, drawing.x, drawing.y}))
        return false;
    // A replay under way ends here: the page becomes the drawing.
    m_codeRun.cancel();
    m_replay.cancel();
    m_fermo = true;
    forgetBefore();

    m_modello = drawing.modello;
    if (m_modello == 0)
        reset(ResetVariant::ModelResize);
    else
        m_engine.drawModel(modelText(m_modello));
    m_contatore = m_modello; // the next request shows the next model
    putBack(drawing, picture);
    boardChanged();

    View view;
    view.help = m_modello != 0;
    view.frame = m_modello != 0;
    setView(view);
    updateState();
    return true;
}

void ModelPage::stop()
{
    if (!takesInput())
        return;
    halt();
    m_codeRun.stop();
    View view = m_view;
    view.highlighted.reset();
    view.help = m_modello >= 1;
    view.speedArea = false;
    view.frame = false;
    setView(view);
}

void ModelPage::piu()
{
    if (!takesInput())
        return;
    m_ritardo = static_cast<float>(static_cast<double>(m_ritardo) * 0.8);
    m_replay.delayChanged();
    m_codeRun.delayChanged();
}

void ModelPage::meno()
{
    if (!takesInput())
        return;
    // No bound but the float's own: the largest finite value stays.
    m_ritardo = static_cast<float>(std::min(
        static_cast<double>(m_ritardo) * 1.2, static_cast<double>(std::numeric_limits<float>::max())));
    m_replay.delayChanged();
    m_codeRun.delayChanged();
}

void ModelPage::end()
{
    m_ended = true;
    m_codeRun.cancel();
    m_replay.cancel();
}

void ModelPage::runCode()
{
    if (!takesInput() || m_ended || m_replay.running() || m_codeRun.running())
        return;
    forgetBefore();
    View view = m_view;
    view.aggiornaEnabled = false;
    view.speedArea = true;
    view.frame = true;
    view.help = false;
    setView(view);
    m_codeRun.start(m_code.text(),
        {[this](qsizetype position, QChar command) {
             m_engine.runUnrecorded(command);
             View marked = m_view;
             marked.highlighted = position;
             setView(marked);
             boardChanged();
         },
            [this] { return static_cast<double>(m_ritardo); }, [this] { codeRunOver(); }});
    updateState();
}

void ModelPage::codeRunOver()
{
    View view = m_view;
    view.highlighted.reset();
    view.aggiornaEnabled = true;
    view.speedArea = false;
    view.help = m_modello >= 1;
    view.frame = m_modello >= 1;
    setView(view);
    updateState();
}

} // namespace guscino::models
