#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

#include <zlib.h>

namespace guscino::test {

// A PNG file as its chunks, to spoil one at a time; the CRCs are computed here with
// zlib, apart from the reader under test.
struct Chunk {
    QByteArray type;
    QByteArray data;
};

inline QList<Chunk> chunksOf(const QByteArray &png)
{
    QList<Chunk> chunks;
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const auto u = [&](qsizetype i) { return quint32(quint8(png[at + i])); };
        const auto length = qsizetype((u(0) << 24) | (u(1) << 16) | (u(2) << 8) | u(3));
        chunks.append({png.mid(at + 4, 4), png.mid(at + 8, length)});
        at += length + 12;
    }
    return chunks;
}

inline QByteArray bigEndian(quint32 v)
{
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(bytes, 4);
}

inline QByteArray chunkBytes(const Chunk &c, std::optional<quint32> declaredLength = std::nullopt)
{
    uLong crc = crc32(0L, reinterpret_cast<const Bytef *>(c.type.constData()), 4);
    crc = crc32(crc, reinterpret_cast<const Bytef *>(c.data.constData()), uInt(c.data.size()));
    return bigEndian(declaredLength.value_or(quint32(c.data.size()))) + c.type + c.data
        + bigEndian(quint32(crc));
}

inline QByteArray pngOf(const QList<Chunk> &chunks)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    for (const Chunk &c : chunks)
        png += chunkBytes(c);
    return png;
}

inline QByteArray keyOf(const Chunk &c)
{
    return c.data.left(c.data.indexOf('\0'));
}

inline bool isText(const Chunk &c)
{
    return c.type == "tEXt" || c.type == "zTXt" || c.type == "iTXt";
}

// The drawing's chunks with the program's chunk replaced by `program` (none: dropped).
inline QByteArray withProgram(const QByteArray &png, const std::optional<Chunk> &program)
{
    QList<Chunk> chunks;
    for (const Chunk &c : chunksOf(png)) {
        if (isText(c) && keyOf(c) == "guscino-codice") {
            if (program)
                chunks.append(*program);
        } else {
            chunks.append(c);
        }
    }
    return pngOf(chunks);
}

// A zlib stream of `text`, as zTXt holds it after its key and method byte.
inline QByteArray deflated(const QByteArray &text)
{
    return qCompress(text, 9).mid(4);
}

} // namespace guscino::test
