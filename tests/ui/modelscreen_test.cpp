#include "tests/support/ownhome.h"
#include "tests/support/screen.h"
#include "tests/support/widgets.h"
#include "ui/layout.h"
#include "ui/modelwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace guscino;
using namespace guscino::test;

namespace {

const QRgb grey = qRgb(200, 200, 200);
const QRgb red = qRgb(255, 0, 0);
const QRgb white = qRgb(255, 255, 255);
const QRgb background = qRgb(192, 255, 192);

} // namespace

// The model page in a real window on a real (virtual) X screen.
class ModelScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void startUpOnScreen();
    void drawingWithRealClicks();
    void modelOnScreen();
    void focusMarkOnTheBoard();

private:
    QRgb at(ui::BoardWidget *board, int x, int y)
    {
        return m_shot.pixel(onScreen(board->canvas(), QPoint(x, y)));
    }
    std::unique_ptr<ui::ModelWindow> m_window;
    QImage m_shot;
};

void ModelScreenTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    m_window = shownOnScreen<ui::ModelWindow>();
    QVERIFY(m_window);
}

void ModelScreenTest::startUpOnScreen()
{
    m_shot = screenShot();
    ui::BoardWidget *lower = m_window->board();
    ui::BoardWidget *upper = m_window->upperBoard();
    for (ui::BoardWidget *board : {lower, upper}) {
        // Grid lines every 12 pixels, white between them.
        for (int x = 0; x <= 516; x += 12)
            QCOMPARE(at(board, x, 100), grey);
        for (int y = 0; y <= 228; y += 12)
            QCOMPARE(at(board, 300, y), grey);
        QCOMPARE(at(board, 306, 102), white);
    }
    // The start dot on the lower board only.
    QCOMPARE(at(lower, 11, 11), red);
    QCOMPARE(at(lower, 13, 13), red);
    QCOMPARE(at(upper, 12, 12), grey);
    // The right-pointing marker at (14, 14): its tip at the right of row 5, white above.
    QCOMPARE(at(lower, 14 + 9, 14 + 5), red);
    QCOMPARE(at(lower, 14 + 9, 14 + 4), white);
    QCOMPARE(at(lower, 14, 14), red);
    QCOMPARE(at(lower, 14 + 5, 14 + 1), white);
    // The page around the boards.
    QCOMPARE(m_shot.pixel(m_window->mapToGlobal(QPoint(100, 549))), background);
    QCOMPARE(m_shot.pixel(m_window->mapToGlobal(QPoint(5, 5))), background);
}

void ModelScreenTest::drawingWithRealClicks()
{
    auto *command1 = m_window->findChild<QWidget *>(QStringLiteral("Command1"));
    auto *ruota = m_window->findChild<QWidget *>(QStringLiteral("cmdRuota"));
    QVERIFY(realClick(command1));
    QVERIFY(realClick(ruota));
    QVERIFY(realClick(command1));
    QCOMPARE(m_window->codeBox()->toPlainText(), QStringLiteral("F+F"));

    // The child types "-" over the selector's text and turns twice: heading down.
    QVERIFY(realClick(m_window->selector()->lineEdit()));
    QVERIFY(realKey(QStringLiteral("ctrl+a")));
    QVERIFY(realKeys(QStringLiteral("-")));
    QCOMPARE(m_window->selector()->currentText(), QStringLiteral("-"));
    QVERIFY(realClick(ruota));
    QVERIFY(realClick(ruota));
    QVERIFY(realClick(command1));
    QCOMPARE(m_window->codeBox()->toPlainText(), QStringLiteral("F+F--F"));
    QVERIFY(paintedAnew(m_window.get()));

    m_shot = screenShot();
    ui::BoardWidget *lower = m_window->board();
    // F: right from home. F heading up from the top row draws nothing (the turtle walks
    // off the board). F heading down comes back onto it: a second segment, at a right angle.
    for (int x = 14; x <= 24; ++x)
        QCOMPARE(at(lower, x, 12), red);
    for (int y = 0; y <= 10; ++y)
        QCOMPARE(at(lower, 24, y), red);
    QCOMPARE(at(lower, 36, 12), grey);
    QCOMPARE(at(lower, 12, 6), grey);
    // The marker, pointing down, stands at (26, 14): its tip at the bottom of column 4.
    QCOMPARE(at(lower, 26 + 4, 14 + 9), red);
    QCOMPARE(at(lower, 26 + 4, 14 + 8), red);
    QCOMPARE(at(lower, 26 + 9, 14 + 9), white);
}

void ModelScreenTest::modelOnScreen()
{
    QVERIFY(realClick(m_window->findChild<QWidget *>(QStringLiteral("cmdInizio"))));
    QVERIFY(paintedAnew(m_window.get()));
    m_shot = screenShot();
    ui::BoardWidget *upper = m_window->upperBoard();
    const QRgb green = qRgb(0, 200, 0);
    // Model 1: a square of 9 cells from the start point, 3 pixels wide.
    for (int d = -1; d <= 1; ++d) {
        QCOMPARE(at(upper, 66, 12 + d), green);
        QCOMPARE(at(upper, 120 + d, 66), green);
        QCOMPARE(at(upper, 66, 120 + d), green);
        QCOMPARE(at(upper, 12 + d, 66), green);
    }
    QCOMPARE(at(upper, 66, 14), white);
    QCOMPARE(at(upper, 66, 66), white);
    // HELP has appeared; the lower board is bare again.
    QVERIFY(m_window->findChild<QWidget *>(QStringLiteral("cmdPasso"))->isVisible());
    QCOMPARE(at(m_window->board(), 18, 12), grey);
}

// The board that has the keyboard shows it in its frame, and only there.
void ModelScreenTest::focusMarkOnTheBoard()
{
    QWidget *canvas = m_window->board()->canvas();
    QVERIFY(realClick(canvas, QPoint(400, 200)));
    QTRY_VERIFY(canvas->hasFocus());
    QVERIFY(paintedAnew(m_window.get()));
    auto frameShows = [&](const QImage &shot) {
        int focus = 0;
        for (const QPoint p :
            {QPoint(-1, 100), QPoint(-2, 100), QPoint(200, -1), QPoint(517, 50), QPoint(300, 229)})
            focus += shot.pixel(canvas->mapToGlobal(p)) == ui::focusColour().rgb() ? 1 : 0;
        return focus;
    };
    auto pictureShown = [&](const QImage &shot) {
        const QImage &board = m_window->board()->board().image();
        const QRect marker = m_window->markers()->picture(2)->geometry();
        for (int y = 0; y < board.height(); y += 3)
            for (int x = 0; x < board.width(); x += 3)
                if (!marker.contains(x, y)
                    && shot.pixel(canvas->mapToGlobal(QPoint(x, y))) != board.pixel(x, y))
                    return false;
        return true;
    };
    QImage shot = screenShot();
    QCOMPARE(frameShows(shot), 5);
    QVERIFY(pictureShown(shot));

    QVERIFY(realKey(QStringLiteral("Tab"))); // to the rotation selector
    QTRY_VERIFY(!canvas->hasFocus());
    QVERIFY(paintedAnew(m_window.get()));
    shot = screenShot();
    QCOMPARE(frameShows(shot), 0);
    QVERIFY(pictureShown(shot));
}

GUSCINO_TEST_MAIN(ModelScreenTest)
#include "modelscreen_test.moc"
