#include "models/modelpage.h"

#include "models/catalogue.h"
#include "models/modelcatalogue.h"
#include "models/modelfile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace guscino::models {

namespace {

// The catalogue as far as saving and opening a drawing need it: a model's name, and the
// number of the model with a program.
const ModelCatalogue &catalogue()
{
    static const ModelCatalogue models = ModelCatalogue::builtIn();
    return models;
}

bool isSavedName(const QString &name)
{
    if (QStringView(name).toUcs4().size() > modelNameLimit)
        return false;
    return std::none_of(
        name.cbegin(), name.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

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
    m_code.setText(QString());
    View view = m_view;
    view.help = true;
    view.speedArea = false;
    view.frame = true;
    setView(view);
    halt();

    m_modello = static_cast<std::int16_t>(m_contatore % modelCount + 1);
    m_modelProgram = modelText(m_modello);
    m_modelName = catalogue().model(m_modello).name;
    view.outsideCatalogue.clear();
    setView(view);
    m_engine.drawModel(m_modelProgram);
    m_engine.restartRotation();
    aggiorna();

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
    if (!takesInput() || m_ended || m_modelProgram.isEmpty())
        return; // HELP is hidden until the first model request
    // A replay or a run of the child's code still waiting makes no further step: this one
    // takes its place.
    m_codeRun.cancel();
    m_replay.cancel();
    const QString text = m_modelProgram;

    View view = m_view;
    view.aggiornaEnabled = false;
    view.speedArea = true;
    view.help = false;
    setView(view);
    m_engine.beginTemplate();
    aggiorna();
    m_fermo = false;
    m_code.setText(QString());

    m_engine.runTemplate(text); // blue, recorded, at once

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
    d.modelName = m_modelName;
    d.modelProgram = m_modelProgram;
    return d;
}

bool ModelPage::takes(const Drawing &drawing) const
{
    // A drawing saved before models were kept by their program names its model by its
    // number alone, one of the 25 built-in ones.
    if (drawing.modelProgram.isEmpty())
        return drawing.modello >= 0 && drawing.modello <= modelCount && drawing.modelName.isEmpty();
    return drawing.modello >= 0 && isSavedName(drawing.modelName)
        && checkModelProgram(drawing.modelProgram).problem == ModelProblem::None;
}

void ModelPage::putBack(const Drawing &drawing, const BoardPicture &picture)
{
    m_fermo = true;
    if (!drawing.modelProgram.isEmpty())
        showSavedModel(drawing.modelName, drawing.modelProgram);
    else if (drawing.modello != 0)
        showSavedModel(catalogue().model(drawing.modello).name, modelText(drawing.modello));
    else {
        m_modello = 0;
        m_contatore = 0;
        m_modelName.clear();
        m_modelProgram.clear();
        reset(ResetVariant::ModelResize);
        setView(View {});
    }
    Page::putBack(drawing, picture);
    boardChanged();
}

void ModelPage::showSavedModel(const QString &name, const QString &program)
{
    const std::optional<int> number = catalogue().numberOf(program);
    m_modello = static_cast<std::int16_t>(number.value_or(0));
    m_contatore = m_modello; // the next request shows the next model
    m_modelName = name;
    m_modelProgram = program;
    m_engine.drawModel(program);

    View view;
    view.help = true;
    view.frame = true;
    if (!number)
        view.outsideCatalogue = name;
    setView(view);
}

void ModelPage::stop()
{
    if (!takesInput())
        return;
    halt();
    m_codeRun.stop();
    View view = m_view;
    view.highlighted.reset();
    view.help = !m_modelProgram.isEmpty();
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
    const QString text = m_code.text();
    if (!runnable(text))
        return;
    View view = m_view;
    view.aggiornaEnabled = false;
    view.speedArea = true;
    view.frame = true;
    view.help = false;
    setView(view);
    m_codeRun.start(text,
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
    view.help = !m_modelProgram.isEmpty();
    view.frame = !m_modelProgram.isEmpty();
    setView(view);
    updateState();
}

} // namespace guscino::models
