#include "tests/support/modelfixture.h"
#include "tests/support/modelseam.h"
#include "tests/support/ownhome.h"

#include <QSignalSpy>
#include <QTest>

using namespace guscino;
using namespace guscino::test;

namespace {

// Model 1, a square of 9 cells from home: right, down, left, up.
const QString square = QStringLiteral("FFFFFFFFF-FFFFFFFFF-FFFFFFFFF-FFFFFFFFF");

// Plays a child's session on the lower board: command letters as keys, '<' undo, '>'
// redo, and "V…" for a VAI of the rest of the text.
void play(ModelFixture &f, const QString &session)
{
    if (session.startsWith(u'V')) {
        f.engineFixture.code.current = session.mid(1);
        f.page.vai();
        return;
    }
    for (const QChar c : session) {
        if (c == u'<')
            f.page.undo();
        else if (c == u'>')
            f.page.redo();
        else
            f.page.key(c);
    }
}

} // namespace

// "Bravo!" when the child's strokes on the lower board form the model on the upper one.
class BravoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawingsAgainstTheModel_data();
    void drawingsAgainstTheModel();
    void notAfterHelp();
    void oncePerMatch();
    void nextModel();
    void givenBackUnderTheNextModel_data();
    void givenBackUnderTheNextModel();
    void takenUpAgain_data();
    void takenUpAgain();
};

void BravoTest::drawingsAgainstTheModel_data()
{
    QTest::addColumn<QString>("session");
    QTest::addColumn<int>("celebrations");
    QTest::addColumn<bool>("matchedAtEnd");

    QTest::newRow("the model's own program") << square << 1 << true;
    QTest::newRow("the other way round")
        << QStringLiteral("-FFFFFFFFF+FFFFFFFFF+FFFFFFFFF+FFFFFFFFF") << 1 << true;
    QTest::newRow("another order, moves without drawing")
        << QStringLiteral("fffffffff-FFFFFFFFF-FFFFFFFFF-FFFFFFFFF-FFFFFFFFF") << 1 << true;
    QTest::newRow("by VAI") << QStringLiteral("V") + square << 1 << true;
    QTest::newRow("by VAI, repeated") << QStringLiteral("V4(FFFFFFFFF-)") << 1 << true;
    QTest::newRow("by VAI, repeated in two") << QStringLiteral("V2(2(9(F)-))") << 1 << true;
    QTest::newRow("by VAI, repeated once too few") << QStringLiteral("V3(FFFFFFFFF-)") << 0 << false;
    QTest::newRow("one side missing") << square.chopped(1) << 0 << false;
    QTest::newRow("one side too many, first") << QStringLiteral("-f+F++f-f-") + square << 0 << false;
    QTest::newRow("one side too many, after") << square + QStringLiteral("-f-F") << 1 << false;
    QTest::newRow("one side erased") << square + QStringLiteral("--C") << 1 << false;
    QTest::newRow("erased, then drawn again") << square + QStringLiteral("--C--F") << 2 << true;
    // Off the board to the left, back onto it drawing: the side only partly on the board
    // does not count.
    QTest::newRow("a stroke off the board") << QStringLiteral("++FF++Ff") + square << 1 << true;
    QTest::newRow("taken back") << square + QStringLiteral("<") << 1 << false;
    QTest::newRow("taken back and given again") << square + QStringLiteral("<>") << 2 << true;
    QTest::newRow("nothing drawn") << QString() << 0 << false;
}

void BravoTest::drawingsAgainstTheModel()
{
    QFETCH(QString, session);
    QFETCH(int, celebrations);
    QFETCH(bool, matchedAtEnd);

    ModelFixture f;
    f.page.cliccaQui();
    QCOMPARE(f.page.modello(), 1);
    QSignalSpy bravo(&f.page, &models::ModelPage::bravo);
    play(f, session);
    QCOMPARE(bravo.count(), celebrations);
    QCOMPARE(f.engine().matchesModel(), matchedAtEnd);
}

void BravoTest::notAfterHelp()
{
    ModelFixture f;
    f.page.cliccaQui();
    QSignalSpy bravo(&f.page, &models::ModelPage::bravo);
    models::ModelPageSeam::setRitardo(f.page, 0.0f);
    f.replay(); // the model in red over its blue template
    play(f, QStringLiteral("<>"));
    QCOMPARE(bravo.count(), 0);
    // AGGIORNA gives a fresh board: the child's own copy counts again.
    f.page.aggiorna();
    play(f, square);
    QCOMPARE(bravo.count(), 1);
}

void BravoTest::oncePerMatch()
{
    ModelFixture f;
    f.page.cliccaQui();
    QSignalSpy bravo(&f.page, &models::ModelPage::bravo);
    play(f, square);
    const Raster drawn = f.engineFixture.lower.image().copy();
    // Still the same drawing: no second celebration.
    play(f, QStringLiteral("f+-FF"));
    QCOMPARE(bravo.count(), 1);
    QCOMPARE(f.engineFixture.lower.image(), drawn);
    // Changed, then right again: once more.
    ModelFixture g;
    g.page.cliccaQui();
    QSignalSpy again(&g.page, &models::ModelPage::bravo);
    play(g, square + QStringLiteral("--C--F"));
    QCOMPARE(again.count(), 2);
}

