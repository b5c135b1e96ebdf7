#include "ui/pngchunks.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstdint>

#include <zlib.h>

namespace guscino::ui {

namespace {

constexpr std::array<char, 8> signature {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
constexpr std::uint32_t maxChunkLength = 0x7fffffffu;

std::uint32_t bigEndian32(QByteArrayView bytes, qsizetype at)
{
    const auto byte
        = [&](qsizetype i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return (byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
}

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// One zlib stream, inflated piece by piece into a small buffer, so that no declared size
// is ever allocated up front.
class Inflater {
public:
    enum class State { NeedsMore, Ended, Failed };

    Inflater() { m_ready = inflateInit(&m_stream) == Z_OK; }
    ~Inflater()
    {
        if (m_ready)
            inflateEnd(&m_stream);
    }
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    // Gives each piece of output to `sink`, which says false to stop. Any input after the
    // stream's end is damage.
    template <typename Sink> State feed(QByteArrayView input, Sink &&sink)
    {
        if (!m_ready || m_state == State::Failed)
            return State::Failed;
        if (m_state == State::Ended)
            return m_state = input.isEmpty() ? State::Ended : State::Failed;
        m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.data()));
        m_stream.avail_in = static_cast<uInt>(input.size());
        std::array<char, 16384> out;
        for (;;) {
            m_stream.next_out = reinterpret_cast<Bytef *>(out.data());
            m_stream.avail_out = static_cast<uInt>(out.size());
            const int rc = inflate(&m_stream, Z_NO_FLUSH);
            const auto produced = static_cast<qsizetype>(out.size() - m_stream.avail_out);
            if (produced > 0 && !sink(QByteArrayView(out.data(), produced)))
                return m_state = State::Failed;
            if (rc == Z_STREAM_END)
                return m_state = m_stream.avail_in == 0 ? State::Ended : State::Failed;
            if (rc == Z_BUF_ERROR && m_stream.avail_in == 0)
                return State::NeedsMore;
            if (rc != Z_OK)
                return m_state = State::Failed;
            if (m_stream.avail_in == 0 && m_stream.avail_out != 0)
                return State::NeedsMore;
        }
    }

private:
    z_stream m_stream {};
    bool m_ready = false;
    State m_state = State::NeedsMore;
};

std::optional<QByteArray> inflateAll(QByteArrayView compressed, qsizetype limit)
{
    QByteArray out;
    Inflater inflater;
    const auto state = inflater.feed(compressed, [&](QByteArrayView piece) {
        if (piece.size() > limit - out.size())
            return false;
        // Grown by doubling up to the limit, never past it.
        if (out.size() + piece.size() > out.capacity())
            out.reserve(std::min(limit, std::max(2 * out.capacity(), out.size() + piece.size() + 65536)));
        out.append(piece);
        return true;
    });
    if (state != Inflater::State::Ended)
        return std::nullopt;
    return out;
}

// The picture's rows as the header promises them: a filter byte of 0 to 4 before each
// row of `rowBytes` bytes, `rows` of them, not one byte more.
struct RowCheck {
    qint64 rowBytes = 0; // the filter byte included
    qint64 total = 0;
    qint64 seen = 0;

    bool operator()(QByteArrayView piece)
    {
        if (piece.size() > total - seen)
            return false;
        const qint64 end = seen + piece.size();
        for (qint64 row = (seen + rowBytes - 1) / rowBytes * rowBytes; row < end; row += rowBytes)
            if (static_cast<unsigned char>(piece[static_cast<qsizetype>(row - seen)]) > 4)
                return false;
        seen = end;
        return true;
    }
};

// Bits per pixel for a valid colour type and depth, 0 otherwise.
int bitsPerPixel(int colourType, int depth)
{
    const auto depthIn = [depth](std::initializer_list<int> allowed) {
        for (const int d : allowed)
            if (d == depth)
                return true;
        return false;
    };
    switch (colourType) {
    case 0: return depthIn({1, 2, 4, 8, 16}) ? depth : 0; // grey
    case 2: return depthIn({8, 16}) ? 3 * depth : 0; // RGB
    case 3: return depthIn({1, 2, 4, 8}) ? depth : 0; // palette
    case 4: return depthIn({8, 16}) ? 2 * depth : 0; // grey and alpha
    case 6: return depthIn({8, 16}) ? 4 * depth : 0; // RGBA
    default: return 0;
    }
}

bool validKey(QByteArrayView key)
{
    if (key.isEmpty() || key.size() > 79)
        return false;
    for (const char c : key) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || (u > 126 && u < 161))
            return false;
    }
    return true;
}

// The UTF-16 length of well-formed UTF-8: one unit for each byte that begins a
// character, two for a character beyond the 16-bit plane.
qsizetype utf16Length(QByteArrayView utf8)
{
    qsizetype length = 0;
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        length += (u & 0xc0) != 0x80 ? 1 : 0;
        length += u >= 0xf0 ? 1 : 0;
    }
    return length;
}

