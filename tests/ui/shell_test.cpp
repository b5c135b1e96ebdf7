/*
 * Drives the shell's model page and free page with simulated clicks, and checks which page shows,
 * what survives a switch and when the program ends. Each test gets a new shell on a fake clock and
 * a scripted timer, so a replay can be interrupted at a chosen moment. Such tests book their
 * actions with at(), click cmdPasso to start the replay, then call run() to play it through.
 * Command4 leads from each page to the other. The placement rows only compare calculated
 * positions.
 */
#include "tests/support/catalogue.h"
#include "tests/support/messages.h"
#include "tests/support/modelseam.h"
#include "tests/support/ownhome.h"
#include "tests/support/replayfakes.h"
#include "tests/support/widgets.h"
#include "ui/application.h"
#include "ui/freewindow.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace guscino;
using namespace guscino::test;

// Stands in for the desktop's web browser: counts what it is asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // Repeats are kept, so an address opened twice gives a size of 2.
    QList<QUrl> opened;

public Q_SLOTS:
    // Called by name through the meta-object system, so it must stay a slot taking one QUrl.
    void open(const QUrl &url) { opened << url; }
};

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the test of the same name. init() and cleanup() run around each row, so no
// page state passes from one row to the next.
class ShellTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startsOnTheModelPageOnly();
    void freePageLoadsOnceAndKeepsItsState();
    void indietroBringsBackTheModelPage();
    void switchingDuringAReplay();
    void linkLooks_data();
    void linkLooks();
    void linkClickOpensTheAddressOnce();
    void everyControlHasAnAccessibleName();
    void placedInTheFreeArea_data();
    void placedInTheFreeArea();
    // These end the program; they come last.
    void closingAPageEndsTheProgram();
    void fineDuringAReplayEndsAtOnce();
    void closingBehindAMessageEndsTheProgram();

private:
    // Searches the page's whole tree by object name, so a button inside a container is found too.
    // The result is null when no button has that name.
    static QPushButton *button(QWidget *page, const char *name)
    {
        return page->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    ClockFake m_clock;
    // The shell is given raw pointers to this script and to its member second, so the script must
    // outlive the shell. Declaring it before m_shell gives the same order if the members are
    // destroyed without cleanup().
    std::unique_ptr<TimerScript> m_timer;
    std::unique_ptr<ui::Shell> m_shell;
};

// Waits until the model page is exposed before the test body starts, because the simulated clicks
// and the colour checks need a window that is really shown.
void ShellTest::init()
{
    m_timer = std::make_unique<TimerScript>(m_clock);
    m_shell = std::make_unique<ui::Shell>(&m_clock, m_timer.get(), &m_timer->second);
    m_shell->start();
    QVERIFY(QTest::qWaitForWindowExposed(m_shell->modelWindow()));
    settle();
}

void ShellTest::cleanup()
{
    // The shell goes first, while the timer it points to still exists.
    m_shell.reset();
    m_timer.reset();
}

void ShellTest::startsOnTheModelPageOnly()
{
    QVERIFY(m_shell->modelWindow()->isVisible());
    // The free page does not exist until it is first asked for; after that it is hidden and shown
    // again, not rebuilt.
    QCOMPARE(m_shell->freeWindow(), nullptr);
    QCOMPARE(m_shell->modelWindow()->engine().lato(), 12); // load(), then the first display
}

