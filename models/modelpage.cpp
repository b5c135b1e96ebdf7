#include "models/modelpage.h"

#include "models/modelcatalogue.h"
#include "models/modelfile.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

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
    Q_EMIT modelShown();
}

void ModelPage::setCatalogue(ModelCatalogue catalogue)
{
    m_catalogue = std::move(catalogue);
    findOffered();
    if (!m_program.isEmpty()) {
        // The model shown keeps its number when it has moved; the count follows it, so
        // that the next CLICCA QUI still shows the one after it.
        if (const std::optional<int> number = m_catalogue.numberOf(m_program)) {
            m_modello = static_cast<std::int16_t>(*number);
            m_contatore = m_modello;
        } else {
            // Its file is gone: the next CLICCA QUI starts from model 1, and a drawing
            // saved now names no number of the catalogue for it.
            m_modello = 0;
            m_contatore = 0;
        }
    }
    Q_EMIT modelShown();
}

void ModelPage::setLevel(Level level)
{
    m_level = level;
    findOffered();
}

void ModelPage::findOffered()
{
    m_offered.assign(static_cast<std::size_t>(m_catalogue.size()), true);
    for (int number = 1; number <= m_catalogue.size(); ++number)
        m_offered[static_cast<std::size_t>(number - 1)] = fits(m_catalogue.model(number).program, m_level);
}

bool ModelPage::offered(int number) const
{
    return number >= 1 && number <= m_catalogue.size() && m_offered[static_cast<std::size_t>(number - 1)];
}

