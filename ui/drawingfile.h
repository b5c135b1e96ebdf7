#pragma once

#include "models/drawing.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace guscino::ui {

// A saved drawing: one PNG file whose picture is the board, pixel for pixel, and whose
// text chunks hold the page's state, so that any image viewer shows it and the program
// opens it again as it was.
struct DrawingFile {
    models::Drawing drawing;
    QImage picture;
};

// Bounds on what is read, checked before the bytes are decoded.
inline constexpr qint64 maxDrawingFileBytes = 16 * 1024 * 1024;
inline constexpr qsizetype maxCodeLength = 1024 * 1024;

// The PNG bytes of a drawing.
QByteArray encodeDrawing(const DrawingFile &file);

// A drawing read back from PNG bytes: nothing when the bytes are no drawing of this
// program (another picture, damaged or cut short, text with wrong or out-of-range
// values, more than the bounds above). The picture's size is checked by the page that
// opens it.
std::optional<DrawingFile> decodeDrawing(const QByteArray &bytes);

// Writes the file through a temporary one that takes its place only once it is whole:
// a full disk or a folder without permission leaves no file behind. False on failure.
bool writeDrawing(const QString &path, const DrawingFile &file);

// Reads a file of at most maxDrawingFileBytes; nothing when it cannot be read or is
// larger, or is no drawing.
std::optional<DrawingFile> readDrawing(const QString &path);

} // namespace guscino::ui
