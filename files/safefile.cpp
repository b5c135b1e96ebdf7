#include "files/safefile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace guscino::files {

namespace {

WriteError fromErrno(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return WriteError::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS: return WriteError::Denied;
    default: return WriteError::Other;
    }
}

// Writes every byte to the descriptor, through short writes and interruptions.
int writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        size -= written;
    }
    return 0;
}

} // namespace

WriteError writeWhole(const QString &path, QByteArrayView data)
{
    // QSaveFile finds the temporary name and renames it over the path on commit; the bytes
    // go straight to its descriptor, since a buffered QIODevice::write reports success
    // before the disk has refused anything.
    QSaveFile out(path);
    errno = 0;
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int error = errno;
        return error != 0 ? fromErrno(error) : WriteError::Other;
    }
    const int fd = out.handle();
    if (fd < 0) {
        out.cancelWriting();
        return WriteError::Other;
    }
    if (const int error = writeAll(fd, data.data(), data.size()); error != 0) {
        out.cancelWriting();
        return fromErrno(error);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        out.cancelWriting();
        return fromErrno(error);
    }
    if (!out.commit())
        return WriteError::Other;
    return WriteError::None;
}

ReadResult readWhole(const QString &path, qint64 limit)
{
    const QByteArray native = QFileInfo(path).absoluteFilePath().toLocal8Bit();
    // O_NONBLOCK: opening a FIFO with no writer, or a device, never waits.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT || errno == EACCES ? ReadError::Missing : ReadError::Other, {}};
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer {fd};

    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return {ReadError::Other, {}};
    if (!S_ISREG(info.st_mode))
        return {ReadError::NotRegular, {}};
    if (info.st_size > limit)
        return {ReadError::TooLarge, {}};

    QByteArray bytes(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return {ReadError::Other, {}}; // cut short while it was read
        done += got;
    }
    // One byte more means the file grew while it was read: not the whole of it.
    char extra = 0;
    if (::read(fd, &extra, 1) != 0)
        return {ReadError::Other, {}};
    return {ReadError::None, bytes};
}

} // namespace guscino::files
