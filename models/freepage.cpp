#include "models/freepage.h"

#include "engine/numbers.h"

namespace guscino::models {

FreePage::FreePage(PageLinks links)
    : Page(PageKind::Free, links)
    , m_messages(links.messages)
{ }

QString FreePage::sizeMessage() const
{
    return QStringLiteral("il lato può essere solo un numero da 1 a %1").arg(m_engine.largestLato());
}

bool FreePage::griglia(const QString &text)
{
    const auto lato = round16(readLeadingNumber(text));
    if (lato && m_engine.preparalavagna(ResetVariant::Griglia, *lato) == ResetResult::Done)
        return true;
    m_messages.show(sizeMessage());
    return false;
}

} // namespace guscino::models
