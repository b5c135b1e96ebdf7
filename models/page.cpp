#include "models/page.h"

#include "engine/program.h"

namespace guscino::models {

void Page::commandF()
{
    m_engine.commandF();
    boardChanged();
}

void Page::commandf()
{
    m_engine.commandf();
    boardChanged();
}

void Page::commandC()
{
    m_engine.commandC();
    boardChanged();
}

void Page::ruota()
{
    m_engine.ruota();
    boardChanged();
}

void Page::vai()
{
    m_engine.vai();
    boardChanged();
}

bool Page::runnable(const QString &text)
{
    if (program::runnable(text))
        return true;
    m_messages.show(program::tooManyMessage());
    return false;
}

bool Page::key(QChar c)
{
    if (runningSteps())
        return isCommandLetter(c); // taken, and nothing done
    const bool played = m_engine.playKey(c);
    boardChanged();
    return played;
}

bool Page::undo()
{
    const bool undone = !busy() && m_engine.undo();
    boardChanged();
    return undone;
}

bool Page::redo()
{
    const bool redone = !busy() && m_engine.redo();
    boardChanged();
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

bool Page::opens(const Drawing &drawing) const
{
    // The free page shows no model.
    return !busy() && drawing.page == m_engine.kind()
        && (drawing.page == PageKind::Models || drawing.modello == 0)
        && m_engine.canRestore(drawing.lato, drawing.x, drawing.y);
}

void Page::putBack(const Drawing &drawing, const BoardPicture &picture)
{
    m_engine.restore(drawing.lato, drawing.x, drawing.y, drawing.heading, drawing.anticlockwise, picture);
    m_code.setText(drawing.code);
    m_selector.setText(drawing.selector);
}

bool Page::open(const Drawing &drawing, const BoardPicture &picture)
{
    if (!opens(drawing))
        return false;
    putBack(drawing, picture);
    return true;
}

} // namespace guscino::models
