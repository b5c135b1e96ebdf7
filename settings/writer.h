#pragma once

#include "settings/settings.h"

#include <QObject>
#include <QTimer>

namespace guscino::settings {

// The user's settings as the program changes them while it runs (the window size on a
// child's hands). A change is written at once when the file is free; while another copy
// of the program writes it, the change waits here and a timer tries again, so that the
// window that asked never waits for the other copy. Changes waiting together are written
// together, the last value of each key.
class Writer final : public QObject {
    Q_OBJECT

public:
    // Writes into `path`, keeping to the keys `locked` (the settings read at start say
    // which: Settings::bloccate).
    Writer(QString path, QStringList locked, QObject *parent = nullptr);
    // Into userFile(), with the locks of the settings read at start.
    explicit Writer(const Settings &atStart, QObject *parent = nullptr);
    // A change still waiting is written now, waiting a moment for the other copy if need
    // be: at the program's end no window is left to hold up.
    ~Writer() override;
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    // Saved when written now; Busy when it waits for the other copy (written soon, and
    // written() says how); Locked or BadValue, and nothing kept, when the change cannot be
    // made; Unreadable, TooLarge or Failed when the write failed (the file stands as before).
    [[nodiscard]] SaveResult set(const QString &key, const QString &value);
    bool waiting() const { return !m_waiting.isEmpty(); }

    // How long a busy file is left before the next try.
    static constexpr int retryMs = 100;
    // How long the end of the program waits for a busy file.
    static constexpr int lastWaitMs = 1000;

Q_SIGNALS:
    // A change that waited is written (Saved), or its write failed.
    void written(guscino::settings::SaveResult result);

private:
    [[nodiscard]] SaveResult writeWaiting(int waitMs);
    void retry();

    QString m_path;
    QStringList m_locked;
    QList<Change> m_waiting;
    QTimer m_retry;
};

} // namespace guscino::settings
