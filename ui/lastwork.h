#pragma once

#include "engine/moves.h"
#include "files/safefile.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <cstddef>
#include <vector>

class QSocketNotifier;

namespace guscino::ui {

class PageWindow;
struct DrawingFile;

// A page's last works, kept when the program ends, in the user's state folder: the last
// lastWorksKept drawings of each page, one file each, named by the local time they were
// kept (AAAA-MM-GG-hhmmss.png). "Riprendi l'ultimo disegno" opens the newest, "Disegni di
// prima" the others.
inline constexpr std::size_t lastWorksKept = 10;

// $XDG_STATE_HOME/guscino/ultimo/modelli or …/libera; with a child chosen from the class
// list, ultimo/<nome>/modelli or …/libera under the class folder (or the state folder).
QString lastWorksFolder(PageKind kind);

struct LastWork {
    QString path;
    QDateTime time; // local time, as the name gives it
};
// The page's last works, the newest first. A last work that an earlier version kept alone
// (ultimo-modelli.png, ultimo-libera.png beside the folder) is first taken in, as the oldest.
std::vector<LastWork> lastWorks(PageKind kind);

// Keeps `file` as the page's newest last work, named by `now`: by the first second from
// `now` on that no file has, and never older than the newest kept, so that two copies of
// the program ending in the same second keep both, and a clock put back keeps the order.
// Every file appears whole under its name: the drawing is written whole under a hidden
// name first, then given its name by a link that never replaces a file. The oldest beyond
// lastWorksKept are then removed.
[[nodiscard]] files::WriteError keepLastWork(
    PageKind kind, const DrawingFile &file, const QDateTime &now = QDateTime::currentDateTime());

// Keeps the page's drawing so, when it holds anything of the child's (code or a stroke); a
// page with nothing on it keeps nothing, nor does one that shows the newest kept work as
// it was. False when the file could not be written: the caller ends all the same.
[[nodiscard]] bool keepLastWork(PageWindow &page);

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
