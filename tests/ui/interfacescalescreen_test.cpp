#include "settings/settings.h"
#include "tests/support/ownhome.h"
#include "tests/support/screen.h"
#include "ui/freewindow.h"
#include "ui/interfacescale.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"
#include "ui/whiteboardmenu.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMargins>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <tuple>
#include <vector>

using namespace guscino;
using namespace guscino::test;

namespace {

// The part of the screen that changed between two screenshots: what a window that opened
// in between covers, its frame too. A window is a solid block of changed pixels; a thin
// line that changed meanwhile (the board's focus ring, now that the page lost the
// keyboard) is not: only pixels whose neighbours `reach` away all changed count.
QRect changedArea(const QImage &before, const QImage &after)
{
    constexpr int reach = 12;
    const int width = after.width(), height = after.height();
    std::vector<bool> changed(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(after.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        for (int x = 0; x < width; ++x)
            changed[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)
                + static_cast<std::size_t>(x)]
                = a[x] != b[x];
    }
    const auto at = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height
            && changed[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)
                + static_cast<std::size_t>(x)];
    };
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) && at(x - reach, y) && at(x + reach, y) && at(x, y - reach) && at(x, y + reach)
                && at(x - reach, y - reach) && at(x + reach, y + reach) && at(x - reach, y + reach)
                && at(x + reach, y - reach)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left - reach, top - reach), QPoint(right + reach, bottom + reach)) & after.rect();
}

// What tesseract reads in `area` of `screen` in `language` (ita, ukr), one line of words.
QString readText(const QImage &screen, QRect area, const QString &language)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("area.png"));
    if (!screen.copy(area).save(picture))
        return {};
    QProcess ocr;
    ocr.start(
        QStringLiteral("tesseract"), {picture, QStringLiteral("stdout"), QStringLiteral("-l"), language});
    if (!ocr.waitForFinished(60000) || ocr.exitCode() != 0)
        return {};
    return QString::fromUtf8(ocr.readAllStandardOutput()).simplified();
}

const QString messageText = QStringLiteral("si può inserire solo + o -");

// The page painted again where a window closed over it, so that the next screenshot
// before a window opens shows the page alone.
void settle(QWidget *page)
{
    QTest::qWait(300);
    (void)paintedAnew(page);
    // Until two screenshots a moment apart agree, or three seconds have gone.
    QImage last = screenShot();
    for (int i = 0; i < 20; ++i) {
        QTest::qWait(150);
        QImage now = screenShot();
        if (now == last)
            return;
        last = std::move(now);
    }
}

} // namespace

// Everything the program shows grows with the pages. On a 1920 × 1080 screen the pages
// go from 1× to 1.75× with Ctrl++; on a 3840 × 2160 screen in the whiteboard mode they
// start at 3.75×, the largest step where the model page (792 × 553 at 1×) fits: 2970 ×
// 2074, where 4× would be 2212 high. The board's menu, a message, the model chooser and
// the open dialog are measured on the screen at 1× and at that factor, and read back by
// OCR at the factor, in Italian and in Ukrainian; the print dialog and "Salva come
// modello…" are measured too.
class InterfaceScaleScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void grownWithThePages_data();
    void grownWithThePages();
    void whiteboardButton();

private:
    // The window that `open` makes appear, as it stands on the screen without the window
    // manager's frame; empty when the screenshot does not show it there.
    QRect opened(const std::function<QWidget *()> &open);
    void setQuarters(int quarters);

    QProcess m_wm;
    std::unique_ptr<ui::Shell> m_shell;
    QMargins m_frameMargins; // the window manager's frame, as the last framed window had it
    bool m_whiteboard = false;
    int m_large = 7;
};

void InterfaceScaleScreenTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(startWindowManager(m_wm), "openbox is needed for this test");
    QVERIFY2(QProcess::execute(QStringLiteral("tesseract"), {QStringLiteral("--version")}) == 0,
        "tesseract is needed for this test");
    const QSize screen = QGuiApplication::primaryScreen()->size();
    m_whiteboard = screen == QSize(3840, 2160);
    QVERIFY(m_whiteboard || screen == QSize(1920, 1080));
    m_large = m_whiteboard ? 15 : 7;
    settings::Settings start;
    start.schermoIntero = m_whiteboard;
    m_shell = std::make_unique<ui::Shell>();
    m_shell->start(start);
    QVERIFY(QTest::qWaitForWindowExposed(m_shell->modelWindow()));
    QVERIFY(paintedAnew(m_shell->modelWindow()));
    QCOMPARE(m_shell->scale().quarters, m_whiteboard ? 15 : 4);
    QCOMPARE(ui::interfaceScale().quarters, m_shell->scale().quarters);
}

