/*
 * Runs a real shell under a window manager and checks how its two pages behave as framed windows:
 * which actions are offered, whether the frame is centred, and whether the pixels survive
 * minimising. One shell, built once the window manager is up, serves both data rows, so clicks
 * made in one row stay for the next. What the window manager thinks is read through xprop, and its
 * requests are sent through xdotool. Since it answers in its own time, the test polls after each
 * request before it goes on.
 */
#include "tests/support/ownhome.h"
#include "tests/support/screen.h"
#include "ui/freewindow.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"

#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace guscino;
using namespace guscino::test;

namespace {

// Blocks until xprop ends. If xprop can't start, the result is an empty string rather than an
// error.
QString xprop(WId window, const char *property)
{
    QProcess process;
    process.start(QStringLiteral("xprop"),
        {QStringLiteral("-id"), QString::number(window), QString::fromLatin1(property)});
    process.waitForFinished();
    return QString::fromLatin1(process.readAllStandardOutput());
}

} // namespace

// Both pages under a real window manager (openbox), as on a classroom desktop.
class WmScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void framedPages_data();
    void framedPages();

private:
    QProcess m_wm;
    // Null until initTestCase has the window manager running, so the pages are framed from their
    // first showing.
    std::unique_ptr<ui::Shell> m_shell;
};

void WmScreenTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(startWindowManager(m_wm), "openbox is needed for this test");
    m_shell = std::make_unique<ui::Shell>();
    m_shell->start();
    QVERIFY(QTest::qWaitForWindowExposed(m_shell->modelWindow()));
    QVERIFY(paintedAnew(m_shell->modelWindow()));
}

void WmScreenTest::cleanupTestCase()
{
    // The windows go while the window manager still runs. terminate() only asks, so the wait lets
    // the process end before its QProcess is destroyed.
    m_shell.reset();
    m_wm.terminate();
    m_wm.waitForFinished();
}

void WmScreenTest::framedPages_data()
{
    QTest::addColumn<bool>("free");
    QTest::newRow("model page") << false;
    QTest::newRow("free page") << true;
}

void WmScreenTest::framedPages()
{
    QFETCH(bool, free);
    // Opened here and not in initTestCase, so that either row can run alone.
    if (free && !m_shell->freeWindow()) {
        m_shell->showFreePage();
        QVERIFY(QTest::qWaitForWindowExposed(m_shell->freeWindow()));
        QVERIFY(paintedAnew(m_shell->freeWindow()));
        // The text must be set before the click.
        m_shell->freeWindow()->gridSelector()->setEditText(QStringLiteral("20"));
        m_shell->freeWindow()->findChild<QPushButton *>(QStringLiteral("cmdGriglia"))->click();
    }
    ui::PageWindow *page = free ? static_cast<ui::PageWindow *>(m_shell->freeWindow())
                                : static_cast<ui::PageWindow *>(m_shell->modelWindow());
    if (!free)
        m_shell->modelWindow()->findChild<QPushButton *>(QStringLiteral("cmdInizio"))->click();
    for (const char *name : {"Command1", "cmdRuota", "Command1", "Command1"})
        page->findChild<QPushButton *>(QString::fromLatin1(name))->click();
    // Until the frame is on, both sizes are equal, and the checks below would come too early.
    QTRY_VERIFY2(page->frameGeometry().size() != page->size(), "the window manager frames the page");

    // Offered: minimise and close; never maximise or resize.
    const QString actions = xprop(page->winId(), "_NET_WM_ALLOWED_ACTIONS");
    // These two also guard the two after them, which empty xprop output would pass.
    QVERIFY2(actions.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")), qPrintable(actions));
    QVERIFY2(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")), qPrintable(actions));
    // Without its prefix the word matches both the horizontal and the vertical action.
    QVERIFY2(!actions.contains(QStringLiteral("MAXIMIZE")), qPrintable(actions));
    QVERIFY2(!actions.contains(QStringLiteral("_NET_WM_ACTION_RESIZE")), qPrintable(actions));

    // Centred with its frame, within 2 pixels.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The page centres itself again once framed, in its own time.
    QTRY_VERIFY2(std::abs(page->frameGeometry().center().x() - area.center().x()) <= 2,
        qPrintable(QString::number(page->frameGeometry().x())));
    // For an area 600 high from 0, center().y() is 299, so 297 to 301 pass.
    QTRY_VERIFY2(std::abs(page->frameGeometry().center().y() - area.center().y()) <= 2,
        qPrintable(QString::number(page->frameGeometry().y())));
    QVERIFY(paintedInPlace(page));

    // Minimised and restored through the window manager: the same pixels.
    const QRect client(page->mapToGlobal(QPoint(0, 0)), page->size());
    // Taken only once the page has settled, and without the frame.
    const QImage before = screenShot().copy(client);
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                 {QStringLiteral("windowminimize"), QString::number(page->winId())}),
        0);
    // An exit code of 0 doesn't show that the state has reached Qt yet, hence the polling.
    QTRY_VERIFY(page->isMinimized());
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                 {QStringLiteral("windowactivate"), QString::number(page->winId())}),
        0);
    QTRY_VERIFY(!page->isMinimized());
    // Qt sees no new paint here: the window manager maps the restored window and the
    // server shows its kept picture in its own time.
    QTRY_COMPARE(screenShot().copy(QRect(page->mapToGlobal(QPoint(0, 0)), page->size())), before);
}

GUSCINO_TEST_MAIN(WmScreenTest)
#include "wmscreen_test.moc"
