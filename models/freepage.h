#pragma once

#include "models/coderun.h"
#include "models/page.h"

#include <optional>

namespace guscino::models {

// The free drawing page beyond the engine: GRIGLIA, which reads the grid size the child
// typed or chose and prepares the board with it.
class FreePage final : public Page {
    Q_OBJECT

public:
    // The waits of a step-by-step run of the child's code, in seconds.
    static constexpr double stepDelay = 0.5;

    // What the window shows of the page beyond its controls; viewChanged() tells when it
    // changes.
    struct View {
        std::optional<qsizetype> highlighted; // the command of the code box being run
        bool running = false;
        friend bool operator==(const View &, const View &) = default;
    };

    // What the page is doing, from which (with the mark of the run) its view follows.
    enum class Mode {
        Drawing, // the child draws: the page waits for its commands
        StepRun, // the child's code step by step
    };

    FreePage(PageLinks links, Clock &clock, Timer &timer);

    // The window's Load, at the page's first showing.
    void load() { m_engine.load(); }
    // GRIGLIA with the grid selector's text, read as its leading number rounded to the
    // nearest whole (ties to even). A size that gives no board (empty text, no number, 0
    // or less, too large for the board) leaves the board, lato and the turtle as they
    // were and tells the child which sizes work. True when the board was prepared.
    bool griglia(const QString &text);

    // The message for an unusable grid size.
    QString sizeMessage() const;

    // "Esegui passo passo" (Shift+VAI): the code box's program from the turtle's place,
    // one command and then half a second, the command being run marked, nothing
    // recorded, the code box read-only. stopCode() (Escape) ends it after its wait; a
    // command button, a command key, VAI or CANCELLA IL CODICE
    // at once, then acts; end() at once, for good.
    void eseguiPassoPasso() override;
    void stopCode();
    void end() { m_codeRun.cancel(); }
    const View &view() const { return m_view; }
    Mode mode() const { return m_mode; }

Q_SIGNALS:
    void viewChanged();
    // A command was given before the first GRIGLIA: the board has no grid to move on yet.
    void gridWanted();

private:
    void boardChanged() override;
    bool running() const override { return m_codeRun.running(); }
    bool runningSteps() const override { return m_codeRun.running(); }
    void endSteps() override { m_codeRun.finishNow(); }
    void holdRuns(bool held) override { m_codeRun.hold(held); }
    View viewFor(Mode mode) const { return View {m_mark, mode == Mode::StepRun}; }
    // The page in `mode`, and the window told when its view has changed.
    void enter(Mode mode);

    CodeRun m_codeRun;
    View m_view;
    Mode m_mode = Mode::Drawing;
    std::optional<qsizetype> m_mark; // the command of the code box being run
};

} // namespace guscino::models
