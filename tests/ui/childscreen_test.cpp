#include "models/modelpage.h"
#include "tests/support/ownhome.h"
#include "tests/support/screen.h"
#include "ui/drawingfile.h"
#include "ui/freewindow.h"
#include "ui/hints.h"
#include "ui/lastwork.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace guscino;
using namespace guscino::test;

#ifndef GUSCINO_PROGRAM
#error "GUSCINO_PROGRAM, the program's executable, is set by the build"
#endif

namespace {

const QRgb grey = qRgb(200, 200, 200);
const QRgb red = qRgb(255, 0, 0);

} // namespace

// Both pages as a child's hands use them, under a real window manager: keys that play
// wherever the focus is, the arrows, and no press that loses the work.
class ChildScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void keysAfterAClick();
    void escapeStops_data();
    void escapeStops();
    void arrows_data();
    void arrows();
    void offBoardArrow();
    void freePageBlinks();
    void undoAfterAFreshStart_data();
    void undoAfterAFreshStart();
    void typingEndsTheGivingBack();
    void keptAtTheEnd();
    void keptOnTermination();

private:
    ui::ModelWindow *model() const { return m_shell->modelWindow(); }
    QPushButton *button(ui::PageWindow *page, const char *name) const
    {
        return page->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    // The lower board home again, with nothing in the code box.
    void freshLowerBoard();

    QProcess m_wm;
    std::unique_ptr<ui::Shell> m_shell;
};

void ChildScreenTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(startWindowManager(m_wm), "openbox is needed for this test");
    m_shell = std::make_unique<ui::Shell>();
    m_shell->start();
    QVERIFY(QTest::qWaitForWindowExposed(model()));
    QVERIFY(paintedAnew(model()));
}

void ChildScreenTest::cleanupTestCase()
{
    m_shell.reset();
    m_wm.terminate();
    m_wm.waitForFinished();
}

void ChildScreenTest::freshLowerBoard()
{
    model()->page().aggiorna();
    model()->page().cancellaCodice();
    QVERIFY(paintedAnew(model()));
}

void ChildScreenTest::keysAfterAClick()
{
    freshLowerBoard();
    QVERIFY(realClick(button(model(), "Command1")));
    QVERIFY(realKeys(QStringLiteral("FF")));
    QCOMPARE(model()->codeBox()->toPlainText(), QStringLiteral("FFF"));
    QCOMPARE(model()->engine().posx(), 12 + 3 * 12);
    // Typing in the code box is typing there: nothing moves.
    QVERIFY(realClick(model()->codeBox()));
    QVERIFY(realKeys(QStringLiteral("F")));
    QCOMPARE(model()->codeBox()->toPlainText(), QStringLiteral("FFFF"));
    QCOMPARE(model()->engine().posx(), 12 + 3 * 12);
}

void ChildScreenTest::escapeStops_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("on a button") << QStringLiteral("Command1");
    QTest::newRow("in the code box") << QStringLiteral("txtVai");
}

void ChildScreenTest::escapeStops()
{
    QFETCH(QString, focus);
    freshLowerBoard();
    if (model()->page().modello() == 0)
        QVERIFY(realClick(button(model(), "cmdInizio")));
    QVERIFY(realClick(button(model(), "cmdPasso"))); // HELP
    QVERIFY(model()->page().busy());
    model()->findChild<QWidget *>(focus)->setFocus();
    QVERIFY(realKey(QStringLiteral("Escape")));
    // The replay ends after its wait, as STOP ends it.
    QVERIFY(model()->page().fermo());
    QTRY_VERIFY_WITH_TIMEOUT(!model()->page().busy(), 5000);
}

