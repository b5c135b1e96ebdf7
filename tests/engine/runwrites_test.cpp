#include "tests/support/ownhome.h"
#include "tests/support/pages.h"

#include <QTest>

using namespace guscino;
using namespace guscino::test;

// A run of many commands writes the window's controls (the selector's text, the
// indicator, the markers) once, at its end, and leaves them as the same commands given
// one at a time leave them.
class RunWritesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void longRunLikeStepByStep_data();
    void longRunLikeStepByStep();
    void modelRequestAndTemplate();
    void replayStep();
};

namespace {

enum class After { Vai, Undo, Redo };

std::unique_ptr<PageFixture> page(bool free)
{
    return free ? PageFixture::freePage(20) : PageFixture::modelPage();
}

// F, f, C, or the sign chosen and RUOTA.
void press(PageFixture &page, QChar c)
{
    switch (c.unicode()) {
    case u'F': page.engine.command(Command::Draw); break;
    case u'f': page.engine.command(Command::Move); break;
    case u'C': page.engine.command(Command::Erase); break;
    default:
        page.selector.current = QString(c);
        page.engine.ruota();
        break;
    }
}

void forgetWrites(PageFixture &page)
{
    page.selector.writes = 0;
    page.indicators.writes = 0;
    page.markers.moves = 0;
    page.markers.shows = 0;
}

// At most one write of each control: the selector's text once, the indicator's two
// pictures once, each marker's place and visibility once.
void wroteOnce(const PageFixture &page)
{
    QVERIFY2(page.selector.writes <= 1, qPrintable(QString::number(page.selector.writes)));
    QVERIFY2(page.indicators.writes <= 2, qPrintable(QString::number(page.indicators.writes)));
    QVERIFY2(page.markers.moves <= 4, qPrintable(QString::number(page.markers.moves)));
    QVERIFY2(page.markers.shows <= 4, qPrintable(QString::number(page.markers.shows)));
}

// Everything the child sees of a page: the board, the markers as the window shows them
// (and as the engine keeps them), the indicator, the selector and the code box.
void compareSeen(const PageFixture &a, const PageFixture &b)
{
    QCOMPARE(a.lower.image(), b.lower.image());
    QCOMPARE(a.engine.posx(), b.engine.posx());
    QCOMPARE(a.engine.posy(), b.engine.posy());
    QCOMPARE(a.engine.heading(), b.engine.heading());
    for (int i = 0; i < 4; ++i) {
        const auto &shown = a.markers.places[static_cast<std::size_t>(i)];
        const auto &expected = b.markers.places[static_cast<std::size_t>(i)];
        QCOMPARE(shown.left, expected.left);
        QCOMPARE(shown.top, expected.top);
        QCOMPARE(shown.visible, expected.visible);
        QCOMPARE(shown.left, a.engine.marker(i).left);
        QCOMPARE(shown.top, a.engine.marker(i).top);
        QCOMPARE(shown.visible, a.engine.marker(i).visible);
    }
    QCOMPARE(a.indicators.anti, b.indicators.anti);
    QCOMPARE(a.indicators.orario, b.indicators.orario);
    QCOMPARE(a.indicators.anti, a.engine.anticlockwiseShown());
    QCOMPARE(a.indicators.orario, !a.engine.anticlockwiseShown());
    QCOMPARE(a.selector.current, b.selector.current);
    QCOMPARE(a.code.current, b.code.current);
}

} // namespace

void RunWritesTest::longRunLikeStepByStep_data()
{
    QTest::addColumn<bool>("freePage");
    QTest::addColumn<QString>("selector"); // what the child left in the selector
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("letters"); // the commands it stands for, written out
    QTest::addColumn<int>("after");

    // A walk that turns both ways, moves without drawing and erases, 12000 commands; on
    // the free page it keeps meeting the edges.
    const QString walk = QStringLiteral("FFf-C+F-FF+fF-");
    const QString walks = walk.repeated(857) + QStringLiteral("FF");
    QTest::newRow("free page, VAI") << true << QStringLiteral("+") << walks << walks << int(After::Vai);
    QTest::newRow("model page, VAI") << false << QStringLiteral("+") << walks << walks << int(After::Vai);
    QTest::newRow("free page, repeated") << true << QStringLiteral("-") << QStringLiteral("500(FF-f+C-)")
                                         << QStringLiteral("FF-f+C-").repeated(500) << int(After::Vai);
    // The text the child typed stays while nothing turns; a turn replaces it.
    QTest::newRow("typed sign, no turn")
        << true << QStringLiteral("x") << QString(3000, u'F') << QString(3000, u'F') << int(After::Vai);
    QTest::newRow("typed sign, a turn") << false << QStringLiteral("x") << QStringLiteral("200(Ff)-")
                                        << QStringLiteral("Ff").repeated(200) + u'-' << int(After::Vai);
    // Undo after a VAI rebuilds the board from the history's last picture and goes back
    // one command; redo gives it back.
    QTest::newRow("model page, undo")
        << false << QStringLiteral("+") << walks << walks.chopped(1) << int(After::Undo);
    // (Undo gives the selector back nothing: the turn taken back follows one of the same sign.)
    QTest::newRow("free page, undo a turn")
        << true << QStringLiteral("+") << QStringLiteral("300(F-)")
        << QStringLiteral("F-").repeated(300).chopped(1) << int(After::Undo);
    QTest::newRow("free page, redo") << true << QStringLiteral("+") << walk.repeated(300)
                                     << walk.repeated(300) << int(After::Redo);
}

