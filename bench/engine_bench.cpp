// The engine alone, without a window: VAI on each page and a long staircase, each beside
// a bare QPainter drawing the same segments into an image of the board's size in the same
// run, and the ratio of the two. Prints one figure per line as "name: value unit"; each is
// the median of interleaved runs.

#include "bench/programs.h"
#include "board/imageboard.h"
#include "engine/engine.h"
#include "tests/support/fakes.h"
#include "tests/support/ownhome.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

using namespace guscino;
using namespace guscino::bench;
using namespace guscino::test;

namespace {

double elapsedMs(const QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

struct Controls {
    MarkersFake markers;
    IndicatorsFake indicators;
    SelectorFake selector;
    CodeBoxFake code;
    MessageBoxFake messages;
};

// Makes a page ready for VAI: the free page after GRIGLIA 12, or the model page with a
// model shown (the border of the board, which the program's lines mostly miss) and the
// lower board after AGGIORNA.
void prepare(Engine &engine, PageKind kind)
{
    if (kind == PageKind::Free) {
        (void)engine.preparalavagna(ResetVariant::Griglia, 12);
        return;
    }
    (void)engine.preparalavagna(ResetVariant::ModelResize);
    engine.drawModel(
        QString(42, u'F') + u'-' + QString(18, u'F') + u'-' + QString(42, u'F') + u'-' + QString(18, u'F'));
    (void)engine.preparalavagna(ResetVariant::Aggiorna);
}

// VAI of `program` on a page, beside a bare QPainter drawing the segments the same VAI
// draws.
void measure(const char *name, PageKind kind, const QString &program, int runs)
{
    const int height = kind == PageKind::Free ? 445 : 229;
    Controls c;

    // The segments, once.
    RecordingBoard recording(517, height);
    RecordingBoard recordingUpper(517, 229);
    Engine recorder(kind,
        EngineLinks {recording, kind == PageKind::Models ? &recordingUpper : nullptr, c.markers, c.indicators,
            c.selector, c.code});
    recorder.load();
    prepare(recorder, kind);
    recording.segments.clear();
    c.code.current = program;
    recorder.vai();
    const std::vector<bench::Segment> segments = recording.segments;

    ImageBoard lower(517, height), upper(517, 229);
    Engine engine(kind,
        EngineLinks {
            lower, kind == PageKind::Models ? &upper : nullptr, c.markers, c.indicators, c.selector, c.code});
    engine.load();
    std::size_t drawn = 0;
    const auto vai = [&] {
        prepare(engine, kind);
        (void)lower.image();
        c.code.current = program;
        QElapsedTimer timer;
        timer.start();
        engine.vai();
        (void)lower.image();
        const double ms = elapsedMs(timer);
        drawn = engine.linesDrawn();
        return ms;
    };

    QImage image(517, height, QImage::Format_RGB32);
    const auto bare = [&] {
        image.fill(Qt::white);
        QElapsedTimer timer;
        timer.start();
        QPainter painter(&image);
        paintSegments(painter, segments);
        painter.end();
        return elapsedMs(timer);
    };

    const auto [ms, reference] = interleavedMedians(runs, vai, bare);
    printRatio(name, ms, reference, "qpainter_same_segments");
    std::printf("%s_segments: %zu (F lines %zu)\n", name, segments.size(), drawn);
}

// 1048576 commands, the most a program may stand for, on the model page: a square of two
// cells walked 262144 times, from 14 characters, beside the same commands written out
// letter by letter, so that the ratio is what the repetition costs.
void measureRepeated(int runs)
{
    const QString repeated = QStringLiteral("512(512(FF-f))");
    const QString writtenOut = QStringLiteral("FF-f").repeated(262144);
    Controls c;
    ImageBoard lower(517, 229), upper(517, 229);
    Engine engine(PageKind::Models, EngineLinks {lower, &upper, c.markers, c.indicators, c.selector, c.code});
    engine.load();
    const auto vaiOf = [&](const QString &text) {
        return [&engine, &lower, &c, &text] {
            prepare(engine, PageKind::Models);
            (void)lower.image();
            c.code.current = text;
            QElapsedTimer timer;
            timer.start();
            engine.vai();
            (void)lower.image();
            return elapsedMs(timer);
        };
    };
    const auto [ms, reference] = interleavedMedians(runs, vaiOf(repeated), vaiOf(writtenOut));
    printRatio("engine_vai_1048576_repeated_model_page", ms, reference, "written_out");
}

// VAI of 1048576 commands on the model page's lower board, with the check against the
// model and the history as every VAI keeps them, beside the plain loop over the same
// commands. `first`: each sample is the first VAI of an engine just made and loaded.
void measurePlain(const char *name, const QString &program, bool first, int runs)
{
    Controls c;
    const std::vector<char> commands = writtenOut(program);
    ImageBoard lower(517, 229), upper(517, 229);
    Engine kept(PageKind::Models, EngineLinks {lower, &upper, c.markers, c.indicators, c.selector, c.code});
    kept.load();
    const auto vai = [&] {
        std::unique_ptr<ImageBoard> newLower, newUpper;
        std::unique_ptr<Engine> made;
        ImageBoard *board = &lower;
        Engine *engine = &kept;
        if (first) {
            newLower = std::make_unique<ImageBoard>(517, 229);
            newUpper = std::make_unique<ImageBoard>(517, 229);
            made = std::make_unique<Engine>(PageKind::Models,
                EngineLinks {*newLower, newUpper.get(), c.markers, c.indicators, c.selector, c.code});
            made->load();
            board = newLower.get();
            engine = made.get();
        }
        prepare(*engine, PageKind::Models);
        (void)board->image();
        c.code.current = program;
        QElapsedTimer timer;
        timer.start();
        engine->vai();
        (void)board->image();
        return elapsedMs(timer);
    };
    // The board as the reset leaves it, grid and all.
    prepare(kept, PageKind::Models);
    const QImage reset = lower.image().convertToFormat(QImage::Format_RGB32);
    QImage image;
    const auto plain = [&] {
        image = reset.copy();
        QElapsedTimer timer;
        timer.start();
        plainLoop(commands, image, modelLato);
        return elapsedMs(timer);
    };
    const auto [ms, reference] = interleavedMedians(runs, vai, plain);
    printRatio(name, ms, reference, "plain_loop");
    // The reference is only one if it draws what the engine draws.
    if (!first) {
        QImage board = lower.image().convertToFormat(QImage::Format_RGB32);
        std::printf("%s_plain_loop_same_pixels: %s\n", name, board == image ? "yes" : "NO");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const guscino::test::OwnHome ownHome;
    QGuiApplication app(argc, argv);

    measure("engine_vai_32767_free_page", PageKind::Free, mixedProgram(32767), 15);
    measure("engine_vai_32767_model_page_on_board", PageKind::Models, onBoardProgram(32767), 15);
    measure("engine_staircase_1000000_free_page", PageKind::Free, staircase(1000000), 5);
    measureRepeated(5);
    measurePlain("engine_vai_1048576_model_page_on_board", onBoardProgram(1048576), false, 7);
    measurePlain("engine_vai_1048576_model_page_on_board_new_engine", onBoardProgram(1048576), true, 7);
    measurePlain("engine_vai_512_256_square_model_page", QStringLiteral("512(256(F-F-F-F-))"), false, 7);
    measurePlain(
        "engine_vai_512_256_square_model_page_new_engine", QStringLiteral("512(256(F-F-F-F-))"), true, 7);

    Controls c;
    ImageBoard board(517, 445);
    Engine engine(PageKind::Free, EngineLinks {board, nullptr, c.markers, c.indicators, c.selector, c.code});
    engine.load();
    std::vector<double> resets;
    for (int i = 0; i < 71; ++i) {
        QElapsedTimer timer;
        timer.start();
        (void)engine.preparalavagna(ResetVariant::Griglia, 12);
        (void)board.image();
        resets.push_back(elapsedMs(timer));
    }
    std::sort(resets.begin(), resets.end());
    std::printf("board_reset_517x445_lato12: %.3f ms\n", resets[resets.size() / 2]);
    return 0;
}