void ChildScreenTest::arrows_data()
{
    // The turtle stands at (72, 72) of the lower board, cells of 12 pixels. `turns` takes
    // it from heading right to `facing`; the letters are those the child's own buttons
    // would write for the same move.
    QTest::addColumn<QString>("turns");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QPoint>("to");
    const QPoint up(72, 60), down(72, 84), right(84, 72), left(60, 72);
    const struct {
        const char *facing, *turns;
        const char *up, *down, *right, *left;
    } rows[] = {
        {"right", "", "+F", "-F", "F", "--F"},
        {"up", "+", "F", "--F", "-F", "+F"},
        {"left", "++", "-F", "+F", "--F", "F"},
        {"down", "-", "--F", "F", "+F", "-F"},
    };
    for (const auto &row : rows) {
        const std::pair<const char *, QPoint> keys[]
            = {{"Up", up}, {"Down", down}, {"Right", right}, {"Left", left}};
        const char *const letters[] = {row.up, row.down, row.right, row.left};
        for (int i = 0; i < 4; ++i) {
            const QString name
                = QStringLiteral("%1 %2").arg(QLatin1String(row.facing), QLatin1String(keys[i].first));
            const QString drawn = QString::fromLatin1(letters[i]);
            QTest::newRow(qPrintable(name)) << QString::fromLatin1(row.turns)
                                            << QString::fromLatin1(keys[i].first) << drawn << keys[i].second;
            QString moved = drawn;
            moved.back() = u'f';
            QTest::newRow(qPrintable(name + QStringLiteral(" shift")))
                << QString::fromLatin1(row.turns)
                << QStringLiteral("shift+") + QString::fromLatin1(keys[i].first) << moved << keys[i].second;
        }
    }
}

void ChildScreenTest::arrows()
{
    QFETCH(QString, turns);
    QFETCH(QString, key);
    QFETCH(QString, letters);
    QFETCH(QPoint, to);
    freshLowerBoard();
    models::ModelPage &page = model()->page();
    for (QChar c : QStringLiteral("fffff-fffff+") + turns)
        page.key(c);
    page.cancellaCodice();
    const QImage before = model()->board()->board().image();
    const auto heading = model()->engine().heading();
    const bool anticlockwise = model()->engine().anticlockwiseShown();

    // A button has the focus, as after a click: the arrow plays all the same.
    button(model(), "cmdRuota")->setFocus();
    QVERIFY(realKey(key));
    QCOMPARE(model()->codeBox()->toPlainText(), letters);
    QCOMPARE(QPoint(model()->engine().posx(), model()->engine().posy()), to);
    QCOMPARE(button(model(), "cmdRuota")->hasFocus(), true);
    // The segment's middle: red when drawn, the grid's grey when only moved.
    const QPoint middle = (QPoint(72, 72) + to) / 2;
    QCOMPARE(model()->board()->board().image().pixel(middle), letters.endsWith(u'F') ? red : grey);
    // The selector shows the sign of the last turn, as the "+" and "-" keys leave it.
    if (letters.size() > 1)
        QCOMPARE(model()->selector()->currentText(), letters.left(1));

    // One undo takes the whole press back.
    QVERIFY(realKey(QStringLiteral("BackSpace")));
    QCOMPARE(model()->codeBox()->toPlainText(), QString());
    QCOMPARE(QPoint(model()->engine().posx(), model()->engine().posy()), QPoint(72, 72));
    QCOMPARE(model()->engine().heading(), heading);
    QCOMPARE(model()->engine().anticlockwiseShown(), anticlockwise);
    QCOMPARE(model()->board()->board().image(), before);
}