bool ModelPage::shownInCatalogue() const
{
    return !m_program.isEmpty() && m_modello >= 1 && m_modello <= m_catalogue.size()
        && m_catalogue.model(m_modello).program == m_program;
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

ModelPage::View ModelPage::viewFor(Mode mode) const
{
    View view;
    const bool run = mode == Mode::Replaying || mode == Mode::StepRun;
    view.help = mode == Mode::ModelShown;
    view.speedArea = run;
    switch (mode) {
    case Mode::NoModel: view.frame = false; break;
    case Mode::ModelShown:
    case Mode::Replaying: view.frame = !m_frameHidden; break;
    case Mode::StepRun: view.frame = true; break;
    }
    // A run that STOP or a model request ends finishes its wait first: AGGIORNA waits too.
    view.aggiornaEnabled = !run && !running();
    view.highlighted = m_mark;
    view.step = m_step;
    return view;
}

void ModelPage::enter(Mode mode)
{
    m_mode = mode;
    const View view = viewFor(mode);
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
    if (matched && !m_matched) {
        Q_EMIT bravo();
        if (!m_helped && !m_program.isEmpty())
            Q_EMIT starEarned(m_program);
    }
    m_matched = matched;
}

std::optional<QString> ModelPage::programToSave()
{
    if (!takesInput() || busy())
        return std::nullopt;
    QString program = commandsOf(m_code.text());
    const ModelRefusal refusal = checkModelProgram(program);
    switch (refusal.problem) {
    case ModelProblem::None: return program;
    case ModelProblem::UsesC:
        tell(QCoreApplication::translate(
            "Guscino", "Un modello non può usare C: togli dal programma le correzioni e riprova."));
        break;
    case ModelProblem::NoProgram:
    case ModelProblem::EmptyDrawing:
        tell(QCoreApplication::translate(
            "Guscino", "Il programma non disegna niente: un modello ha bisogno di almeno una F."));
        break;
    case ModelProblem::LeavesBoard:
        tell(refusal.beforeStart
                ? QCoreApplication::translate(
                      "Guscino", "Un modello non può andare sopra o a sinistra del punto di partenza.")
                : QCoreApplication::translate(
                      "Guscino", "Il disegno esce dalla lavagna del modello: fallo più piccolo e riprova."));
        break;
    case ModelProblem::ProgramTooLong:
        tell(QCoreApplication::translate(
            "Guscino", "Il programma è troppo lungo per un modello: al massimo %1 comandi.")
                .arg(modelProgramLimit));
        break;
    case ModelProblem::Missing:
    case ModelProblem::NotRegular:
    case ModelProblem::TooLarge:
    case ModelProblem::NulByte:
    case ModelProblem::NotUtf8:
    case ModelProblem::NotModelFile:
    case ModelProblem::NewerVersion:
    case ModelProblem::BadLine:
    case ModelProblem::RepeatedKey:
    case ModelProblem::NameTooLong:
    case ModelProblem::NameNotPrintable:
    case ModelProblem::BadLetter:
    case ModelProblem::TooMany:
        tell(QCoreApplication::translate("Guscino", "Questo programma non può diventare un modello."));
        break;
    }
    return std::nullopt;
}

void ModelPage::cliccaQui()
{
    if (!takesInput())
        return;
    // The count goes on whatever the catalogue's length; the model is its remainder. A
    // model the level does not offer counts as passed over. The built-in models always
    // offer some at every level; a catalogue offering none shows its models in turn.
    const int size = m_catalogue.size();
    int number = m_contatore % size + 1;
    int passed = 0;
    while (passed < size && !offered(number)) {
        number = number % size + 1;
        ++passed;
    }
    if (passed == size) {
        number = m_contatore % size + 1;
        passed = 0;
    }
    present(number);

    // Past 32767 requests the count starts again from the model shown, so the catalogue
    // still comes in turn.
    m_contatore = m_contatore > INT16_MAX - 1 - passed ? m_modello
                                                       : static_cast<std::int16_t>(m_contatore + 1 + passed);
}

void ModelPage::choose(int number)
{
    if (!takesInput() || number < 1 || number > m_catalogue.size())
        return;
    present(number);
    m_contatore = m_modello;
}

void ModelPage::present(int number)
{
    m_codeRun.stop();
    keepBefore();
    m_code.setText(QString());
    m_frameHidden = false;
    enter(Mode::ModelShown);
    halt();

    const CatalogueModel &model = m_catalogue.model(number);
    m_modello = static_cast<std::int16_t>(number);
    m_program = model.program;
    m_name = model.name;
    m_helped = false;
    m_engine.drawModel(m_program);
    Q_EMIT runEnded();
    m_engine.restartRotation();
    clearLower();
    Q_EMIT modelShown();
}

std::optional<qsizetype> ModelPage::lastLetter() const
{
    const qsizetype length = m_code.text().size();
    return length > 0 ? std::optional<qsizetype>(length - 1) : std::nullopt;
}

void ModelPage::help()
{
    if (!takesInput() || m_ended || m_program.isEmpty())
        return; // HELP is hidden until the first model request
    // A replay or a run of the child's code still waiting makes no further step: this one
    // takes its place.
    // A HELP in place of one under way keeps what the first one took away.
    if (!m_replay.running() || !beforePending())
        keepBefore();
    const QScopedValueRollback hold(m_holdBefore, true);
    m_codeRun.cancel();
    m_replay.cancel();
    const QString text = m_program;
    m_helped = true;

    enter(Mode::Replaying);
    m_engine.beginTemplate();
    clearLower();
    m_fermo = false;
    m_code.setText(QString());

    m_engine.runTemplate(text); // blue, recorded, at once

    m_engine.endTemplate();
    m_code.setText(QString());

    // Then the same commands in red, one at each wait; `ritardo` is read afresh at every
    // wait, so "+" and "-" change the wait under way.
    m_replay.start(text,
        {[this](qsizetype position, Command command) {
             // Positions count in 16 bits like the rest of the page; a model's program is
             // at most 4096 commands long.
             m_cursore = static_cast<std::int16_t>(position + 1);
             replayStep(command);
         },
            [this] { return static_cast<double>(m_ritardo); }, [this] { finishReplay(); }});
    updateState();
}

void ModelPage::replayStep(Command command)
{
    m_engine.replayStep(command);
    // The step and its mark in one view, so that the window follows once per step.
    m_step = m_cursore;
    m_mark = lastLetter();
    enter(m_mode);
    Q_EMIT commandGiven(command, Source::Replay, rowOf(command).recorded);
}

void ModelPage::finishReplay()
{
    m_mark.reset();
    m_step = 0;
    enter(Mode::ModelShown);
    updateState();
}

Drawing ModelPage::drawing() const
{
    Drawing d = Page::drawing();
    d.modello = m_modello;
    d.modelName = m_name;
    d.modelProgram = m_program;
    d.helped = m_helped;
    d.guided = m_engine.guidedBoard();
    return d;
}

bool ModelPage::takes(const Drawing &drawing) const
{
    // A drawing saved before models were kept by their program names its model by its
    // number alone, one of the 25 built-in ones.
    if (drawing.modelProgram.isEmpty())
        return drawing.modello >= 0 && drawing.modello <= builtInModelCount && drawing.modelName.isEmpty();
    return drawing.modello >= 0 && checkModelName(drawing.modelName).problem == ModelProblem::None
        && checkModelProgram(drawing.modelProgram).problem == ModelProblem::None;
}

void ModelPage::putBack(const Drawing &drawing, const BoardPicture &picture)
{
    m_fermo = true;
    if (!drawing.modelProgram.isEmpty()) {
        showSavedModel(drawing.modelName, drawing.modelProgram);
    } else if (drawing.modello != 0) {
        // Every catalogue begins with the built-in models, which never change.
        const CatalogueModel &model = m_catalogue.model(drawing.modello);
        showSavedModel(model.name, model.program);
    } else {
        m_modello = 0;
        m_contatore = 0;
        m_name.clear();
        m_program.clear();
        reset(ResetVariant::ModelResize);
        m_mark.reset();
        m_step = 0;
        m_frameHidden = false;
        enter(Mode::NoModel);
    }
    m_helped = drawing.helped;
    Page::putBack(drawing, picture);
    // A copy finished before it was saved was celebrated then: only finishing one now is.
    m_matched = m_engine.matchesModel();
}

void ModelPage::showSavedModel(const QString &name, const QString &program)
{
    const std::optional<int> number = m_catalogue.numberOf(program);
    m_modello = static_cast<std::int16_t>(number.value_or(0));
    m_contatore = m_modello; // the next request shows the next model
    m_name = name;
    m_program = program;
    m_engine.drawModel(program);

    m_mark.reset();
    m_step = 0;
    m_frameHidden = false;
    enter(Mode::ModelShown);
    updateState();
    Q_EMIT modelShown();
}

void ModelPage::stop()
{
    if (!takesInput())
        return;
    halt();
    m_codeRun.stop();
    m_mark.reset();
    m_frameHidden = true;
    enter(idleMode());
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

void ModelPage::eseguiPassoPasso()
{
    if (!takesInput() || m_ended || m_replay.running() || m_codeRun.running())
        return;
    const QString text = m_code.text();
    if (!runnable(text))
        return;
    enter(Mode::StepRun);
    m_codeRun.start(text,
        {[this](qsizetype position, Command command) {
             m_engine.runUnrecorded(command);
             m_mark = position;
             enter(m_mode);
             boardChanged();
         },
            [this] { return static_cast<double>(m_ritardo); }, [this] { codeRunOver(); }});
    updateState();
}

void ModelPage::codeRunOver()
{
    m_mark.reset();
    m_frameHidden = false;
    enter(idleMode());
    updateState();
}

} // namespace guscino::models
