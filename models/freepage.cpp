/*
 * Connects the free page's two own actions to the engine: running the code box step by step and
 * preparing a new grid. During a run CodeRun calls back for each command, and the mark and mode
 * set there reach the window through enter().
 */
#include "models/freepage.h"

#include <QCoreApplication>

#include "engine/numbers.h"

namespace guscino::models {

FreePage::FreePage(PageLinks links, Clock &clock, Timer &timer)
    : Page(PageKind::Free, links)
    , m_codeRun(clock, timer)
{ }

void FreePage::enter(Mode mode)
{
    // The view is built from m_mark too, so the mark must be set before this call; a new mark in
    // the same mode still signals a change.
    m_mode = mode;
    const View view = viewFor(mode);
    if (view == m_view)
        return;
    m_view = view;
    Q_EMIT viewChanged();
}

void FreePage::eseguiPassoPasso()
{
    if (!takesInput() || m_codeRun.running())
        return;
    const QString text = m_code.text();
    if (!runnable(text))
        return;
    m_mark.reset();
    enter(Mode::StepRun);
    m_codeRun.start(text,
        {[this](qsizetype position, Command command) {
             m_engine.runUnrecorded(command);
             m_mark = position;
             enter(Mode::StepRun);
         },
            [] { return stepDelay; },
            [this] {
                m_mark.reset();
                enter(Mode::Drawing);
                updateState();
            }});
    // A text without commands has already finished inside start(), so this may show the page at
    // rest.
    updateState();
}

void FreePage::stopCode()
{
    if (takesInput())
        m_codeRun.stop();
}

void FreePage::boardChanged()
{
    if (m_engine.lato() == 0)
        Q_EMIT gridWanted();
}

QString FreePage::sizeMessage() const
{
    //: GRIGLIA's message; "lato" is the size of the squares, %1 the largest size.
    return QCoreApplication::translate("Guscino", "il lato può essere solo un numero da 1 a %1")
        .arg(m_engine.largestLato());
}

bool FreePage::griglia(const QString &text)
{
    if (!takesInput())
        return false;
    const auto lato = round16(readLeadingNumber(text));
    // Taken before the board changes, and handed on only if the reset succeeds.
    Engine::Before before = m_engine.keep();
    if (lato && m_engine.preparalavagna(ResetVariant::Griglia, *lato) == ResetResult::Done) {
        keepBefore(std::move(before));
        updateState();
        return true;
    }
    tell(sizeMessage());
    return false;
}

} // namespace guscino::models
