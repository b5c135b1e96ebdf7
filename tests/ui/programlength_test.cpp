#include "tests/support/messages.h"
#include "tests/support/ownhome.h"
#include "tests/support/widgets.h"
#include "ui/drawingfile.h"
#include "ui/lastwork.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace guscino;
using namespace guscino::test;

namespace {

// 4 × 1024 × 1024, the longest program, in UTF-16 units, that is saved and opened.
constexpr qsizetype limit = 4194304;
const QString tooLongToHold = QStringLiteral("Il programma è troppo lungo: al massimo 4.194.304 lettere.");
const QString tooLongToSave = QStringLiteral("Il programma è troppo lungo per essere salvato.");

// The model page's newest last work, or nothing when none is kept.
QString newestLastWork()
{
    const std::vector<ui::LastWork> works = ui::lastWorks(PageKind::Models);
    return works.empty() ? QString() : works.front().path;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program that walks all over the board, drawing, moving and erasing.
QString walkingProgram(qsizetype length)
{
    QString program;
    program.reserve(length);
    const char16_t letters[] = {u'F', u'F', u'+', u'F', u'f', u'-', u'F', u'C', u'F', u'-', u'F', u'F'};
    for (qsizetype i = 0; i < length; ++i)
        program.append(QChar(letters[(i * 7 + i / 13) % 12]));
    return program;
}

} // namespace

// The longest program the code box holds is the longest that is saved and opened again:
// what the program saves, it opens.
class ProgramLengthTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void longProgramSavedOpenedAndKept();
    void longestProgramOpensAgain_data();
    void longestProgramOpensAgain();
    void tooLongIsNeitherSavedNorKept();
    void pasteAtTheLimit_data();
    void pasteAtTheLimit();
    void keyAtTheLimit();
    void nulPastedIsDropped();
    void lineEndPastedCountsOnce();

private:
    void start(std::unique_ptr<ui::Shell> &shell);
    QPlainTextEdit *box() const { return m_shell->modelWindow()->codeBox(); }

    QTemporaryDir m_dir;
    std::unique_ptr<ui::Shell> m_shell;
};

void ProgramLengthTest::start(std::unique_ptr<ui::Shell> &shell)
{
    shell = std::make_unique<ui::Shell>();
    shell->start();
    QVERIFY(QTest::qWaitForWindowExposed(shell->modelWindow()));
    settle();
}

void ProgramLengthTest::init()
{
    start(m_shell);
}

void ProgramLengthTest::cleanup()
{
    m_shell.reset();
    QDir(ui::lastWorksFolder(PageKind::Models)).removeRecursively();
}

// 2,200,000 letters, more than the earlier bound of a mebibyte: saved, opened by another
// copy of the program with the same code and pixels, and kept at the end the same way.
void ProgramLengthTest::longProgramSavedOpenedAndKept()
{
    ui::ModelWindow *page = m_shell->modelWindow();
    const QString program = walkingProgram(2200000);
    box()->setPlainText(program);
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("cmdVai")), Qt::LeftButton);
    settle();
    const QImage drawn = page->board()->board().image();
    QVERIFY(page->engine().linesDrawn() > 0);

    const QString path = m_dir.filePath(QStringLiteral("lungo.png"));
    QVERIFY(page->saveTo(path));
    QCOMPARE(answerMessage(), QString());
    std::unique_ptr<ui::Shell> twin;
    start(twin);
    QVERIFY(twin->openFile(path));
    QCOMPARE(twin->modelWindow()->codeBox()->toPlainText(), program);
    QCOMPARE(twin->modelWindow()->board()->board().image(), drawn);
    twin.reset();

    QVERIFY(ui::keepLastWork(*page));
    const auto kept = ui::readDrawing(newestLastWork());
    if (!kept)
        QFAIL("the drawing is not read back");
    QCOMPARE(kept->drawing.code, program);
    QCOMPARE(kept->picture, drawn);
}

