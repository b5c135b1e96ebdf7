#include "models/stars.h"

#include "files/xdg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace guscino::models {

namespace {

constexpr QStringView firstLine = u"guscino-stelle 1"; // a format word: never translated

// What the file at `path` holds, and whether it may be replaced: not when some of it
// could not be read (it is put beside first), never when it is no regular file.
struct OnDisk {
    std::set<QString> stars;
    bool whole = true; // every line read, or no file at all
    bool regular = true;
};

OnDisk readStars(const QString &path)
{
    const files::ReadResult read = files::readWhole(path, Stars::fileLimit);
    if (read) {
        DecodedStars decoded = decodeStars(*read);
        return OnDisk {std::move(decoded.stars), decoded.whole, true};
    }
    switch (read.reason()) {
    case files::ReadError::Missing: return OnDisk {{}, !QFileInfo::exists(path), true};
    case files::ReadError::NotRegular: return OnDisk {{}, false, false};
    case files::ReadError::TooLarge:
    case files::ReadError::Other: break;
    }
    return OnDisk {{}, false, true};
}

void say(const QString &line)
{
    std::fprintf(stderr, "guscino: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

// Moves the file that could not be read whole out of the way, to the first free name of
// `stelle.txt.rovinato`, `stelle.txt.rovinato.2` …: an earlier one is never replaced.
bool putAside(const QString &path)
{
    // A link planted in the stars' place is neither followed nor moved: the star waits.
    if (QFileInfo(path).isSymLink())
        return false;
    for (int n = 1; n <= 9; ++n) {
        const QString aside
            = path + QStringLiteral(".rovinato") + (n == 1 ? QString() : u'.' + QString::number(n));
        if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink())
            continue;
        if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
            return false;
        say(QStringLiteral("%1 non si legge tutto: tenuto com'è in %2, le stelle in un file nuovo")
                .arg(path, aside));
        return true;
    }
    return false;
}

// An exclusive lock on the lock file beside the stars, taken without waiting. The lock
// belongs to this open file, not to the process, so that two Stars of one process also
// keep each other out. A file system without locks gives the lock all the same: the
// merge on writing still keeps what it can.
class WriteLock {
public:
    explicit WriteLock(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(),
              O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0600))
    {
        if (m_fd < 0)
            return; // the write that follows will say what is wrong with the folder
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        if (::fcntl(m_fd, F_OFD_SETLK, &lock) != 0)
            m_busy = errno == EAGAIN || errno == EACCES;
    }
    ~WriteLock()
    {
        if (m_fd >= 0)
            ::close(m_fd); // and with it the lock
    }
    WriteLock(const WriteLock &) = delete;
    WriteLock &operator=(const WriteLock &) = delete;

    bool busy() const { return m_busy; }

private:
    int m_fd;
    bool m_busy = false;
};

} // namespace

DecodedStars decodeStars(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {};
    if (bytes.size() > Stars::fileLimit)
        return DecodedStars {{}, false};
    DecodedStars result;
    qsizetype number = 0;
    for (qsizetype start = 0; start < bytes.size(); ++number) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArrayView raw = bytes.sliced(start, end - start);
        start = end + 1;
        if (raw.endsWith('\r'))
            raw.chop(1);
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = decoder.decode(raw);
        const bool printable = !decoder.hasError()
            && std::all_of(line.begin(), line.end(), [](QChar c) { return c.isPrint(); });
        if (number == 0) {
            if (!printable || line != firstLine)
                return DecodedStars {{}, false};
            continue;
        }
        if (!printable)
            result.whole = false;
        else if (!line.trimmed().isEmpty())
            result.stars.insert(line);
    }
    return result;
}

QByteArray encodeStars(const std::set<QString> &stars)
{
    QString out = firstLine.toString() + u'\n';
    for (const QString &program : stars)
        out += program + u'\n';
    return out.toUtf8();
}

Stars::Stars(StarsMode mode, QString file)
    : m_mode(mode)
    , m_file(std::move(file))
{
    if (m_mode == StarsMode::Kept)
        m_stars = readStars(m_file).stars;
    m_retry.setSingleShot(true);
    m_retry.setInterval(retryMs);
    m_retry.callOnTimeout([this] { retry(); });
}

Stars::~Stars()
{
    // Another copy holds the lock for one read and one write of a small file: a few
    // short tries are enough, and a copy that hangs cannot hold the end up for long.
    for (int waited = 0; m_unsaved && save() == Saved::Busy && waited < lastWaitMs; waited += lastTryMs)
        std::this_thread::sleep_for(std::chrono::milliseconds(lastTryMs));
}

QString Stars::defaultFile()
{
    return files::programFolder(files::dataHome()) + QStringLiteral("/stelle.txt");
}

QString Stars::lockFile() const
{
    QFileInfo info(m_file);
    return info.absolutePath() + u'/' + info.completeBaseName() + QStringLiteral(".lock");
}

bool Stars::has(const QString &program) const
{
    return m_mode != StarsMode::Off && m_stars.count(program) > 0;
}

Stars::Saved Stars::add(const QString &program)
{
    if (m_mode == StarsMode::Off || program.isEmpty())
        return Saved::NotKept;
    if (m_stars.insert(program).second)
        m_unsaved = true;
    return save();
}

void Stars::give(const QString &program)
{
    if (add(program) == Saved::Busy)
        m_retry.start();
}

void Stars::retry()
{
    if (m_unsaved && save() == Saved::Busy)
        m_retry.start();
}

Stars::Saved Stars::save()
{
    if (m_mode != StarsMode::Kept)
        return Saved::NotKept;
    if (!m_unsaved)
        return Saved::Done;
    m_writeError = files::WriteError::None;
    const auto failed = [this](files::WriteError error) {
        m_writeError = error;
        say(QStringLiteral("%1: la stella non si è potuta salvare: riprovo alla prossima").arg(m_file));
        return Saved::Failed;
    };
    if (!QDir().mkpath(QFileInfo(m_file).absolutePath()))
        return failed(files::WriteError::Other);
    const WriteLock lock(lockFile());
    if (lock.busy())
        return Saved::Busy;
    // What the other copies wrote since we last read, joined to ours.
    OnDisk onDisk = readStars(m_file);
    if (!onDisk.regular || (!onDisk.whole && !putAside(m_file)))
        return failed(files::WriteError::Other);
    m_stars.merge(onDisk.stars);
    const QByteArray bytes = encodeStars(m_stars);
    if (bytes.size() > fileLimit)
        return failed(files::WriteError::NoSpace);
    const files::WriteError written = files::writeWhole(m_file, bytes);
    if (written != files::WriteError::None)
        return failed(written);
    m_unsaved = false;
    return Saved::Done;
}

void Stars::reload()
{
    if (m_mode == StarsMode::Kept)
        m_stars.merge(readStars(m_file).stars);
}

} // namespace guscino::models
