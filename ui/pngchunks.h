#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>

#include <optional>

namespace guscino::ui {

// Bounds on what a PNG file may make the program hold while it is checked.
struct PngLimits {
    int maxWidth = 4096; // of the picture, in pixels
    int maxHeight = 4096;
    qsizetype maxTextLength = 1024 * 1024; // one text value, in UTF-16 code units
};

// A PNG file taken apart and found whole: every chunk's length within the file and its
// CRC right, the picture's compressed rows complete to the last byte the header
// promises, every text chunk well formed and held once.
struct CheckedPng {
    int width = 0;
    int height = 0;
    // The same picture with the critical chunks only (header, palette, rows, end), for a
    // decoder that then has nothing else to read, allocate or warn about.
    QByteArray picture;
    QMap<QString, QString> texts; // tEXt, zTXt and iTXt, by key
};

// Nothing when the bytes are not such a PNG: a chunk cut short, a lying length, a CRC
// that does not match, compressed data that is damaged, cut short or longer than the
// limits, a text holding a NUL or with bytes that are not its encoding, a key twice, an
// interlaced picture, an unknown critical chunk or anything after the end. The memory
// held beyond `bytes` is at most the size of `bytes` plus one text value at a time.
std::optional<CheckedPng> checkPng(QByteArrayView bytes, const PngLimits &limits);

} // namespace guscino::ui
