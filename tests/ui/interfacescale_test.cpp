#include "tests/support/ownhome.h"
#include "ui/application.h"
#include "ui/interfacescale.h"
#include "ui/whiteboardmenu.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace guscino;

// The scaling style and the one application font: Fusion's own answers at 1×, so that
// the pages keep their pixels, and every size grown by the factor above it.
class InterfaceScaleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fusionAtOne();
    void drawnAsFusionAtOne();
    void metricsGrow_data();
    void metricsGrow();
    void fontGrowsAndComesBack();
    void shortPressStays();
    void heldPressLeaves();
    void repeatsKeepTheHold();
};

void InterfaceScaleTest::initTestCase()
{
    ui::configureApplication();
    QVERIFY(dynamic_cast<const ui::ScalingStyle *>(QApplication::style()) != nullptr);
}

void InterfaceScaleTest::fusionAtOne()
{
    // Every metric Fusion has, and the sizes a menu and a button ask for.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const ui::ScalingStyle one(ui::Scale {});
    const QMetaEnum metrics = QMetaEnum::fromType<QStyle::PixelMetric>();
    for (int i = 0; i < metrics.keyCount(); ++i) {
        const auto metric = static_cast<QStyle::PixelMetric>(metrics.value(i));
        if (metric >= QStyle::PM_CustomBase)
            continue;
        QCOMPARE(one.pixelMetric(metric), fusion->pixelMetric(metric));
    }
    QMenu menu;
    menu.addAction(QStringLiteral("Salva il disegno…"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    menu.addSeparator();
    menu.addMenu(QStringLiteral("Lingua"));
    QPushButton button(QStringLiteral("OK"));
    menu.setStyle(fusion.get());
    button.setStyle(fusion.get());
    const QSize menuByFusion = menu.sizeHint(), buttonByFusion = button.sizeHint();
    auto *scaling = new ui::ScalingStyle(ui::Scale {});
    menu.setStyle(scaling);
    button.setStyle(scaling);
    QCOMPARE(menu.sizeHint(), menuByFusion);
    QCOMPARE(button.sizeHint(), buttonByFusion);
    menu.setStyle(nullptr);
    button.setStyle(nullptr);
    delete scaling;
}

// The controls the style draws on the pages, pixel for pixel as Fusion draws them at 1×;
// above 1× the selector's drop arrow grows.
void InterfaceScaleTest::drawnAsFusionAtOne()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QComboBox combo;
    combo.addItems({QStringLiteral("+"), QStringLiteral("-")});
    combo.setFixedSize(44, 33);
    QPlainTextEdit code;
    code.setFixedSize(120, 60);
    code.setPlainText(QStringLiteral("F\n").repeated(40));
    const auto drawnBy = [&](QStyle *style) {
        combo.setStyle(style);
        code.setStyle(style);
        code.verticalScrollBar()->setStyle(style);
        return std::pair {combo.grab().toImage(), code.grab().toImage()};
    };
    const auto byFusion = drawnBy(fusion.get());
    ui::ScalingStyle one(ui::Scale {});
    const auto byScaling = drawnBy(&one);
    QCOMPARE(byScaling.first, byFusion.first);
    QCOMPARE(byScaling.second, byFusion.second);
    // The arrow's dark pixels: more than twice as many at 1.75×.
    ui::ScalingStyle large(ui::Scale {7});
    const QImage grown = drawnBy(&large).first;
    combo.setStyle(nullptr);
    code.setStyle(nullptr);
    code.verticalScrollBar()->setStyle(nullptr);
    const auto dark = [](const QImage &image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = image.width() / 2; x < image.width(); ++x)
                n += qGray(image.pixel(x, y)) < 140 ? 1 : 0;
        }
        return n;
    };
    QVERIFY2(dark(grown) > dark(byFusion.first) * 2,
        qPrintable(QStringLiteral("%1 against %2").arg(dark(grown)).arg(dark(byFusion.first))));
}

void InterfaceScaleTest::metricsGrow_data()
{
    // Fusion at 96 dpi: scroll bars 14 pixels, check boxes 14, small icons 16, a layout's
    // spacing 6, a menu's frame 0 and the default frame 1.
    QTest::addColumn<int>("metric");
    QTest::addColumn<int>("quarters");
    QTest::addColumn<int>("expected");
    QTest::newRow("scroll bar, 1.75×") << int(QStyle::PM_ScrollBarExtent) << 7 << 25;
    QTest::newRow("scroll bar, 3.75×") << int(QStyle::PM_ScrollBarExtent) << 15 << 53;
    QTest::newRow("check box, 1.75×") << int(QStyle::PM_IndicatorWidth) << 7 << 25;
    QTest::newRow("small icon, 1.75×") << int(QStyle::PM_SmallIconSize) << 7 << 28;
    QTest::newRow("small icon, 3.75×") << int(QStyle::PM_SmallIconSize) << 15 << 60;
    QTest::newRow("spacing, 1.25×") << int(QStyle::PM_LayoutHorizontalSpacing) << 5 << 8;
    QTest::newRow("no menu frame, 3.75×") << int(QStyle::PM_MenuPanelWidth) << 15 << 0;
    QTest::newRow("frame stays, 1.75×") << int(QStyle::PM_DefaultFrameWidth) << 7 << 1;
}

