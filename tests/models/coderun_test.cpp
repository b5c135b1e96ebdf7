#include "models/freepage.h"
#include "tests/support/modelfixture.h"

#include <QTest>

using namespace guscino;
using namespace guscino::test;

namespace {

// The commands marked in the code box, with the fake clock's time at each, from the start.
struct Marks {
    template <typename Page>
    Marks(Page &page, ClockFake &clock)
        : start(clock.time)
    {
        QObject::connect(&page, &Page::viewChanged, [this, &page, &clock] {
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

} // namespace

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
    void keysDoNotPlay();
    void speedChangesTheWait();
    void freePage();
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
    f.page.runCode();
    if (!marked.isEmpty()) {
        // The first command at once, with the speed area shown and AGGIORNA waiting.
        QCOMPARE(marks.seen.size(), 1);
        QVERIFY(f.controls.replayState());
        QVERIFY(f.page.runningCode());
    }
    f.timer.run();

    QCOMPARE(marks.positions(), marked);
    for (qsizetype i = 0; i < marks.seen.size(); ++i)
        QVERIFY(std::abs(marks.seen[i].at - 0.5 * double(i)) < 1e-9);
    // Over after the last wait: nothing recorded, the speed area gone, nothing marked.
    QVERIFY(!f.page.runningCode());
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
    f.page.runCode();
    QVERIFY(!f.page.runningCode());
    QCOMPARE(f.page.view(), view);
    QVERIFY(!f.timer.dueAt.has_value());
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
    page.runCode();
    QVERIFY(!page.runningCode());
    QVERIFY(!page.view().running);
    QCOMPARE(controls.messages.shown, QStringList {message});
    QCOMPARE(page.engine().posx(), 20);
}

void CodeRunTest::stopAfterTheWait()
{
    ModelFixture f;
    f.engineFixture.code.current = QStringLiteral("FFFFF");
    f.timer.at(0.7, [&] { f.page.stop(); });
    f.page.runCode();
    f.timer.run();
    QCOMPARE(f.engine().posx(), 36); // two commands, the second's wait to its end
    QVERIFY(std::abs(f.clock.time - f.timer.begin - 1.0) < 1e-9);
    QVERIFY(!f.page.runningCode());
}

void CodeRunTest::fineDuringAWait()
{
    ModelFixture f;
    f.engineFixture.code.current = QStringLiteral("FFFFF");
    f.timer.at(0.7, [&] { f.page.end(); });
    f.page.runCode();
    f.timer.run();
    QCOMPARE(f.engine().posx(), 36);
    QVERIFY(!f.timer.dueAt.has_value());
}

void CodeRunTest::helpTakesOver()
{
    ModelFixture f;
    f.page.cliccaQui();
    f.engineFixture.code.current = QStringLiteral("fffff");
    f.timer.at(0.6, [&] { f.page.help(); });
    f.page.runCode();
    f.timer.run();
    // The guided replay of model 1, whole, from home.
    QCOMPARE(f.code(), QStringLiteral("FFFFFFFFF-FFFFFFFFF-FFFFFFFFF-FFFFFFFFF"));
    QCOMPARE(f.engine().posx(), 12);
    QVERIFY(!f.page.runningCode());
    QVERIFY(f.controls.restingState());
}

void CodeRunTest::keysDoNotPlay()
{
    ModelFixture f;
    f.engineFixture.code.current = QStringLiteral("FF");
    bool played = true;
    f.timer.at(0.2, [&] {
        f.page.key(u'F');
        f.page.key(u'+');
        played = f.page.undo();
    });
    f.page.runCode();
    f.timer.run();
    QVERIFY(!played);
    QCOMPARE(f.code(), QStringLiteral("FF"));
    QCOMPARE(f.engine().posx(), 36);
    QCOMPARE(f.engine().heading(), std::optional<Heading>(Heading::Right));
}

void CodeRunTest::speedChangesTheWait()
{
    ModelFixture f;
    f.engineFixture.code.current = QStringLiteral("FF");
    Marks marks(f.page, f.clock);
    f.timer.at(0.1, [&] { f.page.meno(); });
    f.page.runCode();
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
    page.runCode();
    QVERIFY(page.view().running);
    timer.run();
    QCOMPARE(marks.positions(), (QList<qsizetype> {0, 1}));
    QVERIFY(std::abs(marks.seen[1].at - models::FreePage::stepDelay) < 1e-9);
    QCOMPARE(page.engine().posx(), 60);
    QCOMPARE(controls.code.current, QStringLiteral("FFFF"));
    QVERIFY(!page.view().running);
    QVERIFY(!page.view().highlighted);
}

QTEST_GUILESS_MAIN(CodeRunTest)
#include "coderun_test.moc"
