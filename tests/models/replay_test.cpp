#include "tests/support/modelfixture.h"
#include "tests/support/modelseam.h"
#include "tests/support/ownhome.h"
#include "tests/support/seams.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace guscino;
using namespace guscino::test;

namespace {

const QString model1 = QStringLiteral("FFFFFFFFF-FFFFFFFFF-FFFFFFFFF-FFFFFFFFF");

// A page showing model 1, ready for HELP.
std::unique_ptr<ModelFixture> withModel1()
{
    auto f = std::make_unique<ModelFixture>();
    f->page.cliccaQui();
    return f;
}

} // namespace

class ReplayTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void viewFollowsTheMode_data();
    void viewFollowsTheMode();
    void fullReplay();
    void templateShowsWhereNotYetReplayed();
    void stopKeepsTheLettersSoFar();
    void cliccaQuiEndsTheReplay();
    void speedChangesTheWaitUnderWay_data();
    void speedChangesTheWaitUnderWay();
    void speedSteps();
    void endStopsAtOnce();
    void resizeSendsTheTurtleHome();
    void helpDuringTheLastWait();
    void buttonsBetweenSteps();
    void ritardoAtItsExtremes();
    void aggiornaOutsideAReplay();
    void firstTurnShowsTheMarkerAtTheCorner();
    void highlightFollowsTheReplayedLetter();
    void highlightGoesAfterStop();
    void undoOnlyOutsideAReplay();
};

void ReplayTest::fullReplay()
{
    auto f = withModel1();
    const double start = f->clock.time;
    int views = 0;
    QObject::connect(&f->page, &models::ModelPage::viewChanged, [&] { ++views; });
    bool looked = false;
    f->timer.onStep(1, [&] {
        looked = true;
        QVERIFY(f->controls.replayState());
    });

    f->replay();
    QVERIFY(looked);

    QCOMPARE(f->code(), model1);
    // Every line red, 1 pixel wide, over the blue template.
    QVERIFY(drawsSegments(f->engineFixture.lower, segmentsOf(model1), colours::drawRed, 1));
    QVERIFY(f->controls.restingState());
    QVERIFY(f->controls.aggiornaEnabled);
    QVERIFY(f->controls.visible[Control::Shape1]);
    QVERIFY(!EngineSeam::guida(f->engine()));
    QVERIFY(!f->page.replaying());
    // 39 steps, 39 waits of 0.5 s, one wait call each: nothing spins.
    QCOMPARE(f->timer.starts, 39);
    // The window follows once as HELP shows the speed area, once a step, once at the end.
    QCOMPARE(views, 1 + 39 + 1);
    QVERIFY(std::abs(f->clock.time - start - 19.5) < 1e-6);
    // The turtle where the model ends, the selector at its last turn.
    QCOMPARE(f->engine().posx(), 12);
    QCOMPARE(f->engine().posy(), 12);
    QCOMPARE(f->engineFixture.selector.current, QStringLiteral("-"));
    QVERIFY(f->engineFixture.indicators.orario && !f->engineFixture.indicators.anti);
}

void ReplayTest::templateShowsWhereNotYetReplayed()
{
    auto f = withModel1();
    // After the first step: the first cell red, the rest of the model blue.
    bool looked = false;
    f->timer.onStep(1, [&] {
        looked = true;
        RasterBoard &lower = f->engineFixture.lower;
        QCOMPARE(pixel(lower, 18, 12), colours::drawRed);
        QCOMPARE(pixel(lower, 30, 12), colours::templateBlue);
        QCOMPARE(pixel(lower, 120, 60), colours::templateBlue);
        QCOMPARE(f->code(), QStringLiteral("F"));
        // The turtle came home for the replay; the markers stand at the turtle.
        QCOMPARE(f->engine().posx(), 24);
        QCOMPARE(f->engineFixture.markers.places[2].left, 26);
        f->page.stop();
    });
    f->replay();
    QVERIFY2(looked, "the replay made its first step");
}