void ChildScreenTest::offBoardArrow()
{
    freshLowerBoard();
    ui::OffBoardArrow *arrow = model()->offBoardArrow();
    QWidget *canvas = model()->board()->canvas();
    button(model(), "Command1")->setFocus();
    // Up from home: the first F reaches the top edge, the next two go beyond it.
    QVERIFY(realKeys(QStringLiteral("+F")));
    QCOMPARE(model()->engine().posy(), 0);
    QVERIFY(!arrow->isVisible());
    QVERIFY(realKeys(QStringLiteral("FF")));
    QCOMPARE(model()->engine().posy(), -24);
    QVERIFY(arrow->isVisible());
    QCOMPARE(arrow->out(), ui::OffBoardArrow::Out::Up);
    QVERIFY(paintedAnew(model()));
    // On the screen its tip stands at the top edge, above the turtle's column, and its
    // stem below; the board's own pixels there stay the grid's.
    const QImage shot = screenShot();
    QCOMPARE(shot.pixel(onScreen(canvas, QPoint(12, 0))), red);
    QCOMPARE(shot.pixel(onScreen(canvas, QPoint(12, 10))), red);
    QCOMPARE(shot.pixel(onScreen(canvas, QPoint(5, 0))), model()->board()->board().image().pixel(5, 0));
    QVERIFY(model()->board()->board().image().pixel(12, 10) != red);

    // The way back: "-" twice, then F until the turtle stands on the board again.
    QVERIFY(realKey(QStringLiteral("minus")));
    QVERIFY(realKey(QStringLiteral("minus")));
    QVERIFY(realKeys(QStringLiteral("F")));
    QVERIFY(arrow->isVisible());
    QVERIFY(realKeys(QStringLiteral("F")));
    QCOMPARE(model()->engine().posy(), 0);
    QVERIFY(!arrow->isVisible());
    QCOMPARE(model()->codeBox()->toPlainText(), QStringLiteral("+FFF--FF"));
}

void ChildScreenTest::freePageBlinks()
{
    m_shell->showFreePage();
    ui::FreeWindow *free = m_shell->freeWindow();
    if (free == nullptr)
        QFAIL("the free page is there once shown");
    QVERIFY(QTest::qWaitForWindowExposed(free));
    QVERIFY(paintedAnew(free));
    auto *box = free->findChild<QWidget *>(QStringLiteral("cmbGriglia-lampeggia"));
    auto *griglia = free->findChild<QWidget *>(QStringLiteral("cmdGriglia-lampeggia"));
    if (box == nullptr || griglia == nullptr)
        QFAIL("the grid-size box and GRIGLIA can blink");
    const QImage before = free->board()->board().image();
    QVERIFY(!box->isVisible() && !griglia->isVisible());
    button(free, "Command1")->setFocus();
    QVERIFY(realKeys(QStringLiteral("F")));
    QVERIFY(static_cast<ui::Blink *>(box)->blinking());
    QVERIFY(static_cast<ui::Blink *>(griglia)->blinking());
    QTRY_COMPARE_WITH_TIMEOUT(screenShot().pixel(griglia->mapToGlobal(QPoint(1, 1))), red, 900);
    QTRY_COMPARE_WITH_TIMEOUT(screenShot().pixel(box->mapToGlobal(QPoint(1, 1))), red, 900);
    QCOMPARE(free->board()->board().image(), before);
    // A second, and they are still again.
    QTRY_VERIFY_WITH_TIMEOUT(!static_cast<ui::Blink *>(box)->blinking(), 1500);
    QVERIFY(!box->isVisible() && !griglia->isVisible());
    free->page().cancellaCodice();
    m_shell->showModelPage();
    QVERIFY(QTest::qWaitForWindowExposed(model()));
    QVERIFY(paintedAnew(model()));
}

void ChildScreenTest::undoAfterAFreshStart_data()
{
    QTest::addColumn<QString>("press");
    QTest::newRow("AGGIORNA") << QStringLiteral("cmdGriglia");
    QTest::newRow("CLICCA QUI") << QStringLiteral("cmdInizio");
    QTest::newRow("CANCELLA IL CODICE") << QStringLiteral("cmdCanc");
    QTest::newRow("HELP, to its end") << QStringLiteral("cmdPasso");
    QTest::newRow("HELP, stopped") << QStringLiteral("cmdFerma");
    QTest::newRow("GRIGLIA") << QStringLiteral("free");
}