void ProgramLengthTest::longestProgramOpensAgain_data()
{
    QTest::addColumn<QString>("unit"); // repeated to the limit
    QTest::newRow("letters") << QStringLiteral("F");
    QTest::newRow("Latin-1") << QStringLiteral("è");
    QTest::newRow("two bytes of UTF-8") << QStringLiteral("ш");
    QTest::newRow("three bytes of UTF-8") << QStringLiteral("中");
    QTest::newRow("four bytes, two units") << QString::fromUtf8("\xF0\x9F\x90\xA2");
    QTest::newRow("a mix") << QString::fromUtf8("F\xE4\xB8\xAD"
                                                "f\xF0\x9F\x90\xA2+\n");
}

// Whatever it is written in, a program of the longest length is written and read again
// whole, within the bounds of the reading.
void ProgramLengthTest::longestProgramOpensAgain()
{
    QFETCH(QString, unit);
    ui::DrawingFile file;
    file.drawing.page = PageKind::Models;
    file.drawing.lato = 12;
    file.drawing.x = 12;
    file.drawing.y = 12;
    file.drawing.selector = QStringLiteral("+");
    file.drawing.code = unit.repeated(limit / unit.size());
    QCOMPARE(file.drawing.code.size(), limit - limit % unit.size());
    file.picture = QImage(517, 229, QImage::Format_RGB32);
    file.picture.fill(Qt::white);
    const QString path = m_dir.filePath(QStringLiteral("il-piu-lungo.png"));
    QCOMPARE(ui::writeDrawing(path, file), files::WriteError::None);
    const auto read = ui::readDrawing(path);
    if (!read)
        QFAIL("the drawing is not read back");
    QCOMPARE(read->drawing.code, file.drawing.code);
}

// One letter more than the limit (put there by the program, since the box takes no
// more): no drawing written, the child told, and the work kept before stays byte for byte.
void ProgramLengthTest::tooLongIsNeitherSavedNorKept()
{
    ui::ModelWindow *page = m_shell->modelWindow();
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    QVERIFY(ui::keepLastWork(*page));
    const QByteArray keptBefore = bytesOf(newestLastWork());
    QVERIFY(!keptBefore.isEmpty());

    box()->setPlainText(QString(limit + 1, u'F'));
    const QString path = m_dir.filePath(QStringLiteral("troppo.png"));
    const QStringList entries
        = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QVERIFY(!page->saveTo(path));
    QCOMPARE(answerMessage(), tooLongToSave);
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);

    QVERIFY(!ui::keepLastWork(*page));
    QCOMPARE(answerMessage(), QString());
    QCOMPARE(bytesOf(newestLastWork()), keptBefore);
    // The writer says why, and the last work's keeping hears the same.
    const ui::DrawingFile tooLong {page->page().drawing(), page->board()->board().image()};
    QCOMPARE(ui::writeDrawing(path, tooLong), files::WriteError::TooLong);
    QCOMPARE(ui::keepLastWork(PageKind::Models, tooLong), files::WriteError::TooLong);
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(bytesOf(newestLastWork()), keptBefore);

    // At the limit itself it is saved.
    box()->setPlainText(QString(limit, u'F'));
    QVERIFY(page->saveTo(path));
    QCOMPARE(answerMessage(), QString());
    const auto atLimit = ui::readDrawing(path);
    if (!atLimit)
        QFAIL("the drawing is not read back");
    QCOMPARE(atLimit->drawing.code.size(), limit);
}

void ProgramLengthTest::pasteAtTheLimit_data()
{
    QTest::addColumn<qsizetype>("before"); // letters in the box
    QTest::addColumn<qsizetype>("selected"); // of them, selected at the end
    QTest::addColumn<qsizetype>("pasted");
    QTest::addColumn<bool>("taken");
    QTest::newRow("up to the limit") << limit - 10 << qsizetype(0) << qsizetype(10) << true;
    QTest::newRow("one letter past it") << limit - 10 << qsizetype(0) << qsizetype(11) << false;
    QTest::newRow("into a full box") << limit << qsizetype(0) << qsizetype(1) << false;
    QTest::newRow("over a selection as long") << limit << qsizetype(5) << qsizetype(5) << true;
    QTest::newRow("over a selection one shorter") << limit << qsizetype(5) << qsizetype(6) << false;
    QTest::newRow("a paste of more than the limit") << qsizetype(0) << qsizetype(0) << limit + 1 << false;
}

