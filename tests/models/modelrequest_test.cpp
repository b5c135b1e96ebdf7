#include "tests/support/modelfixture.h"

#include <QTest>

using namespace guscino;
using namespace guscino::test;
using Control = models::ReplayControls::Control;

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
    const int lengths[] = {39, 20, 27, 16, 8, 27, 71, 38, 12, 35, 58, 21, 42, 40, 39, 119, 107, 45, 84, 76,
        86, 91, 170, 149, 205};
    for (int i = 1; i <= models::modelCount; ++i)
        QTest::addRow("model %d", i) << i << lengths[i - 1];
}

void ModelRequestTest::catalogue()
{
    QFETCH(int, number);
    QFETCH(int, length);

    ModelFixture f;
    f.page.setContatore(std::int16_t(number - 1));
    f.page.cliccaQui();

    const QString &text = models::modelText(number);
    QCOMPARE(text.size(), length);
    QCOMPARE(f.page.modello(), number);
    // Drawn whole on the upper board, green and 3 pixels wide.
    QVERIFY(drawsSegments(f.engineFixture.upper, segmentsOf(text), colours::modelGreen, 3));
    const auto segments = segmentsOf(text);
    const bool leavesHome = std::any_of(segments.begin(), segments.end(),
        [](const QLine &s) { return s.p1() == QPoint(12, 12) || s.p2() == QPoint(12, 12); });
    QCOMPARE(pixel(f.engineFixture.upper, 12, 12) == colours::drawRed, !leavesHome);
    QCOMPARE(f.engineFixture.upper.DrawWidth(), 3);
    // Nothing recorded, and the turtle home on the lower board again.
    QVERIFY(f.code().isEmpty());
    QCOMPARE(f.engine().posx(), 12);
    QCOMPARE(f.engine().posy(), 12);
    QCOMPARE(f.engine().heading(), std::optional<Heading>(Heading::Right));
    QCOMPARE(f.engine().modo(), Modo::Manual);
}

void ModelRequestTest::requestsComeInTurn()
{
    ModelFixture f;
    QCOMPARE(f.page.modello(), 0);
    const QImage emptyUpper = f.engineFixture.upper.image().copy();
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
    const QImage bareLower = f.engineFixture.lower.image().copy();
    f.engineFixture.code.current = QStringLiteral("typed by the child");
    f.engineFixture.run(QStringLiteral("F-FF"));
    f.engineFixture.selector.current = QStringLiteral("-");
    f.engine().selectorClicked();
    f.page.setRitardo(0.32f);

    f.page.cliccaQui();

    QCOMPARE(f.engineFixture.lower.image(), bareLower);
    QVERIFY(f.code().isEmpty());
    QCOMPARE(f.engineFixture.selector.current, QStringLiteral("+"));
    QVERIFY(f.engineFixture.indicators.anti && !f.engineFixture.indicators.orario);
    QVERIFY(f.controls.restingState());
    QVERIFY(f.controls.visible[Control::Shape1]);
    QVERIFY(f.page.fermo());
    QCOMPARE(f.page.ritardo(), 0.32f);
    QCOMPARE(f.engine().orario(), QStringLiteral("2130"));
    QCOMPARE(f.engine().antiorario(), QStringLiteral("2031"));
}

void ModelRequestTest::countPast32767()
{
    ModelFixture f;
    f.page.setContatore(32766);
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

QTEST_GUILESS_MAIN(ModelRequestTest)
#include "modelrequest_test.moc"
