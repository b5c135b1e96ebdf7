/*
 * Drives the shell with real clicks and keys on an X11 screen: from the model page to the free
 * page, a grid with a side of 20, a walk to the right edge, then back and forth once more. The
 * engine's position is checked on the way, and at the end a screen shot is compared pixel by
 * pixel. Each showing of the free page waits until the window is exposed and painted, since a real
 * click lands on whatever the screen shows at that moment.
 */
#include "tests/support/ownhome.h"
#include "tests/support/screen.h"
#include "tests/support/widgets.h"
#include "ui/freewindow.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace guscino;
using namespace guscino::test;

// The whole program in real windows: to the free page and back, as a child clicks.
class FreeScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawAtTheEdgeAndComeBack();
};

void FreeScreenTest::drawAtTheEdgeAndComeBack()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ui::Shell shell;
    shell.start();
    QVERIFY(QTest::qWaitForWindowExposed(shell.modelWindow()));
    QVERIFY(paintedAnew(shell.modelWindow()));
    auto widget = [](QWidget *page, const char *name) {
        return page->findChild<QWidget *>(QString::fromLatin1(name));
    };

    QVERIFY(realClick(widget(shell.modelWindow(), "Command4")));
    ui::FreeWindow *free = shell.freeWindow();
    QVERIFY(free);
    QVERIFY(QTest::qWaitForWindowExposed(free));
    QVERIFY(paintedAnew(free));
    QVERIFY(realClick(free->gridSelector()->lineEdit()));
    QVERIFY(realKey(QStringLiteral("ctrl+a")));
    QVERIFY(realKeys(QStringLiteral("20")));
    QVERIFY(realClick(widget(free, "cmdGriglia")));
    QCOMPARE(free->engine().lato(), 20);

    // Walk to the right edge, then F there: the turtle stays, the last cell is drawn.
    free->codeBox()->setPlainText(QString(24, u'f'));
    // VAI runs the 24 moves from the home at x = 20: 20 + 24 * 20 = 500, the last grid line that
    // fits.
    QVERIFY(realClick(widget(free, "cmdVai")));
    QCOMPARE(free->engine().posx(), 500);
    QVERIFY(realClick(widget(free, "Command1")));
    QCOMPARE(free->engine().posx(), 500);

    QVERIFY(realClick(widget(free, "Command4"))); // INDIETRO
    QTRY_VERIFY(shell.modelWindow()->isVisible() && !free->isVisible());
    QVERIFY(realClick(widget(shell.modelWindow(), "Command4")));
    QVERIFY(QTest::qWaitForWindowExposed(free));
    QVERIFY(paintedAnew(free));

    // Taken after the page was hidden and shown again, so the pixels below also prove that the
    // drawing survives the change.
    const QImage shot = screenShot();
    QWidget *canvas = free->board()->canvas();
    auto at = [&](int x, int y) { return shot.pixel(onScreen(canvas, QPoint(x, y))); };
    // F at the edge marks the cell from 480 to 500, while 470 keeps the grid's grey because f
    // leaves no trace.
    for (int x = 480; x <= 500; ++x)
        QCOMPARE(at(x, 20), qRgb(255, 0, 0));
    QCOMPARE(at(470, 20), qRgb(200, 200, 200));
    QCOMPARE(at(20, 20), qRgb(255, 0, 0)); // the start dot
    QCOMPARE(at(490, 30), qRgb(255, 255, 255));
    // The right-pointing marker at (502, 22), its tip at the right of row 5.
    QCOMPARE(at(502 + 9, 22 + 5), qRgb(255, 0, 0));
    QCOMPARE(at(502 + 9, 22 + 4), qRgb(255, 255, 255));
    QCOMPARE(free->codeBox()->toPlainText(), QString(24, u'f') + u'F');
}

GUSCINO_TEST_MAIN(FreeScreenTest)
#include "freescreen_test.moc"
