#pragma once

#include "models/coderun.h"
#include "models/level.h"
#include "models/modelcatalogue.h"
#include "models/page.h"
#include "models/timing.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace guscino::models {

// The model page beyond the engine: the catalogue shown in turn on the upper board
// (CLICCA QUI), and the guided replay of the model shown (HELP) with its speed, STOP and
// AGGIORNA.
//
// The replay is a small state machine: HELP draws the template and the first step and
// returns; a single-shot timer then makes each further step once its wait is over. Every
// other click of the page is handled by the event loop between two steps, never inside
// one.
class ModelPage final : public Page {
    Q_OBJECT

public:
    // What the window shows of the page's own controls; viewChanged() tells when it
    // changes.
    struct View {
        bool help = false; // cmdPasso, "HELP"
        bool speedArea = false; // "VARIA LA VELOCITA'", "+", "-" and STOP
        bool frame = false; // Shape1, the frame behind them
        bool aggiornaEnabled = true; // cmdGriglia
        // The letter of the code box being carried out, marked for the child to see.
        std::optional<qsizetype> highlighted;
        // The position in the model's text of the command just replayed; 0 when no
        // replay is under way. It changes at every step.
        std::int16_t step = 0;
        friend bool operator==(const View &, const View &) = default;
    };

    // What the page is doing, from which alone (with the mark and the step of a run, and
    // whether STOP has hidden the frame) the window's view follows.
    enum class Mode {
        NoModel, // before the first model request, or after a drawing without a model
        ModelShown, // a model on the upper board, HELP offered
        Replaying, // HELP's guided replay
        StepRun, // the child's code step by step
    };

    // `links.upper` is the model's board. Each run waits on a timer of its own: the guided
    // replay on `replayTimer`, the child's code step by step on `stepTimer`.
    ModelPage(PageLinks links, Clock &clock, Timer &replayTimer, Timer &stepTimer);

    // The window's Load: the page state and the engine's, before the first display.
    void load();
    // The first display: both boards prepared, the turtle home; nothing else changes.
    void firstDisplay();

    // CLICCA QUI: the next model of the catalogue on the upper board, a fresh lower board,
    // an empty code box, HELP shown. After the last model comes model 1 again. Models
    // the lesson's level does not offer are passed over.
    void cliccaQui();
    // A model picked in the chooser: shown as CLICCA QUI shows one, and the next CLICCA
    // QUI goes on after it. Nothing for a number outside the catalogue.
    void choose(int number);

    // The catalogue CLICCA QUI and the chooser go through, handed afresh whenever the
    // model files have been read again (at start, each time the chooser opens). The model
    // shown keeps its place when the new catalogue still has its program. Until then the
    // page has the 25 built-in models.
    void setCatalogue(ModelCatalogue catalogue);
    const ModelCatalogue &catalogue() const { return m_catalogue; }
    // The lesson's level (3 until set): CLICCA QUI and the chooser offer only the models
    // whose program uses the commands it shows. The model shown stays, whatever it uses.
    void setLevel(Level level);
    Level level() const { return m_level; }
    // Whether model `number` of the catalogue is offered at the level.
    bool offered(int number) const;
    // The program and the name of the model on the upper board; empty before the first.
    const QString &shownProgram() const { return m_program; }
    const QString &shownName() const { return m_name; }
    // Whether the model shown stands in the catalogue as model modello().
    bool shownInCatalogue() const;
    // The code box's program as a model's ("Salva come modello…"): its command letters,
    // when they make a model; otherwise the child is told why not, and none.
    std::optional<QString> programToSave();
    // AGGIORNA: the lower board reset; a replay under way ends after its wait.
    void aggiorna();
    // HELP: the blue template of the model at once, then its commands one by one in red,
    // waiting `ritardo` seconds after each. Returns after the first step. A HELP during
    // another replay ends that one: it draws nothing more and the new one runs.
    void help();
    // STOP: the replay ends after the wait under way.
    void stop();
    // The speed buttons: "+" shortens the waits (×0.8, down to 0), "-" lengthens them
    // (×1.2, up to the largest finite float), the wait under way too.
    void piu();
    void meno();
    // The program is ending: a replay under way makes no further step.
    void end();
    // "Esegui passo passo" (Shift+VAI): the code box's program from the turtle's place,
    // one command and then a wait of `ritardo`, with the speed area shown, the command
    // being run marked, nothing recorded, the code box read-only. STOP ends it after its
    // wait, HELP replaces it, CLICCA QUI ends it after its wait; a command button, a
    // command key, VAI or CANCELLA IL CODICE ends it at once,
    // then acts. Nothing during a guided replay.
    void eseguiPassoPasso() override;

