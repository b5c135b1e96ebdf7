#include "settings/settings.h"
#include "tests/support/ownhome.h"
#include "tests/support/screen.h"
#include "tests/support/widgets.h"
#include "ui/freewindow.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#ifndef GUSCINO_PROGRAM
#error "GUSCINO_PROGRAM, the program's executable, is set by the build"
#endif

using namespace guscino;
using namespace guscino::test;

namespace {

const QString modelTitle = QStringLiteral("Guscino fa quello che comandi tu! - di Officina Guscino");

bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// Whether every pixel of `area` on the screen is the pages' light green.
bool allPageGreen(const QImage &screen, QRect area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (screen.pixel(x, y) != qRgb(192, 255, 192))
                return false;
        }
    }
    return true;
}

// The real program in the whiteboard mode, with its own folders in `dir`: the X id of
// its model page, active, or empty when it did not show.
QString startInWhiteboardMode(QProcess &program, const QTemporaryDir &dir)
{
    QFile conf(dir.filePath(QStringLiteral("config/guscino/guscino.conf")));
    if (!QDir().mkpath(dir.filePath(QStringLiteral("config/guscino")))
        || !QDir().mkpath(dir.filePath(QStringLiteral("home"))) || !conf.open(QIODevice::WriteOnly)
        || conf.write("schermo-intero=true\n") <= 0)
        return {};
    conf.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), dir.filePath(QStringLiteral("etc")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(GUSCINO_PROGRAM), {});
    if (!program.waitForStarted())
        return {};
    if (!QTest::qWaitFor([] { return visibleWindows(modelTitle).size() == 1; }, 15000))
        return {};
    const QString window = visibleWindows(modelTitle).front();
    // Activated once openbox manages it, which it says by the frame it gives it.
    const auto managed = [&window] {
        QProcess xprop;
        xprop.start(
            QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")});
        xprop.waitForFinished();
        return xprop.readAllStandardOutput().contains('=');
    };
    if (!QTest::qWaitFor(managed, 15000))
        return {};
    return xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window}) ? window : QString();
}

} // namespace

// The whiteboard mode (schermo-intero=true) under a real window manager, on a 1280 × 1024
// screen. The largest step that fits the whole screen, worked out by hand: the model page,
// 792 × 553 at 1×, is 1188 × 830 at 1.5× and 1386 wide at 1.75×, too wide; the free page,
// 747 × 551, is 1121 × 827 at 1.5×. So both pages stand at 1.5×, the model page
// (1280 − 1188) / 2 = 46 pixels from the left and (1024 − 830) / 2 = 97 from the top.
class WhiteboardScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void pagesFillTheScreen();
    void stepsThatFit();
    void onlyTheChordEnds();
    void chordLetGoElsewhereDoesNotEnd();
    void leaveFromTheMenu();

private:
    QProcess m_wm;
    std::unique_ptr<ui::Shell> m_shell;
};

void WhiteboardScreenTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1280, 1024));
    QVERIFY2(startWindowManager(m_wm), "openbox is needed for this test");
    settings::Settings whiteboard;
    whiteboard.schermoIntero = true;
    m_shell = std::make_unique<ui::Shell>();
    m_shell->start(whiteboard);
    QVERIFY(QTest::qWaitForWindowExposed(m_shell->modelWindow()));
    QVERIFY(paintedAnew(m_shell->modelWindow()));
}

void WhiteboardScreenTest::cleanupTestCase()
{
    m_shell.reset();
    m_wm.terminate();
    m_wm.waitForFinished();
}