void RunWritesTest::longRunLikeStepByStep()
{
    QFETCH(bool, freePage);
    QFETCH(QString, selector);
    QFETCH(QString, program);
    QFETCH(QString, letters);
    QFETCH(int, after);

    auto run = page(freePage);
    run->selector.current = selector;
    run->code.current = program;
    forgetWrites(*run);
    run->engine.vai();
    wroteOnce(*run);
    if (After(after) != After::Vai) {
        forgetWrites(*run);
        QVERIFY(run->engine.undo());
        wroteOnce(*run);
    }
    if (After(after) == After::Redo) {
        forgetWrites(*run);
        QVERIFY(run->engine.redo());
        wroteOnce(*run);
    }

    // The same commands one at a time by the buttons, each written at once; they record
    // their letters, which VAI does not.
    QCOMPARE(run->code.current, program);
    auto steps = page(freePage);
    steps->selector.current = selector;
    for (const QChar c : letters)
        press(*steps, c);
    steps->code.current = program;
    compareSeen(*run, *steps);
}

void RunWritesTest::modelRequestAndTemplate()
{
    // The model request draws on the upper board: from home (12, 12) heading right, four
    // cells right, a turn down, two cells down, a turn back right, one cell: the turtle
    // ends at (72, 36) heading right, its markers at (74, 38), the last sign "+".
    auto model = page(false);
    forgetWrites(*model);
    model->engine.drawModel(QStringLiteral("FFFF-FF+F"));
    wroteOnce(*model);
    QCOMPARE(model->selector.current, QStringLiteral("+"));
    QCOMPARE(model->selector.writes, 1);
    QCOMPARE(model->indicators.writes, 0); // VAI and the model request never show a sign
    QCOMPARE(model->engine.posx(), 72);
    QCOMPARE(model->engine.posy(), 36);
    for (std::size_t i = 0; i < 4; ++i) {
        QCOMPARE(model->markers.places[i].left, 74);
        QCOMPARE(model->markers.places[i].top, 38);
        QCOMPARE(model->markers.places[i].visible, i == std::size_t(Heading::Right));
    }
    QCOMPARE(pixel(model->upper, 66, 36), colours::modelGreen);

    // The guided replay's template pass, recorded: two cells right and one down from home.
    auto guided = page(false);
    guided->engine.beginTemplate();
    forgetWrites(*guided);
    guided->engine.runTemplate(QStringLiteral("FF-F"));
    wroteOnce(*guided);
    QCOMPARE(guided->code.current, QStringLiteral("FF-F"));
    QCOMPARE(guided->selector.current, QStringLiteral("-"));
    QCOMPARE(guided->engine.posx(), 36);
    QCOMPARE(guided->engine.posy(), 24);
    for (std::size_t i = 0; i < 4; ++i) {
        QCOMPARE(guided->markers.places[i].left, 38);
        QCOMPARE(guided->markers.places[i].top, 26);
        QCOMPARE(guided->markers.places[i].visible, i == std::size_t(Heading::Down));
    }
    QCOMPARE(pixel(guided->lower, 24, 12), colours::templateBlue);
}

void RunWritesTest::replayStep()
{
    // A step of "-": the indicator of "-", the sign "-", the turtle heading down.
    auto guided = page(false);
    forgetWrites(*guided);
    guided->engine.replayStep(Command::TurnClockwise);
    wroteOnce(*guided);
    QVERIFY(guided->indicators.orario);
    QVERIFY(!guided->indicators.anti);
    QCOMPARE(guided->selector.current, QStringLiteral("-"));
    QCOMPARE(guided->code.current, QStringLiteral("-"));
    QVERIFY(guided->markers.places[std::size_t(Heading::Down)].visible);
    QCOMPARE(guided->markers.visibleCount(), 1);
}

GUSCINO_TEST_MAIN(RunWritesTest)
#include "runwrites_test.moc"
