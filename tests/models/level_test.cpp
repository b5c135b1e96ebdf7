#include "models/level.h"
#include "tests/support/catalogue.h"
#include "tests/support/modelfixture.h"
#include "tests/support/ownhome.h"

#include <QTest>

using namespace guscino;
using namespace guscino::test;

namespace {

// The built-in models whose programs have no f, read off their texts by hand: the 11 a
// class that knows only F and the turns is offered, in the catalogue's order.
const QList<int> withoutF {1, 2, 3, 4, 6, 7, 9, 14, 15, 16, 17};

QList<int> requests(models::ModelPage &page, int count)
{
    QList<int> shown;
    for (int i = 0; i < count; ++i) {
        page.cliccaQui();
        shown << page.modello();
    }
    return shown;
}

} // namespace

class LevelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fits_data();
    void fits();
    void offeredBuiltIns();
    void cliccaQuiAtEachLevel_data();
    void cliccaQuiAtEachLevel();
    void theModelShownStays();
};

void LevelTest::fits_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("one");
    QTest::addColumn<bool>("two");
    QTest::newRow("F and the turns") << QStringLiteral("FF+F-F") << true << true;
    QTest::newRow("an f") << QStringLiteral("FFfF") << false << true;
    QTest::newRow("a C") << QStringLiteral("FC") << false << true;
    QTest::newRow("f inside a group") << QStringLiteral("3(F+f)") << false << true;
    QTest::newRow("f in a group run no time") << QStringLiteral("FF0(f)F") << true << true;
    QTest::newRow("a letter that is no command") << QStringLiteral("FxF") << true << true;
}

void LevelTest::fits()
{
    QFETCH(QString, program);
    QFETCH(bool, one);
    QFETCH(bool, two);
    QCOMPARE(models::fits(program, models::Level::One), one);
    QCOMPARE(models::fits(program, models::Level::Two), two);
    QVERIFY(models::fits(program, models::Level::Three));
}

void LevelTest::offeredBuiltIns()
{
    QList<int> one;
    for (int number = 1; number <= builtInModels; ++number) {
        if (models::fits(modelText(number), models::Level::One))
            one << number;
        // Models have no C: at 2 every one is offered.
        QVERIFY(models::fits(modelText(number), models::Level::Two));
    }
    QCOMPARE(one, withoutF);
    QCOMPARE(one.size(), 11);
}

void LevelTest::cliccaQuiAtEachLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("expected");
    QList<int> all;
    for (int number = 1; number <= builtInModels; ++number)
        all << number;
    // Round the catalogue and on: after the last fitting model comes the first again.
    QTest::newRow("1") << 1 << withoutF + withoutF.first(3);
    QTest::newRow("2") << 2 << all + all.first(3);
    QTest::newRow("3") << 3 << all + all.first(3);
}

void LevelTest::cliccaQuiAtEachLevel()
{
    QFETCH(int, level);
    QFETCH(QList<int>, expected);
    ModelFixture f;
    f.page.setLevel(static_cast<models::Level>(level));
    QCOMPARE(requests(f.page, static_cast<int>(expected.size())), expected);
}

void LevelTest::theModelShownStays()
{
    // Model 5 (I trattini) has f: a lower level leaves it shown, and the next request
    // goes on from it to the next model that fits.
    ModelFixture f;
    f.page.choose(5);
    f.page.setLevel(models::Level::One);
    QCOMPARE(f.page.modello(), 5);
    QCOMPARE(f.page.shownProgram(), modelText(5));
    QVERIFY(!f.page.offered(5));
    QVERIFY(f.page.offered(6));
    QCOMPARE(requests(f.page, 3), QList<int>({6, 7, 9}));
    // A catalogue read afresh keeps the level.
    f.page.setCatalogue(models::ModelLibrary().read());
    QCOMPARE(requests(f.page, 2), QList<int>({14, 15}));
}

GUSCINO_TEST_GUILESS_MAIN(LevelTest)
#include "level_test.moc"