void WhiteboardScreenTest::pagesFillTheScreen()
{
    for (const bool free : {false, true}) {
        if (free) {
            m_shell->showFreePage();
            QVERIFY(QTest::qWaitForWindowExposed(m_shell->freeWindow()));
            QVERIFY(paintedAnew(m_shell->freeWindow()));
        }
        ui::PageWindow *page = free ? static_cast<ui::PageWindow *>(m_shell->freeWindow())
                                    : static_cast<ui::PageWindow *>(m_shell->modelWindow());
        // Whole screen once openbox has said so, in its own time.
        QTRY_VERIFY(page->isFullScreen());
        QTRY_COMPARE(page->geometry(), QRect(0, 0, 1280, 1024));
        QCOMPARE(m_shell->scale().quarters, 6);
        QVERIFY(!page->findChild<QPushButton *>(QStringLiteral("Command3"))->isVisible());
        QVERIFY(!page->findChild<QLabel *>(QStringLiteral("lblsito"))->isVisible());
        // The page at 1.5× in the middle of the screen: its board where the 1× place
        // (16, 312 on the model page; 8, 16 on the free page) falls at 1.5×, moved by the
        // margin, and the margin in the page's colour.
        const QSize shown = free ? QSize(1121, 827) : QSize(1188, 830);
        const QPoint margin((1280 - shown.width()) / 2, (1024 - shown.height()) / 2);
        const QPoint board = free ? QPoint(12, 24) : QPoint(24, 468);
        QCOMPARE(page->board()->mapToGlobal(QPoint(0, 0)), margin + board);
        const QImage screen = screenShot();
        QVERIFY(allPageGreen(screen, QRect(QPoint(0, 0), QSize(1280, margin.y()))));
        QVERIFY(allPageGreen(screen, QRect(QPoint(0, 0), QSize(margin.x(), 1024))));
        QVERIFY(allPageGreen(screen, QRect(QPoint(0, margin.y() + shown.height()), QPoint(1279, 1023))));
        // Where FINE stands at 1.5× (744, 512, 49 × 33 at 1× on the model page; 680, 464 on
        // the free page), but for its first pixel's column, where the button to its left
        // ends: only the page's colour.
        const QRect fine(margin + (free ? QPoint(1022, 696) : QPoint(1118, 768)), QSize(72, 50));
        if (!allPageGreen(screen, fine))
            screen.save(QDir::temp().filePath(QStringLiteral("guscino-whiteboard.png")));
        QVERIFY(allPageGreen(screen, fine));
        // The menu button in the right margin beside the page's top-right corner: 44 pixels
        // at 1.5× where the margin has room, as wide as the margin leaves with 6 on each
        // side where it has not (46 on the model page, 80 on the free page).
        auto *button = page->findChild<QPushButton *>(QStringLiteral("menuLavagna"));
        QVERIFY(button);
        QVERIFY(button->isVisible());
        const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
        const int side = free ? 66 : 34;
        QCOMPARE(place, QRect(margin.x() + shown.width() + 6, margin.y(), side, side));
        // Under it, for the first ten seconds of the start, how to leave.
        auto *hint = page->findChild<QLabel *>(QStringLiteral("comeUscire"));
        QVERIFY(hint);
        QVERIFY(hint->isVisible());
        QVERIFY(hint->text().contains(QStringLiteral("Ctrl+Alt+Q")));
        QCOMPARE(hint->mapToGlobal(QPoint(0, 0)), place.bottomLeft() + QPoint(0, 7));
    }
    m_shell->showModelPage();
    QVERIFY(QTest::qWaitForWindowExposed(m_shell->modelWindow()));
    QVERIFY(paintedAnew(m_shell->modelWindow()));
}

void WhiteboardScreenTest::stepsThatFit()
{
    ui::ModelWindow *model = m_shell->modelWindow();
    QVERIFY(realKey(QStringLiteral("ctrl+minus")));
    QTRY_COMPARE(m_shell->scale().quarters, 5);
    // 1.25×: 990 × 692, so 145 and 166 pixels of margin; the board at (20, 390) of the page.
    QTRY_COMPARE(model->board()->mapToGlobal(QPoint(0, 0)), QPoint(145 + 20, 166 + 390));
    QVERIFY(realKey(QStringLiteral("ctrl+plus")));
    QVERIFY(realKey(QStringLiteral("ctrl+plus")));
    QTRY_COMPARE(m_shell->scale().quarters, 6);
    QVERIFY(realKey(QStringLiteral("ctrl+0")));
    QTRY_COMPARE(m_shell->scale().quarters, 4);
    QTRY_COMPARE(
        model->board()->mapToGlobal(QPoint(0, 0)), QPoint((1280 - 792) / 2 + 16, (1024 - 553) / 2 + 312));
    QVERIFY(model->isFullScreen());
    QVERIFY(realKey(QStringLiteral("ctrl+plus")));
    QVERIFY(realKey(QStringLiteral("ctrl+plus")));
    QTRY_COMPARE(m_shell->scale().quarters, 6);
    // The whiteboard's size is not the user's window size: nothing is written.
    QVERIFY(!QFile::exists(settings::userFile()));
    // Closing the page as a window manager asks does nothing.
    QVERIFY(!model->close());
    QTest::qWait(200); // nor a moment later
    QVERIFY(model->isVisible());
    // Ten seconds after the start the line on how to leave is gone.
    auto *hint = model->findChild<QLabel *>(QStringLiteral("comeUscire"));
    QVERIFY(hint);
    QTRY_VERIFY_WITH_TIMEOUT(!hint->isVisible(), 11000);
}

