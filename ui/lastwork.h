#pragma once

#include "engine/moves.h"

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace guscino::ui {

class PageWindow;

// Where a page's last work is kept when the program ends, in the user's state folder:
// one drawing file for each page, which "Riprendi l'ultimo disegno" opens again.
QString lastWorkPath(PageKind kind);

// Keeps the page's drawing there, when it holds anything of the child's (code or a stroke);
// a page with nothing on it leaves the last kept work as it was. False when the file could
// not be written: the caller ends all the same.
bool keepLastWork(PageWindow &page);

// SIGTERM and SIGHUP (a logout, a shutdown, the terminal closed) as a Qt signal, in the
// event loop: the system's signal handler only writes a byte into a pipe that the loop
// watches, as nothing else may be done inside one.
class TerminationWatcher final : public QObject {
    Q_OBJECT

public:
    explicit TerminationWatcher(QObject *parent = nullptr);
    ~TerminationWatcher() override;

Q_SIGNALS:
    void terminationRequested();

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace guscino::ui
