#include "engine/program.h"
#include "tests/support/modelfixture.h"
#include "tests/support/modelseam.h"
#include "tests/support/ownhome.h"
#include "tests/support/seams.h"

#include <QTest>

using namespace guscino;
using namespace guscino::test;

class ModelRequestTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void catalogue_data();
    void catalogue();
    void requestsComeInTurn();
    void requestResetsTheLowerBoardAndCode();
    void countPast32767();
};

void ModelRequestTest::catalogue_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("down");
    QTest::addColumn<int>("strokes");
    // For each model: the length of its text and the extent of its drawing in cells
    // right and down of home; and the number of different cell sides that its F
    // commands draw, counted by hand on the texts.
    struct Figures {
        int length, right, down, strokes;
    };
    const Figures figures[] = {{39, 9, 9, 36}, {20, 8, 2, 12}, {27, 8, 4, 24}, {16, 6, 2, 10}, {8, 8, 0, 5},
        {27, 7, 4, 15}, {71, 9, 9, 60}, {38, 4, 4, 15}, {12, 4, 2, 8}, {35, 4, 4, 24}, {58, 7, 5, 40},
        {21, 2, 2, 8}, {42, 5, 2, 16}, {40, 8, 6, 32}, {39, 7, 6, 31}, {119, 9, 9, 100}, {107, 11, 11, 67},
        {45, 4, 10, 28}, {84, 11, 9, 48}, {76, 11, 7, 38}, {86, 8, 8, 48}, {91, 8, 8, 46}, {170, 24, 11, 94},
        {149, 24, 11, 87}, {205, 24, 11, 105}};
    for (int i = 1; i <= models::builtInModelCount; ++i) {
        const Figures &m = figures[i - 1];
        QTest::addRow("model %d", i) << i << m.length << m.right << m.down << m.strokes;
    }
}

void ModelRequestTest::catalogue()
{
    QFETCH(int, number);
    QFETCH(int, length);
    QFETCH(int, right);
    QFETCH(int, down);
    QFETCH(int, strokes);

    ModelFixture f;
    models::ModelPageSeam::setContatore(f.page, std::int16_t(number - 1));
    f.page.cliccaQui();

    const QString &text = test::modelText(number);
    QCOMPARE(text.size(), length);
    // No model repeats: each stands for as many commands as it has letters.
    QCOMPARE(program::commandCount(text), std::uint64_t(length));
    QCOMPARE(f.page.modello(), number);
    // Drawn whole on the upper board, green and 3 pixels wide.
    QVERIFY(drawsSegments(f.engineFixture.upper, segmentsOf(text), colours::modelGreen, 3));
    const auto segments = segmentsOf(text);
    const bool leavesHome = std::any_of(segments.begin(), segments.end(),
        [](const QLine &s) { return s.p1() == QPoint(12, 12) || s.p2() == QPoint(12, 12); });
    QCOMPARE(pixel(f.engineFixture.upper, 12, 12) == colours::drawRed, !leavesHome);
    QCOMPARE(f.engineFixture.upper.penWidth(), 3);

    // What the board shows, against figures worked out by hand: the green cell sides, and the
    // rightmost and lowest green pixels (the pen is 3 pixels wide).
    RasterBoard &upper = f.engineFixture.upper;
    int drawn = 0, maxX = 0, maxY = 0;
    for (int y = 0; y < modelBoardHeight; ++y) {
        for (int x = 0; x < boardWidth; ++x) {
            if (pixel(upper, x, y) != colours::modelGreen)
                continue;
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
            const bool onRow = y % 12 == 0, onColumn = x % 12 == 0;
            drawn += (onRow && x % 12 == 6) || (onColumn && y % 12 == 6) ? 1 : 0;
        }
    }
    QCOMPARE(drawn, strokes);
    QCOMPARE(maxX, 12 + 12 * right + 1);
    QCOMPARE(maxY, 12 + 12 * down + 1);
    // Nothing recorded, and the turtle home on the lower board again.
    QVERIFY(f.code().isEmpty());
    QCOMPARE(f.engine().posx(), 12);
    QCOMPARE(f.engine().posy(), 12);
    QCOMPARE(f.engine().heading(), std::optional<Heading>(Heading::Right));
    QCOMPARE(EngineSeam::modo(f.engine()), Modo::Manual);
}

void ModelRequestTest::requestsComeInTurn()
{
    ModelFixture f;
    QCOMPARE(f.page.modello(), 0);
    const Raster emptyUpper = f.engineFixture.upper.image().copy();
    int shown[26] = {};
    for (int request = 1; request <= 26; ++request) {
        f.page.cliccaQui();
        shown[request - 1] = f.page.modello();
        QCOMPARE(f.page.contatore(), request);
    }
    QCOMPARE(shown[0], 1);
    QCOMPARE(shown[24], 25);
    QCOMPARE(shown[25], 1);
    // Each request wipes the model before: the upper board holds model 1 only.
    QVERIFY(f.engineFixture.upper.image() != emptyUpper);
    ModelFixture fresh;
    fresh.page.cliccaQui();
    QCOMPARE(f.engineFixture.upper.image(), fresh.engineFixture.upper.image());
}

void ModelRequestTest::requestResetsTheLowerBoardAndCode()
{
    ModelFixture f;
    const Raster bareLower = f.engineFixture.lower.image().copy();
    f.engineFixture.code.current = QStringLiteral("typed by the child");
    f.run(QStringLiteral("F-FF"));
    f.engineFixture.selector.current = QStringLiteral("-");
    f.page.selectorChosen();
    models::ModelPageSeam::setRitardo(f.page, 0.32f);

    f.page.cliccaQui();

    QCOMPARE(f.engineFixture.lower.image(), bareLower);
    QVERIFY(f.code().isEmpty());
    QCOMPARE(f.engineFixture.selector.current, QStringLiteral("+"));
    QVERIFY(f.engineFixture.indicators.anti && !f.engineFixture.indicators.orario);
    QVERIFY(f.controls.restingState());
    QVERIFY(f.controls.visible[Control::Shape1]);
    QVERIFY(f.page.fermo());
    QCOMPARE(f.page.ritardo(), 0.32f);
    QCOMPARE(EngineSeam::orario(f.engine()), QStringLiteral("2130"));
    QCOMPARE(EngineSeam::antiorario(f.engine()), QStringLiteral("2031"));
}

void ModelRequestTest::countPast32767()
{
    ModelFixture f;
    models::ModelPageSeam::setContatore(f.page, 32766);
    int models[4];
    for (int &m : models) {
        f.page.cliccaQui();
        m = f.page.modello();
        QVERIFY(f.page.contatore() >= 0);
    }
    // 32766 % 25 + 1 = 17, and on in turn.
    QCOMPARE(models[0], 17);
    QCOMPARE(models[1], 18);
    QCOMPARE(models[2], 19);
    QCOMPARE(models[3], 20);
}

GUSCINO_TEST_GUILESS_MAIN(ModelRequestTest)
#include "modelrequest_test.moc"
