/*
 * Passes the child's buttons, keys and arrows to the engine, then tells listeners what was done.
 * Board commands are ignored while a message is open; otherwise they end a step-by-step run, let
 * the engine act, emit their signals and finish in commanded(). Undo has two sources: the engine's
 * own history, and a short list of snapshots taken before presses that start afresh, each tied to
 * a count in that history. updateState() ties a new snapshot to its count, so a press that keeps
 * one must call it after the engine has acted.
 */
#include "models/page.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

#include <algorithm>

namespace guscino::models {

Page::Page(PageKind kind, PageLinks links)
    : m_messages(links.messages)
    , m_engine(kind, links.engine)
    , m_code(links.engine.code)
    , m_selector(links.engine.selector)
{ }

void Page::tell(const QString &text)
{
    // Set before the runs are held, so takesInput() is already false for whatever holdRuns() sets
    // off.
    m_state.messageOpen = true;
    holdRuns(true);
    updateState();
    m_messages.show(text, [this] {
        m_state.messageOpen = false;
        holdRuns(false);
        updateState();
    });
}

void Page::updateState()
{
    State state;
    state.messageOpen = m_state.messageOpen;
    state.busy = running();
    // What the last press kept finds its point once the page is no longer busy.
    if (!state.busy && !m_holdBefore && beforePending())
        m_befores.back().at = m_engine.historyDone();
    state.canUndo = !state.busy && (givesBackNow() || m_engine.canUndo());
    state.canRedo = !state.busy && m_engine.canRedo();
    state.codeReadOnly = runningSteps();
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

// Must come before the press changes anything. The new entry has no point yet; updateState() fills
// it in once the press is over.
void Page::keepBefore(Engine::Before &&before)
{
    // A press before the last one found its point (a model request during HELP's replay):
    // that point is here.
    if (beforePending())
        m_befores.back().at = m_engine.historyDone();
    if (m_befores.size() == maxKept)
        m_befores.erase(m_befores.begin()); // the oldest goes first
    m_befores.push_back(Kept {std::move(before), std::nullopt});
}

// A snapshot still without a point counts as here. With a point of 3 and a history of 5, undo goes
// to the engine until the count is back at 3, then gives back the snapshot.
bool Page::givesBackNow() const
{
    if (m_befores.empty())
        return false;
    const auto &at = m_befores.back().at;
    return !at || *at == m_engine.historyDone();
}

// The board check comes first because an overriding page may start or end something that the state
// must reflect.
void Page::commanded()
{
    boardChanged();
    updateState();
}

void Page::command(Command command, Source source)
{
    if (!takesInput())
        return;
    endSteps();
    m_engine.command(command);
    Q_EMIT commandGiven(command, source, rowOf(command).recorded);
    commanded();
}

void Page::ruota()
{
    if (!takesInput())
        return;
    endSteps();
    if (const TurnResult turn = m_engine.ruota(); turn.turned)
        Q_EMIT commandGiven(*turn.turned, Source::Press, rowOf(*turn.turned).recorded);
    else
        //: RUOTA's message: + and - are the turning signs, the same in every language.
        tell(QCoreApplication::translate("Guscino", "si può inserire solo + o -"));
    // Runs after a refused sign too, when the message is already open.
    commanded();
}

bool Page::told(RunResult result)
{
    if (result == RunResult::Ran)
        return true;
    // `tell()` returns at once, so the caller goes on with the message still open.
    tell(QCoreApplication::translate(
        "Guscino", "Il programma ripete troppe volte: al massimo un milione di comandi."));
    return false;
}

void Page::vai()
{
    if (!takesInput())
        return;
    endSteps();
    if (told(m_engine.vai()))
        Q_EMIT runEnded();
    commanded();
}

void Page::selectorChosen()
{
    if (takesInput())
        m_engine.selectorClicked();
}

void Page::cancellaCodice()
{
    if (!takesInput())
        return;
    endSteps(); // the program being shown goes: so does its run
    // Taken after the run has ended and before the engine clears the code, so the snapshot holds
    // the program about to go.
    keepBefore();
    m_engine.cancellaCodice();
    updateState();
}

bool Page::runnable(const QString &text)
{
    return told(Engine::check(text));
}

// True means only that the key belongs to a command: it is also returned when an open message
// makes command() ignore it.
bool Page::key(QChar c)
{
    const auto row = std::find_if(
        commandRows.begin(), commandRows.end(), [c](const CommandRow &r) { return QChar(r.key) == c; });
    if (row == commandRows.end())
        return false;
    command(row->command, Source::Key);
    return true;
}

void Page::arrow(Heading direction, bool draws)
{
    if (!takesInput())
        return;
    endSteps();
    // One arrow may yield several commands: each gets its signal, but the board is checked once,
    // after all of them.
    for (const Command given : m_engine.arrow(direction, draws))
        Q_EMIT commandGiven(given, Source::Arrow, rowOf(given).recorded);
    commanded();
}

bool Page::undo()
{
    if (takesInput() && !busy() && givesBackNow()) {
        // The entry is removed before commanded(), so that the new state is judged by the next
        // older snapshot.
        m_engine.giveBack(std::move(m_befores.back().before));
        m_befores.pop_back();
        commanded();
        return true;
    }
    // Read before undoing, since afterwards the history's last command is a different one.
    const std::optional<Command> last = m_engine.lastDone();
    const bool taken = takesInput() && !busy() && m_engine.undo();
    if (taken) {
        if (last)
            Q_EMIT undone(*last);
        commanded();
    } else {
        updateState();
    }
    return taken;
}

void Page::codeEdited()
{
    // All snapshots go, not just the last, and canUndo then rests on the engine's history alone.
    if (m_befores.empty())
        return;
    // Each kept press would give back the code box of its time over the child's typing.
    m_befores.clear();
    updateState();
}

bool Page::redo()
{
    const std::optional<Command> next = m_engine.nextUndone();
    const bool given = takesInput() && !busy() && m_engine.redo();
    if (given) {
        if (next)
            Q_EMIT redone(*next);
        commanded();
    } else {
        updateState();
    }
    return given;
}

Drawing Page::drawing() const
{
    Drawing d;
    d.page = m_engine.kind();
    d.code = m_code.text();
    d.lato = m_engine.lato();
    d.x = m_engine.posx();
    d.y = m_engine.posy();
    // An engine without a heading is saved as facing right.
    d.heading = m_engine.heading().value_or(Heading::Right);
    d.anticlockwise = m_engine.anticlockwiseShown();
    d.selector = m_selector.text();
    return d;
}

bool Page::takes(const Drawing &drawing) const
{
    return drawing.modello == 0 && drawing.modelName.isEmpty() && drawing.modelProgram.isEmpty();
}

void Page::putBack(const Drawing &drawing, const BoardPicture &picture)
{
    const bool restored = m_engine.restore(SavedBoard {drawing.lato, drawing.x, drawing.y}, drawing.heading,
        drawing.anticlockwise, picture, drawing.guided);
    Q_ASSERT(restored); // open() has checked the values
    if (!restored)
        return;
    m_code.setText(drawing.code);
    m_selector.setText(drawing.selector);
}

OpenAnswer Page::open(const Drawing &drawing, const BoardPicture *picture)
{
    if (!takesInput() || busy())
        return OpenAnswer::Busy;
    // The null test comes first and putBack() last, so the picture is dereferenced only once every
    // check has passed.
    if (picture == nullptr || drawing.page != m_engine.kind() || !takes(drawing)
        || !m_engine.canRestore(SavedBoard {drawing.lato, drawing.x, drawing.y}))
        return OpenAnswer::NotADrawing;
    // One more fresh start: one undo right after it gives the page back as it was.
    keepBefore();
    {
        // putBack() may call updateState() midway, which would tie the snapshot to an unfinished
        // history. The hold ends with this block, so the call below sets the point.
        const QScopedValueRollback hold(m_holdBefore, true);
        putBack(drawing, *picture);
    }
    updateState();
    return OpenAnswer::Opened;
}

QString refusalText(OpenAnswer answer)
{
    switch (answer) {
    case OpenAnswer::Newer:
        return QCoreApplication::translate(
            "Guscino", "Questo disegno è stato fatto con una versione più nuova di Guscino.");
    case OpenAnswer::Busy:
        return QCoreApplication::translate("Guscino", "Aspetta che il disegno finisca, poi riprova.");
    // Opened is no refusal; it shares the general text only so that every value returns one.
    case OpenAnswer::Opened:
    case OpenAnswer::NotADrawing: break;
    }
    return QCoreApplication::translate("Guscino", "Questo file non è un disegno di Guscino, o è rovinato.");
}

} // namespace guscino::models
