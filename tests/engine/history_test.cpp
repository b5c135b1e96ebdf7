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
        default: QVERIFY(page.playKey(c));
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
    void rotationGivenBack_data();
    void rotationGivenBack();
    void manyTypedTexts();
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

void HistoryTest::rotationGivenBack_data()
{
    QTest::addColumn<bool>("free");
    QTest::addColumn<QString>("chosen"); // the sign chosen from the selector's list
    QTest::addColumn<QString>("typed"); // then typed over it; null for nothing typed
    QTest::addColumn<QString>("step"); // "+" or "-" key, "R" RUOTA, "^" "v" "<" arrows, "V…" VAI
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<bool>("antiAfter");

    const QString none;
    const QString plus = QStringLiteral("+");
    const QString minus = QStringLiteral("-");
    for (const bool free : {false, true}) {
        const char *name = free ? "free" : "model";
        QTest::addRow("%s: + chosen, - key", name) << free << plus << none << minus << minus << false;
        QTest::addRow("%s: - chosen, + key", name) << free << minus << none << plus << plus << true;
        QTest::addRow("%s: + chosen, + key", name) << free << plus << none << plus << plus << true;
        QTest::addRow("%s: - chosen, - key", name) << free << minus << none << minus << minus << false;
        QTest::addRow("%s: + chosen, RUOTA", name)
            << free << plus << none << QStringLiteral("R") << plus << true;
        QTest::addRow("%s: - chosen, RUOTA", name)
            << free << minus << none << QStringLiteral("R") << minus << false;
        QTest::addRow("%s: arrow up, one turn +", name)
            << free << minus << none << QStringLiteral("^") << plus << true;
        QTest::addRow("%s: arrow down, one turn -", name)
            << free << plus << none << QStringLiteral("v") << minus << false;
        QTest::addRow("%s: arrow left, two turns -", name)
            << free << plus << none << QStringLiteral("<") << minus << false;
        QTest::addRow("%s: VAI leaves the picture", name)
            << free << plus << none << QStringLiteral("V-") << minus << true;
        // The typed text and the picture disagree before the step, as the pages allow.
        QTest::addRow("%s: - chosen, + typed, RUOTA", name)
            << free << minus << plus << QStringLiteral("R") << plus << false;
        QTest::addRow("%s: + chosen, - typed, + key", name) << free << plus << minus << plus << plus << true;
        QTest::addRow("%s: - chosen, + typed, - key", name)
            << free << minus << plus << minus << minus << false;
        QTest::addRow("%s: - chosen, a letter typed, + key", name)
            << free << minus << QStringLiteral("x") << plus << plus << true;
        QTest::addRow("%s: - chosen, + typed, VAI of -", name)
            << free << minus << plus << QStringLiteral("V-") << minus << false;
        QTest::addRow("%s: - chosen, + typed, an F", name)
            << free << minus << plus << QStringLiteral("F") << plus << false;
    }
}

// Undo gives back the selector's text with its picture as they were before the step, redo
// as they were after it, so that the next RUOTA turns as it would have then.
void HistoryTest::rotationGivenBack()
{
    QFETCH(bool, free);
    QFETCH(QString, chosen);
    QFETCH(QString, typed);
    QFETCH(QString, step);
    QFETCH(QString, textAfter);
    QFETCH(bool, antiAfter);

    auto p = page(free);
    p->selector.current = chosen;
    p->engine.selectorClicked();
    if (!typed.isNull())
        p->selector.current = typed;
    const QString textBefore = p->selector.current;
    const bool antiBefore = chosen == QStringLiteral("+");
    QCOMPARE(p->indicators.anti, antiBefore);

    if (step == QStringLiteral("R"))
        p->engine.ruota();
    else if (step == QStringLiteral("^"))
        p->engine.arrow(Heading::Up, true);
    else if (step == QStringLiteral("v"))
        p->engine.arrow(Heading::Down, true);
    else if (step == QStringLiteral("<"))
        p->engine.arrow(Heading::Left, true);
    else if (step.startsWith(u'V')) {
        p->code.current = step.mid(1);
        p->engine.vai();
    } else
        QVERIFY(p->playKey(step.at(0)));
    const auto seen = [&](const QString &text, bool anti) {
        QCOMPARE(p->selector.current, text);
        QCOMPARE(p->indicators.anti, anti);
        QCOMPARE(p->indicators.orario, !anti);
    };
    seen(textAfter, antiAfter);

    // The steps of an arrow go back and come again as one press.
    QVERIFY(p->engine.undo());
    seen(textBefore, antiBefore);
    QCOMPARE(p->engine.heading(), Heading::Right);
    QVERIFY(p->engine.redo());
    seen(textAfter, antiAfter);
    QVERIFY(p->engine.undo());
    QVERIFY(!p->engine.canUndo());

    // RUOTA turns by the text given back, as it would have before the step: from facing
    // right "+" is up, "-" down, and any other text no turn.
    p->engine.ruota();
    const Heading turned = textBefore == QStringLiteral("+") ? Heading::Up
        : textBefore == QStringLiteral("-")                  ? Heading::Down
                                                             : Heading::Right;
    QCOMPARE(p->engine.heading(), turned);
}

// A child who types a new text into the selector before every press: the history names
// the first texts, then leaves the selector as it stands rather than grow without end.
void HistoryTest::manyTypedTexts()
{
    auto p = page(false);
    for (int i = 0; i < 300; ++i) {
        p->selector.current = QStringLiteral("t%1").arg(i);
        QVERIFY(p->playKey(u'f'));
    }
    // "+" and "-" stand first in the table: 254 typed texts follow them.
    for (int i = 299; i >= 254; --i) {
        QVERIFY(p->engine.undo());
        QCOMPARE(p->selector.current, QStringLiteral("t299"));
    }
    for (int i = 253; i >= 250; --i) {
        QVERIFY(p->engine.undo());
        QCOMPARE(p->selector.current, QStringLiteral("t%1").arg(i));
    }
}

GUSCINO_TEST_GUILESS_MAIN(HistoryTest)
#include "history_test.moc"
