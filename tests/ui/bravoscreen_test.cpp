#include "tests/support/catalogue.h"
#include "tests/support/ownhome.h"
#include "tests/support/screen.h"
#include "ui/modelwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace guscino;
using namespace guscino::test;

// The celebration on a real X screen: model 1 asked for and copied with the buttons.
class BravoScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void celebratesAndGoes();
};

namespace {

// How many pixels of the board's drawing area differ on the screen from its picture,
// leaving out the marker's place.
int differences(ui::ModelWindow &window)
{
    const QImage shot = screenShot();
    QWidget *canvas = window.board()->canvas();
    const QImage &board = window.board()->board().image();
    const QRect marker(window.markers()->picture(2)->geometry());
    int differ = 0;
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x)
            if (!marker.contains(x, y) && shot.pixel(canvas->mapToGlobal(QPoint(x, y))) != board.pixel(x, y))
                ++differ;
    return differ;
}

} // namespace

void BravoScreenTest::celebratesAndGoes()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ui::ModelWindow window;
    window.load();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(paintedAnew(&window));
    auto click
        = [&](const char *name) { window.findChild<QPushButton *>(QString::fromLatin1(name))->click(); };
    click("cmdInizio");
    // The square of model 1 with F, and RUOTA with "-" chosen from the list.
    window.selector()->setCurrentIndex(1);
    Q_EMIT window.selector()->activated(1);
    const QString square = test::modelText(1);
    for (qsizetype i = 0; i + 1 < square.size(); ++i)
        click(square.at(i) == u'F' ? "Command1" : "cmdRuota");
    QTest::qWait(300); // a celebration would have begun by now
    QVERIFY(!window.bravo()->celebrating());
    QCOMPARE(differences(window), 0);
    const QImage drawing = window.board()->board().image().copy();
    const QString code = window.codeBox()->toPlainText();

    click("Command1"); // the last side
    QTRY_VERIFY(window.bravo()->celebrating());
    QTRY_VERIFY2(differences(window) > 2000, "BRAVO! shows over the lower board");

    // About three seconds later it has gone, and the drawing is as it was.
    QTRY_VERIFY_WITH_TIMEOUT(!window.bravo()->celebrating(), 4000);
    QTRY_COMPARE(differences(window), 0);
    QCOMPARE(window.codeBox()->toPlainText(), code + QStringLiteral("F"));
    QVERIFY(window.board()->board().image() != drawing); // the last side, drawn
    QCOMPARE(window.engine().posx(), 12);
    QCOMPARE(window.engine().posy(), 12);
}

GUSCINO_TEST_MAIN(BravoScreenTest)
#include "bravoscreen_test.moc"
