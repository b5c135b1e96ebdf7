#include "tests/support/messages.h"
#include "tests/support/ownhome.h"
#include "ui/boardwidget.h"
#include "ui/freewindow.h"
#include "ui/modelwindow.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointingDevice>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace guscino;

// A finger, or the left button, held still on a board opens that board's menu, as the
// right button does, at the press; a short press, or one that moves, does not.
class LongPressTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void heldStillOpensTheMenu_data();
    void heldStillOpensTheMenu();
    void messageOpenedWhileHeld();
    void busyPageMenuAsTheRightButtons();

private:
    QPointingDevice *m_touch = nullptr;
};

namespace {

enum class Which { Lower, Upper, Free };
enum class By { Finger, Button };
enum class Press { Held, Short, Moved, Trembling };

// A page, shown, and the board and menu that a row asks for.
struct Scene {
    std::unique_ptr<ui::PageWindow> window;
    QWidget *canvas = nullptr;
    QMenu *menu = nullptr;
};

Scene sceneFor(Which board)
{
    Scene scene;
    if (board == Which::Free) {
        auto window = std::make_unique<ui::FreeWindow>();
        window->load();
        scene.canvas = window->board()->canvas();
        scene.menu = window->boardMenu();
        scene.window = std::move(window);
    } else {
        auto window = std::make_unique<ui::ModelWindow>();
        window->load();
        scene.canvas = board == Which::Upper ? window->upperBoard()->canvas() : window->board()->canvas();
        scene.menu = board == Which::Upper ? window->upperMenu() : window->boardMenu();
        scene.window = std::move(window);
    }
    scene.window->move(0, 0);
    scene.window->show();
    return scene;
}

} // namespace

void LongPressTest::initTestCase()
{
    m_touch = QTest::createTouchDevice();
}

void LongPressTest::cleanupTestCase()
{
    // Qt keeps the devices it is given, but never deletes them.
    delete m_touch;
    m_touch = nullptr;
}

void LongPressTest::cleanup()
{
    test::answerMessage();
}

void LongPressTest::heldStillOpensTheMenu_data()
{
    QTest::addColumn<Which>("board");
    QTest::addColumn<By>("by");
    QTest::addColumn<Press>("press");
    QTest::addColumn<bool>("opens");
    const struct {
        const char *name;
        Which board;
    } boards[] = {{"lower board", Which::Lower}, {"model board", Which::Upper}, {"free board", Which::Free}};
    const struct {
        const char *name;
        By by;
    } ways[] = {{"finger", By::Finger}, {"left button", By::Button}};
    const struct {
        const char *name;
        Press press;
        bool opens;
    } presses[] = {{"held still", Press::Held, true}, {"short", Press::Short, false},
        {"moved away", Press::Moved, false}, {"trembling", Press::Trembling, true}};
    // Every board by both, held still; the presses that do not open it, on every board by
    // a finger and on one by the button.
    for (const auto &board : boards) {
        for (const auto &way : ways) {
            for (const auto &press : presses) {
                if (press.press != Press::Held && board.board != Which::Lower && way.by == By::Button)
                    continue;
                if (press.press == Press::Trembling && board.board != Which::Lower)
                    continue;
                QTest::addRow("%s, %s, %s", board.name, way.name, press.name)
                    << board.board << way.by << press.press << press.opens;
            }
        }
    }
}

