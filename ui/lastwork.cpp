#include "ui/lastwork.h"

#include "files/xdg.h"
#include "models/classlist.h"
#include "ui/classroom.h"
#include "ui/drawingfile.h"
#include "ui/pagewindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace guscino::ui {

namespace {

const QString nameFormat = QStringLiteral("yyyy-MM-dd-HHmmss");
const QRegularExpression namePattern(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}-\\d{6}\\.png$"));
// A drawing being written, not yet a last work: hidden, and of no name the list reads.
const QString writingPrefix = QStringLiteral(".scrivendo-");

QString pathAt(const QString &folder, const QDateTime &time)
{
    return folder + u'/' + time.toString(nameFormat) + QStringLiteral(".png");
}

// The kept names of `folder`, oldest first (the names sort as their times).
QStringList keptNames(const QString &folder)
{
    QStringList names;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (namePattern.match(name).hasMatch()
            && QDateTime::fromString(name.chopped(4), nameFormat).isValid())
            names << name;
    }
    return names;
}

QDateTime timeOf(const QString &name)
{
    return QDateTime::fromString(name.chopped(4), nameFormat);
}

// Gives `from` the name of the first free second from `time` on (step +1) or back (-1),
// never replacing a file. A file system without hard links gets a rename, which may
// replace a file written in the same instant by another copy.
bool nameAt(const QString &from, const QString &folder, QDateTime time, int step)
{
    for (int tries = 0; tries < 120; ++tries, time = time.addSecs(step)) {
        const QString to = pathAt(folder, time);
        const QByteArray fromName = QFile::encodeName(from);
        const QByteArray toName = QFile::encodeName(to);
        if (::link(fromName.constData(), toName.constData()) == 0) {
            ::unlink(fromName.constData());
            return true;
        }
        if (errno == EEXIST)
            continue;
        if (QFileInfo::exists(to))
            continue;
        return ::rename(fromName.constData(), toName.constData()) == 0;
    }
    return false;
}

QString olderLastWorkPath(PageKind kind)
{
    return files::programFolder(files::stateHome())
        + (kind == PageKind::Models ? QStringLiteral("/ultimo-modelli.png")
                                    : QStringLiteral("/ultimo-libera.png"));
}

// The one last work of an earlier version, moved into the folder as its oldest. Only a
// regular file: a link is left where it is.
void takeInOlder(PageKind kind, const QString &folder)
{
    if (!classroom().child.isEmpty())
        return; // the account's, not a child's
    const QString older = olderLastWorkPath(kind);
    struct stat status {};
    if (::lstat(QFile::encodeName(older).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return;
    if (!QDir().mkpath(folder))
        return;
    QDateTime time = QFileInfo(older).lastModified();
    time = time.addMSecs(-time.time().msec());
    const QStringList names = keptNames(folder);
    if (!names.isEmpty() && timeOf(names.front()) <= time)
        time = timeOf(names.front()).addSecs(-1);
    (void)nameAt(older, folder, time, -1);
}

void removeOldest(const QString &folder)
{
    const QStringList names = keptNames(folder);
    for (qsizetype i = 0; i + qsizetype(lastWorksKept) < names.size(); ++i)
        QFile::remove(folder + u'/' + names[i]);
}

} // namespace

QString lastWorksFolder(PageKind kind)
{
    const QString page = kind == PageKind::Models ? QStringLiteral("/modelli") : QStringLiteral("/libera");
    if (const Classroom &c = classroom(); !c.child.isEmpty())
        return models::childWorksFolder(c.folder, c.child) + page;
    return files::programFolder(files::stateHome()) + QStringLiteral("/ultimo") + page;
}

std::vector<LastWork> lastWorks(PageKind kind)
{
    const QString folder = lastWorksFolder(kind);
    takeInOlder(kind, folder);
    const QStringList names = keptNames(folder);
    std::vector<LastWork> works;
    for (auto name = names.crbegin(); name != names.crend(); ++name)
        works.push_back(LastWork {folder + u'/' + *name, timeOf(*name)});
    return works;
}

files::WriteError keepLastWork(PageKind kind, const DrawingFile &file, const QDateTime &now)
{
    const QString folder = lastWorksFolder(kind);
    if (!QDir().mkpath(folder))
        return files::WriteError::Other;
    takeInOlder(kind, folder);
    const QString writing = folder + u'/' + writingPrefix + QString::number(::getpid()) + u'-'
        + QString::number(QRandomGenerator::global()->generate64(), 36) + QStringLiteral(".png");
    const files::WriteError written = writeDrawing(writing, file);
    // No one is told at the end of the program but standard error.
    if (written == files::WriteError::TooLong) {
        std::fprintf(stderr, "guscino: %s non viene scritto: il programma è troppo lungo (%lld lettere)\n",
            QFile::encodeName(writing).constData(), static_cast<long long>(file.drawing.code.size()));
        std::fflush(stderr);
    }
    if (written != files::WriteError::None)
        return written;
    QDateTime time = now.toLocalTime();
    time = time.addMSecs(-time.time().msec());
    const QStringList names = keptNames(folder);
    if (!names.isEmpty() && timeOf(names.back()) >= time)
        time = timeOf(names.back()).addSecs(1);
    if (!nameAt(writing, folder, time, 1)) {
        QFile::remove(writing);
        return files::WriteError::Other;
    }
    removeOldest(folder);
    return files::WriteError::None;
}

bool keepLastWork(PageWindow &page)
{
    const models::Drawing drawing = page.page().drawing();
    if (drawing.code.isEmpty() && page.engine().linesDrawn() == 0)
        return true;
    const PageKind kind = page.page().engine().kind();
    DrawingFile file {drawing, page.board()->board().image(), classroom().child};
    // A work taken up again and left as it was is kept already: a second copy of it would
    // push an older work out.
    const std::vector<LastWork> works = lastWorks(kind);
    if (!works.empty()) {
        const auto newest = readDrawing(works.front().path);
        if (newest && newest->drawing == file.drawing
            && newest->picture == file.picture.convertToFormat(newest->picture.format()))
            return true;
    }
    return keepLastWork(kind, file) == files::WriteError::None;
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