// The key and value of a text chunk, when it is well formed and its value holds at most
// `limit` UTF-16 units: a Latin-1 value as many bytes, UTF-8 at most three bytes a unit.
std::optional<std::pair<QString, QString>> readText(QByteArrayView type, QByteArrayView data, qsizetype limit)
{
    const qsizetype nul = data.indexOf('\0');
    if (nul < 0 || !validKey(data.first(nul)))
        return std::nullopt;
    const QString key = QString::fromLatin1(data.first(nul));
    QByteArrayView rest = data.sliced(nul + 1);

    if (type == "tEXt") {
        if (rest.size() > limit || rest.contains('\0'))
            return std::nullopt;
        return std::pair {key, QString::fromLatin1(rest)};
    }
    if (type == "zTXt") {
        if (rest.isEmpty() || rest[0] != '\0')
            return std::nullopt;
        const auto text = inflateAll(rest.sliced(1), limit);
        if (!text || text->contains('\0'))
            return std::nullopt;
        return std::pair {key, QString::fromLatin1(*text)};
    }
    // iTXt: a compression flag and method, a language tag and a translated key, each
    // ended by a NUL, then the text in UTF-8.
    if (rest.size() < 2 || (rest[0] != '\0' && rest[0] != '\1') || rest[1] != '\0')
        return std::nullopt;
    const bool compressed = rest[0] == '\1';
    rest = rest.sliced(2);
    for (int skip = 0; skip < 2; ++skip) {
        const qsizetype end = rest.indexOf('\0');
        if (end < 0)
            return std::nullopt;
        rest = rest.sliced(end + 1);
    }
    QByteArray utf8;
    if (compressed) {
        auto text = inflateAll(rest, 3 * limit);
        if (!text)
            return std::nullopt;
        utf8 = std::move(*text);
    } else {
        if (rest.size() > 3 * limit)
            return std::nullopt;
        utf8 = rest.toByteArray();
    }
    // Counted before it is decoded, so that a long text is refused before it doubles.
    if (utf8.contains('\0') || utf16Length(utf8) > limit)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString value = decoder.decode(utf8);
    if (decoder.hasError())
        return std::nullopt;
    return std::pair {key, value};
}

} // namespace

std::optional<CheckedPng> checkPng(QByteArrayView bytes, const PngLimits &limits)
{
    if (bytes.size() < qsizetype(signature.size())
        || bytes.first(qsizetype(signature.size()))
            != QByteArrayView(signature.data(), qsizetype(signature.size())))
        return std::nullopt;

    CheckedPng png;
    png.picture.append(bytes.first(qsizetype(signature.size())));
    Inflater rows;
    RowCheck rowCheck;
    bool header = false, ended = false, rowsBegun = false, rowsOver = false;

    for (qsizetype at = qsizetype(signature.size()); at < bytes.size();) {
        if (ended || bytes.size() - at < 12)
            return std::nullopt; // bytes after the end, or a chunk cut short
        const std::uint32_t length = bigEndian32(bytes, at);
        if (length > maxChunkLength || qint64(length) > qint64(bytes.size() - at - 12))
            return std::nullopt;
        const auto size = static_cast<qsizetype>(length);
        const QByteArrayView type = bytes.sliced(at + 4, 4);
        const QByteArrayView data = bytes.sliced(at + 8, size);
        const QByteArrayView whole = bytes.sliced(at, size + 12);
        uLong crc = crc32(0L, reinterpret_cast<const Bytef *>(type.data()), 4);
        crc = crc32(crc, reinterpret_cast<const Bytef *>(data.data()), static_cast<uInt>(size));
        if (crc != bigEndian32(bytes, at + 8 + size))
            return std::nullopt;
        if (!isLetter(type[0]) || !isLetter(type[1]) || !isLetter(type[2]) || !isLetter(type[3]))
            return std::nullopt;
        at += size + 12;

        if (!header) {
            if (type != "IHDR" || size != 13)
                return std::nullopt;
            header = true;
            const std::uint32_t width = bigEndian32(data, 0);
            const std::uint32_t height = bigEndian32(data, 4);
            if (width == 0 || height == 0 || width > std::uint32_t(limits.maxWidth)
                || height > std::uint32_t(limits.maxHeight))
                return std::nullopt;
            const int bits = bitsPerPixel(data[9], data[8]);
            // Compression and filter method 0, never interlaced, as this program writes them.
            if (bits == 0 || data[10] != 0 || data[11] != 0 || data[12] != 0)
                return std::nullopt;
            png.width = static_cast<int>(width);
            png.height = static_cast<int>(height);
            rowCheck.rowBytes = 1 + (qint64(width) * bits + 7) / 8;
            rowCheck.total = rowCheck.rowBytes * qint64(height);
            png.picture.append(whole);
            continue;
        }
        if (rowsBegun && type != "IDAT")
            rowsOver = true;
        if (type == "IDAT") {
            if (rowsOver || rows.feed(data, rowCheck) == Inflater::State::Failed)
                return std::nullopt;
            rowsBegun = true;
            png.picture.append(whole);
        } else if (type == "IEND") {
            if (size != 0)
                return std::nullopt;
            ended = true;
            png.picture.append(whole);
        } else if (type == "PLTE") {
            if (rowsBegun)
                return std::nullopt;
            png.picture.append(whole);
        } else if (type == "tEXt" || type == "zTXt" || type == "iTXt") {
            auto text = readText(type, data, limits.maxTextLength);
            if (!text || png.texts.contains(text->first))
                return std::nullopt;
            png.texts.insert(text->first, text->second);
        } else if (type[0] >= 'A' && type[0] <= 'Z') {
            return std::nullopt; // a critical chunk this reader does not know
        }
        // Other ancillary chunks (gamma, resolution, time …) say nothing a drawing needs.
    }
    if (!ended || !rowsBegun || rows.feed({}, rowCheck) != Inflater::State::Ended
        || rowCheck.seen != rowCheck.total)
        return std::nullopt;
    return png;
}

} // namespace guscino::ui
