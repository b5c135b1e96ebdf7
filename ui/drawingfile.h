#pragma once

#include "files/result.h"
#include "files/safefile.h"
#include "models/drawing.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace guscino::ui {

// A saved drawing: one PNG file whose picture is the board, pixel for pixel, and whose
// text chunks hold the page's state, so that any image viewer shows it and the program
// opens it again as it was.
struct DrawingFile {
    models::Drawing drawing;
    QImage picture;
    // The child of the class list who drew it; empty when none was chosen. Not part of
    // the page's state: a drawing opens the same for any child.
    QString child = {};
};

// Bounds on what is read, checked before the bytes are decoded.
inline constexpr qint64 maxDrawingFileBytes = 16 * 1024 * 1024;
// The longest program, in UTF-16 units, that is saved and opened: four times the million
// commands a repeated program may stand for. The code box holds no more.
inline constexpr qsizetype maxCodeLength = 4 * 1024 * 1024;

// The longest child's name a drawing keeps (a name of the class list is a line of it).
inline constexpr qsizetype maxChildName = 200;

// The PNG bytes of a drawing.
QByteArray encodeDrawing(const DrawingFile &file);

// A drawing read from a file or from bytes, or why not: Newer for a drawing of a later
// format version, NotADrawing for anything else.
using DrawingRead = files::Result<DrawingFile, models::OpenAnswer>;

// A drawing read back from PNG bytes: a refusal when the bytes are no drawing of this
// program or not the whole of one (another picture; a chunk damaged, cut short, dropped
// or with a length it does not have; a key missing; a NUL in a text; text with wrong or
// out-of-range values; more than the bounds above). Nothing is allocated for what a
// header declares before it is checked against the bytes there are. The values
// are checked against the page's rules, and the picture's size against its board, by
// the page that opens it (models::Page::open).
[[nodiscard]] DrawingRead decodeDrawing(const QByteArray &bytes);

// Writes the file through a temporary one that takes its place only once it is whole,
// synced to the disk: on a full disk, a quota, a folder without permission or an I/O
// error the file that stood at `path` stays as it was, byte for byte, and no temporary
// file is left. A program longer than maxCodeLength, which could not be opened again, is
// refused before anything is written, as TooLong; a path that is not a regular file or is
// a link `links` does not follow, as Other. Says why it failed, or WriteError::None.
[[nodiscard]] files::WriteError writeDrawing(
    const QString &path, const DrawingFile &file, files::Links links = files::Links::Refuse);

// Reads a regular file of at most maxDrawingFileBytes, never blocking on a FIFO or a
// device; NotADrawing when it cannot be read or is something else or larger, and what
// decodeDrawing answers otherwise.
[[nodiscard]] DrawingRead readDrawing(const QString &path);

} // namespace guscino::ui
