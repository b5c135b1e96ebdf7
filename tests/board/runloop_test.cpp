// VAI on the window's board, whose pixels its run writes straight into, against the same
// commands given one at a time through the command table: the same pixels, turtle,
// markers, selector, check of the copy and history, and a repaint that covers every
// pixel changed.

#include "engine/program.h"
#include "tests/support/imagepages.h"
#include "tests/support/ownhome.h"
#include "tests/support/seams.h"

#include <QRandomGenerator>
#include <QTest>

using namespace guscino;
using namespace guscino::test;

namespace {

struct ImagePage : ImagePageControls {
    explicit ImagePage(PageKind kind)
        : ImagePageControls(kind)
        , engine(kind, engineLinks())
    {
        engine.load();
    }
    Engine engine;
};

// The commands `program` stands for, each as a run of its own, recording nothing.
void oneAtATime(ImagePage &page, const QString &text)
{
    program::walk(text, [&page](Command command) { page.engine.runUnrecorded(command); });
}

void compareSeen(ImagePage &a, ImagePage &b)
{
    QCOMPARE(a.lower.image(), b.lower.image());
    QCOMPARE(a.engine.posx(), b.engine.posx());
    QCOMPARE(a.engine.posy(), b.engine.posy());
    QCOMPARE(a.engine.heading(), b.engine.heading());
    for (std::size_t i = 0; i < 4; ++i) {
        QCOMPARE(a.markers.places[i].left, b.markers.places[i].left);
        QCOMPARE(a.markers.places[i].top, b.markers.places[i].top);
        QCOMPARE(a.markers.places[i].visible, b.markers.places[i].visible);
    }
    QCOMPARE(a.selector.current, b.selector.current);
    QCOMPARE(a.indicators.anti, b.indicators.anti);
    QCOMPARE(a.engine.linesDrawn(), b.engine.linesDrawn());
    QCOMPARE(a.engine.matchesModel(), b.engine.matchesModel());
    QCOMPARE(a.engine.guidedBoard(), b.engine.guidedBoard());
    const ModelMatch::Strokes &drawnA = EngineSeam::strokes(a.engine);
    const ModelMatch::Strokes &drawnB = EngineSeam::strokes(b.engine);
    QCOMPARE(drawnA.drawn.size(), drawnB.drawn.size());
    QCOMPARE(drawnA.inModel, drawnB.inModel);
    QCOMPARE(drawnA.outside, drawnB.outside);
    QCOMPARE(a.engine.canUndo(), b.engine.canUndo());
    QCOMPARE(a.engine.canRedo(), b.engine.canRedo());
    QCOMPARE(EngineSeam::undoDepth(a.engine), EngineSeam::undoDepth(b.engine));
    QCOMPARE(a.lower.penColor(), b.lower.penColor());
    QCOMPARE(a.lower.penWidth(), b.lower.penWidth());
}

QString randomProgram(int length, quint32 seed)
{
    QRandomGenerator random(seed);
    const char16_t letters[] = {u'F', u'F', u'F', u'f', u'C', u'+', u'-', u' '};
    QString text;
    for (int i = 0; i < length; ++i)
        text.append(QChar(letters[random.bounded(8)]));
    return text;
}

} // namespace

class RunLoopTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void likeOneAtATime_data();
    void likeOneAtATime();
};

