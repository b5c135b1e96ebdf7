#include "tests/support/ownhome.h"
#include "tests/support/pages.h"
#include "tests/support/seams.h"

#include <QTest>

using namespace guscino;
using namespace guscino::test;

namespace {

// Plays a child's session on a page: the command letters as keys on the board, '<' undo,
// '>' redo, 'V' VAI, 'X' CANCELLA IL CODICE.
void play(PageFixture &page, const QString &session)
{
    for (const QChar c : session) {
        switch (c.unicode()) {
        case u'<': page.engine.undo(); break;
        case u'>': page.engine.redo(); break;
        case u'V': page.engine.vai(); break;
        case u'X': page.engine.cancellaCodice(); break;
        default: QVERIFY(page.engine.playKey(c));
        }
    }
}

std::unique_ptr<PageFixture> page(bool free)
{
    return free ? PageFixture::freePage(20) : PageFixture::modelPage();
}

// Everything the child sees of a page, as one comparable record.
void compareSeen(PageFixture &a, PageFixture &b)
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
    QCOMPARE(a.indicators.anti, b.indicators.anti);
    QCOMPARE(a.indicators.orario, b.indicators.orario);
    QCOMPARE(a.code.current, b.code.current);
}

} // namespace

// The history of the commands that acted on a board: undo and redo.
class HistoryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void likeTheTwinPage_data();
    void likeTheTwinPage();
    void undoKeepsStrokesWhoseCodeIsGone();
    void typedCodeIsNoHistory();
    void recordedAndUnrecordedLetters();
    void resetStartsANewHistory();
    void boundedForLongPrograms();
};

void HistoryTest::likeTheTwinPage_data()
{
    QTest::addColumn<bool>("free");
    QTest::addColumn<QString>("session");
    QTest::addColumn<QString>("twin");

    for (const bool free : {false, true}) {
        const char *name = free ? "free" : "model";
        QTest::addRow("%s: undo an F", name)
            << free << QStringLiteral("FF-FfC+F<") << QStringLiteral("FF-FfC+");
        QTest::addRow("%s: undo a C", name) << free << QStringLiteral("F++C<") << QStringLiteral("F++");
        QTest::addRow("%s: undo an f", name) << free << QStringLiteral("F-f<") << QStringLiteral("F-");
        QTest::addRow("%s: undo a turn and its picture", name)
            << free << QStringLiteral("F-<") << QStringLiteral("F");
        QTest::addRow("%s: undo everything", name) << free << QStringLiteral("FF+F<<<<<") << QString();
        QTest::addRow("%s: nothing to undo", name) << free << QStringLiteral("<") << QString();
        QTest::addRow("%s: undo, redo", name)
            << free << QStringLiteral("F+fF-C<<<>>>") << QStringLiteral("F+fF-C");
        QTest::addRow("%s: redo past the end", name)
            << free << QStringLiteral("F-F<>>>") << QStringLiteral("F-F");
        QTest::addRow("%s: a new command ends redo", name)
            << free << QStringLiteral("FF<<+>") << QStringLiteral("+");
        QTest::addRow("%s: undo of a VAI's commands", name)
            << free << QStringLiteral("F+FXFFV<<") << QStringLiteral("F+FXFF");
        QTest::addRow("%s: undo at the edge", name)
            << free << QStringLiteral("++FFF<") << QStringLiteral("++FF");
    }
}

// A session with undo and redo leaves the page as a twin page where the undone commands
// never happened.
void HistoryTest::likeTheTwinPage()
{
    QFETCH(bool, free);
    QFETCH(QString, session);
    QFETCH(QString, twin);

    auto played = page(free);
    auto never = page(free);
    play(*played, session);
    play(*never, twin);
    compareSeen(*played, *never);
}

void HistoryTest::undoKeepsStrokesWhoseCodeIsGone()
{
    auto played = page(true);
    play(*played, QStringLiteral("FFFXF<"));
    auto never = page(true);
    play(*never, QStringLiteral("FFFX"));
    compareSeen(*played, *never);
    // Three strokes are still there.
    for (const int x : {30, 50, 70})
        QCOMPARE(pixel(played->lower, x, 20), colours::drawRed);
}

