// The heap that printing grows, at its peak, and the size of what it writes: the free
// page's board (517 × 445 pixels, its finest grid and a drawing on it) printed to a PDF
// on A4 at 1200 dots per inch, as the print dialog's "print to file" does. Printed beside
// one board picture (517 × 445 pixels of 4 bytes), as a ratio.

#include "bench/heapcount.h"
#include "tests/support/ownhome.h"
#include "ui/printing.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryDir>

#include <cstdio>

using namespace guscino;

int main(int argc, char *argv[])
{
    const guscino::test::OwnHome ownHome;
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;

    QImage board(517, 445, QImage::Format_RGB32);
    board.fill(Qt::white);
    for (int x = 0; x < 517; x += 12)
        for (int y = 0; y < 445; ++y)
            board.setPixel(x, y, qRgb(200, 200, 200));
    for (int y = 0; y < 445; y += 12)
        for (int x = 0; x < 517; ++x)
            board.setPixel(x, y, qRgb(200, 200, 200));
    for (int x = 12; x < 500; ++x)
        board.setPixel(x, 12 + (x / 12 % 30) * 12, qRgb(255, 0, 0));
    QString code;
    for (int i = 0; i < 2000; ++i)
        code += QChar(u"FF+Ff-FC"[(i * 5 + i / 7) % 8]);
    const ui::PrintedDrawing drawing {
        QStringLiteral("Disegna da solo"), QStringLiteral("24 dicembre 2026"), board, code};
    const QPageLayout layout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    const QString path = dir.filePath(QStringLiteral("disegno.pdf"));

    constexpr long long boardPicture = 517LL * 445 * 4;
    const long long start = heapNow.load();
    heapPeak = start;
    const files::WriteError error = ui::printToPdf(path, layout, 1200, drawing);
    const long long grown = heapPeak.load() - start;
    if (error != files::WriteError::None) {
        std::printf("print_pdf: not written\n");
        return 1;
    }
    if (GUSCINO_COUNT_HEAP) {
        std::printf("print_pdf_peak_heap: %.1f MiB\n", static_cast<double>(grown) / 1048576.0);
        std::printf("print_pdf_peak_per_board: %.1f ratio (board picture %.1f KiB)\n",
            static_cast<double>(grown) / static_cast<double>(boardPicture),
            static_cast<double>(boardPicture) / 1024.0);
    } else {
        std::printf("print_pdf_peak_heap: not measured under sanitizers\n");
    }
    std::printf("print_pdf_size: %.1f KiB\n", static_cast<double>(QFileInfo(path).size()) / 1024.0);
    return 0;
}
