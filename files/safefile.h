#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "files/result.h"

namespace guscino::files {

// Why a whole write did not happen. Whatever the reason, the file that stood at the path
// before is left as it was and no temporary file stays behind.
enum class [[nodiscard]] WriteError {
    None,
    NoSpace, // the disk or the user's quota is full
    Denied, // no permission for the folder, or a read-only file system
    Other, // any other failure of the system (an I/O error, a missing folder …)
    // More than the file's format can hold, and so could not be read back whole: refused
    // by the writer of that format before anything is written. writeWhole never says it.
    TooLong,
};

// Whether a write may go through a symbolic link that stands at the path itself. A write
// never replaces anything but a regular file: a device, a FIFO, a socket or a folder at
// the path (or at the end of a link followed) is refused as WriteError::Other, untouched.
enum class Links {
    // The program's own files, and a folder that others can write into, where a link
    // planted under a file's name would send the write to whatever it points to: a link
    // at the path is refused.
    Refuse,
    // A path the user chose: a link is followed, as editors do, when it ends at a regular
    // file, which is then written in its own folder; one that ends nowhere is refused.
    FollowToRegularFile,
};

// Writes `data` to `path` through a temporary file in the same folder that takes the
// path's place only once every byte is written, flushed and synced to the disk. On any
// failure nothing at the path changes. A refusal of what stands at the path (see Links)
// is also a line on standard error, since the program's own files are written where no
// one is told of a failure.
[[nodiscard]] WriteError writeWhole(const QString &path, QByteArrayView data, Links links = Links::Refuse);

// Why a bounded read did not happen.
enum class ReadError {
    Missing, // no such file, or no permission to read it
    NotRegular, // a folder, a FIFO, a device or a socket: never opened for reading
    TooLarge, // more than the limit
    Other, // the read failed, or the file changed size while it was read
};

using ReadResult = Result<QByteArray, ReadError>;

// Reads all of `path` when it is a regular file of at most `limit` bytes. Anything that is
// not a regular file is refused without blocking, also when a regular file is swapped for
// a FIFO between the check and the read.
[[nodiscard]] ReadResult readWhole(const QString &path, qint64 limit);

} // namespace guscino::files
