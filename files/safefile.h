#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace guscino::files {

// Why a whole write did not happen. Whatever the reason, the file that stood at the path
// before is left as it was and no temporary file stays behind.
enum class WriteError {
    None,
    NoSpace, // the disk or the user's quota is full
    Denied, // no permission for the folder, or a read-only file system
    Other, // any other failure of the system (an I/O error, a missing folder …)
};

// Writes `data` to `path` through a temporary file in the same folder that takes the
// path's place only once every byte is written, flushed and synced to the disk. On any
// failure nothing at the path changes.
[[nodiscard]] WriteError writeWhole(const QString &path, QByteArrayView data);

// Why a bounded read did not happen.
enum class ReadError {
    None,
    Missing, // no such file, or no permission to read it
    NotRegular, // a folder, a FIFO, a device or a socket: never opened for reading
    TooLarge, // more than the limit
    Other, // the read failed, or the file changed size while it was read
};

struct ReadResult {
    ReadError error = ReadError::None;
    QByteArray bytes; // empty unless error is None
};

// Reads all of `path` when it is a regular file of at most `limit` bytes. Anything that is
// not a regular file is refused without blocking, also when a regular file is swapped for
// a FIFO between the check and the read.
[[nodiscard]] ReadResult readWhole(const QString &path, qint64 limit);

} // namespace guscino::files