// Gives the free page a state that differs from its starting one in every value checked below,
// goes to the model page and back, and compares. A page that was loaded again would lose the typed
// code, the drawing and the marker's place.
void ShellTest::freePageLoadsOnceAndKeepsItsState()
{
    ui::ModelWindow *model = m_shell->modelWindow();
    QTest::mouseClick(button(model, "Command4"), Qt::LeftButton);
    ui::FreeWindow *free = m_shell->freeWindow();
    QVERIFY(free);
    QVERIFY(QTest::qWaitForWindowExposed(free));
    QVERIFY(!model->isVisible());
    QCOMPARE(free->markers()->picture(2)->pos(), QPoint(1, 1));

    free->gridSelector()->setEditText(QStringLiteral("30"));
    QTest::mouseClick(button(free, "cmdGriglia"), Qt::LeftButton);
    QTest::mouseClick(button(free, "Command1"), Qt::LeftButton);
    free->selector()->setEditText(QStringLiteral("-"));
    QTest::mouseClick(button(free, "cmdRuota"), Qt::LeftButton);
    // Typed but not applied with cmdGriglia, so the box says 50 while the engine still works with
    // 30. Both values must survive, which also shows that coming back does not apply the box.
    free->gridSelector()->setEditText(QStringLiteral("50"));
    // A deep copy, so later painting on the board cannot alter the reference image.
    const QImage drawing = free->board()->board().image().copy();

    QTest::mouseClick(button(free, "Command4"), Qt::LeftButton); // INDIETRO
    QVERIFY(model->isVisible() && !free->isVisible());
    QTest::mouseClick(button(model, "Command4"), Qt::LeftButton);
    settle();

    // The same page, not loaded again: everything as the child left it.
    QCOMPARE(m_shell->freeWindow(), free);
    QVERIFY(free->isVisible());
    QCOMPARE(free->codeBox()->toPlainText(), QStringLiteral("F-"));
    QCOMPARE(free->gridSelector()->currentText(), QStringLiteral("50"));
    QCOMPARE(free->selector()->currentText(), QStringLiteral("-"));
    QCOMPARE(free->engine().lato(), 30);
    // The side is 30 and the drawing starts one side in, so a single F takes x from 30 to 60; the
    // "-" then turns the heading to Down.
    QCOMPARE(free->engine().posx(), 60);
    QCOMPARE(free->engine().heading(), std::optional<Heading>(Heading::Down));
    QCOMPARE(free->board()->board().image(), drawing);
    QCOMPARE(free->markers()->picture(1)->pos(), QPoint(62, 32));
    // Back and forth made no further pages.
    int pages = 0;
    // Hidden windows are listed too, so a spare page that was created and never shown would also
    // be counted.
    for (QWidget *w : QApplication::topLevelWidgets())
        pages += qobject_cast<ui::PageWindow *>(w) ? 1 : 0;
    QCOMPARE(pages, 2);
}

// The same check for the model page, with three round trips so that a change which adds up at each
// switch would show. Two clicks on cmdInizio bring it to model 2, and one Command1 moves x from 12
// to 24.
void ShellTest::indietroBringsBackTheModelPage()
{
    ui::ModelWindow *model = m_shell->modelWindow();
    QTest::mouseClick(button(model, "cmdInizio"), Qt::LeftButton);
    QTest::mouseClick(button(model, "cmdInizio"), Qt::LeftButton);
    QTest::mouseClick(button(model, "Command1"), Qt::LeftButton);
    model->codeBox()->appendPlainText(QStringLiteral("ciao"));
    model->selector()->setEditText(QStringLiteral("-"));
    // Set through the test seam to a value the page must still hold at the end; a reset on return
    // would show in the comparison below.
    models::ModelPageSeam::setRitardo(model->page(), 0.3f);
    const QImage upper = model->upperBoard()->board().image().copy();
    const QImage lower = model->board()->board().image().copy();
    const QString code = model->codeBox()->toPlainText();

    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(button(model, "Command4"), Qt::LeftButton);
        QTest::mouseClick(button(m_shell->freeWindow(), "Command4"), Qt::LeftButton);
    }
    settle();

    QVERIFY(model->isVisible());
    QCOMPARE(model->page().modello(), 2);
    QCOMPARE(model->page().contatore(), 2);
    QCOMPARE(model->page().ritardo(), 0.3f);
    QCOMPARE(model->codeBox()->toPlainText(), code);
    QCOMPARE(model->selector()->currentText(), QStringLiteral("-"));
    QCOMPARE(model->engine().posx(), 24);
    QCOMPARE(model->upperBoard()->board().image(), upper);
    QCOMPARE(model->board()->board().image(), lower);
}

// A replay started on the model page must go on while the free page is in front, and the free page
// must answer in the meantime. The page is left at 1.2 and shown again at 3.3, and the replay must
// still write the whole text of model 1.
void ShellTest::switchingDuringAReplay()
{
    ui::ModelWindow *model = m_shell->modelWindow();
    QTest::mouseClick(button(model, "cmdInizio"), Qt::LeftButton);
    bool freeAnswered = false;
    m_timer->at(1.2, [&] {
        QTest::mouseClick(button(model, "Command4"), Qt::LeftButton);
        ui::FreeWindow *free = m_shell->freeWindow();
        QTest::mouseClick(button(free, "cmdGriglia"), Qt::LeftButton);
        QTest::mouseClick(button(free, "Command1"), Qt::LeftButton);
        // Stored here and checked after run(), since a failed check inside the callback would
        // leave only the callback, not the test.
        freeAnswered = free->codeBox()->toPlainText() == QStringLiteral("F");
        QVERIFY(model->page().replaying());
    });
    m_timer->at(3.3, [&] { QTest::mouseClick(button(m_shell->freeWindow(), "Command4"), Qt::LeftButton); });
    QTest::mouseClick(button(model, "cmdPasso"), Qt::LeftButton); // the first step, then the waits
    m_timer->run();
    QVERIFY(freeAnswered);
    QCOMPARE(model->codeBox()->toPlainText(), test::modelText(1));
    // isVisibleTo() asks whether the button would show if the page did, so the answer does not
    // depend on which page is in front.
    QVERIFY(button(model, "cmdPasso")->isVisibleTo(model));
    settle();
    QVERIFY(model->isVisible());
}

