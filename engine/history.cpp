#include "engine/history.h"

namespace guscino {

void History::start(std::unique_ptr<BoardPicture> picture, Snapshot snapshot)
{
    clear();
    m_keeps.push_back(Keep {0, std::move(picture), std::move(snapshot)});
}

void History::clear()
{
    m_steps.clear();
    m_done = 0;
    m_keeps.clear();
    m_texts.resize(minusText + 1);
    m_lastText = plusText;
}

std::uint16_t History::textIndex(const QString &text)
{
    if (m_texts[m_lastText] == text)
        return m_lastText;
    // A new text comes only from the child's typing between two presses, so the table
    // stays short and the search through it rare.
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        if (m_texts[i] == text)
            return m_lastText = static_cast<std::uint16_t>(i);
    }
    if (m_texts.size() >= maxTexts)
        return unknownText;
    m_texts.push_back(text);
    return m_lastText = static_cast<std::uint16_t>(m_texts.size() - 1);
}

void History::push(Step step, std::unique_ptr<BoardPicture> picture, Snapshot snapshot)
{
    forgetUndone();
    m_keeps.push_back(Keep {m_done, std::move(picture), std::move(snapshot)});
    if (m_keeps.size() > pictures) {
        // The oldest commands go, with the picture they were drawn on.
        const std::size_t dropped = m_keeps[1].at;
        m_steps.erase(m_steps.begin(), m_steps.begin() + static_cast<std::ptrdiff_t>(dropped));
        m_keeps.erase(m_keeps.begin());
        for (Keep &keep : m_keeps)
            keep.at -= dropped;
        m_done -= dropped;
    }
    m_steps.push_back(step);
    ++m_done;
}

const History::Keep &History::keepBefore(std::size_t steps) const
{
    Q_ASSERT(active());
    auto keep = m_keeps.rbegin();
    while (keep->at > steps)
        ++keep;
    return *keep;
}

} // namespace guscino
