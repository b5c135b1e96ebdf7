#include "models/freepage.h"
#include "tests/support/catalogue.h"
#include "tests/support/modelfixture.h"
#include "tests/support/ownhome.h"

#include <QTest>

using namespace guscino;
using namespace guscino::test;

namespace {

// The commands marked in the code box, with the fake clock's time at each, from the start.
struct Marks {
    // A template because the model page and the free page are different classes; each has to offer
    // viewChanged and view().highlighted.
    template <typename Page>
    Marks(Page &page, ClockFake &clock)
        : start(clock.time)
    {
        // The connection keeps `this`, so a Marks has to stay where it was built, neither copied
        // nor moved, as long as the page can signal.
        QObject::connect(&page, &Page::viewChanged, [this, &page, &clock] {
            // A repeated signal for the same mark adds nothing. An empty highlight resets `last`,
            // so the same position would count again after it.
            const auto marked = page.view().highlighted;
            if (marked && marked != last)
                seen.append({*marked, clock.time - start});
            last = marked;
        });
    }
    struct Mark {
        qsizetype position;
        double at;
    };
    // Taken when the Marks is built, so build it just before runCode() to have the first command
    // at 0.
    double start;
    std::optional<qsizetype> last;
    QList<Mark> seen;

    QList<qsizetype> positions() const
    {
        QList<qsizetype> p;
        for (const Mark &m : seen)
            p << m.position;
        return p;
    }
};

// What the child presses during a run.
enum class Press { KeyF, KeyPlus, ButtonF, ButtonC, Ruota, Vai, Cancella };

} // namespace

Q_DECLARE_METATYPE(Heading)
Q_DECLARE_METATYPE(Press)

// The child's own code run step by step, on both pages, with a fake clock.
class CodeRunTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pacedAndMarked_data();
    void pacedAndMarked();
    void refusesWhatRepeatsTooMuch();
    void stopAfterTheWait();
    void fineDuringAWait();
    void helpTakesOver();
    void commandsEndTheRun_data();
    void commandsEndTheRun();
    void undoWaits();
    void speedChangesTheWait();
    void freePage();
    void freePageHoldsBehindAMessage();
    void modelPageHoldsBehindAMessage();
    void replayHoldsBehindAMessage();
};

void CodeRunTest::pacedAndMarked_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<qsizetype>>("marked");
    QTest::newRow("every letter a command") << QStringLiteral("FF+F") << QList<qsizetype> {0, 1, 2, 3};
    QTest::newRow("other characters passed over") << QStringLiteral(" F x\nF ") << QList<qsizetype> {1, 5};
    QTest::newRow("no command at all") << QStringLiteral("ciao") << QList<qsizetype> {};
    // Each command of a repeated group is one step, marked on its letter inside the group.
    QTest::newRow("a group twice") << QStringLiteral("2(F+)f") << QList<qsizetype> {2, 3, 2, 3, 5};
    QTest::newRow("nested groups") << QStringLiteral("2 (F2(+-))")
                                   << QList<qsizetype> {3, 6, 7, 6, 7, 3, 6, 7, 6, 7};
    QTest::newRow("a group never run") << QStringLiteral("0(FF)f") << QList<qsizetype> {5};
}

void CodeRunTest::pacedAndMarked()
{
    QFETCH(QString, code);
    QFETCH(QList<qsizetype>, marked);

    ModelFixture f;
    f.engineFixture.code.current = code;
    Marks marks(f.page, f.clock);
    f.page.eseguiPassoPasso();
    if (!marked.isEmpty()) {
        // The first command at once, with the speed area shown and AGGIORNA waiting.
        QCOMPARE(marks.seen.size(), 1);
        QVERIFY(f.controls.replayState());
        QVERIFY(f.page.state().codeReadOnly);
    }
    f.timer.run();

    QCOMPARE(marks.positions(), marked);
    for (qsizetype i = 0; i < marks.seen.size(); ++i)
        QVERIFY(std::abs(marks.seen[i].at - 0.5 * double(i)) < 1e-9);
    // Over after the last wait: nothing recorded, the speed area gone, nothing marked.
    QVERIFY(!f.page.state().codeReadOnly);
    QCOMPARE(f.code(), code);
    QVERIFY(!f.controls.highlightOn);
    QVERIFY(f.controls.aggiornaEnabled);
    QVERIFY(!f.controls.visible[Control::Ferma]);
    QVERIFY(!f.controls.visible[Control::Passo]); // no model asked for yet
    QVERIFY(std::abs(f.clock.time - marks.start - 0.5 * double(marked.size())) < 1e-9);
}

