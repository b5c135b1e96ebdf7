/*
 * Pastes into the code box and the selector of one model window with real clicks and keys, first
 * with nothing to paste and then with a long program. The window is built once in initTestCase and
 * shared by both tests, which QTest runs in the order they are declared. That order matters: the
 * second test fills the clipboard that the first needs empty.
 */
#include "tests/support/ownhome.h"
#include "tests/support/screen.h"
#include "tests/support/widgets.h"
#include "ui/modelwindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace guscino;
using namespace guscino::test;

// Pasting on a real X screen. A fresh X server has no clipboard owner, so Qt's clipboard
// gives nothing to paste: the state of a classroom desktop before anything has been copied.
class PasteScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pastingNothingIsHarmless();
    void pastedTextArrivesWhole();

private:
    std::unique_ptr<ui::ModelWindow> m_window;
};

void PasteScreenTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    m_window = shownOnScreen<ui::ModelWindow>();
    QVERIFY(m_window);
}

void PasteScreenTest::pastingNothingIsHarmless()
{
    // A null pointer and an object with no formats both count as nothing to paste.
    const QMimeData *nothing = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    QVERIFY(nothing == nullptr || nothing->formats().isEmpty());
    QWidget *code = m_window->codeBox()->viewport();
    QWidget *selector = m_window->selector()->lineEdit();
    for (QWidget *target : {code, selector}) {
        QVERIFY(realClick(target));
        QVERIFY(realKey(QStringLiteral("ctrl+v")));
        QVERIFY(realKey(QStringLiteral("shift+Insert")));
        // Button 2 is the middle one, which on X pastes the primary selection, a source apart from
        // the clipboard checked above.
        QVERIFY(realClick(target, target->rect().center(), 2));
    }
    QCOMPARE(m_window->codeBox()->toPlainText(), QString());
    QCOMPARE(m_window->selector()->currentText(), QStringLiteral("+"));

    // Still alive, and still drawing.
    QVERIFY(realClick(m_window->findChild<QPushButton *>(QStringLiteral("Command1"))));
    QTRY_COMPARE(m_window->codeBox()->toPlainText(), QStringLiteral("F"));
    const QImage shot = screenShot();
    QCOMPARE(shot.pixel(onScreen(m_window->board()->canvas(), QPoint(18, 12))), qRgb(255, 0, 0));
}

void PasteScreenTest::pastedTextArrivesWhole()
{
    const QString program(50000, u'F');
    QGuiApplication::clipboard()->setText(program);
    // The first test leaves its F in the shared box; with it the text would be 50001 letters long.
    m_window->codeBox()->clear();
    QVERIFY(realClick(m_window->codeBox()->viewport()));
    QVERIFY(realKey(QStringLiteral("ctrl+v")));
    // The size is polled until the whole paste is in; the letters are then compared once.
    QTRY_COMPARE(m_window->codeBox()->toPlainText().size(), program.size());
    QCOMPARE(m_window->codeBox()->toPlainText(), program);
}

GUSCINO_TEST_MAIN(PasteScreenTest)
#include "pastescreen_test.moc"