void InterfaceScaleTest::metricsGrow()
{
    QFETCH(int, metric);
    QFETCH(int, quarters);
    QFETCH(int, expected);
    const ui::ScalingStyle style(ui::Scale {quarters});
    QCOMPARE(style.pixelMetric(static_cast<QStyle::PixelMetric>(metric)), expected);
}

void InterfaceScaleTest::fontGrowsAndComesBack()
{
    const QFont atOne = QApplication::font();
    const int menuAtOne = QMenu().fontMetrics().height();
    ui::setInterfaceScale(ui::Scale {7});
    QCOMPARE(ui::interfaceScale().quarters, 7);
    const QFont grown = QApplication::font();
    if (atOne.pixelSize() > 0)
        QCOMPARE(grown.pixelSize(), (atOne.pixelSize() * 7 + 2) / 4);
    else
        QCOMPARE(grown.pointSizeF(), atOne.pointSizeF() * 1.75);
    QCOMPARE(grown.family(), atOne.family());
    QCOMPARE(QToolTip::font(), grown);
    QVERIFY(QMenu().fontMetrics().height() * 10 > menuAtOne * 15);
    const auto *style = dynamic_cast<const ui::ScalingStyle *>(QApplication::style());
    QVERIFY(style != nullptr);
    QCOMPARE(style->scale().quarters, 7);
    ui::setInterfaceScale(ui::Scale {});
    QCOMPARE(QApplication::font(), atOne);
    QCOMPARE(QMenu().fontMetrics().height(), menuAtOne);
}

// "Esci" let go after a second: nothing, and the bar empty again.
void InterfaceScaleTest::shortPressStays()
{
    ui::LeaveDialog dialog(nullptr);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    QSignalSpy left(&dialog, &ui::LeaveDialog::leaveHeld);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *leave = dialog.findChild<QPushButton *>(QStringLiteral("esci"));
    auto *bar = dialog.findChild<QProgressBar *>(QStringLiteral("leaveProgress"));
    QVERIFY(leave && bar);
    QTest::mousePress(leave, Qt::LeftButton);
    QTest::qWait(1000);
    QVERIFY(bar->value() > 600 && bar->value() < 1600);
    QTest::mouseRelease(leave, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), 0, 500);
    QTest::qWait(2500);
    QCOMPARE(left.count(), 0);
    QVERIFY(dialog.isVisible());
    // A click, as a child's tap, does nothing either.
    QTest::mouseClick(leave, Qt::LeftButton);
    QTest::qWait(3200);
    QCOMPARE(left.count(), 0);
    QVERIFY(dialog.isVisible());
}

// Held for three seconds: once, and the question closes.
void InterfaceScaleTest::heldPressLeaves()
{
    ui::LeaveDialog dialog(nullptr);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    QSignalSpy left(&dialog, &ui::LeaveDialog::leaveHeld);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *leave = dialog.findChild<QPushButton *>(QStringLiteral("esci"));
    QVERIFY(leave);
    QTest::mousePress(leave, Qt::LeftButton);
    QTest::qWait(2700);
    QCOMPARE(left.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(left.count(), 1, 1500);
    QVERIFY(!dialog.isVisible());
    QTest::mouseRelease(leave, Qt::LeftButton);
    QCOMPARE(left.count(), 1);
}

// A key held down repeats as a release and a press at once, which the X server does not
// always mark as a repeat: the hold goes on, and ends at three seconds from the first press.
void InterfaceScaleTest::repeatsKeepTheHold()
{
    ui::LeaveDialog dialog(nullptr);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    QSignalSpy left(&dialog, &ui::LeaveDialog::leaveHeld);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *leave = dialog.findChild<QPushButton *>(QStringLiteral("esci"));
    QVERIFY(leave);
    leave->setFocus();
    QTest::keyPress(leave, Qt::Key_Space);
    QTest::qWait(1000);
    QTest::keyRelease(leave, Qt::Key_Space);
    QTest::keyPress(leave, Qt::Key_Space);
    QTest::qWait(2400);
    QCOMPARE(left.count(), 1);
    QTest::keyRelease(leave, Qt::Key_Space);
}

GUSCINO_TEST_MAIN(InterfaceScaleTest)

#include "interfacescale_test.moc"
