// Prints one figure per line as "name: value unit". Each figure is the best of several
// runs, so that a busy machine disturbs it as little as possible.

#include "engine/engine.h"
#include "engine/imageboard.h"
#include "tests/support/fakes.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace guscino;
using namespace guscino::test;

namespace {

double bestMs(int runs, const std::function<void()> &prepare, const std::function<void()> &work)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

// 32767 commands: mostly moves (F, f, C), a turn now and then, as a child's long program.
QString mixedProgram(int length)
{
    QRandomGenerator random(20261222);
    QString text;
    text.reserve(length);
    const char16_t letters[] = {u'F', u'F', u'F', u'F', u'f', u'C', u'+', u'-'};
    for (int i = 0; i < length; ++i)
        text.append(QChar(letters[random.bounded(8)]));
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    constexpr int commands = 32767;
    constexpr int runs = 7;

    ImageBoard board(517, 445);
    MarkersFake markers;
    IndicatorsFake indicators;
    SelectorFake selector;
    CodeBoxFake code;
    MessageBoxFake messages;
    Engine engine(PageKind::Free, PageLinks {board, nullptr, markers, indicators, selector, code, messages});
    engine.load();
    code.current = mixedProgram(commands);

    const double vai = bestMs(
        runs,
        [&] {
            engine.preparalavagna(ResetVariant::Griglia, 12);
            (void)board.image();
        },
        [&] {
            engine.vai();
            (void)board.image();
        });

    // The same number of one-cell segments drawn by one QPainter straight into a QImage.
    QImage image(517, 445, QImage::Format_RGB32);
    const double reference = bestMs(
        runs, [&] { image.fill(Qt::white); },
        [&] {
            QPainter painter(&image);
            QPen pen(Qt::red);
            pen.setCapStyle(Qt::SquareCap);
            painter.setPen(pen);
            QRandomGenerator random(7);
            for (int i = 0; i < commands; ++i) {
                const int x = 12 * (1 + static_cast<int>(random.bounded(41)));
                const int y = 12 * (1 + static_cast<int>(random.bounded(36)));
                if (i % 2)
                    painter.drawLine(QLineF(x, y, x + 12, y));
                else
                    painter.drawLine(QLineF(x, y, x, y + 12));
            }
        });

    const double reset = bestMs(
        runs * 10, [] {},
        [&] {
            engine.preparalavagna(ResetVariant::Griglia, 12);
            (void)board.image();
        });

    // The same program on the model page, whose lower board is also checked against the
    // model shown above it, stroke by stroke.
    ImageBoard lower(517, 229), upper(517, 229);
    Engine model(PageKind::Models, PageLinks {lower, &upper, markers, indicators, selector, code, messages});
    model.load();
    const double vaiModel = bestMs(
        runs,
        [&] {
            model.preparalavagna(ResetVariant::ModelResize);
            model.drawModel(QStringLiteral("FFFFFFFFF-FFFFFFFFF-FFFFFFFFF-FFFFFFFFF"));
            model.preparalavagna(ResetVariant::Aggiorna);
            (void)lower.image();
        },
        [&] {
            model.vai();
            (void)lower.image();
        });

    // 1048576 commands, the most a program may stand for: a square of two cells walked
    // 262144 times, from 14 characters, and the same commands written out letter by letter.
    const QString repeated = QStringLiteral("512(512(FF-f))");
    const QString writtenOut = QStringLiteral("FF-f").repeated(262144);
    const auto vaiOf = [&](const QString &text) {
        code.current = text;
        return bestMs(
            3,
            [&] {
                model.preparalavagna(ResetVariant::Aggiorna);
                (void)lower.image();
            },
            [&] {
                model.vai();
                (void)lower.image();
            });
    };
    const double vaiRepeated = vaiOf(repeated);
    const double vaiWrittenOut = vaiOf(writtenOut);

    std::printf("vai_32767_commands: %.2f ms\n", vai);
    std::printf("vai_32767_commands_model_page: %.2f ms\n", vaiModel);
    std::printf("qpainter_32767_segments: %.2f ms\n", reference);
    std::printf("vai_to_qpainter_ratio: %.2f x\n", vai / reference);
    std::printf("board_reset_517x445_lato12: %.3f ms\n", reset);
    std::printf("vai_1048576_commands_repeated_model_page: %.2f ms\n", vaiRepeated);
    std::printf("vai_1048576_commands_written_out_model_page: %.2f ms\n", vaiWrittenOut);
    std::printf("vai_repeated_to_written_out_ratio: %.2f x\n", vaiRepeated / vaiWrittenOut);
    return 0;
}