void ReplayTest::stopKeepsTheLettersSoFar()
{
    auto f = withModel1();
    const double start = f->clock.time;
    f->timer.at(1.2, [&] {
        f->page.stop();
        QVERIFY(f->controls.restingState());
        QVERIFY(!f->controls.visible[Control::Shape1]);
        QVERIFY(!f->controls.aggiornaEnabled); // until the replay is over
    });
    f->replay();
    QCOMPARE(f->code(), QStringLiteral("FFF"));
    // The wait in which STOP came ran to its end.
    QVERIFY(std::abs(f->clock.time - start - 1.5) < 1e-6);
    QVERIFY(f->controls.aggiornaEnabled);
    QVERIFY(!f->controls.visible[Control::Shape1]);
}

void ReplayTest::cliccaQuiEndsTheReplay()
{
    auto f = withModel1();
    ModelFixture reference;
    models::ModelPageSeam::setContatore(reference.page, 1);
    reference.page.cliccaQui();
    f->timer.at(0.75, [&] { f->page.cliccaQui(); });

    f->replay();

    QCOMPARE(f->page.modello(), 2);
    QCOMPARE(f->engineFixture.upper.image(), reference.engineFixture.upper.image());
    QCOMPARE(f->engineFixture.lower.image(), reference.engineFixture.lower.image());
    QVERIFY(f->code().isEmpty());
    QVERIFY(f->controls.restingState());
    QVERIFY(f->controls.visible[Control::Shape1]);
    QVERIFY(f->controls.aggiornaEnabled);
}

void ReplayTest::speedChangesTheWaitUnderWay_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<double>("firstWait");

    QTest::newRow("three -") << QStringLiteral("---") << 0.5 * 1.2 * 1.2 * 1.2;
    QTest::newRow("two +") << QStringLiteral("++") << 0.5 * 0.8 * 0.8;
    QTest::newRow("+ then -") << QStringLiteral("+-") << 0.5 * 0.8 * 1.2;
    // 4550 s: longer than the hour the timer waits at most, so the wait is started again.
    QTest::newRow("fifty -") << QString(50, u'-') << 0.5 * std::pow(1.2, 50);
}

void ReplayTest::speedChangesTheWaitUnderWay()
{
    QFETCH(QString, clicks);
    QFETCH(double, firstWait);

    auto f = withModel1();
    const double start = f->clock.time;
    double secondStep = 0;
    f->timer.at(0.1, [&] {
        for (const QChar c : clicks)
            c == u'+' ? f->page.piu() : f->page.meno();
    });
    f->timer.onStep(2, [&] {
        secondStep = f->clock.time - start;
        f->page.stop();
    });
    f->replay();
    QVERIFY2(std::abs(secondStep - firstWait) < firstWait * 1e-5, qPrintable(QString::number(secondStep)));
}

void ReplayTest::speedSteps()
{
    ModelFixture f;
    f.page.piu();
    QCOMPARE(f.page.ritardo(), 0.4f);
    f.page.piu();
    QCOMPARE(f.page.ritardo(), 0.32f);
    models::ModelPageSeam::setRitardo(f.page, 0.5f);
    f.page.meno();
    QCOMPARE(f.page.ritardo(), 0.6f);
    f.page.meno();
    QCOMPARE(f.page.ritardo(), 0.72f);
}

void ReplayTest::endStopsAtOnce()
{
    auto f = withModel1();
    f->timer.at(0.3, [&] { f->page.end(); });
    f->replay();
    QCOMPARE(f->code(), QStringLiteral("F"));
    QCOMPARE(f->timer.starts, 1);
}

void ReplayTest::resizeSendsTheTurtleHome()
{
    auto f = withModel1();
    f->timer.at(0.3, [&] {
        QCOMPARE(f->engine().posx(), 24);
        f->page.firstDisplay();
        QCOMPARE(f->engine().posx(), 12);
        QVERIFY(!f->page.fermo());
    });
    f->timer.onStep(2, [&] { QCOMPARE(f->engine().posx(), 24); });
    f->replay();
    QCOMPARE(f->code(), model1);
    // The upper board was wiped by the resize; the replay went on from home.
    QCOMPARE(f->page.modello(), 1);
}

