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
    if (m_keeps.size() > pictures)
        dropBefore(1);
    m_steps.push_back(step);
    ++m_done;
}

void History::dropBefore(std::size_t keep)
{
    const std::size_t dropped = m_keeps[keep].at;
    m_steps.erase(m_steps.begin(), m_steps.begin() + static_cast<std::ptrdiff_t>(dropped));
    m_keeps.erase(m_keeps.begin(), m_keeps.begin() + static_cast<std::ptrdiff_t>(keep));
    for (Keep &k : m_keeps)
        k.at -= dropped;
    m_done -= dropped;
}

std::size_t History::beginRun(std::size_t count)
{
    if (!active() || count == 0)
        return 0;
    forgetUndone();
    // As push() would take them: a picture before the command pictureEvery after the last
    // one, and so on to the run's end.
    const std::size_t first = m_done + pictureDueIn();
    const std::size_t end = m_done + count;
    const std::size_t fresh = first < end ? (end - 1 - first) / pictureEvery + 1 : 0;
    const std::size_t total = m_keeps.size() + fresh;
    // Room for the steps that stay, so that they are not moved about as they come.
    if (total <= pictures) {
        m_steps.reserve(end);
        return 0;
    }
    // At the run's end only the last `pictures` pictures are left, and the steps from the
    // first of them on.
    const std::size_t firstKept = total - pictures;
    if (firstKept < m_keeps.size()) {
        dropBefore(firstKept);
        m_steps.reserve(m_done + count);
        return 0;
    }
    const std::size_t at = first + (firstKept - m_keeps.size()) * pictureEvery;
    m_steps.reserve(end - at);
    return at - m_done;
}

void History::restart(Step step, std::unique_ptr<BoardPicture> picture, Snapshot snapshot)
{
    m_steps.clear();
    m_keeps.clear();
    m_done = 0;
    m_keeps.push_back(Keep {0, std::move(picture), std::move(snapshot)});
    m_steps.push_back(step);
    m_done = 1;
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
