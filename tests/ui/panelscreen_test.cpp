#include "tests/support/ownhome.h"
#include "tests/support/screen.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"

#include <QProcess>
#include <QScreen>
#include <QTest>

using namespace guscino;
using namespace guscino::test;

// A page opens inside the part of a small screen that a desktop panel leaves free, as
// the X server's root window states it in _NET_WORKAREA, read by Qt itself. No window
// manager runs: the panel is only that property.
class PanelScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensBesideThePanel_data();
    void opensBesideThePanel();
};

void PanelScreenTest::opensBesideThePanel_data()
{
    QTest::addColumn<QRect>("free");
    // The screen is 1024 × 600.
    QTest::newRow("a panel of 150 pixels at the top") << QRect(0, 150, 1024, 450);
    QTest::newRow("a panel of 200 pixels at the left") << QRect(200, 0, 824, 600);
}

void PanelScreenTest::opensBesideThePanel()
{
    QFETCH(QRect, free);
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const QString area
        = QStringLiteral("%1, %2, %3, %4").arg(free.x()).arg(free.y()).arg(free.width()).arg(free.height());
    QCOMPARE(QProcess::execute(QStringLiteral("xprop"),
                 {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("_NET_WORKAREA"),
                     QStringLiteral("32c"), QStringLiteral("-set"), QStringLiteral("_NET_WORKAREA"), area}),
        0);
    QTRY_COMPARE(QGuiApplication::primaryScreen()->availableGeometry(), free);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 600));

    ui::Shell shell;
    shell.start();
    ui::ModelWindow *page = shell.modelWindow();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    const QRect frame = page->frameGeometry();
    // The page is larger than the free part in one direction at least: its top-left
    // corner, where the title bar begins, stands inside; in a direction where it fits, it
    // is centred there.
    QVERIFY2(frame.top() >= free.top(), qPrintable(QString::number(frame.top())));
    QVERIFY2(frame.left() >= free.left(), qPrintable(QString::number(frame.left())));
    if (frame.width() <= free.width())
        QVERIFY2(
            std::abs(frame.center().x() - free.center().x()) <= 1, qPrintable(QString::number(frame.x())));
    if (frame.height() <= free.height())
        QVERIFY2(
            std::abs(frame.center().y() - free.center().y()) <= 1, qPrintable(QString::number(frame.y())));
}

GUSCINO_TEST_MAIN(PanelScreenTest)
#include "panelscreen_test.moc"
