/*
 * Compares CodeEdit, which keeps paragraph layouts between edits, with a plain QPlainTextEdit that
 * lays out the same text from nothing. Each data row changes the box in one way after it has been
 * drawn once, and the test then compares the two pictures page by page. A second test checks that
 * paragraphs created by later edits have layout caching on as well.
 */
#include "tests/support/ownhome.h"
#include "ui/codeedit.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>
#include <functional>

using guscino::ui::CodeEdit;

namespace {

using Edit = std::function<void(QPlainTextEdit *)>;

// A long program on one line, with a short second line, as a child's grown program is.
QString program()
{
    QString text;
    const char16_t letters[] = {u'F', u'F', u'f', u'+', u'C', u'-', u'F', u'f'};
    // The step of 5 visits all eight places and i / 7 shifts the pattern, so the text starts
    // "F-ffCFFC" and does not simply repeat every eight letters. A row kept in the wrong place is
    // thus likely to look different.
    for (int i = 0; i < 6000; ++i)
        text.append(QChar(letters[(i * 5 + i / 7) % 8]));
    // The first line fills positions 0 to 5999 and the break is at 6000, so the second line begins
    // at 6001. The row that joins the lines depends on this number.
    return text + QStringLiteral("\nFF+FF");
}

QTextCursor at(QPlainTextEdit *box, int position)
{
    QTextCursor cursor(box->document());
    cursor.setPosition(position);
    return cursor;
}

// The command being carried out, marked as the replay marks it.
QTextEdit::ExtraSelection mark(QPlainTextEdit *box, int position)
{
    QTextEdit::ExtraSelection selection;
    selection.cursor = at(box, position);
    selection.cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    selection.format.setBackground(QColor(255, 230, 0));
    selection.format.setForeground(QColor(255, 0, 0));
    selection.format.setFontWeight(QFont::Black);
    return selection;
}

QImage shown(QPlainTextEdit *box, int scroll)
{
    box->verticalScrollBar()->setValue(scroll);
    return box->grab().toImage();
}

} // namespace

// Needed so that an Edit can stand in a test data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Edit)

// The code box keeps the layout of its paragraphs between keys; whatever is done to the
// text, it must show what a box that laid the same text out afresh shows.
class CodeEditTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsWhatAFreshBoxShows_data();
    void showsWhatAFreshBoxShows();
    void everyParagraphKeepsItsLayout();
};

void CodeEditTest::showsWhatAFreshBoxShows_data()
{
    QTest::addColumn<Edit>("edit");
    // The position of the mark, or -1 for none. Extra selections are not part of the text, so the
    // fresh box cannot take the mark over with toPlainText() and has to be given it.
    QTest::addColumn<int>("highlighted");

    QTest::newRow("typed in the middle") << Edit([](QPlainTextEdit *box) {
        box->setTextCursor(at(box, 2500));
        QTest::keyClicks(box, QStringLiteral("CCCCCCCCCC"));
    }) << -1;
    QTest::newRow("a run deleted") << Edit([](QPlainTextEdit *box) {
        QTextCursor cursor = at(box, 1000);
        cursor.setPosition(1400, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }) << -1;
    QTest::newRow("line split by Return") << Edit([](QPlainTextEdit *box) {
        box->setTextCursor(at(box, 3001));
        QTest::keyClick(box, Qt::Key_Return);
    }) << -1;
    QTest::newRow("lines joined by Backspace") << Edit([](QPlainTextEdit *box) {
        box->setTextCursor(at(box, 6001));
        QTest::keyClick(box, Qt::Key_Backspace);
    }) << -1;
    QTest::newRow("letters appended, then undone") << Edit([](QPlainTextEdit *box) {
        QTextCursor end = at(box, 0);
        end.movePosition(QTextCursor::End);
        box->setTextCursor(end);
        QTest::keyClicks(box, QStringLiteral("fff"));
        box->undo();
    }) << -1;
    QTest::newRow("all replaced") << Edit([](QPlainTextEdit *box) {
        box->setPlainText(QString(3000, u'f') + QString(3000, u'F'));
    }) << -1;
    QTest::newRow("narrower box") << Edit([](QPlainTextEdit *box) { box->resize(150, 120); }) << -1;
    QTest::newRow("replay's mark") << Edit([](QPlainTextEdit *box) {
        box->setExtraSelections({mark(box, 4321)});
    }) << 4321;
}

void CodeEditTest::showsWhatAFreshBoxShows()
{
    QFETCH(Edit, edit);
    QFETCH(int, highlighted);

    CodeEdit box(nullptr);
    box.resize(241, 120);
    box.setPlainText(program());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Laid out and drawn once, so that what is kept is what was there before the edit.
    (void)shown(&box, box.verticalScrollBar()->maximum() / 2);
    edit(&box);

    // Set up after the edit with the box's font, size and text, so that the narrower box is
    // matched too. The wrap mode is given here because a plain box would break lines differently.
    QPlainTextEdit fresh;
    fresh.setFont(box.font());
    fresh.setWordWrapMode(QTextOption::WrapAnywhere);
    fresh.resize(box.size());
    fresh.setPlainText(box.toPlainText());
    if (highlighted >= 0)
        fresh.setExtraSelections({mark(&fresh, highlighted)});
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));

    // Page by page through the whole program.
    const QScrollBar *bar = box.verticalScrollBar();
    // Equal maxima come first: if the lines wrapped differently, the same scroll value would show
    // different parts.
    QCOMPARE(bar->maximum(), fresh.verticalScrollBar()->maximum());
    QVERIFY(bar->maximum() > 10 * bar->pageStep());
    // The bound runs almost a page past the maximum and std::min pulls the last stop back, so the
    // end is always compared. With maximum 95 and step 10 the stops are 0, 10 and so on to 90,
    // then 95.
    for (int scroll = 0; scroll <= bar->maximum() + bar->pageStep() - 1; scroll += bar->pageStep())
        QCOMPARE(
            shown(&box, std::min(scroll, bar->maximum())), shown(&fresh, std::min(scroll, bar->maximum())));
}

void CodeEditTest::everyParagraphKeepsItsLayout()
{
    CodeEdit box(nullptr);
    box.setPlainText(QStringLiteral("FF\nff\nCC"));
    box.setTextCursor(at(&box, 1));
    QTest::keyClick(&box, Qt::Key_Return);
    box.insertPlainText(QStringLiteral("+\n-\n"));
    // Three paragraphs at first, one more from Return inside "FF", and two more from the inserted
    // breaks: F, +, -, F, ff, CC.
    QCOMPARE(box.document()->blockCount(), 6);
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
        QVERIFY2(block.layout()->cacheEnabled(), qPrintable(block.text()));
}

int main(int argc, char *argv[])
{
    const guscino::test::OwnHome ownHome;
    QApplication app(argc, argv);
    CodeEditTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "codeedit_test.moc"