void ReplayTest::helpDuringTheLastWait()
{
    // STOP shows HELP again; a HELP then starts a new replay, and the old one draws
    // nothing more once it is over.
    auto f = withModel1();
    int secondReplays = 0;
    f->timer.at(0.2, [&] { f->page.stop(); });
    f->timer.at(0.3, [&] {
        ++secondReplays;
        f->page.help();
    });
    f->replay();
    QCOMPARE(secondReplays, 1);
    QCOMPARE(f->code(), model1);
    QVERIFY(f->controls.restingState());
    QVERIFY(f->controls.aggiornaEnabled);
    QVERIFY(f->page.cursore() <= model1.size());
    QVERIFY(!f->page.replaying());
}

void ReplayTest::buttonsBetweenSteps()
{
    auto f = withModel1();
    f->timer.at(0.2, [&] {
        f->page.command(Command::Move); // recorded, and the replay goes on from there
        f->page.cancellaCodice();
    });
    f->timer.onStep(3, [&] { f->page.stop(); });
    f->replay();
    QCOMPARE(f->code(), QStringLiteral("FF"));
    QCOMPARE(f->engine().posx(), 60); // F, then the f, then two more F
}

void ReplayTest::ritardoAtItsExtremes()
{
    ModelFixture f;
    // 30 presses of "-" from the starting 0.5 s: 0.5 × 1.2^30 = 118.688 s, within the
    // float rounding of 30 steps.
    for (int i = 0; i < 30; ++i)
        f.page.meno();
    QVERIFY(std::abs(static_cast<double>(f.page.ritardo()) - 118.6881569) < 118.69 * 1e-5);
    // No bound below the float's own; it stays finite there.
    for (int i = 0; i < 600; ++i)
        f.page.meno();
    QVERIFY(std::isfinite(f.page.ritardo()));
    QCOMPARE(f.page.ritardo(), std::numeric_limits<float>::max());
    for (int i = 0; i < 2000; ++i)
        f.page.piu();
    QVERIFY(std::isfinite(f.page.ritardo()));
    QVERIFY(f.page.ritardo() >= 0.0f);

    // So small that every wait is due at once: STOP is still answered between steps.
    models::ModelPageSeam::setRitardo(f.page, 1e-30f);
    f.page.cliccaQui();
    f.timer.onStep(3, [&] { f.page.stop(); });
    f.replay();
    QCOMPARE(f.code(), QStringLiteral("FFF"));
}

void ReplayTest::aggiornaOutsideAReplay()
{
    auto f = withModel1();
    f->run(QStringLiteral("F-F"));
    f->engineFixture.selector.current = QStringLiteral("-");
    f->page.selectorChosen();
    f->page.aggiorna();
    QVERIFY(f->page.fermo());
    QCOMPARE(f->engine().posx(), 12);
    QCOMPARE(f->code(), QStringLiteral("F-F"));
    QCOMPARE(f->engineFixture.selector.current, QStringLiteral("-"));
    QVERIFY(f->engineFixture.indicators.orario);
}

void ReplayTest::firstTurnShowsTheMarkerAtTheCorner()
{
    // Model 4 begins with a turn: until the first move the marker stands at (lato, lato),
    // where the template pass's closing steps put it, two pixels short of the moves' place.
    ModelFixture f;
    models::ModelPageSeam::setContatore(f.page, 3);
    f.page.cliccaQui();
    QCOMPARE(f.page.modello(), 4);
    f.timer.onStep(1, [&] {
        QCOMPARE(f.engine().heading(), std::optional<Heading>(Heading::Down));
        QCOMPARE(QPoint(f.engineFixture.markers.places[1].left, f.engineFixture.markers.places[1].top),
            QPoint(12, 12));
        QCOMPARE(QPoint(f.engineFixture.markers.places[2].left, f.engineFixture.markers.places[2].top),
            QPoint(14, 14));
    });
    f.timer.onStep(2, [&] {
        QCOMPARE(QPoint(f.engineFixture.markers.places[1].left, f.engineFixture.markers.places[1].top),
            QPoint(14, 26));
        f.page.stop();
    });
    f.replay();
    QCOMPARE(f.code(), QStringLiteral("-F"));
}

void ReplayTest::highlightFollowsTheReplayedLetter()
{
    auto f = withModel1();
    f->replay();
    QCOMPARE(f->controls.highlighted.size(), model1.size());
    for (int i = 0; i < model1.size(); ++i)
        QCOMPARE(f->controls.highlighted[i], model1.left(i + 1));
    QVERIFY(!f->controls.highlightOn);
}

