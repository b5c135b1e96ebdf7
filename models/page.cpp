#include "models/page.h"

#include "engine/program.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

namespace guscino::models {

namespace {

PageLinks withMessages(PageLinks links, MessageBox &messages)
{
    return PageLinks {
        links.lower, links.upper, links.markers, links.indicators, links.selector, links.code, messages};
}

} // namespace

Page::Page(PageKind kind, PageLinks links)
    : m_messages(links.messages)
    , m_engine(kind, withMessages(links, *this))
    , m_code(links.code)
    , m_selector(links.selector)
{ }

void Page::show(const QString &text, std::function<void()> closed)
{
    m_state.messageOpen = true;
    holdRuns(true);
    updateState();
    m_messages.show(text, [this, closed = std::move(closed)] {
        m_state.messageOpen = false;
        holdRuns(false);
        updateState();
        if (closed)
            closed();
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

bool Page::givesBackNow() const
{
    if (m_befores.empty())
        return false;
    const auto &at = m_befores.back().at;
    return !at || *at == m_engine.historyDone();
}

void Page::commanded()
{
    boardChanged();
    updateState();
}

void Page::commandF()
{
    if (!takesInput())
        return;
    endSteps();
    m_engine.commandF();
    commanded();
}

void Page::commandf()
{
    if (!takesInput())
        return;
    endSteps();
    m_engine.commandf();
    commanded();
}

void Page::commandC()
{
    if (!takesInput())
        return;
    endSteps();
    m_engine.commandC();
    commanded();
}

void Page::ruota()
{
    if (!takesInput())
        return;
    endSteps();
    m_engine.ruota();
    commanded();
}

void Page::vai()
{
    if (!takesInput())
        return;
    endSteps();
    m_engine.vai();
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
    keepBefore();
    m_engine.cancellaCodice();
    updateState();
}

bool Page::runnable(const QString &text)
{
    if (program::runnable(text))
        return true;
    tell(program::tooManyMessage());
    return false;
}

bool Page::key(QChar c)
{
    if (!isCommandLetter(c))
        return false;
    if (takesInput()) {
        endSteps();
        (void)m_engine.playKey(c);
        commanded();
    }
    return true;
}

void Page::arrow(Heading direction, bool draws)
{
    if (!takesInput())
        return;
    endSteps();
    m_engine.arrow(direction, draws);
    commanded();
}

bool Page::undo()
{
    if (takesInput() && !busy() && givesBackNow()) {
        m_engine.giveBack(std::move(m_befores.back().before));
        m_befores.pop_back();
        commanded();
        return true;
    }
    const bool undone = takesInput() && !busy() && m_engine.undo();
    if (undone)
        commanded();
    else
        updateState();
    return undone;
}

void Page::codeEdited()
{
    if (m_befores.empty())
        return;
    // Each kept press would give back the code box of its time over the child's typing.
    m_befores.clear();
    updateState();
}

bool Page::redo()
{
    const bool redone = takesInput() && !busy() && m_engine.redo();
    if (redone)
        commanded();
    else
        updateState();
    return redone;
}

Drawing Page::drawing() const
{
    Drawing d;
    d.page = m_engine.kind();
    d.code = m_code.text();
    d.lato = m_engine.lato();
    d.x = m_engine.posx();
    d.y = m_engine.posy();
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
    if (picture == nullptr || drawing.page != m_engine.kind() || !takes(drawing)
        || !m_engine.canRestore(SavedBoard {drawing.lato, drawing.x, drawing.y}))
        return OpenAnswer::NotADrawing;
    // One more fresh start: one undo right after it gives the page back as it was.
    keepBefore();
    {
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
    case OpenAnswer::Opened:
    case OpenAnswer::NotADrawing: break;
    }
    return QCoreApplication::translate("Guscino", "Questo file non è un disegno di Guscino, o è rovinato.");
}

} // namespace guscino::models