void InterfaceScaleScreenTest::cleanupTestCase()
{
    m_shell.reset();
    m_wm.terminate();
    m_wm.waitForFinished();
}

void InterfaceScaleScreenTest::setQuarters(int quarters)
{
    m_shell->stepScale(0);
    m_shell->stepScale(quarters - 4);
    QCOMPARE(m_shell->scale().quarters, quarters);
    QCOMPARE(ui::interfaceScale().quarters, quarters);
    QTest::qWait(300); // the window manager moves the window it framed
    QVERIFY(paintedAnew(m_shell->modelWindow()));
}

QRect InterfaceScaleScreenTest::opened(const std::function<QWidget *()> &open)
{
    const QImage before = screenShot();
    QWidget *window = open();
    if (window == nullptr)
        return {};
    // Qt's word on the window is waited for, not trusted: see below.
    (void)QTest::qWaitForWindowExposed(window, 10000);
    (void)paintedAnew(window);
    // A window the window manager frames is measured once it is framed, and once the
    // screen shows a new block where the window stands with its frame, most of it and
    // nothing of it outside: the window manager may still move it, the window still paint.
    if (!(window->windowFlags() & Qt::Popup))
        (void)QTest::qWaitFor([window] { return window->frameGeometry().size() != window->size(); }, 3000);
    const auto shown = [&] {
        const QRect frame = window->frameGeometry();
        const QRect block = changedArea(before, screenShot());
        // A line that changed along the window's edge may join the block by a few pixels;
        // a frame Qt has not heard of yet still has its title bar above.
        return frame.adjusted(-14, -40, 14, 14).contains(block)
            && qint64(block.width()) * block.height() * 10 >= qint64(frame.width()) * frame.height() * 7;
    };
    const bool popup = window->windowFlags() & Qt::Popup;
    if (QTest::qWaitFor(shown, popup ? 10000 : 3000)) {
        // Measured without the window manager's frame, which is the same at every factor.
        if (!popup)
            m_frameMargins = QMargins(window->geometry().left() - window->frameGeometry().left(),
                window->geometry().top() - window->frameGeometry().top(),
                window->frameGeometry().right() - window->geometry().right(),
                window->frameGeometry().bottom() - window->geometry().bottom());
        return window->geometry();
    }
    // Now and then Qt keeps a size for a dialog that is not the one the X server shows (a
    // print dialog of 1 × 1): then the screenshot alone measures it, once it stays still,
    // without the frame of the windows measured before.
    QRect block = changedArea(before, screenShot());
    for (int i = 0; i < 10; ++i) {
        QTest::qWait(200);
        const QRect now = changedArea(before, screenShot());
        if (now == block)
            break;
        block = now;
    }
    qWarning() << window->objectName() << "measured on the screen alone:" << window->frameGeometry() << block;
    if (popup || block.width() < 100 || block.height() < 50)
        return {};
    // openbox's frame: its title bar and a pixel each side, when no window showed it yet.
    return block - (m_frameMargins.isNull() ? QMargins(1, 18, 1, 1) : m_frameMargins);
}

namespace {

// An entry of the board's menu is greyed while a message waits or a dialog is still
// closing: under load the page may not have heard yet that the last one closed.
void triggerWhenEnabled(QWidget *page, const char *name)
{
    QAction *action = page->findChild<QAction *>(QString::fromLatin1(name));
    if (action != nullptr && QTest::qWaitFor([action] { return action->isEnabled(); }, 10000))
        action->trigger();
}

} // namespace

