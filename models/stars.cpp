#include "models/stars.h"

#include "files/xdg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace guscino::models {

namespace {

constexpr QStringView firstLine = u"guscino-stelle 1"; // a format word: never translated

std::set<QString> readStars(const QString &path)
{
    const files::ReadResult read = files::readWhole(path, Stars::fileLimit);
    return read.error == files::ReadError::None ? decodeStars(read.bytes) : std::set<QString> {};
}

// An exclusive lock on the lock file beside the stars, taken without waiting. The lock
// belongs to this open file, not to the process, so that two Stars of one process also
// keep each other out. A file system without locks gives the lock all the same: the
// merge on writing still keeps what it can.
class WriteLock {
public:
    explicit WriteLock(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600))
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

std::set<QString> decodeStars(QByteArrayView bytes)
{
    if (bytes.size() > Stars::fileLimit || bytes.contains('\0') || !bytes.endsWith('\n'))
        return {};
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString content = decoder.decode(bytes);
    if (decoder.hasError())
        return {};
    QList<QStringView> lines = QStringView(content).split(u'\n');
    lines.removeLast(); // after the final newline
    if (lines.isEmpty() || lines.front() != firstLine)
        return {};
    std::set<QString> stars;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringView line = lines.at(i);
        if (line.trimmed().isEmpty())
            return {};
        for (const QChar c : line) {
            if (!c.isPrint())
                return {};
        }
        stars.insert(line.toString());
    }
    return stars;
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
        m_stars = readStars(m_file);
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

Stars::Saved Stars::save()
{
    if (m_mode != StarsMode::Kept)
        return Saved::NotKept;
    if (!m_unsaved)
        return Saved::Done;
    m_writeError = files::WriteError::None;
    if (!QDir().mkpath(QFileInfo(m_file).absolutePath())) {
        m_writeError = files::WriteError::Other;
        return Saved::Failed;
    }
    const WriteLock lock(lockFile());
    if (lock.busy())
        return Saved::Busy;
    // What the other copies wrote since we last read, joined to ours.
    m_stars.merge(readStars(m_file));
    const QByteArray bytes = encodeStars(m_stars);
    if (bytes.size() > fileLimit) {
        m_writeError = files::WriteError::NoSpace;
        return Saved::Failed;
    }
    m_writeError = files::writeWhole(m_file, bytes);
    if (m_writeError != files::WriteError::None)
        return Saved::Failed;
    m_unsaved = false;
    return Saved::Done;
}

void Stars::reload()
{
    if (m_mode == StarsMode::Kept)
        m_stars.merge(readStars(m_file));
}

} // namespace guscino::models