void ShellTest::linkLooks_data()
{
    QTest::addColumn<bool>("freePage");
    QTest::newRow("model page") << false;
    QTest::newRow("free page") << true;
}

void ShellTest::linkLooks()
{
    QFETCH(bool, freePage);
    if (freePage)
        QTest::mouseClick(button(m_shell->modelWindow(), "Command4"), Qt::LeftButton);
    // The casts give both branches one type; pointers to the two page classes do not convert to
    // each other.
    ui::PageWindow *page = freePage ? static_cast<ui::PageWindow *>(m_shell->freeWindow())
                                    : static_cast<ui::PageWindow *>(m_shell->modelWindow());
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QLabel *link = page->link();
    const QColor red(255, 0, 0), blue(0, 0, 255);

    // Before any movement: the system's text colour, regular.
    QVERIFY(!rendersColour(link, red, 60) && !rendersColour(link, blue, 60));
    QVERIFY(!link->font().bold());

    QTest::mouseMove(link, QPoint(5, 5));
    settle();
    QVERIFY(rendersColour(link, red, 60));
    QVERIFY(link->font().bold());

    // Onto another control: still red and bold.
    QWidget *other = button(page, "Command1");
    QTest::mouseMove(other, other->rect().center());
    settle();
    QVERIFY(link->font().bold());

    // Over the bare background: blue and regular.
    QTest::mouseMove(page, QPoint(page->width() - 3, page->height() - 3));
    settle();
    // Confirms that the point, 3 pixels in from the lower right corner, really is bare background.
    // With a control there, the move would test the wrong case.
    QVERIFY(page->childAt(QPoint(page->width() - 3, page->height() - 3)) == nullptr);
    QVERIFY(rendersColour(link, blue, 60));
    QVERIFY(!rendersColour(link, red, 60));
    QVERIFY(!link->font().bold());
}

void ShellTest::linkClickOpensTheAddressOnce()
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QLabel *link = m_shell->modelWindow()->link();
    // The pointer is moved onto the link first, so that it is already bold when clicked and the
    // last check can tell whether the click changed that.
    QTest::mouseMove(link, QPoint(5, 5));
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, 5));
    // Done before the comparisons: a failing one returns at once, and the handler would then still
    // point to a catcher that has been destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(catcher.opened.size(), 1);
    QCOMPARE(catcher.opened.first(), QUrl(link->text()));
    QVERIFY(catcher.opened.first().isValid() && catcher.opened.first().scheme() == QStringLiteral("https"));
    QVERIFY(link->font().bold()); // the click leaves the look as it was
}