void RunLoopTest::likeOneAtATime_data()
{
    QTest::addColumn<bool>("free");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("selector"); // what the child left in the selector
    QTest::addColumn<bool>("guided"); // run inside the template pass: F draws blue
    QTest::addColumn<int>("runs"); // VAI pressed so many times
    QTest::addColumn<int>("undos");

    for (const bool free : {false, true}) {
        const char *name = free ? "free" : "model";
        QTest::addRow("%s: a child's program", name)
            << free << randomProgram(3000, 7) << QStringLiteral("+") << false << 1 << 5;
        QTest::addRow("%s: a typed sign, turns", name)
            << free << randomProgram(500, 8) << QStringLiteral("x") << false << 1 << 3;
        QTest::addRow("%s: no turn keeps the typed text", name)
            << free << QStringLiteral("FFfC FF") << QStringLiteral("x") << false << 1 << 7;
        // Off the right edge and back, the lines partly and wholly off the board.
        QTest::addRow("%s: off the edges and back", name)
            << free << QStringLiteral("60(F)--70(F)-50(F)-30(fFC)") << QStringLiteral("+") << false << 1 << 9;
        QTest::addRow("%s: back onto the board", name)
            << free << QStringLiteral("43(F)--F") << QStringLiteral("+") << false << 1 << 3;
        QTest::addRow("%s: erased again", name)
            << free << QStringLiteral("10(F)--10(C)") << QStringLiteral("-") << false << 2 << 12;
        QTest::addRow("%s: guided", name)
            << free << randomProgram(400, 9) << QStringLiteral("+") << true << 1 << 2;
        // Past the history's pictures: its first commands are never kept. Undo goes back
        // past one of its pictures on one page (each undo rebuilds from a picture, which
        // a sanitizer's build makes slow).
        QTest::addRow("%s: 100000 commands", name)
            << free << QStringLiteral("100(250(F-F+)F-F-F-F-)") << QStringLiteral("+") << false << 1
            << (free ? 8200 : 300);
        QTest::addRow("%s: three runs past the pictures", name)
            << free << QStringLiteral("25(2(250(Ff-F+))") << QStringLiteral("-") << false << 3 << 300;
        QTest::addRow("%s: nothing", name) << free << QString() << QStringLiteral("+") << false << 1 << 0;
        QTest::addRow("%s: no command letter", name)
            << free << QStringLiteral("3(x)") << QStringLiteral("+") << false << 1 << 0;
    }
    // Far away: the 16-bit limits of the model page's turtle.
    QTest::addRow("model: to the 16-bit edge and back")
        << false << QStringLiteral("999(3(f))F--999(3(F))") << QStringLiteral("+") << false << 1 << 20;
}

void RunLoopTest::likeOneAtATime()
{
    QFETCH(bool, free);
    QFETCH(QString, program);
    QFETCH(QString, selector);
    QFETCH(bool, guided);
    QFETCH(int, runs);
    QFETCH(int, undos);

    const PageKind kind = free ? PageKind::Free : PageKind::Models;
    ImagePage vai(kind);
    ImagePage steps(kind);
    for (ImagePage *page : {&vai, &steps}) {
        QCOMPARE(free ? page->engine.preparalavagna(ResetVariant::Griglia, 20)
                      : page->engine.preparalavagna(ResetVariant::ModelResize),
            ResetResult::Done);
        page->selector.current = selector;
        // A model shown, and the lower board made ready again, as the model request does.
        if (!free) {
            page->engine.drawModel(QStringLiteral("FF-FF"));
            QCOMPARE(page->engine.preparalavagna(ResetVariant::Aggiorna), ResetResult::Done);
        }
        if (guided)
            page->engine.beginTemplate();
    }
    for (int run = 0; run < runs; ++run) {
        const QImage before = vai.lower.image().copy();
        (void)vai.lower.takeChanged();
        vai.code.current = program;
        QCOMPARE(vai.engine.vai(), RunResult::Ran);
        oneAtATime(steps, program);
        compareSeen(vai, steps);
        // The repaint covers every pixel the run changed.
        const QRect changed = vai.lower.takeChanged();
        const QImage &after = vai.lower.image();
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                if (after.pixel(x, y) != before.pixel(x, y))
                    QVERIFY2(changed.contains(x, y), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
        }
    }
    // Undo and redo go back and forth through the same commands.
    for (int i = 0; i < undos; ++i) {
        QCOMPARE(vai.engine.undo(), steps.engine.undo());
        if (i % 997 == 0 || i + 1 == undos)
            compareSeen(vai, steps);
    }
    for (int i = 0; i < 3; ++i)
        QCOMPARE(vai.engine.redo(), steps.engine.redo());
    compareSeen(vai, steps);
}

GUSCINO_TEST_MAIN(RunLoopTest)
#include "runloop_test.moc"