void LongPressTest::heldStillOpensTheMenu()
{
    QFETCH(Which, board);
    QFETCH(By, by);
    QFETCH(Press, press);
    QFETCH(bool, opens);
    Scene scene = sceneFor(board);
    QVERIFY(QTest::qWaitForWindowExposed(scene.window.get()));
    QWidget *canvas = scene.canvas;
    int shown = 0;
    connect(scene.menu, &QMenu::aboutToShow, this, [&shown] { ++shown; });
    const QImage picture = scene.window->board()->board().image().copy();
    const QString code = scene.window->codeBox()->toPlainText();

    const QPoint at(40, 30);
    // Less than the desktop's drag distance, and far more than it.
    const QPoint away = at + QPoint(press == Press::Moved ? 40 : 3, press == Press::Moved ? 10 : 2);
    const auto down = [&] {
        if (by == By::Finger)
            QTest::touchEvent(canvas, m_touch).press(0, at, canvas);
        else
            QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, at);
    };
    const auto move = [&] {
        if (by == By::Finger)
            QTest::touchEvent(canvas, m_touch).move(0, away, canvas);
        else
            QTest::mouseMove(canvas, away);
    };
    const auto up = [&](QPoint where) {
        if (by == By::Finger)
            QTest::touchEvent(canvas, m_touch).release(0, where, canvas);
        else
            QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, where);
    };

    QElapsedTimer sincePress;
    sincePress.start();
    down();
    // The waits here are the press's own time: how long the finger stays down.
    if (press == Press::Moved || press == Press::Trembling) {
        QTest::qWait(100); // held a moment before it moves
        move();
    }
    if (press == Press::Short) {
        QTest::qWait(ui::BoardWidget::longPressMs / 8);
        if (sincePress.elapsed() >= ui::BoardWidget::longPressMs)
            QSKIP("the machine was too busy to lift the finger in time");
        up(at);
    }
    // Not before its time.
    QTest::qWait(ui::BoardWidget::longPressMs / 2);
    if (sincePress.elapsed() < ui::BoardWidget::longPressMs)
        QVERIFY(!scene.menu->isVisible());
    if (opens) {
        QTRY_VERIFY_WITH_TIMEOUT(scene.menu->isVisible(), ui::BoardWidget::longPressMs * 3);
        // The board's own menu, where the press is, as the right button opens it.
        QCOMPARE(scene.menu->pos(), canvas->mapToGlobal(at));
        up(press == Press::Trembling ? away : at);
        QCoreApplication::sendPostedEvents(); // what the release would have the menu do
        // Lifting the finger over the menu chooses nothing.
        QVERIFY(scene.menu->isVisible());
        scene.menu->hide();
    } else {
        QTest::qWait(ui::BoardWidget::longPressMs);
        QVERIFY(!scene.menu->isVisible());
        if (press != Press::Short)
            up(away);
    }
    // Nothing more comes later.
    QTest::qWait(ui::BoardWidget::longPressMs + 100);
    QCOMPARE(shown, opens ? 1 : 0);
    // A press draws nothing and writes nothing, however it comes.
    QCOMPARE(scene.window->board()->board().image(), picture);
    QCOMPARE(scene.window->codeBox()->toPlainText(), code);
}

void LongPressTest::messageOpenedWhileHeld()
{
    // A message that opens while the finger is down keeps the menu shut, as it keeps the
    // right button's; once it is answered, nothing is left to open late.
    Scene scene = sceneFor(Which::Lower);
    QVERIFY(QTest::qWaitForWindowExposed(scene.window.get()));
    int shown = 0;
    connect(scene.menu, &QMenu::aboutToShow, this, [&shown] { ++shown; });
    QTest::touchEvent(scene.canvas, m_touch).press(0, QPoint(40, 30), scene.canvas);
    scene.window->selector()->setEditText(QStringLiteral("x"));
    scene.window->findChild<QPushButton *>(QStringLiteral("cmdRuota"))->click();
    QVERIFY(test::openMessage() != nullptr);
    QTest::qWait(ui::BoardWidget::longPressMs * 2); // held past a long press
    QCOMPARE(shown, 0);
    QCOMPARE(test::answerMessage(), QStringLiteral("si può inserire solo + o -"));
    QTest::touchEvent(scene.canvas, m_touch).release(0, QPoint(40, 30), scene.canvas);
    QTest::qWait(ui::BoardWidget::longPressMs * 2); // and nothing opens late
    QCOMPARE(shown, 0);
}

void LongPressTest::busyPageMenuAsTheRightButtons()
{
    // While HELP replays the model, the menu opens with what cannot act greyed, as the
    // right button's does.
    auto window = std::make_unique<ui::ModelWindow>();
    window->load();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->findChild<QPushButton *>(QStringLiteral("cmdInizio"))->click();
    window->findChild<QPushButton *>(QStringLiteral("cmdPasso"))->click();
    QVERIFY(window->page().busy());
    QWidget *canvas = window->board()->canvas();
    QTest::touchEvent(canvas, m_touch).press(0, QPoint(40, 30), canvas);
    QTRY_VERIFY_WITH_TIMEOUT(window->boardMenu()->isVisible(), ui::BoardWidget::longPressMs * 3);
    QVERIFY(window->page().busy());
    QVERIFY(!window->findChild<QAction *>(QStringLiteral("salva"))->isEnabled());
    QVERIFY(!window->findChild<QAction *>(QStringLiteral("apri"))->isEnabled());
    QTest::touchEvent(canvas, m_touch).release(0, QPoint(40, 30), canvas);
    window->boardMenu()->hide();
}

GUSCINO_TEST_MAIN(LongPressTest)
#include "longpress_test.moc"