void ShellTest::everyControlHasAnAccessibleName()
{
    // Creates the free page, which would otherwise be null in the list below.
    QTest::mouseClick(button(m_shell->modelWindow(), "Command4"), Qt::LeftButton);
    int controls = 0;
    for (QWidget *page :
        {static_cast<QWidget *>(m_shell->modelWindow()), static_cast<QWidget *>(m_shell->freeWindow())}) {
        // The page's controls are its named children, and the markers on the board.
        QList<QWidget *> named = page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        // Markers are not direct children of the page, so they are looked up by names such as
        // img(1), with one digit in the brackets.
        for (QLabel *marker :
            page->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^img\\(\\d\\)$"))))
            named << marker;
        for (QWidget *w : named) {
            // Skips unnamed widgets and those that Qt names itself with the qt_ prefix.
            if (w->objectName().isEmpty() || w->objectName().startsWith(QStringLiteral("qt_")))
                continue;
            ++controls;
            QVERIFY2(!w->accessibleName().trimmed().isEmpty(), qPrintable(w->objectName()));
        }
    }
    // A lower bound of 69 over both pages. Without it the test would also pass if the search found
    // nothing.
    QVERIFY(controls >= 36 + 33);
}

void ShellTest::closingAPageEndsTheProgram()
{
    QTest::mouseClick(button(m_shell->modelWindow(), "Command4"), Qt::LeftButton);
    // Closing differs from Command4: it does not bring the model page back but ends the program,
    // with both pages hidden.
    m_shell->freeWindow()->close();
    QVERIFY(m_shell->ending());
    QVERIFY(!m_shell->modelWindow()->isVisible());
    QVERIFY(!m_shell->freeWindow()->isVisible());
}

void ShellTest::fineDuringAReplayEndsAtOnce()
{
    ui::ModelWindow *model = m_shell->modelWindow();
    QTest::mouseClick(button(model, "cmdInizio"), Qt::LeftButton);
    QString codeAtFine;
    m_timer->at(1.3, [&] {
        codeAtFine = model->codeBox()->toPlainText();
        QTest::mouseClick(button(model, "Command3"), Qt::LeftButton);
    });
    QTest::mouseClick(button(model, "cmdPasso"), Qt::LeftButton);
    m_timer->run();
    // No step after FINE, however long it would have waited.
    QVERIFY(m_shell->ending());
    QVERIFY(!m_timer->pending());
    QCOMPARE(codeAtFine, QStringLiteral("FFF"));
    QCOMPARE(model->codeBox()->toPlainText(), codeAtFine);
    // Proves that FINE came in the middle of the replay; with the full text already written, the
    // checks above would hold without showing anything.
    QVERIFY(codeAtFine.size() < test::modelText(1).size());
    QVERIFY(!model->isVisible());
}

// A replay held behind a message: closing the page still ends the program, and the replay
// makes no further step.
void ShellTest::closingBehindAMessageEndsTheProgram()
{
    ui::ModelWindow *model = m_shell->modelWindow();
    QTest::mouseClick(button(model, "cmdInizio"), Qt::LeftButton);
    QString codeAtClose;
    m_timer->at(0.2, [&] {
        // "x" is not a turn the page accepts, so the click on cmdRuota brings up the message that
        // holds the replay.
        model->selector()->setEditText(QStringLiteral("x"));
        QTest::mouseClick(button(model, "cmdRuota"), Qt::LeftButton);
    });
    m_timer->at(3.0, [&] {
        QVERIFY(openMessage());
        codeAtClose = model->codeBox()->toPlainText();
        model->close();
    });
    QTest::mouseClick(button(model, "cmdPasso"), Qt::LeftButton);
    m_timer->run();
    QVERIFY(m_shell->ending());
    QVERIFY(!m_timer->pending());
    QCOMPARE(codeAtClose, QStringLiteral("F")); // held at the first step
    QCOMPARE(model->codeBox()->toPlainText(), codeAtClose);
    QVERIFY(!model->isVisible());
}

void ShellTest::placedInTheFreeArea_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("placed");

    // The pages with openbox's frame (1 pixel each side, a 20-pixel title bar).
    const QSize model(794, 575), free(749, 573);
    // 1024 × 600 with a 32-pixel panel along the top: too short for either page, so the
    // title bar goes to the top of the free area, the page centred across.
    const QRect small(0, 32, 1024, 568);
    // Across: (1024 - 794) / 2 = 115. Down: 575 is more than 568, so the top is that of the area,
    // 32.
    QTest::newRow("model page, small screen, panel on top") << model << small << QPoint(115, 32);
    QTest::newRow("free page, small screen, panel on top") << free << small << QPoint(137, 32);
    // The panel at the bottom instead.
    QTest::newRow("model page, panel at the bottom") << model << QRect(0, 0, 1024, 568) << QPoint(115, 0);
    // Room enough: centred in the free area, not under the panel.
    QTest::newRow("model page, 1280 × 1024, panel on top")
        << model << QRect(0, 32, 1280, 992) << QPoint(243, 240);
    // Halves are rounded down: 48 + (1318 - 749) / 2 = 48 + 284 = 332 across, and (768 - 573) / 2
    // = 97 down.
    QTest::newRow("free page, 1366 × 768, panel on the left")
        << free << QRect(48, 0, 1318, 768) << QPoint(332, 97);
    // Narrower than the page: its left edge stays on the screen.
    QTest::newRow("narrower than the page") << model << QRect(0, 0, 640, 480) << QPoint(0, 0);
}

void ShellTest::placedInTheFreeArea()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, placed);
    QCOMPARE(ui::PageWindow::placeIn(frame, area), placed);
}

GUSCINO_TEST_MAIN(ShellTest)
#include "shell_test.moc"
