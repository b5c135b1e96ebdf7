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