void ChildScreenTest::undoAfterAFreshStart()
{
    QFETCH(QString, press);
    const bool free = press == QStringLiteral("free");
    if (free)
        m_shell->showFreePage();
    ui::PageWindow *window = free ? static_cast<ui::PageWindow *>(m_shell->freeWindow())
                                  : static_cast<ui::PageWindow *>(model());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(paintedAnew(window));
    if (free) {
        QVERIFY(realClick(button(window, "cmdGriglia")));
    } else {
        freshLowerBoard();
        if (model()->page().modello() == 0)
            QVERIFY(realClick(button(model(), "cmdInizio")));
    }
    const std::int16_t modello = free ? std::int16_t {0} : model()->page().modello();

    // Some work of the child's, with its history.
    QVERIFY(realClick(button(window, "Command1")));
    QVERIFY(realKeys(QStringLiteral("F+FF")));
    const QImage work = window->board()->board().image();
    const QString code = window->codeBox()->toPlainText();
    const QPoint turtle(window->engine().posx(), window->engine().posy());
    QCOMPARE(code, QStringLiteral("FF+FF"));
    const QImage upper = free ? QImage() : model()->upperBoard()->board().image();

    if (press == QStringLiteral("cmdPasso") || press == QStringLiteral("cmdFerma")) {
        QSignalSpy replayed(&model()->page(), &models::Page::commandGiven);
        QVERIFY(realClick(button(window, "cmdPasso")));
        if (press == QStringLiteral("cmdPasso")) {
            // Faster and faster, to the replay's end.
            for (int i = 0; i < 40; ++i)
                model()->page().piu();
            QTRY_VERIFY_WITH_TIMEOUT(!model()->page().busy(), 20000);
        } else {
            // STOP once the replay has given its first command.
            QTRY_VERIFY(!replayed.isEmpty());
            QVERIFY(realClick(button(window, "cmdFerma")));
            QTRY_VERIFY_WITH_TIMEOUT(!model()->page().busy(), 10000);
        }
    } else {
        QVERIFY(realClick(button(window, free ? "cmdGriglia" : qPrintable(press))));
    }
    QTRY_VERIFY(window->board()->board().image() != work || window->codeBox()->toPlainText() != code);
    const QImage upperAfter = free ? QImage() : model()->upperBoard()->board().image();
    const std::int16_t modelloAfter = free ? std::int16_t {0} : model()->page().modello();

    // One Annulla, from the board's key, gives it all back.
    button(window, "cmdVai")->setFocus();
    QVERIFY(realKey(QStringLiteral("BackSpace")));
    QCOMPARE(window->board()->board().image(), work);
    QCOMPARE(window->codeBox()->toPlainText(), code);
    QCOMPARE(QPoint(window->engine().posx(), window->engine().posy()), turtle);
    if (!free) {
        // The model shown stays, and so does the count of requests.
        QCOMPARE(model()->upperBoard()->board().image(), upperAfter);
        QCOMPARE(model()->page().modello(), modelloAfter);
        if (press != QStringLiteral("cmdInizio")) {
            QCOMPARE(model()->page().modello(), modello);
            QCOMPARE(upperAfter, upper);
        }
    }
    // A further Annulla goes on into the history from before: the last F goes.
    QVERIFY(realKey(QStringLiteral("BackSpace")));
    QCOMPARE(window->codeBox()->toPlainText(), QStringLiteral("FF+F"));
    if (free)
        m_shell->showModelPage();
}

void ChildScreenTest::typingEndsTheGivingBack()
{
    freshLowerBoard();
    button(model(), "Command1")->setFocus();
    QVERIFY(realKeys(QStringLiteral("F+F")));
    QVERIFY(realClick(button(model(), "cmdCanc")));
    // The child writes a program of its own: an undo must not wipe it.
    QVERIFY(realClick(model()->codeBox()));
    QVERIFY(realKeys(QStringLiteral("ff")));
    model()->page().undo();
    QCOMPARE(model()->codeBox()->toPlainText(), QStringLiteral("ff"));
    // It took back the board's last command instead.
    QCOMPARE(QPoint(model()->engine().posx(), model()->engine().posy()), QPoint(24, 12));
}