// A paste that would take the box past the limit is refused whole, with the message, and
// the box stays as it was; up to the limit it is taken.
void ProgramLengthTest::pasteAtTheLimit()
{
    QFETCH(qsizetype, before);
    QFETCH(qsizetype, selected);
    QFETCH(qsizetype, pasted);
    QFETCH(bool, taken);
    QPlainTextEdit *code = box();
    const QString text(before, u'F');
    code->setPlainText(text);
    QTextCursor cursor = code->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, static_cast<int>(selected));
    code->setTextCursor(cursor);
    QGuiApplication::clipboard()->setText(QString(pasted, u'f'));
    code->paste();
    if (taken) {
        QCOMPARE(answerMessage(), QString());
        QCOMPARE(code->toPlainText(), text.left(before - selected) + QString(pasted, u'f'));
    } else {
        QCOMPARE(answerMessage(), tooLongToHold);
        QCOMPARE(code->toPlainText(), text);
    }
}

// Typing into a full box is refused the same way; once a letter is taken out there is
// room for one again.
void ProgramLengthTest::keyAtTheLimit()
{
    QPlainTextEdit *code = box();
    const QString full(limit, u'F');
    code->setPlainText(full);
    code->setFocus();
    code->moveCursor(QTextCursor::End);
    QTest::keyClick(code, Qt::Key_F, Qt::ShiftModifier);
    QCOMPARE(answerMessage(), tooLongToHold);
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(answerMessage(), tooLongToHold);
    QCOMPARE(code->toPlainText(), full);
    QTest::keyClick(code, Qt::Key_Backspace);
    QTest::keyClick(code, Qt::Key_Plus);
    QCOMPARE(answerMessage(), QString());
    QCOMPARE(code->toPlainText(), full.left(limit - 1) + u'+');
}

// A NUL would cut the saved program short: a paste drops it, and the program saved is
// the one the box shows.
void ProgramLengthTest::nulPastedIsDropped()
{
    ui::ModelWindow *page = m_shell->modelWindow();
    QPlainTextEdit *code = box();
    code->setFocus();
    QGuiApplication::clipboard()->setText(QString::fromUtf16(u"FF\0FF-F", 7));
    code->paste();
    QCOMPARE(answerMessage(), QString());
    QCOMPARE(code->toPlainText(), QStringLiteral("FFFF-F"));
    QGuiApplication::clipboard()->setText(QString(3, QChar(u'\0')));
    code->paste();
    QCOMPARE(code->toPlainText(), QStringLiteral("FFFF-F"));

    const QString path = m_dir.filePath(QStringLiteral("nul.png"));
    QVERIFY(page->saveTo(path));
    const auto saved = ui::readDrawing(path);
    if (!saved)
        QFAIL("the drawing is not read back");
    QCOMPARE(saved->drawing.code, QStringLiteral("FFFF-F"));
}

// A line ended by CR LF takes one unit of the box, as the box shows it: a paste that fits
// once it is a paragraph is taken.
void ProgramLengthTest::lineEndPastedCountsOnce()
{
    QPlainTextEdit *code = box();
    const QString text(limit - 3, u'F');
    code->setPlainText(text);
    code->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(QStringLiteral("F\r\nF"));
    code->paste();
    QCOMPARE(answerMessage(), QString());
    QCOMPARE(code->toPlainText(), text + QStringLiteral("F\nF"));
}

GUSCINO_TEST_MAIN(ProgramLengthTest)
#include "programlength_test.moc"