void InterfaceScaleScreenTest::grownWithThePages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("ocr");
    QTest::addColumn<QString>("menuWord");
    QTest::addColumn<QString>("chooserWord");
    QTest::addColumn<QString>("dialogWord");
    QTest::newRow("Italian") << QStringLiteral("it") << QStringLiteral("ita") << QStringLiteral("Salva")
                             << QStringLiteral("copiare") << QStringLiteral("Annulla");
    QTest::newRow("Ukrainian") << QStringLiteral("uk") << QStringLiteral("ukr") << QStringLiteral("Зберегти")
                               << QStringLiteral("зразок") << QStringLiteral("Скасувати");
}

void InterfaceScaleScreenTest::grownWithThePages()
{
    QFETCH(QString, language);
    QFETCH(QString, ocr);
    QFETCH(QString, menuWord);
    QFETCH(QString, chooserWord);
    QFETCH(QString, dialogWord);
    ui::ModelWindow *page = m_shell->modelWindow();
    auto *chooseLanguage = page->findChild<QAction *>(QStringLiteral("lingua-") + language);
    QVERIFY(chooseLanguage);
    chooseLanguage->trigger();
    QVERIFY(paintedAnew(page));

    struct Measured {
        QRect menu, message, chooser, fileDialog, print, saveModel;
    };
    const auto measure = [&](Measured &m, QImage &shot) {
        m.menu = opened([page] {
            page->boardMenu()->popup(page->board()->mapToGlobal(QPoint(20, 20)));
            return page->boardMenu();
        });
        shot = screenShot();
        page->boardMenu()->hide();
        settle(page);
        m.message = opened([page]() -> QWidget * {
            page->page().tell(messageText);
            return page->findChild<QMessageBox *>(QStringLiteral("messageBox"));
        });
        const QImage withMessage = screenShot();
        if (auto *box = page->findChild<QMessageBox *>(QStringLiteral("messageBox")))
            box->accept();
        settle(page);
        m.chooser = opened([page]() -> QWidget * {
            triggerWhenEnabled(page, "scegliModello");
            return page->findChild<QDialog *>(QStringLiteral("modelChooser"));
        });
        const QImage withChooser = screenShot();
        if (auto *chooser = page->findChild<QDialog *>(QStringLiteral("modelChooser")))
            chooser->reject();
        settle(page);
        m.fileDialog = opened([page]() -> QWidget * {
            triggerWhenEnabled(page, "apri");
            return page->findChild<QFileDialog *>(QStringLiteral("openDialog"));
        });
        const QImage withDialog = screenShot();
        if (auto *dialog = page->findChild<QFileDialog *>(QStringLiteral("openDialog")))
            dialog->reject();
        settle(page);
        m.print = opened([page]() -> QWidget * {
            triggerWhenEnabled(page, "stampa");
            return page->findChild<QDialog *>(QStringLiteral("printDialog"));
        });
        const QImage withPrint = screenShot();
        if (auto *dialog = page->findChild<QDialog *>(QStringLiteral("printDialog")))
            dialog->reject();
        settle(page);
        page->codeBox()->setPlainText(QStringLiteral("FFF"));
        m.saveModel = opened([page]() -> QWidget * {
            triggerWhenEnabled(page, "salvaModello");
            return page->findChild<QDialog *>(QStringLiteral("modelSaveDialog"));
        });
        if (auto *dialog = page->findChild<QDialog *>(QStringLiteral("modelSaveDialog")))
            dialog->reject();
        page->codeBox()->clear();
        settle(page);
        return std::array<QImage, 4> {withMessage, withChooser, withDialog, withPrint};
    };

    // Now and then, under load, Qt gives a dialog no size the screen agrees with and the
    // screenshot cannot tell it from what went before: such a round is measured again.
    const auto whole = [](const Measured &m) {
        return !m.menu.isEmpty() && !m.message.isEmpty() && !m.chooser.isEmpty() && !m.fileDialog.isEmpty()
            && !m.print.isEmpty() && !m.saveModel.isEmpty();
    };
    setQuarters(4);
    Measured one;
    QImage menuAtOne;
    for (int round = 0; round < 3 && (round == 0 || !whole(one)); ++round)
        (void)measure(one, menuAtOne);
    setQuarters(m_large);
    Measured large;
    QImage menuShot;
    auto shots = measure(large, menuShot);
    for (int round = 1; round < 3 && !whole(large); ++round)
        shots = measure(large, menuShot);
    const qreal factor = m_large / 4.0;
    // GUSCINO_KEEP_SHOTS=folder keeps what the test measured, to look at.
    if (qEnvironmentVariableIsSet("GUSCINO_KEEP_SHOTS")) {
        menuShot.copy(large.menu)
            .save(QDir(qEnvironmentVariable("GUSCINO_KEEP_SHOTS"))
                    .filePath(QStringLiteral("guscino-menu-%1.png").arg(language)));
        for (int i = 0; i < 4; ++i) {
            const QRect areas[] {large.message, large.chooser, large.fileDialog, large.print};
            const QRect area = areas[i];
            shots[static_cast<std::size_t>(i)].copy(area).save(
                QDir(qEnvironmentVariable("GUSCINO_KEEP_SHOTS"))
                    .filePath(QStringLiteral("guscino-%1-%2.png").arg(i).arg(language)));
        }
    }
    const std::pair<const char *, std::pair<QRect, QRect>> pairs[] {{"menu", {one.menu, large.menu}},
        {"message", {one.message, large.message}}, {"chooser", {one.chooser, large.chooser}},
        {"file dialog", {one.fileDialog, large.fileDialog}}, {"print dialog", {one.print, large.print}},
        {"Salva come modello…", {one.saveModel, large.saveModel}}};
    for (const auto &[what, sizes] : pairs) {
        const auto &[atOne, atLarge] = sizes;
        QVERIFY2(!atOne.isEmpty() && !atLarge.isEmpty(),
            qPrintable(QStringLiteral("%1 %2x%3 %4x%5")
                    .arg(QString::fromUtf8(what))
                    .arg(atOne.width())
                    .arg(atOne.height())
                    .arg(atLarge.width())
                    .arg(atLarge.height())));
        // About the factor, both ways: text, margins and metrics all grow, Fusion's few
        // fixed pixels do not; a window the screen cannot hold is kept inside it.
        const QSize screen = QGuiApplication::primaryScreen()->size();
        for (const auto &[shown, at, room] : {std::tuple {atLarge.width(), atOne.width(), screen.width()},
                 {atLarge.height(), atOne.height(), screen.height()}}) {
            const qreal grown = qreal(shown) / at;
            const bool heldBack = shown >= room * 85 / 100;
            QVERIFY2(heldBack || (grown > factor * 0.8 && grown < factor * 1.2),
                qPrintable(QStringLiteral("%1: %2 at 1×, %3 at %4×: %5×")
                        .arg(QString::fromLatin1(what))
                        .arg(at)
                        .arg(shown)
                        .arg(factor)
                        .arg(grown)));
        }
    }
    // Read as a person reads them.
    const QString menuText = readText(menuShot, large.menu, ocr);
    QVERIFY2(menuText.contains(menuWord), qPrintable(menuText));
    const QString messageRead = readText(shots[0], large.message, QStringLiteral("ita"));
    QVERIFY2(messageRead.contains(QStringLiteral("inserire")), qPrintable(messageRead));
    const QString chooserText = readText(shots[1], large.chooser, ocr);
    QVERIFY2(chooserText.contains(chooserWord, Qt::CaseInsensitive), qPrintable(chooserText));
    const QString dialogText = readText(shots[2], large.fileDialog, ocr);
    QVERIFY2(dialogText.contains(dialogWord, Qt::CaseInsensitive), qPrintable(dialogText));
}