// The real program: Alt+F4, a short Ctrl+Alt+Q, or Q and Ctrl+Q held leave it running;
// Ctrl+Alt+Q held for a second ends it as FINE does, the last work kept.
void WhiteboardScreenTest::onlyTheChordEnds()
{
    m_shell.reset();
    QTemporaryDir dir;
    QProcess program;
    const QString window = startInWhiteboardMode(program, dir);
    QVERIFY(!window.isEmpty());
    // Something drawn, for the last work to keep.
    QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("FF")}));

    // Half a second more than the chord is held for: what would end the program has.
    const auto stillRunning = [&] {
        QTest::qWait(1500);
        return program.state() == QProcess::Running && visibleWindows(modelTitle).size() == 1;
    };
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")}));
    QVERIFY(stillRunning());
    for (const QString &keys :
        {QStringLiteral("ctrl+alt+q"), QStringLiteral("ctrl+q"), QStringLiteral("q")}) {
        // Pressed for a moment only, or the wrong keys held.
        const bool held = keys != QStringLiteral("ctrl+alt+q");
        QVERIFY(xdotool({QStringLiteral("keydown"), keys}));
        QTest::qWait(held ? 1500 : 300); // held past the chord's second, or well short of it
        QVERIFY(xdotool({QStringLiteral("keyup"), keys}));
        QVERIFY2(stillRunning(), qPrintable(keys));
    }
    QVERIFY(xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl+alt+q")}));
    QTest::qWait(1300); // the chord held past its second
    const bool ended = program.state() == QProcess::NotRunning || program.waitForFinished(5000);
    QVERIFY(xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl+alt+q")}));
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY(ended);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // As FINE does, the chord keeps the page's last work in the state folder.
    const QDir kept(dir.filePath(QStringLiteral("state/guscino/ultimo/modelli")));
    const QStringList names = kept.entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(names.size(), 1);
    QVERIFY(QFileInfo(kept.filePath(names.front())).size() > 0);
}

// The chord pressed on the page and let go while another window has the keyboard: the
// releases never reach the program, and at the second the keys are found let go, so the
// program goes on.
void WhiteboardScreenTest::chordLetGoElsewhereDoesNotEnd()
{
    m_shell.reset();
    QTemporaryDir dir;
    QProcess program;
    QWidget elsewhere;
    elsewhere.setWindowTitle(QStringLiteral("altrove"));
    elsewhere.resize(200, 100);
    elsewhere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));
    // The page has the keyboard when the chord is pressed.
    QVERIFY(!startInWhiteboardMode(program, dir).isEmpty());
    QTRY_VERIFY(!elsewhere.isActiveWindow());

    QVERIFY(xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl+alt+q")}));
    QTest::qWait(300); // the chord held on the page for a part of its second
    QVERIFY(xdotool(
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(elsewhere.winId())}));
    QTRY_VERIFY(elsewhere.isActiveWindow());
    QVERIFY(xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl+alt+q")}));
    QTest::qWait(1500); // past the second at which the program looks at the keys
    const bool running = program.state() == QProcess::Running;
    program.terminate();
    if (!program.waitForFinished(5000)) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY(running);
}

// The real program: the menu button, "Esci da Guscino…", and "Esci" in its question held
// with the keyboard's space bar (a finger's hold is the in-process test's): a second does
// nothing, three seconds end the program as FINE does, the last work kept.
void WhiteboardScreenTest::leaveFromTheMenu()
{
    m_shell.reset();
    QTemporaryDir dir;
    QProcess program;
    QVERIFY(!startInWhiteboardMode(program, dir).isEmpty());
    QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("FF")}));
    // The button of pagesFillTheScreen, at (1240, 97), 34 pixels a side; the menu is one
    // more window of the program's.
    const auto programWindows = [] {
        QProcess search;
        search.start(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--classname"),
                QStringLiteral("guscino")});
        search.waitForFinished();
        return QString::fromLatin1(search.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).size();
    };
    const qsizetype before = programWindows();
    QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("1257"), QStringLiteral("114"),
        QStringLiteral("click"), QStringLiteral("1")}));
    QTRY_VERIFY_WITH_TIMEOUT(programWindows() > before, 5000);
    QTest::qWait(200);
    // Up from nothing chosen is the last entry, "Esci da Guscino…"; its question has
    // "Resta" chosen, and Tab goes to "Esci".
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Up"), QStringLiteral("Return")}));
    QElapsedTimer waited;
    waited.start();
    while (visibleWindows(QStringLiteral("Guscino")).isEmpty() && waited.elapsed() < 5000)
        QTest::qWait(100);
    QCOMPARE(visibleWindows(QStringLiteral("Guscino")).size(), 1);
    QTest::qWait(300);
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Tab")}));
    QTest::qWait(200);
    QVERIFY(xdotool({QStringLiteral("keydown"), QStringLiteral("space")}));
    QTest::qWait(1000);
    QVERIFY(xdotool({QStringLiteral("keyup"), QStringLiteral("space")}));
    QTest::qWait(3000);
    QCOMPARE(program.state(), QProcess::Running);
    QCOMPARE(visibleWindows(QStringLiteral("Guscino")).size(), 1);
    QVERIFY(xdotool({QStringLiteral("keydown"), QStringLiteral("space")}));
    const bool ended = program.waitForFinished(6000);
    QVERIFY(xdotool({QStringLiteral("keyup"), QStringLiteral("space")}));
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY(ended);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QDir kept(dir.filePath(QStringLiteral("state/guscino/ultimo/modelli")));
    const QStringList names = kept.entryList(QDir::Files);
    QCOMPARE(names.size(), 1);
    QVERIFY(QFileInfo(kept.filePath(names.front())).size() > 0);
}

int main(int argc, char *argv[])
{
    const guscino::test::OwnHome ownHome;
    QApplication app(argc, argv);
    WhiteboardScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "whiteboardscreen_test.moc"