void HistoryTest::typedCodeIsNoHistory()
{
    auto played = page(false);
    const Raster bare = played->lower.image().copy();
    played->code.current = QStringLiteral("FFFF");
    QVERIFY(!played->engine.undo());
    QCOMPARE(played->lower.image(), bare);
    QCOMPARE(played->code.current, QStringLiteral("FFFF"));
    QCOMPARE(played->engine.posx(), 12);

    // The free page before its first GRIGLIA has no history at all.
    PageFixture free(PageKind::Free);
    play(free, QStringLiteral("FF<"));
    QCOMPARE(free.code.current, QStringLiteral("FF"));
}

void HistoryTest::recordedAndUnrecordedLetters()
{
    // A recorded letter goes with its command, wherever blanks or other text follow it.
    auto played = page(false);
    play(*played, QStringLiteral("FF"));
    played->code.current += QStringLiteral(" ciao\n");
    QVERIFY(played->engine.undo());
    QCOMPARE(played->code.current, QStringLiteral("F ciao\n"));
    // Redo writes it again at the end.
    QVERIFY(played->engine.redo());
    QCOMPARE(played->code.current, QStringLiteral("F ciao\nF"));

    // A command of VAI was never recorded: the code box stays.
    played->code.current = QStringLiteral("f");
    played->engine.vai();
    QCOMPARE(played->engine.posx(), 48);
    QVERIFY(played->engine.undo());
    QCOMPARE(played->code.current, QStringLiteral("f"));
    QCOMPARE(played->engine.posx(), 36);

    // A recorded letter that the child has changed since stays too.
    play(*played, QStringLiteral("F"));
    played->code.current = QStringLiteral("Ff");
    QVERIFY(played->engine.undo());
    QCOMPARE(played->code.current, QStringLiteral("Ff"));
    QVERIFY(played->engine.redo());
    QCOMPARE(played->code.current, QStringLiteral("Ff"));
}

void HistoryTest::resetStartsANewHistory()
{
    auto model = page(false);
    play(*model, QStringLiteral("FF"));
    QVERIFY(model->engine.preparalavagna(ResetVariant::Aggiorna) == ResetResult::Done);
    const Raster bare = model->lower.image().copy();
    QVERIFY(!model->engine.canUndo());
    QVERIFY(!model->engine.undo());
    QCOMPARE(model->lower.image(), bare);

    auto free = page(true);
    play(*free, QStringLiteral("FF<"));
    QVERIFY(free->engine.canRedo());
    QVERIFY(free->engine.preparalavagna(ResetVariant::Griglia, 30) == ResetResult::Done);
    QVERIFY(!free->engine.canRedo());
    QVERIFY(!free->engine.redo());
    QCOMPARE(free->engine.posx(), 30);

    // A new model on the upper board leaves the lower board's history alone.
    play(*model, QStringLiteral("F"));
    QVERIFY(model->engine.preparalavagna(ResetVariant::CliccaQui) == ResetResult::Done);
    QVERIFY(model->engine.canUndo());
}

// A child may run a long program many times: the history keeps a bounded number of
// pictures, and what it keeps still takes back exactly.
void HistoryTest::boundedForLongPrograms()
{
    QString program;
    const char16_t letters[] = {u'F', u'F', u'+', u'F', u'f', u'C', u'-', u'F', u'-'};
    for (int i = 0; i < 32767; ++i)
        program.append(QChar(letters[(i * 7 + i / 5) % 9]));

    auto played = page(true);
    auto never = page(true);
    played->code.current = program;
    never->code.current = program;
    for (int run = 0; run < 4; ++run)
        played->engine.vai();
    for (int run = 0; run < 3; ++run)
        never->engine.vai();
    const std::size_t kept = History::pictureEvery * History::pictures;
    QVERIFY(EngineSeam::undoDepth(played->engine) <= kept);
    QVERIFY(EngineSeam::undoDepth(played->engine) >= kept - History::pictureEvery);

    // Ten commands back equals the twin that ran ten fewer.
    for (int i = 0; i < 10; ++i)
        QVERIFY(played->engine.undo());
    never->code.current = program.chopped(10);
    never->engine.vai();
    never->code.current = program;
    compareSeen(*played, *never);
}

GUSCINO_TEST_GUILESS_MAIN(HistoryTest)
#include "history_test.moc"