void CodeRunTest::refusesWhatRepeatsTooMuch()
{
    const QString code = QStringLiteral("F512(512(+-+-))");
    const QString message
        = QStringLiteral("Il programma ripete troppe volte: al massimo un milione di comandi.");

    ModelFixture f;
    f.engineFixture.code.current = code;
    const auto view = f.page.view();
    f.page.eseguiPassoPasso();
    QVERIFY(!f.page.state().codeReadOnly);
    QCOMPARE(f.page.view(), view);
    QVERIFY(!f.timer.pending());
    QCOMPARE(f.engineFixture.messages.shown, QStringList {message});
    QCOMPARE(f.engine().posx(), 12);
    QCOMPARE(f.code(), code);

    PageControls controls(PageKind::Free);
    ClockFake clock;
    TimerScript timer(clock);
    models::FreePage page(controls.links(), clock, timer);
    page.load();
    QVERIFY(page.griglia(QStringLiteral("20")));
    controls.code.current = code;
    page.eseguiPassoPasso();
    QVERIFY(!page.state().codeReadOnly);
    QVERIFY(!page.view().running);
    QCOMPARE(controls.messages.shown, QStringList {message});
    QCOMPARE(page.engine().posx(), 20);
}

void CodeRunTest::stopAfterTheWait()
{
    ModelFixture f;
    f.engineFixture.code.current = QStringLiteral("FFFFF");
    f.timer.at(0.7, [&] { f.page.stop(); });
    f.page.eseguiPassoPasso();
    f.timer.run();
    QCOMPARE(f.engine().posx(), 36); // two commands, the second's wait to its end
    QVERIFY(std::abs(f.clock.time - f.timer.begin - 1.0) < 1e-9);
    QVERIFY(!f.page.state().codeReadOnly);
}

void CodeRunTest::fineDuringAWait()
{
    ModelFixture f;
    f.engineFixture.code.current = QStringLiteral("FFFFF");
    f.timer.at(0.7, [&] { f.page.end(); });
    f.page.eseguiPassoPasso();
    f.timer.run();
    QCOMPARE(f.engine().posx(), 36);
    QVERIFY(!f.timer.pending());
}

void CodeRunTest::helpTakesOver()
{
    ModelFixture f;
    f.page.cliccaQui();
    f.engineFixture.code.current = QStringLiteral("fffff");
    f.timer.at(0.6, [&] { f.page.help(); });
    f.page.eseguiPassoPasso();
    f.timer.run();
    // The guided replay of model 1, whole, from home.
    QCOMPARE(f.code(), QStringLiteral("FFFFFFFFF-FFFFFFFFF-FFFFFFFFF-FFFFFFFFF"));
    QCOMPARE(f.engine().posx(), 12);
    QVERIFY(!f.page.state().codeReadOnly);
    QVERIFY(f.controls.restingState());
}

void CodeRunTest::commandsEndTheRun_data()
{
    QTest::addColumn<Press>("press");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("posx");
    QTest::addColumn<Heading>("heading");

    // The run of "FF" has made its first step (to x 24) when the command comes; its
    // second never comes. Worked out by hand from home (12, 12) heading right.
    QTest::newRow("key F") << Press::KeyF << QStringLiteral("FFF") << 36 << Heading::Right;
    QTest::newRow("key +") << Press::KeyPlus << QStringLiteral("FF+") << 24 << Heading::Up;
    QTest::newRow("button F") << Press::ButtonF << QStringLiteral("FFF") << 36 << Heading::Right;
    QTest::newRow("button C") << Press::ButtonC << QStringLiteral("FFC") << 36 << Heading::Right;
    QTest::newRow("RUOTA") << Press::Ruota << QStringLiteral("FF+") << 24 << Heading::Up;
    QTest::newRow("VAI") << Press::Vai << QStringLiteral("FF") << 48 << Heading::Right;
    QTest::newRow("CANCELLA IL CODICE") << Press::Cancella << QString() << 24 << Heading::Right;
}

