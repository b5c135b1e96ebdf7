#include "files/safefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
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

// What stands at a path a write would replace, seen without following a link.
enum class Found { Nothing, RegularFile, Link, Other };

Found lookAt(const QString &path)
{
    struct stat info {};
    // A path that cannot be looked at (a folder missing or closed to us) cannot be written
    // either: the write itself then says why.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return Found::Nothing;
    if (S_ISLNK(info.st_mode))
        return Found::Link;
    return S_ISREG(info.st_mode) ? Found::RegularFile : Found::Other;
}

void sayRefused(const QString &path, const char *why)
{
    std::fprintf(stderr, "guscino: %s non viene scritto: %s\n", QFile::encodeName(path).constData(), why);
    std::fflush(stderr);
}

// As many links in a row as QSaveFile follows before it gives up on resolving them.
constexpr int maxLinks = 128;

// The file that a write at `path` replaces: the path itself, or, where links are
// followed, the end of the links standing at it, resolved as QSaveFile resolves them.
// Nothing when what is there may not be replaced.
std::optional<QString> replaced(const QString &path, Links links)
{
    QString current = QFileInfo(path).absoluteFilePath();
    for (int depth = 0; depth < maxLinks; ++depth) {
        switch (lookAt(current)) {
        case Found::Nothing:
            if (depth == 0)
                return current;
            sayRefused(path, "il collegamento non porta a nessun file");
            return std::nullopt;
        case Found::RegularFile: return current;
        case Found::Other: sayRefused(path, "non è un file normale"); return std::nullopt;
        case Found::Link:
            if (links == Links::Refuse) {
                sayRefused(path, "è un collegamento simbolico");
                return std::nullopt;
            }
            current = QFileInfo(current).symLinkTarget();
            if (current.isEmpty()) {
                sayRefused(path, "il collegamento non porta a nessun file");
                return std::nullopt;
            }
            break;
        }
    }
    sayRefused(path, "troppi collegamenti uno dopo l'altro");
    return std::nullopt;
}

// Whether what stands at `file` now may still be replaced: nothing, or a regular file.
bool stillReplaceable(const QString &file)
{
    const Found found = lookAt(file);
    if (found == Found::Nothing || found == Found::RegularFile)
        return true;
    sayRefused(
        file, found == Found::Link ? "vi è comparso un collegamento simbolico" : "non è un file normale");
    return false;
}

// Whether the temporary file QSaveFile opened is a regular file in the folder of `file`:
// a link planted at the path between the check and the opening would have sent it after
// the link's target. The kernel's name for the descriptor says where it is; where that is
// not to be had, the checks of the path alone stand.
bool inItsFolder(int fd, const QString &file)
{
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode))
        return false;
    char name[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t length = ::readlink(link.constData(), name, sizeof name);
    if (length <= 0 || length == static_cast<ssize_t>(sizeof name))
        return true;
    const QByteArray where(name, length);
    const qsizetype slash = where.lastIndexOf('/');
    const QString folder = QFileInfo(QFileInfo(file).absolutePath()).canonicalFilePath();
    return slash < 0 || folder.isEmpty()
        || QFile::decodeName(where.left(std::max<qsizetype>(slash, 1))) == folder;
}

} // namespace

WriteError writeWhole(const QString &path, QByteArrayView data, Links links)
{
    // QSaveFile is handed the file already resolved, so that it follows no link itself
    // unless one appears there in the meantime, which the checks after its opening and
    // before its renaming see.
    const std::optional<QString> file = replaced(path, links);
    if (!file)
        return WriteError::Other;
    // QSaveFile finds the temporary name and renames it over the path on commit; the bytes
    // go straight to its descriptor, since a buffered QIODevice::write reports success
    // before the disk has refused anything.
    QSaveFile out(*file);
    errno = 0;
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int error = errno;
        return error != 0 ? fromErrno(error) : WriteError::Other;
    }
    const int fd = out.handle();
    if (fd < 0 || !inItsFolder(fd, *file) || !stillReplaceable(*file)) {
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
    if (!stillReplaceable(*file)) {
        out.cancelWriting();
        return WriteError::Other;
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
        return Failure {errno == ENOENT || errno == EACCES ? ReadError::Missing : ReadError::Other};
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer {fd};

    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return Failure {ReadError::Other};
    if (!S_ISREG(info.st_mode))
        return Failure {ReadError::NotRegular};
    if (info.st_size > limit)
        return Failure {ReadError::TooLarge};

    QByteArray bytes(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return Failure {ReadError::Other}; // cut short while it was read
        done += got;
    }
    // One byte more means the file grew while it was read: not the whole of it.
    char extra = 0;
    if (::read(fd, &extra, 1) != 0)
        return Failure {ReadError::Other};
    return bytes;
}

} // namespace guscino::files
