#include "tests/support/ownhome.h"
#include "tests/support/screen.h"
#include "tests/support/widgets.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace guscino;
using namespace guscino::test;

// Saving and opening as a teacher does it, on a real X screen: the board's menu, then
// Ctrl+S and Ctrl+O with a path typed into the file dialog.
class DrawingScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void saveAndOpenByHand();
};

void DrawingScreenTest::saveAndOpenByHand()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("casetta.png"));
    ui::Shell shell;
    shell.start();
    ui::ModelWindow *page = shell.modelWindow();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QVERIFY(paintedAnew(page));
    QWidget *board = page->board()->canvas();
    auto *command1 = page->findChild<QPushButton *>(QStringLiteral("Command1"));
    QVERIFY(realClick(command1));
    QVERIFY(realClick(command1));

    // A right click on the board shows its menu.
    QVERIFY(realClick(board, QPoint(200, 100), 3));
    QTRY_VERIFY(page->boardMenu()->isVisible());
    QStringList items;
    for (const QAction *a : page->boardMenu()->actions())
        if (!a->isSeparator())
            items << a->text();
    // "Salva come modello…" too, on the model page, "Riprendi l'ultimo disegno", "Disegni di
    // prima", the sizes, "Lingua", "Voce" and "Suoni".
    QCOMPARE(items.size(), 13);
    QVERIFY(realKey(QStringLiteral("Escape")));
    QTRY_VERIFY(!page->boardMenu()->isVisible());

    // Ctrl+S, a path typed over the proposed name, Return.
    QVERIFY(realClick(board, QPoint(300, 150)));
    QVERIFY(realKey(QStringLiteral("ctrl+s")));
    QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
    QVERIFY(QTest::qWaitForWindowActive(QApplication::activeModalWidget()));
    QVERIFY(realKey(QStringLiteral("ctrl+a")));
    QVERIFY(realKeys(path));
    QVERIFY(realKey(QStringLiteral("Return")));
    QTRY_VERIFY(QFile::exists(path));

    // AGGIORNA wipes the board; Ctrl+O with the path brings the drawing back on screen.
    QVERIFY(realClick(page->findChild<QPushButton *>(QStringLiteral("cmdGriglia"))));
    QTRY_COMPARE(screenShot().pixel(onScreen(board, QPoint(30, 12))), qRgb(200, 200, 200));
    QVERIFY(realClick(board, QPoint(300, 150)));
    QVERIFY(realKey(QStringLiteral("ctrl+o")));
    QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
    QVERIFY(QTest::qWaitForWindowActive(QApplication::activeModalWidget()));
    QVERIFY(realKeys(path));
    QVERIFY(realKey(QStringLiteral("Return")));
    QTRY_COMPARE(page->codeBox()->toPlainText(), QStringLiteral("FF"));
    QVERIFY(paintedAnew(page));
    const QImage shot = screenShot();
    for (const int x : {18, 30})
        QCOMPARE(shot.pixel(onScreen(board, QPoint(x, 12))), qRgb(255, 0, 0));
    // The marker stands where the turtle was saved: two cells on, at (38, 14).
    QCOMPARE(shot.pixel(onScreen(board, QPoint(38 + 9, 14 + 5))), qRgb(255, 0, 0));
}

GUSCINO_TEST_MAIN(DrawingScreenTest)
#include "drawingscreen_test.moc"