void BravoTest::nextModel()
{
    ModelFixture f;
    models::ModelPageSeam::setContatore(f.page, 1);
    f.page.cliccaQui();
    QCOMPARE(f.page.modello(), 2);
    QSignalSpy bravo(&f.page, &models::ModelPage::bravo);
    play(f, square); // model 1 is not model 2
    QCOMPARE(bravo.count(), 0);
    f.page.aggiorna();
    play(f, QStringLiteral("FF-F+FF-F+FF+F-FF+F-")); // model 2's own text
    QCOMPARE(bravo.count(), 1);
}

void BravoTest::givenBackUnderTheNextModel_data()
{
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<bool>("matched");
    QTest::addColumn<int>("celebrations");
    // Drawn while model 1 is shown, then CLICCA QUI shows model 2, and one undo gives the
    // drawing back: it is checked against model 2, the one now shown. The same holds for
    // what an undo further back gives.
    QTest::newRow("model 2's drawing") << QStringLiteral("FF-F+FF-F+FF+F-FF+F-") << true << 1;
    QTest::newRow("model 1's drawing") << square << false << 0;
    QTest::newRow("model 2's drawing, and one more stroke taken back")
        << QStringLiteral("FF-F+FF-F+FF+F-FF+F-F") << true << 1;
}

void BravoTest::givenBackUnderTheNextModel()
{
    QFETCH(QString, drawn);
    QFETCH(bool, matched);
    QFETCH(int, celebrations);
    ModelFixture f;
    f.page.cliccaQui();
    play(f, drawn);
    f.page.cliccaQui();
    QCOMPARE(f.page.modello(), 2);
    QSignalSpy bravo(&f.page, &models::ModelPage::bravo);
    QVERIFY(f.page.undo());
    if (drawn.endsWith(QStringLiteral("-F")))
        QVERIFY(f.page.undo());
    QCOMPARE(f.engine().matchesModel(), matched);
    QCOMPARE(bravo.count(), celebrations);
}

void BravoTest::takenUpAgain_data()
{
    QTest::addColumn<QString>("before"); // played, with 'H' for HELP run to its end
    QTest::addColumn<bool>("older"); // saved by a version that kept nothing of HELP
    QTest::addColumn<QString>("after"); // played on the page the drawing is opened on
    QTest::addColumn<int>("celebrations");
    QTest::addColumn<int>("stars");

    const QString half = square.left(20);
    const QString rest = square.mid(20);
    QTest::newRow("half, then the rest") << half << false << rest << 1 << 1;
    QTest::newRow("the rest in another order")
        << half << false << QStringLiteral("fffffffff-fffffffff--FFFFFFFFF+FFFFFFFFF") << 1 << 1;
    QTest::newRow("one side short") << half << false << rest.chopped(1) << 0 << 0;
    QTest::newRow("a side erased before the save")
        << QStringLiteral("F--C--") + half << false << rest << 1 << 1;
    QTest::newRow("a side too many before the save")
        << QStringLiteral("+F-") + half << false << rest << 0 << 0;
    QTest::newRow("finished before the save: no second celebration")
        << square << false << QStringLiteral("f") << 0 << 0;
    QTest::newRow("finished, erased, drawn again") << square << false << QStringLiteral("--C--F") << 1 << 1;
    QTest::newRow("HELP, AGGIORNA, then half") << QStringLiteral("HA") + half << false << rest << 1 << 0;
    QTest::newRow("HELP's replay still on the board") << QStringLiteral("H") << false << square << 0 << 0;
    QTest::newRow("HELP's replay on the board, a side erased and drawn again")
        << QStringLiteral("H") << false << QStringLiteral("--C--F") << 0 << 0;
    QTest::newRow("HELP's replay on the board, AGGIORNA after the opening")
        << QStringLiteral("H") << false << QStringLiteral("A") + square << 1 << 0;
    // What an older drawing keeps: the picture alone tells that HELP's blue is on it.
    QTest::newRow("an older drawing with HELP's blue on it")
        << QStringLiteral("h") << true << QStringLiteral("--f--") + square << 0 << 0;
    QTest::newRow("an older drawing, half") << half << true << rest << 1 << 1;
}

// Saved half-done, opened on a page that never saw it: the copy is checked on from what
// the board shows, and HELP since the model was shown goes with the drawing.
void BravoTest::takenUpAgain()
{
    QFETCH(QString, before);
    QFETCH(bool, older);
    QFETCH(QString, after);
    QFETCH(int, celebrations);
    QFETCH(int, stars);

    const auto playOn = [](ModelFixture &f, const QString &session) {
        models::ModelPageSeam::setRitardo(f.page, 0.0f);
        for (const QChar c : session) {
            if (c == u'H')
                f.replay();
            else if (c == u'h')
                f.page.help(); // the template and the first step only
            else if (c == u'A')
                f.page.aggiorna();
            else
                play(f, QString(c));
        }
    };
    ModelFixture f;
    f.page.cliccaQui();
    playOn(f, before);
    models::Drawing drawing = f.page.drawing();
    if (older)
        drawing.helped = drawing.guided = false;
    const auto picture = f.engineFixture.lower.picture();

    ModelFixture g;
    QSignalSpy bravo(&g.page, &models::ModelPage::bravo);
    QSignalSpy star(&g.page, &models::ModelPage::starEarned);
    QCOMPARE(g.page.open(drawing, picture.get()), models::OpenAnswer::Opened);
    QCOMPARE(g.engineFixture.lower.image(), f.engineFixture.lower.image());
    playOn(g, after);
    QCOMPARE(bravo.count(), celebrations);
    QCOMPARE(star.count(), stars);
}

GUSCINO_TEST_GUILESS_MAIN(BravoTest)
#include "bravo_test.moc"
