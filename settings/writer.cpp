#include "settings/writer.h"

#include <algorithm>

namespace guscino::settings {

Writer::Writer(QString path, QStringList locked, QObject *parent)
    : QObject(parent)
    , m_path(std::move(path))
    , m_locked(std::move(locked))
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(retryMs);
    connect(&m_retry, &QTimer::timeout, this, &Writer::retry);
}

Writer::Writer(const Settings &atStart, QObject *parent)
    : Writer(userFile(), atStart.bloccate, parent)
{ }

Writer::~Writer()
{
    // The program is ending: no window is left to tell of a failed last write.
    if (waiting())
        static_cast<void>(writeWaiting(lastWaitMs));
}

SaveResult Writer::set(const QString &key, const QString &value)
{
    // Refused at once, alone: a bad change must not hold up the good ones waiting.
    if (const SaveResult refused = refusal(m_locked, Change {key, value}); refused != SaveResult::Saved)
        return refused;
    const auto same = std::find_if(
        m_waiting.begin(), m_waiting.end(), [&key](const Change &change) { return change.key == key; });
    if (same != m_waiting.end())
        same->value = value;
    else
        m_waiting.append(Change {key, value});
    if (m_retry.isActive())
        return SaveResult::Busy; // the timer writes it with the others
    return writeWaiting(0);
}

SaveResult Writer::writeWaiting(int waitMs)
{
    const SaveResult result = save(m_path, m_locked, m_waiting, waitMs);
    if (result == SaveResult::Busy)
        m_retry.start();
    else
        m_waiting.clear();
    return result;
}

void Writer::retry()
{
    const SaveResult result = writeWaiting(0);
    if (result != SaveResult::Busy)
        Q_EMIT written(result);
}

} // namespace guscino::settings