// In the whiteboard mode, the button beside the page's top-right corner, outside the
// page, as large as a finger at 3.75×, opens the board's menu with "Scegli il modello…"
// first and "Esci da Guscino…" last.
void InterfaceScaleScreenTest::whiteboardButton()
{
    if (!m_whiteboard)
        QSKIP("the whiteboard mode runs on the 3840 × 2160 screen");
    setQuarters(m_large);
    ui::ModelWindow *page = m_shell->modelWindow();
    page->findChild<QAction *>(QStringLiteral("lingua-it"))->trigger();
    auto *button = page->findChild<QPushButton *>(QStringLiteral("menuLavagna"));
    QVERIFY(button);
    QVERIFY(button->isVisible());
    // The page, 2970 × 2074, in the middle: (435, 43) to (3405, 2117).
    const QRect shown(QPoint(435, 43), QSize(2970, 2074));
    QCOMPARE(page->board()->mapToGlobal(QPoint(0, 0)), shown.topLeft() + QPoint(60, 1170));
    const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
    QVERIFY2(place.left() > shown.right() && place.top() == shown.top(),
        qPrintable(QStringLiteral("%1,%2").arg(place.left()).arg(place.top())));
    QCOMPARE(place.size(), QSize(165, 165)); // 44 pixels at 1×
    QVERIFY(realClick(button));
    QMenu *menu = page->boardMenu();
    QTRY_VERIFY(menu->isVisible());
    QList<QAction *> shownEntries;
    for (QAction *a : menu->actions()) {
        if (a->isVisible() && !a->isSeparator())
            shownEntries << a;
    }
    QVERIFY(shownEntries.size() > 3);
    QCOMPARE(shownEntries.front()->text(), QStringLiteral("Scegli il modello…"));
    QCOMPARE(shownEntries.back()->text(), QStringLiteral("Esci da Guscino…"));
    QVERIFY(paintedAnew(menu));
    QTest::qWait(200);
    const QImage shot = screenShot();
    const QString read
        = readText(shot, QRect(menu->mapToGlobal(QPoint(0, 0)), menu->size()), QStringLiteral("ita"));
    QVERIFY2(read.contains(QStringLiteral("Esci da Guscino")), qPrintable(read));
    menu->hide();
    // Opened on the board with the right button, the menu has neither.
    menu->popup(page->board()->mapToGlobal(QPoint(20, 20)));
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(!page->findChild<QAction *>(QStringLiteral("esciDaGuscino"))->isVisible());
    menu->hide();
    QTest::qWait(200);

    // "Esci da Guscino…" asks to hold "Esci": a press of a second does nothing, three end
    // the program.
    QVERIFY(realClick(button));
    QTRY_VERIFY(menu->isVisible());
    QAction *leave = page->findChild<QAction *>(QStringLiteral("esciDaGuscino"));
    QVERIFY(realClick(menu, menu->actionGeometry(leave).center()));
    const auto question = [page] { return page->findChild<ui::LeaveDialog *>(); };
    QTRY_VERIFY(question() != nullptr && question()->isVisible());
    ui::LeaveDialog *dialog = question();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *hold = dialog->findChild<QPushButton *>(QStringLiteral("esci"));
    QVERIFY(hold);
    const QPoint at = hold->mapToGlobal(hold->rect().center());
    const auto pointer = [](const QStringList &arguments) {
        return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
    };
    QVERIFY(pointer({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())}));
    QVERIFY(pointer({QStringLiteral("mousedown"), QStringLiteral("1")}));
    QTest::qWait(1000);
    QVERIFY(pointer({QStringLiteral("mouseup"), QStringLiteral("1")}));
    QTest::qWait(2500);
    QVERIFY(!m_shell->ending());
    QVERIFY(dialog->isVisible());
    QVERIFY(pointer({QStringLiteral("mousedown"), QStringLiteral("1")}));
    QTest::qWait(1500);
    QVERIFY(paintedAnew(dialog));
    const QImage halfway = screenShot();
    // Halfway, the bar shows about half filled with Fusion's blue.
    auto *bar = dialog->findChild<QWidget *>(QStringLiteral("leaveProgress"));
    QVERIFY(bar);
    const QPoint barLeft = bar->mapToGlobal(QPoint(0, bar->height() / 2));
    const int barWidth = bar->width();
    int blue = 0;
    for (int x = 0; x < barWidth; ++x) {
        const QColor c = halfway.pixelColor(barLeft + QPoint(x, 0));
        if (c.blue() > c.red() + 60)
            ++blue;
    }
    QVERIFY(!m_shell->ending());
    QTRY_VERIFY_WITH_TIMEOUT(m_shell->ending(), 3000);
    QVERIFY(pointer({QStringLiteral("mouseup"), QStringLiteral("1")}));
    QVERIFY2(blue * 10 > barWidth * 3 && blue * 10 < barWidth * 8,
        qPrintable(QStringLiteral("%1 of %2").arg(blue).arg(barWidth)));
}

GUSCINO_TEST_MAIN(InterfaceScaleScreenTest)

#include "interfacescalescreen_test.moc"
