// The pages in their real windows: the time from the click on VAI, or on F, to the board
// painted with the result, beside a bare QPainter window that draws the same segments
// into its image and paints it, in the same run; at 1× and with the pages twice as large
// (the bare window then shows its image through QPainter's own scaling, smoothing off).
// Each figure is the median of interleaved runs. Run on the offscreen platform by the
// bench target, and on an X server when one can be started.

#include "bench/programs.h"
#include "engine/engine.h"
#include "tests/support/fakes.h"
#include "tests/support/ownhome.h"
#include "ui/boardwidget.h"
#include "ui/freewindow.h"
#include "ui/layout.h"
#include "ui/modelwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>

using namespace guscino;
using namespace guscino::bench;

namespace {

double elapsedMs(const QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Notes when a widget has been painted.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// Lets the events run until `watch` has seen a paint, and the paint has been flushed.
void untilPainted(PaintWatch &watch)
{
    QElapsedTimer limit;
    limit.start();
    while (!watch.painted && limit.elapsed() < 5000)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The bare window: an image of the board's size drawn with one QPainter and shown by its
// paint event, `factor` screen pixels to the image's pixel, repainting only what the
// segments touched.
class BareWindow final : public QWidget {
public:
    explicit BareWindow(QSize size, int factor = 1)
        : m_image(size, QImage::Format_RGB32)
        , m_factor(factor)
    {
        setFixedSize(size * factor);
        setAttribute(Qt::WA_OpaquePaintEvent);
        m_image.fill(Qt::white);
    }

    void clear()
    {
        m_image.fill(Qt::white);
        update();
    }

    void draw(const std::vector<bench::Segment> &segments)
    {
        QPainter painter(&m_image);
        paintSegments(painter, segments);
        painter.end();
        QRectF touched;
        for (const bench::Segment &s : segments)
            touched |= QRectF(s.line.p1(), s.line.p2()).normalized().adjusted(-2, -2, 2, 2);
        const QRect changed = touched.toAlignedRect();
        update(QRect(changed.topLeft() * m_factor, changed.size() * m_factor));
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        if (m_factor == 1) {
            painter.drawImage(event->rect(), m_image, event->rect());
            return;
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QRect r = event->rect();
        const QRect from(
            r.left() / m_factor, r.top() / m_factor, r.width() / m_factor + 2, r.height() / m_factor + 2);
        painter.drawImage(QRect(from.topLeft() * m_factor, from.size() * m_factor), m_image, from);
    }

private:
    QImage m_image;
    int m_factor;
};

// The reference of a figure: the bare window cleared and painted, then, timed, the same
// segments drawn and painted.
double bareDraws(BareWindow &bare, PaintWatch &painted, const std::vector<bench::Segment> &segments)
{
    bare.clear();
    painted.painted = false;
    untilPainted(painted);
    painted.painted = false;
    QElapsedTimer timer;
    timer.start();
    bare.draw(segments);
    untilPainted(painted);
    return elapsedMs(timer);
}

// The segments a VAI of `program` draws on a page's board, from the engine itself.
std::vector<bench::Segment> segmentsOf(PageKind kind, const QString &program)
{
    RecordingBoard lower(517, kind == PageKind::Free ? 445 : 229), upper(517, 229);
    test::MarkersFake markers;
    test::IndicatorsFake indicators;
    test::SelectorFake selector;
    test::CodeBoxFake code;
    test::MessageBoxFake messages;
    Engine engine(kind,
        EngineLinks {
            lower, kind == PageKind::Models ? &upper : nullptr, markers, indicators, selector, code});
    engine.load();
    if (kind == PageKind::Free)
        (void)engine.preparalavagna(ResetVariant::Griglia, 12);
    else
        (void)engine.preparalavagna(ResetVariant::ModelResize);
    lower.segments.clear();
    code.current = program;
    engine.vai();
    return lower.segments;
}

void measure(const char *name, ui::PageWindow &window, QPushButton *reset, PageKind kind,
    const QString &program, int runs)
{
    const std::vector<bench::Segment> segments = segmentsOf(kind, program);
    QPushButton *vai = window.findChild<QPushButton *>(QStringLiteral("cmdVai"));
    PaintWatch boardPainted(window.board()->canvas());

    BareWindow bare(window.board()->board().image().size(), window.scale().quarters / 4);
    bare.show();
    (void)QTest::qWaitForWindowExposed(&bare);
    PaintWatch barePainted(&bare);

    const auto real = [&] {
        reset->click();
        boardPainted.painted = false;
        untilPainted(boardPainted);
        window.codeBox()->setPlainText(program);
        QCoreApplication::processEvents();
        boardPainted.painted = false;
        QElapsedTimer timer;
        timer.start();
        vai->click();
        untilPainted(boardPainted);
        return elapsedMs(timer);
    };
    const auto reference = [&] { return bareDraws(bare, barePainted, segments); };
    const auto [ms, ref] = interleavedMedians(runs, real, reference);
    printRatio(name, ms, ref, "bare_qpainter_window");
}

// One press of F on a board just reset: from the click to the board painted.
void measurePress(const char *name, ui::PageWindow &window, QPushButton *reset, PageKind kind, int runs)
{
    const std::vector<bench::Segment> segments = segmentsOf(kind, QStringLiteral("F"));
    QPushButton *f = window.findChild<QPushButton *>(QStringLiteral("Command1"));
    PaintWatch boardPainted(window.board()->canvas());

    BareWindow bare(window.board()->board().image().size(), window.scale().quarters / 4);
    bare.show();
    (void)QTest::qWaitForWindowExposed(&bare);
    PaintWatch barePainted(&bare);

    const auto real = [&] {
        reset->click();
        window.codeBox()->clear(); // a press on an empty code box, whatever ran before
        boardPainted.painted = false;
        untilPainted(boardPainted);
        boardPainted.painted = false;
        QElapsedTimer timer;
        timer.start();
        f->click();
        untilPainted(boardPainted);
        return elapsedMs(timer);
    };
    const auto reference = [&] { return bareDraws(bare, barePainted, segments); };
    const auto [ms, ref] = interleavedMedians(runs, real, reference);
    printRatio(name, ms, ref, "bare_qpainter_window");
}

} // namespace

int main(int argc, char *argv[])
{
    const guscino::test::OwnHome ownHome;
    QApplication app(argc, argv);
    std::printf("window_platform: %s\n", qPrintable(QGuiApplication::platformName()));

    ui::ModelWindow model;
    model.load();
    model.show();
    (void)QTest::qWaitForWindowExposed(&model);
    QPushButton *aggiorna = model.findChild<QPushButton *>(QStringLiteral("cmdGriglia"));
    measurePress("window_f_press_model_page", model, aggiorna, PageKind::Models, 201);
    // Short programs as children write them, up to the most a program may stand for.
    measure(
        "window_vai_1000_model_page_on_board", model, aggiorna, PageKind::Models, onBoardProgram(1000), 61);
    measure(
        "window_vai_10000_model_page_on_board", model, aggiorna, PageKind::Models, onBoardProgram(10000), 31);
    measure(
        "window_vai_32767_model_page_on_board", model, aggiorna, PageKind::Models, onBoardProgram(32767), 15);
    measure("window_vai_1048576_model_page_on_board", model, aggiorna, PageKind::Models,
        onBoardProgram(1048576), 5);
    // Twice as large: every board pixel shown as a block of 2 × 2.
    model.setScale(ui::Scale {8});
    (void)QTest::qWaitForWindowExposed(&model);
    measurePress("window_f_press_model_page_2x", model, aggiorna, PageKind::Models, 201);
    measure("window_vai_32767_model_page_on_board_2x", model, aggiorna, PageKind::Models,
        onBoardProgram(32767), 15);
    model.setScale(ui::Scale {});
    model.hide();

    ui::FreeWindow free;
    free.load();
    free.show();
    (void)QTest::qWaitForWindowExposed(&free);
    // The grid of the engine figures and of the reference's segments.
    free.gridSelector()->setEditText(QStringLiteral("12"));
    QPushButton *griglia = free.findChild<QPushButton *>(QStringLiteral("cmdGriglia"));
    measure("window_vai_32767_free_page", free, griglia, PageKind::Free, mixedProgram(32767), 15);
    measure("window_staircase_1000000_free_page", free, griglia, PageKind::Free, staircase(1000000), 5);
    return 0;
}
