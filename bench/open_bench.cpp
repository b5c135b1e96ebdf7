// The heap that opening a drawing grows, at its peak, for a real drawing and for hostile
// files: a chunk declaring 2 GB, programs that inflate far beyond the bound, the largest
// file allowed. Printed beside the bound it must stay within: the file's size plus one
// board picture (517 × 445 pixels of 4 bytes), as a ratio.
#include "bench/heapcount.h"
#include "tests/support/drawings.h"
#include "tests/support/ownhome.h"
#include "tests/support/pngfiles.h"
#include "ui/drawingfile.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

using namespace guscino;
using namespace guscino::test;

namespace {

constexpr long long boardPicture = 517LL * 445 * 4;

void measure(const QTemporaryDir &dir, const char *name, const QByteArray &bytes, bool opens)
{
    const QString path = dir.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
            std::printf("open_%s: could not be written\n", name);
            return;
        }
    }
    const long long start = heapNow.load();
    heapPeak = start;
    const bool opened = ui::readDrawing(path).has_value();
    const long long grown = heapPeak.load() - start;
    if (opened != opens)
        std::printf("open_%s: %s, which it must not\n", name, opened ? "opened" : "refused");
    if (!GUSCINO_COUNT_HEAP) {
        std::printf("open_%s_peak_heap: not measured under sanitizers\n", name);
        return;
    }
    std::printf("open_%s_peak_heap: %.1f KiB\n", name, static_cast<double>(grown) / 1024.0);
    std::printf("open_%s_peak_per_bound: %.2f ratio (file %.1f KiB + board picture)\n", name,
        static_cast<double>(grown) / static_cast<double>(bytes.size() + boardPicture),
        static_cast<double>(bytes.size()) / 1024.0);
}

} // namespace

int main(int argc, char *argv[])
{
    const guscino::test::OwnHome ownHome;
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;

    ui::DrawingFile good = goodDrawing(PageKind::Free);
    for (int i = 0; i < 40000; ++i)
        good.drawing.code += QChar(u"FF+Ff-FC"[(i * 5 + i / 7) % 8]);
    for (int x = 0; x < 517; x += 20)
        for (int y = 0; y < 445; ++y)
            good.picture.setPixel(x, y, qRgb(200, 200, 200));
    const QByteArray bytes = ui::encodeDrawing(good);
    measure(dir, "real_drawing", bytes, true);

    // The first text chunk declaring 0x7fffffff bytes.
    const QList<Chunk> chunks = chunksOf(bytes);
    qsizetype at = 8;
    qsizetype index = 0;
    while (!isText(chunks.at(index)))
        at += chunks.at(index++).data.size() + 12;
    const Chunk &text = chunks.at(index);
    measure(dir, "lying_length",
        bytes.left(at) + chunkBytes(text, 0x7fffffffu) + bytes.mid(at + text.data.size() + 12), false);

    const QByteArray key = QByteArrayLiteral("guscino-codice");
    measure(dir, "program_bomb_latin1",
        withProgram(bytes, Chunk {"zTXt", key + '\0' + '\0' + deflated(QByteArray(64 << 20, 'F'))}), false);
    measure(dir, "program_bomb_utf8",
        withProgram(
            bytes, Chunk {"iTXt", key + QByteArray("\0\1\0\0\0", 5) + deflated(QByteArray(64 << 20, 'F'))}),
        false);
    // The largest file allowed, nearly all of it one chunk no drawing needs.
    QList<Chunk> padded = chunks;
    padded.insert(1, Chunk {"zzZz", QByteArray(ui::maxDrawingFileBytes - bytes.size() - 12, 'x')});
    measure(dir, "largest_file", pngOf(padded), true);
    return 0;
}