    // The model shown goes with the drawing, by its number, name and program; opening
    // one draws that model again on the upper board (see showSavedModel).
    Drawing drawing() const override;

    const View &view() const { return m_view; }
    Mode mode() const { return m_mode; }
    std::int16_t contatore() const { return m_contatore; }
    std::int16_t modello() const { return m_modello; }
    std::int16_t cursore() const { return m_cursore; }
    float ritardo() const { return m_ritardo; }
    bool fermo() const { return m_fermo; }
    bool replaying() const { return m_replay.running(); }

Q_SIGNALS:
    void viewChanged();
    // The child's drawing has just come to match the model shown: time to celebrate.
    void bravo();
    // ... and without HELP since the model was shown: the model earns its star.
    void starEarned(const QString &program);
    // Another model stands on the upper board, or the catalogue has changed.
    void modelShown();

private:
    friend struct ModelPageSeam; // for the tests

    bool takes(const Drawing &drawing) const override;
    void putBack(const Drawing &drawing, const BoardPicture &picture) override;
    // A model that a drawing kept, shown on the upper board whether or not the catalogue
    // still has it: the next CLICCA QUI goes on after the catalogue's model with that
    // program, or from model 1 when none has it.
    void showSavedModel(const QString &name, const QString &program);
    void boardChanged() override;
    bool running() const override { return m_replay.running() || m_codeRun.running(); }
    bool runningSteps() const override { return m_codeRun.running(); }
    void endSteps() override { m_codeRun.finishNow(); }
    void holdRuns(bool held) override;
    void codeRunOver();
    // A board reset of the model page, which always takes its grid.
    void reset(ResetVariant variant);
    // AGGIORNA, CLICCA QUI and STOP: a replay under way ends after its wait.
    void halt();
    // AGGIORNA's reset and halt, without keeping what it takes away.
    void clearLower();
    // One step of the replay: the command at `m_cursore` in red, marked in the code box.
    void replayStep(Command command);
    void finishReplay();
    // The view of `mode`, with the mark and the step of the run under way.
    View viewFor(Mode mode) const;
    // The page in `mode`, and the window told when its view has changed.
    void enter(Mode mode);
    // The mode the page goes back to when a run ends or stops.
    Mode idleMode() const { return m_program.isEmpty() ? Mode::NoModel : Mode::ModelShown; }
    // Model `number` of the catalogue on the upper board, with what a request does around it.
    void present(int number);
    // The last letter of the code box, as the mark of the step just replayed.
    std::optional<qsizetype> lastLetter() const;

    View m_view;
    Mode m_mode = Mode::NoModel;
    bool m_frameHidden = false; // STOP hides the frame until a model or a run shows it
    std::optional<qsizetype> m_mark; // the letter of the code box being carried out
    std::int16_t m_step = 0; // the replayed position, until the replay is over
    CodeRun m_codeRun;
    CodeRun m_replay;

    ModelCatalogue m_catalogue = ModelCatalogue::builtIn();
    Level m_level = highestLevel;
    // Per model of the catalogue, whether the level offers it: walked once per catalogue
    // and level, not at every request.
    std::vector<bool> m_offered;
    void findOffered();
    // A copy of the model shown, which HELP replays and a star is given for, whatever
    // happens to the catalogue meanwhile.
    QString m_program;
    QString m_name;
    bool m_helped = false; // HELP since the model was shown

    std::int16_t m_contatore = 0;
    std::int16_t m_modello = 0; // the catalogue's number of the model shown; 0 outside it
    std::int16_t m_cursore = 0;
    float m_ritardo = 0.0f;
    bool m_fermo = false;
    bool m_ended = false;
    bool m_matched = false; // as the last check found the lower board
};

} // namespace guscino::models