// While the child's code runs step by step its box is read-only; a command button, a
// command key, VAI or CANCELLA IL CODICE ends the run at once, the wait under way cut short and the speed
// area gone, and then acts.
void CodeRunTest::commandsEndTheRun()
{
    QFETCH(Press, press);
    QFETCH(QString, code);
    QFETCH(int, posx);
    QFETCH(Heading, heading);

    ModelFixture f;
    f.engineFixture.code.current = QStringLiteral("FF");
    f.page.eseguiPassoPasso();
    QVERIFY(f.page.state().codeReadOnly);
    QVERIFY(f.page.state().busy);
    bool over = false;
    f.timer.at(0.2, [&] {
        switch (press) {
        case Press::KeyF: QVERIFY(f.page.key(u'F')); break;
        case Press::KeyPlus: QVERIFY(f.page.key(u'+')); break;
        case Press::ButtonF: f.page.command(Command::Draw); break;
        case Press::ButtonC: f.page.command(Command::Erase); break;
        case Press::Ruota: f.page.ruota(); break;
        case Press::Vai: f.page.vai(); break;
        case Press::Cancella: f.page.cancellaCodice(); break;
        }
        // Over before the wait's end, with nothing more to come.
        over = !f.timer.pending() && !f.page.state().busy && !f.page.state().codeReadOnly
            && !f.controls.visible[Control::Ferma] && f.controls.aggiornaEnabled && !f.controls.highlightOn;
    });
    f.timer.run();
    QVERIFY(over);
    QVERIFY(std::abs(f.clock.time - f.timer.begin - 0.2) < 1e-9);
    QCOMPARE(f.code(), code);
    QCOMPARE(f.engine().posx(), posx);
    QCOMPARE(f.engine().heading(), std::optional<Heading>(heading));
}

// Taking back waits for the run's end: the program being shown stays as it is.
void CodeRunTest::undoWaits()
{
    ModelFixture f;
    f.engineFixture.code.current = QStringLiteral("FF");
    bool undone = true;
    f.timer.at(0.2, [&] { undone = f.page.undo(); });
    f.page.eseguiPassoPasso();
    f.timer.run();
    QVERIFY(!undone);
    QCOMPARE(f.code(), QStringLiteral("FF"));
    QCOMPARE(f.engine().posx(), 36);
}

void CodeRunTest::speedChangesTheWait()
{
    ModelFixture f;
    f.engineFixture.code.current = QStringLiteral("FF");
    Marks marks(f.page, f.clock);
    f.timer.at(0.1, [&] { f.page.meno(); });
    f.page.eseguiPassoPasso();
    f.timer.run();
    QCOMPARE(marks.seen.size(), 2);
    QVERIFY(std::abs(marks.seen[1].at - 0.6) < 1e-6);
}

void CodeRunTest::freePage()
{
    PageControls controls(PageKind::Free);
    ClockFake clock;
    TimerScript timer(clock);
    models::FreePage page(controls.links(), clock, timer);
    page.load();
    QVERIFY(page.griglia(QStringLiteral("20")));
    controls.code.current = QStringLiteral("FFFF");
    Marks marks(page, clock);
    timer.at(0.7, [&] { page.stopCode(); }); // Escape
    page.eseguiPassoPasso();
    QVERIFY(page.view().running);
    timer.run();
    QCOMPARE(marks.positions(), (QList<qsizetype> {0, 1}));
    QVERIFY(std::abs(marks.seen[1].at - models::FreePage::stepDelay) < 1e-9);
    QCOMPARE(page.engine().posx(), 60);
    QCOMPARE(controls.code.current, QStringLiteral("FFFF"));
    QVERIFY(!page.view().running);
    QVERIFY(!page.view().highlighted);
}