namespace {

// Whether "Riprendi l'ultimo disegno" may be chosen in the page's board menu.
bool canResume(ui::PageWindow *page)
{
    Q_EMIT page->boardMenu()->aboutToShow();
    const bool enabled = page->findChild<QAction *>(QStringLiteral("riprendi"))->isEnabled();
    Q_EMIT page->boardMenu()->aboutToHide();
    return enabled;
}

} // namespace

void ChildScreenTest::keptAtTheEnd()
{
    QVERIFY(ui::lastWorks(PageKind::Models).empty());
    QVERIFY(!canResume(model()));
    QVERIFY(m_shell->freeWindow() != nullptr);
    QVERIFY(!canResume(m_shell->freeWindow()));
    freshLowerBoard();
    QVERIFY(realClick(button(model(), "Command1")));
    QVERIFY(realKeys(QStringLiteral("F-FF")));
    const QImage work = model()->board()->board().image();
    const QString code = model()->codeBox()->toPlainText();
    const QImage freeWork = m_shell->freeWindow()->board()->board().image();
    const QString freeCode = m_shell->freeWindow()->codeBox()->toPlainText();
    QVERIFY(!freeCode.isEmpty());

    QVERIFY(realClick(button(model(), "Command3"))); // FINE
    QVERIFY(m_shell->ending());
    QCOMPARE(ui::lastWorks(PageKind::Models).size(), std::size_t(1));
    QCOMPARE(ui::lastWorks(PageKind::Free).size(), std::size_t(1));

    // The next child starts with clean pages; the kept work comes back only when asked.
    m_shell = std::make_unique<ui::Shell>();
    m_shell->start();
    QVERIFY(QTest::qWaitForWindowExposed(model()));
    QVERIFY(paintedAnew(model()));
    QCOMPARE(model()->codeBox()->toPlainText(), QString());
    QVERIFY(model()->board()->board().image() != work);
    QVERIFY(canResume(model()));
    model()->findChild<QAction *>(QStringLiteral("riprendi"))->trigger();
    QCOMPARE(model()->codeBox()->toPlainText(), code);
    QCOMPARE(model()->board()->board().image(), work);

    m_shell->showFreePage();
    QVERIFY(QTest::qWaitForWindowExposed(m_shell->freeWindow()));
    QVERIFY(canResume(m_shell->freeWindow()));
    m_shell->freeWindow()->findChild<QAction *>(QStringLiteral("riprendi"))->trigger();
    QCOMPARE(m_shell->freeWindow()->codeBox()->toPlainText(), freeCode);
    QCOMPARE(m_shell->freeWindow()->board()->board().image(), freeWork);
}

void ChildScreenTest::keptOnTermination()
{
    // The program itself, ended by SIGTERM as a logout or a shutdown ends it.
    QTemporaryDir state;
    QVERIFY(state.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_STATE_HOME"), state.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(GUSCINO_PROGRAM), {});
    QVERIFY(program.waitForStarted());
    QProcess search;
    QString shown;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            search.start(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                    QStringLiteral("^Guscino fa quello")});
            search.waitForFinished();
            shown = QString::fromLatin1(search.readAllStandardOutput().trimmed());
            return !shown.isEmpty();
        }(),
        15000);
    // The keys go where the server sends the keyboard: to the program's page, once openbox
    // has given it the focus.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QProcess focus;
            focus.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
            focus.waitForFinished();
            return QString::fromLatin1(focus.readAllStandardOutput().trimmed()) == shown;
        }(),
        15000);
    QVERIFY(realKeys(QStringLiteral("FF")));
    // The other program is not this one: nothing here tells when it has handled the keys
    // that the server has passed on, so it is given a moment before it is ended.
    QTest::qWait(300);
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QDir folder(state.path() + QStringLiteral("/guscino/ultimo/modelli"));
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(names.size(), 1);
    const auto kept = ui::readDrawing(folder.filePath(names.front()));
    if (!kept)
        QFAIL("the last work is not read back");
    QCOMPARE(kept->drawing.code, QStringLiteral("FF"));
}

GUSCINO_TEST_MAIN(ChildScreenTest)
#include "childscreen_test.moc"
