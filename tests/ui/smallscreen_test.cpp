#include "tests/support/screen.h"
#include "ui/freewindow.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"

#include <QProcess>
#include <QScreen>
#include <QTest>

using namespace guscino;
using namespace guscino::test;

// A small classroom screen, 1024 × 600, with a 32-pixel panel along its top, under a real
// window manager: each page with its title bar inside the free area.
class SmallScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void placedBelowThePanel_data();
    void placedBelowThePanel();

private:
    QProcess m_wm;
    std::unique_ptr<QWidget> m_panel;
    std::unique_ptr<ui::Shell> m_shell;
};

void SmallScreenTest::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 600));
    QVERIFY2(startWindowManager(m_wm), "openbox is needed for this test");
    // A panel as desktops have them: a dock window that reserves the top 32 pixels.
    m_panel = std::make_unique<QWidget>();
    m_panel->setAttribute(Qt::WA_X11NetWmWindowTypeDock);
    m_panel->setGeometry(0, 0, 1024, 32);
    const QString id = QString::number(m_panel->winId()); // the X window, before it maps
    QCOMPARE(QProcess::execute(QStringLiteral("xprop"),
                 {QStringLiteral("-id"), id, QStringLiteral("-f"), QStringLiteral("_NET_WM_STRUT"),
                     QStringLiteral("32c"), QStringLiteral("-set"), QStringLiteral("_NET_WM_STRUT"),
                     QStringLiteral("0, 0, 32, 0")}),
        0);
    m_panel->show();
    QTRY_COMPARE_WITH_TIMEOUT(
        QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 32, 1024, 568), 5000);

    m_shell = std::make_unique<ui::Shell>();
    m_shell->start();
    QVERIFY(QTest::qWaitForWindowExposed(m_shell->modelWindow()));
    QTest::qWait(300);
}

void SmallScreenTest::cleanupTestCase()
{
    m_shell.reset();
    m_panel.reset();
    m_wm.terminate();
    m_wm.waitForFinished();
}

void SmallScreenTest::placedBelowThePanel_data()
{
    QTest::addColumn<bool>("free");
    QTest::newRow("model page") << false;
    QTest::newRow("free page") << true;
}

void SmallScreenTest::placedBelowThePanel()
{
    QFETCH(bool, free);
    ui::PageWindow *page = m_shell->modelWindow();
    if (free) {
        m_shell->showFreePage();
        page = m_shell->freeWindow();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QTest::qWait(300);
    }
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = page->frameGeometry();
    QVERIFY2(frame.height() > area.height(), "the page with its frame is taller than the free area");
    // Its title bar at the top of the free area, not under the panel; centred across.
    QCOMPARE(frame.top(), area.top());
    QVERIFY(std::abs(frame.center().x() - area.center().x()) <= 2);
}

QTEST_MAIN(SmallScreenTest)
#include "smallscreen_test.moc"