// A message stays open, the timer firing all the while, until the child answers it at 3 s:
// the page takes no input meanwhile, and the run holds its next step, then goes on.
void CodeRunTest::freePageHoldsBehindAMessage()
{
    PageControls controls(PageKind::Free);
    ClockFake clock;
    TimerScript timer(clock);
    models::FreePage page(controls.links(), clock, timer);
    page.load();
    QVERIFY(page.griglia(QStringLiteral("20")));
    controls.code.current = QStringLiteral("FFFF");
    Marks marks(page, clock);
    int heldAt = 0;
    timer.at(0.2, [&] { QVERIFY(!page.griglia(QStringLiteral("0"))); }); // the size message
    timer.at(1.0, [&] {
        page.command(Command::Draw); // behind the message: nothing
        QVERIFY(page.state().messageOpen);
    });
    timer.at(3.0, [&] {
        heldAt = page.engine().posx();
        QVERIFY(controls.messages.answer());
    });
    page.eseguiPassoPasso();
    timer.run();
    QCOMPARE(heldAt, 40); // the first command only, from x 20
    QCOMPARE(controls.messages.shown,
        QStringList {QStringLiteral("il lato può essere solo un numero da 1 a 444")});
    QCOMPARE(marks.positions(), (QList<qsizetype> {0, 1, 2, 3}));
    // The second step as soon as the message goes, then a wait after each.
    QVERIFY(std::abs(marks.seen[1].at - 3.0) < 1e-9);
    QVERIFY(std::abs(marks.seen[3].at - 4.0) < 1e-9);
    QCOMPARE(page.engine().posx(), 100);
    QCOMPARE(controls.code.current, QStringLiteral("FFFF"));
    QVERIFY(!page.state().messageOpen);
}

void CodeRunTest::modelPageHoldsBehindAMessage()
{
    ModelFixture f;
    f.engineFixture.code.current = QStringLiteral("FFF");
    int heldAt = 0;
    // A message of the window (a drawing that cannot be saved) while the run waits.
    f.timer.at(0.2,
        [&] { f.page.tell(QStringLiteral("Il disegno non si può salvare qui: scegli un'altra cartella.")); });
    f.timer.at(1.0, [&] { f.page.stop(); }); // behind the message: nothing
    f.timer.at(2.0, [&] {
        heldAt = f.engine().posx();
        QVERIFY(f.engineFixture.messages.answer());
    });
    f.page.eseguiPassoPasso();
    f.timer.run();
    QCOMPARE(heldAt, 24);
    QCOMPARE(f.engine().posx(), 48); // STOP never reached the page: the run went to its end
    QVERIFY(std::abs(f.clock.time - f.timer.begin - 3.0) < 1e-9);
    QVERIFY(f.controls.aggiornaEnabled);
}

void CodeRunTest::replayHoldsBehindAMessage()
{
    ModelFixture f;
    f.page.cliccaQui();
    int heldAtStep = 0;
    // RUOTA with a sign that is none, during the first wait of HELP.
    f.timer.at(0.2, [&] {
        f.engineFixture.selector.current = QStringLiteral("x");
        f.page.ruota();
    });
    f.timer.at(5.0, [&] {
        heldAtStep = f.timer.steps;
        QVERIFY(f.engineFixture.messages.answer());
    });
    f.page.help();
    f.timer.run();
    QCOMPARE(f.engineFixture.messages.shown, QStringList {QStringLiteral("si può inserire solo + o -")});
    QCOMPARE(heldAtStep, 1);
    // Then on from step 2 to the end of model 1's 39 commands, half a second apart.
    QCOMPARE(f.timer.steps, 39);
    QCOMPARE(f.code(), test::modelText(1));
    QVERIFY(std::abs(f.clock.time - f.timer.begin - (5.0 + 38 * 0.5)) < 1e-6);
    QVERIFY(f.controls.restingState());
}

GUSCINO_TEST_GUILESS_MAIN(CodeRunTest)
#include "coderun_test.moc"
