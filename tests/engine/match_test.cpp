/*
 * Feeds line segments to a ModelMatch and asks whether the drawn sides equal the model's. sides()
 * takes its cases from sides_data(): it notes the model on an upper board, resets the drawn state,
 * then notes drawn and erased sides on a lower board, each with its own pen. The second test
 * changes the model under a finished drawing. Both rely on the order of calls, because sides are
 * counted against the model known when they are noted.
 */
#include "engine/match.h"
#include "tests/support/ownhome.h"
#include "tests/support/rasterboard.h"

#include <QLine>
#include <QList>
#include <QTest>

using namespace guscino;
using namespace guscino::test;

namespace {

Segment segmentOf(const QLine &l)
{
    return Segment {static_cast<std::int16_t>(l.x1()), static_cast<std::int16_t>(l.y1()),
        static_cast<std::int16_t>(l.x2()), static_cast<std::int16_t>(l.y2())};
}

} // namespace

// The check of the child's copy against the model, on its own: sides as sets, whatever
// the order and direction they were walked in.
class MatchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sides_data();
    void sides();
    void aNewModelCountsTheDrawingAgain();
};

void MatchTest::sides_data()
{
    QTest::addColumn<QList<QLine>>("model");
    QTest::addColumn<QList<QLine>>("drawn");
    QTest::addColumn<QList<QLine>>("erased");
    QTest::addColumn<bool>("guided");
    QTest::addColumn<bool>("matches");

    const QLine a(12, 12, 24, 12), b(24, 12, 24, 24), c(24, 24, 36, 24);
    const QLine aBack(24, 12, 12, 12), bBack(24, 24, 24, 12);
    // Boards of 100 × 100: a side reaching x 100 is not wholly on it.
    const QLine offBoard(96, 12, 108, 12);
    // Near the far corner, wholly on the board: the last cells across and down count.
    const QLine farAcross(84, 96, 96, 96), farDown(96, 84, 96, 96);

    QTest::newRow("the same sides") << QList {a, b} << QList {a, b} << QList<QLine> {} << false << true;
    QTest::newRow("walked the other way")
        << QList {a, b} << QList {bBack, aBack} << QList<QLine> {} << false << true;
    // The drawn sides hold a twice, once in each direction, yet they count as two sides and not
    // three, so the match stands.
    QTest::newRow("one drawn twice") << QList {a, b} << QList {a, b, aBack} << QList<QLine> {} << false
                                     << true;
    QTest::newRow("one missing") << QList {a, b} << QList {a} << QList<QLine> {} << false << false;
    QTest::newRow("one more") << QList {a, b} << QList {a, b, c} << QList<QLine> {} << false << false;
    QTest::newRow("the one more erased") << QList {a, b} << QList {a, b, c} << QList {c} << false << true;
    // Erasing bBack must take out b, although it was drawn from the other end; that leaves only a
    // against a model of a and b.
    QTest::newRow("one of the model erased")
        << QList {a, b} << QList {a, b} << QList {bBack} << false << false;
    QTest::newRow("after a guided replay")
        << QList {a, b} << QList {a, b} << QList<QLine> {} << true << false;
    QTest::newRow("a model side off the board")
        << QList {a, offBoard} << QList {a} << QList<QLine> {} << false << true;
    QTest::newRow("a drawn side off the board")
        << QList {a} << QList {a, offBoard} << QList<QLine> {} << false << true;
    QTest::newRow("the far corner") << QList {farAcross, farDown} << QList {farDown, farAcross}
                                    << QList<QLine> {} << false << true;
    // Two empty sets are equal, but an empty model is never matched.
    QTest::newRow("no model") << QList<QLine> {} << QList<QLine> {} << QList<QLine> {} << false << false;
}

void MatchTest::sides()
{
    QFETCH(QList<QLine>, model);
    QFETCH(QList<QLine>, drawn);
    QFETCH(QList<QLine>, erased);
    QFETCH(bool, guided);
    QFETCH(bool, matches);

    const RasterBoard upper(100, 100), lower(100, 100);
    ModelMatch match;
    for (const QLine &side : model)
        match.noteModel(segmentOf(side), upper);
    match.resetDrawn(false);
    // A single Template segment, noted before any drawing, is enough to refuse the match, even
    // when the child then draws the whole model with Draw.
    if (guided)
        match.note(segmentOf(model.value(0)), Pen::Template, lower);
    for (const QLine &side : drawn)
        match.note(segmentOf(side), Pen::Draw, lower);
    for (const QLine &side : erased)
        match.note(segmentOf(side), Pen::Erase, lower);
    QCOMPARE(match.matches(), matches);
}

void MatchTest::aNewModelCountsTheDrawingAgain()
{
    const RasterBoard upper(100, 100), lower(100, 100);
    const QLine a(12, 12, 24, 12), b(24, 12, 24, 24);
    ModelMatch match;
    // With a alone as the model, the drawn b is one side too many, which is why the first answer
    // is no.
    match.noteModel(segmentOf(a), upper);
    match.note(segmentOf(a), Pen::Draw, lower);
    match.note(segmentOf(b), Pen::Draw, lower);
    QVERIFY(!match.matches());

    // The child's two sides were there first; the new model has both.
    match.clearModel();
    match.noteModel(segmentOf(b), upper);
    match.noteModel(segmentOf(a), upper);
    QVERIFY(!match.matches()); // not counted yet
    // The drawing was noted against the old model, so it has to be counted again once the last
    // side of the new one is in.
    match.recount();
    QVERIFY(match.matches());
}

GUSCINO_TEST_GUILESS_MAIN(MatchTest)
#include "match_test.moc"