void ReplayTest::highlightGoesAfterStop()
{
    auto f = withModel1();
    bool onDuringWait = false;
    f->timer.at(0.7, [&] {
        onDuringWait = f->controls.highlightOn;
        f->page.stop();
    });
    f->replay();
    QVERIFY(onDuringWait);
    QVERIFY(!f->controls.highlightOn);
}

void ReplayTest::undoOnlyOutsideAReplay()
{
    auto f = withModel1();
    bool undoneDuringReplay = true;
    f->timer.at(0.7, [&] {
        undoneDuringReplay = f->page.undo();
        f->page.stop();
    });
    f->replay();
    QVERIFY(!undoneDuringReplay);
    QCOMPARE(f->code(), QStringLiteral("FF"));
    // Afterwards it gives back the board from before HELP: the turtle home, no code.
    models::ModelPageSeam::setRitardo(f->page, 0.0f);
    QVERIFY(f->page.undo());
    QCOMPARE(f->code(), QString());
    QCOMPARE(f->engine().posx(), 12);
    QVERIFY(f->page.fermo());
}

void ReplayTest::viewFollowsTheMode_data()
{
    // Clicks in order ("wait": every wait under way is over), then the mode and what the
    // window shows: HELP, the speed area with STOP, the frame, AGGIORNA enabled.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("shown");
    using M = models::ModelPage::Mode;
    const auto row = [](const char *name, const char *clicks, M mode, const char *shown) {
        QTest::newRow(name) << QString::fromLatin1(clicks).split(u' ', Qt::SkipEmptyParts) << int(mode)
                            << QString::fromLatin1(shown);
    };
    row("before any model", "", M::NoModel, "- - - aggiorna");
    row("a model shown", "clicca", M::ModelShown, "help - frame aggiorna");
    row("HELP", "clicca help", M::Replaying, "- speed frame -");
    row("HELP over", "clicca help wait", M::ModelShown, "help - frame aggiorna");
    row("STOP, in the wait", "clicca help stop", M::ModelShown, "help - - -");
    row("STOP, the wait over", "clicca help stop wait", M::ModelShown, "help - - aggiorna");
    row("HELP after STOP", "clicca help stop wait help", M::Replaying, "- speed - -");
    row("a model after STOP", "clicca stop clicca", M::ModelShown, "help - frame aggiorna");
    row("CLICCA QUI during HELP", "clicca help clicca", M::ModelShown, "help - frame -");
    row("step by step, no model", "code run", M::StepRun, "- speed frame -");
    row("step by step over, no model", "code run wait", M::NoModel, "- - - aggiorna");
    row("step by step over", "clicca code run wait", M::ModelShown, "help - frame aggiorna");
    row("STOP in a step run", "clicca code run stop", M::ModelShown, "help - - -");
    row("STOP in a step run, over", "clicca code run stop wait", M::ModelShown, "help - frame aggiorna");
    row("CLICCA QUI in a step run", "code run clicca", M::ModelShown, "help - frame -");
}

void ReplayTest::viewFollowsTheMode()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, mode);
    QFETCH(QString, shown);

    ModelFixture f;
    for (const QString &click : clicks) {
        if (click == u"clicca")
            f.page.cliccaQui();
        else if (click == u"help")
            f.page.help();
        else if (click == u"stop")
            f.page.stop();
        else if (click == u"wait")
            f.timer.run();
        else if (click == u"code")
            f.engineFixture.code.current = QStringLiteral("FFF");
        else if (click == u"run")
            f.page.eseguiPassoPasso();
    }
    const models::ModelPage::View &view = f.page.view();
    QCOMPARE(int(f.page.mode()), mode);
    const QString seen = QStringList {view.help ? QStringLiteral("help") : QStringLiteral("-"),
        view.speedArea ? QStringLiteral("speed") : QStringLiteral("-"),
        view.frame ? QStringLiteral("frame") : QStringLiteral("-"),
        view.aggiornaEnabled ? QStringLiteral("aggiorna") : QStringLiteral("-")}
                             .join(u' ');
    QCOMPARE(seen, shown);
}

GUSCINO_TEST_GUILESS_MAIN(ReplayTest)
#include "replay_test.moc"
