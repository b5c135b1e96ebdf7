#include "ui/lastwork.h"

#include "files/xdg.h"
#include "ui/drawingfile.h"
#include "ui/pagewindow.h"

#include <QDir>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace guscino::ui {

QString lastWorkPath(PageKind kind)
{
    return files::programFolder(files::stateHome())
        + (kind == PageKind::Models ? QStringLiteral("/ultimo-modelli.png")
                                    : QStringLiteral("/ultimo-libera.png"));
}

bool keepLastWork(PageWindow &page)
{
    const models::Drawing drawing = page.page().drawing();
    if (drawing.code.isEmpty() && page.engine().linesDrawn() == 0)
        return true;
    const QString path = lastWorkPath(page.page().engine().kind());
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    return writeDrawing(path, DrawingFile {drawing, page.board()->board().image()})
        == files::WriteError::None;
}

namespace {

// The pipe's ends: [0] written by the handler, [1] read by the event loop. The handler
// reads only the end it writes, kept where a signal may read it.
int terminationPipe[2] = {-1, -1};
volatile std::sig_atomic_t handlerEnd = -1;

extern "C" void onTermination(int)
{
    const int saved = errno;
    const char byte = 1;
    // Only async-signal-safe calls here; a full pipe already holds a byte, which is enough.
    [[maybe_unused]] const ssize_t written = ::write(handlerEnd, &byte, 1);
    errno = saved;
}

} // namespace

TerminationWatcher::TerminationWatcher(QObject *parent)
    : QObject(parent)
{
    if (terminationPipe[0] < 0
        && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, terminationPipe) != 0)
        return;
    handlerEnd = terminationPipe[0];
    m_notifier = new QSocketNotifier(terminationPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationWatcher::readSignal);
    struct sigaction action {};
    action.sa_handler = onTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

TerminationWatcher::~TerminationWatcher()
{
    // The default action again: a signal after the watcher ends the program at once.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

void TerminationWatcher::readSignal()
{
    char bytes[16];
    while (::read(terminationPipe[1], bytes, sizeof bytes) > 0) { }
    Q_EMIT terminationRequested();
}

} // namespace guscino::ui
