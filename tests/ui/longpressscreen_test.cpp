#include "tests/support/ownhome.h"
#include "tests/support/screen.h"
#include "ui/boardwidget.h"
#include "ui/freewindow.h"
#include "ui/modelwindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QProcess>
#include <QTest>

using namespace guscino;
using namespace guscino::test;

// The left button held down on the real X server, as a teacher's finger on a whiteboard
// that sends no right button makes it: the board's menu opens; a short press and a press
// that moves do not open it.
class LongPressScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void heldButtonOnEachBoard();
};

namespace {

bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0 && serverEventsHandled();
}

bool pointerTo(QPoint global)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

// Whether `menu` opens after presses on `canvas`: held still, short, and moved away.
QString tryPresses(QWidget *canvas, QMenu *menu)
{
    const QPoint at = canvas->mapToGlobal(QPoint(40, 30));
    const int hold = ui::BoardWidget::longPressMs;
    const QString down = QStringLiteral("mousedown"), up = QStringLiteral("mouseup"),
                  left = QStringLiteral("1");

    // Held still: the menu, at the pointer; the release over it chooses nothing.
    if (!pointerTo(at))
        return QStringLiteral("no xdotool");
    QElapsedTimer sincePress;
    sincePress.start();
    xdotool({down, left});
    QTest::qWait(hold / 2);
    if (sincePress.elapsed() < hold && menu->isVisible())
        return QStringLiteral("open before its time");
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, hold * 4))
        return QStringLiteral("not open when held");
    if (menu->pos() != at)
        return QStringLiteral("open at %1,%2, not at the press").arg(menu->pos().x()).arg(menu->pos().y());
    if (const QString shots = qEnvironmentVariable("GUSCINO_SHOTS"); !shots.isEmpty()) {
        QDir().mkpath(shots);
        paintedInPlace(menu);
        screenShot().save(QStringLiteral("%1/longpress-%2.png").arg(shots, menu->objectName()));
    }
    xdotool({up, left});
    if (!menu->isVisible())
        return QStringLiteral("closed by the release");
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    if (!QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000))
        return QStringLiteral("not closed by Escape");

    // A short press. The waits from here on are the presses' own time, and the time in
    // which a menu that should not come would have come.
    xdotool({down, left});
    QTest::qWait(hold / 8);
    xdotool({up, left});
    QTest::qWait(hold * 2);
    if (menu->isVisible())
        return QStringLiteral("open after a short press");

    // A press that moves: a child drawing a line with a finger.
    xdotool({down, left});
    QTest::qWait(100);
    pointerTo(at + QPoint(60, 20));
    QTest::qWait(hold * 2);
    const bool opened = menu->isVisible();
    xdotool({up, left});
    if (opened)
        return QStringLiteral("open after a press that moved");
    return QString();
}

} // namespace

void LongPressScreenTest::heldButtonOnEachBoard()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    {
        auto window = shownOnScreen<ui::ModelWindow>();
        QVERIFY(window);
        const QString lower = tryPresses(window->board()->canvas(), window->boardMenu());
        QVERIFY2(lower.isEmpty(), qPrintable(QStringLiteral("lower board: ") + lower));
        const QString upper = tryPresses(window->upperBoard()->canvas(), window->upperMenu());
        QVERIFY2(upper.isEmpty(), qPrintable(QStringLiteral("model board: ") + upper));
    }
    auto window = shownOnScreen<ui::FreeWindow>();
    QVERIFY(window);
    const QString free = tryPresses(window->board()->canvas(), window->boardMenu());
    QVERIFY2(free.isEmpty(), qPrintable(QStringLiteral("free board: ") + free));
}

GUSCINO_TEST_MAIN(LongPressScreenTest)
#include "longpressscreen_test.moc"
