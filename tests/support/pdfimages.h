#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRegularExpression>
#include <QSet>

#include <zlib.h>

namespace guscino::test {

// One picture of a PDF as the file holds it: its filter and, for a lossless one, its
// pixels read back with zlib, apart from the writer under test.
struct PdfImage {
    int width = 0;
    int height = 0;
    QByteArray colourSpace;
    QByteArray filter; // "" for none, "FlateDecode", "DCTDecode" …
    QImage pixels; // null unless the pixels could be read back exactly
};

namespace pdfdetail {

inline QByteArray inflated(const QByteArray &data, qsizetype expected)
{
    QByteArray out(expected, Qt::Uninitialized);
    uLongf length = uLongf(expected);
    if (uncompress(reinterpret_cast<Bytef *>(out.data()), &length,
            reinterpret_cast<const Bytef *>(data.constData()), uLong(data.size()))
            != Z_OK
        || qsizetype(length) != expected)
        return QByteArray();
    return out;
}

// A dictionary's value after `key`, up to the next key or the dictionary's end.
inline QByteArray valueOf(const QByteArray &dictionary, const QByteArray &key)
{
    const QRegularExpression re(
        QStringLiteral("/%1\\s+(/[A-Za-z0-9]+|[^/>]*)").arg(QString::fromLatin1(key)));
    const auto match = re.match(QString::fromLatin1(dictionary));
    return match.hasMatch() ? match.captured(1).trimmed().toLatin1() : QByteArray();
}

// A length written directly or as a reference to an object of its own ("12 0 R").
inline qsizetype lengthOf(const QByteArray &pdf, const QByteArray &value)
{
    const QList<QByteArray> parts = value.split(' ');
    if (parts.size() == 3 && parts[2] == "R") {
        const QRegularExpression re(
            QStringLiteral("(?:^|\\s)%1 0 obj\\s+(\\d+)\\s+endobj").arg(QString::fromLatin1(parts[0])));
        const auto match = re.match(QString::fromLatin1(pdf));
        return match.hasMatch() ? match.captured(1).toLongLong() : -1;
    }
    bool ok = false;
    const qsizetype length = value.toLongLong(&ok);
    return ok ? length : -1;
}

} // namespace pdfdetail

// Every image object of `pdf`, in the order the file holds them.
inline QList<PdfImage> imagesOf(const QByteArray &pdf)
{
    QList<PdfImage> images;
    for (qsizetype at = pdf.indexOf("/Subtype /Image"); at >= 0;
        at = pdf.indexOf("/Subtype /Image", at + 1)) {
        const qsizetype open = pdf.lastIndexOf("<<", at);
        const qsizetype close = pdf.indexOf(">>", at);
        const qsizetype stream = pdf.indexOf("stream", close);
        if (open < 0 || close < 0 || stream < 0)
            break;
        const QByteArray dictionary = pdf.mid(open, close - open);
        PdfImage image;
        image.width = pdfdetail::valueOf(dictionary, "Width").toInt();
        image.height = pdfdetail::valueOf(dictionary, "Height").toInt();
        image.colourSpace = pdfdetail::valueOf(dictionary, "ColorSpace").mid(1);
        image.filter = pdfdetail::valueOf(dictionary, "Filter").mid(1);
        const qsizetype length = pdfdetail::lengthOf(pdf, pdfdetail::valueOf(dictionary, "Length"));
        qsizetype data = stream + 6;
        if (data < pdf.size() && pdf[data] == '\r')
            ++data;
        if (data < pdf.size() && pdf[data] == '\n')
            ++data;
        const int channels = image.colourSpace == "DeviceRGB" ? 3 : image.colourSpace == "DeviceGray" ? 1 : 0;
        const bool eightBits = pdfdetail::valueOf(dictionary, "BitsPerComponent") == "8";
        if (length > 0 && data + length <= pdf.size() && channels > 0 && eightBits && image.width > 0
            && image.height > 0) {
            const QByteArray bytes = pdf.mid(data, length);
            const qsizetype size = qsizetype(image.width) * image.height * channels;
            const QByteArray raw = image.filter == "FlateDecode" ? pdfdetail::inflated(bytes, size)
                : image.filter.isEmpty() && bytes.size() == size ? bytes
                                                                 : QByteArray();
            if (!raw.isEmpty()) {
                QImage pixels(image.width, image.height, QImage::Format_RGB32);
                const auto *p = reinterpret_cast<const uchar *>(raw.constData());
                for (int y = 0; y < image.height; ++y)
                    for (int x = 0; x < image.width; ++x, p += channels)
                        pixels.setPixel(
                            x, y, channels == 3 ? qRgb(p[0], p[1], p[2]) : qRgb(p[0], p[0], p[0]));
                image.pixels = pixels;
            }
        }
        images.append(image);
    }
    return images;
}

// How many colours an image holds.
inline int coloursOf(const QImage &image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

} // namespace guscino::test
