/*
 * Checks the model page's window from its static look to its behaviour under clicks, keys and a
 * running replay. The tables above the fixture describe the controls and their stacking, and the
 * first tests compare a shown window with them. Later tests act on the controls and read the
 * outcome from the engine, the code box, the board images and the visible widgets. Tests of the
 * timed replay build a second window, TimedWindow, on a fake clock: they script what happens at
 * given times or steps, start the replay with a click, and then let the timer run.
 */
#include "tests/support/catalogue.h"
#include "tests/support/controls.h"
#include "tests/support/messages.h"
#include "tests/support/ownhome.h"
#include "tests/support/replayfakes.h"
#include "tests/support/seams.h"
#include "ui/layout.h"
#include "ui/modelwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <functional>

using namespace guscino;
using namespace guscino::test;
using guscino::ui::ModelWindow;

namespace {

// The model page's controls, one by one: place, caption, colours, font, tooltip.
const ControlRow modelControls[] = {
    {"Label6(2)", 8280, 120, 3375, 255, "PER AVERE UN MODELLO", red, green, Font::Verdana, 8.25, true, false,
        true, ""},
    {"cmdInizio", 8640, 600, 2535, 735, "CLICCA QUI", red, none, Font::Verdana, 12, true, false, true,
        "Crea un modello nella lavagna in alto"},
    {"Picture2", 240, 120, 7815, 3495, nullptr, QColor(255, 255, 255), none, Font::None, 0, false, false,
        true, ""},
    {"Picture1", 240, 4680, 7815, 3495, nullptr, QColor(255, 255, 255), none, Font::None, 0, false, false,
        true, ""},
    {"Label6(0)", 8280, 1560, 3375, 255, "PER RUOTARE", red, green, Font::Verdana, 8.25, true, false, true,
        ""},
    {"Label11(1)", 8280, 1920, 2040, 435, "PRIMA SCEGLI IL VERSO DI ROTAZIONE", none, none, Font::Verdana,
        8.25, false, false, true, ""},
    {"cmbRuota", 10560, 1920, 495, 420, "+", none, red, Font::MsSansSerif, 12, true, false, true, ""},
    {"imgOrario", 11160, 1920, 450, 450, nullptr, none, none, Font::None, 0, false, false, false, ""},
    {"imgAnti", 11160, 1920, 450, 450, nullptr, none, none, Font::None, 0, false, false, true, ""},
    {"Label7(1)", 9000, 2520, 975, 255, "POI PREMI", none, darkGreen, Font::Verdana, 8.25, false, false, true,
        ""},
    {"cmdRuota", 10080, 2400, 975, 375, "RUOTA", yellow, none, Font::Verdana, 8.25, false, false, true,
        "La tartaruga ruota"},
    {"Label6(1)", 8280, 2880, 3375, 255, "PER DISEGNARE", red, green, Font::Verdana, 8.25, true, false, true,
        ""},
    {"Command1", 8760, 3240, 375, 375, "F", QColor(128, 255, 128), none, Font::Verdana, 8.25, false, false,
        true, "Avanza e disegna"},
    {"Label2", 9240, 3360, 1755, 195, "AVANZA E DISEGNA", none, darkGreen, Font::Verdana, 8.25, false, false,
        true, ""},
    {"Command2", 8760, 3600, 375, 375, "f", QColor(255, 255, 128), none, Font::Verdana, 8.25, false, false,
        true, "Avanza senza lasciare traccia"},
    {"Label3", 9240, 3720, 2235, 195, "AVANZA SENZA TRACCIA", none, darkGreen, Font::Verdana, 8.25, false,
        false, true, ""},
    {"cmdCancella", 8760, 3960, 375, 375, "C", QColor(255, 255, 255), none, Font::Verdana, 8.25, false, false,
        true, "Cancella "},
    {"Label4", 9240, 4080, 1755, 195, "CANCELLA LA LINEA", none, darkGreen, Font::Verdana, 8.25, false, false,
        true, ""},
    {"Shape1", 8280, 4560, 3495, 855, nullptr, none, none, Font::None, 0, false, false, false, ""},
    {"Label8", 8400, 4680, 1875, 210, "VARIA LA VELOCITA'", none, none, Font::Verdana, 9, false, false, false,
        ""},
    {"cmdPasso", 9120, 4800, 1935, 375, "HELP", QColor(0, 192, 0), none, Font::MsSansSerif, 8.25, false,
        false, false, "Disegna il modello passo per passo"},
    {"cmdPiu", 10680, 4680, 375, 255, "+", red, none, Font::MsSansSerif, 9.75, true, false, false,
        "Aumenta la velocità"},
    {"cmdMeno", 11160, 4680, 375, 255, "-", yellow, none, Font::MsSansSerif, 12, true, false, false,
        "Diminuisci la velocità"},
    {"cmdFerma", 9840, 5040, 615, 375, "STOP", red, none, Font::MsSansSerif, 8.25, false, false, false,
        "Blocca il disegno automatico"},
    {"Label1", 8160, 5520, 3615, 1080,
        "Qui si forma il codice mentre disegni, oppure puoi scrivere un tuo codice personale. Se premi il "
        "pulsante VAI "
        "la tartaruga esegue ",
        none, darkGreen, Font::Verdana, 9.75, false, false, true, ""},
    {"txtVai", 8160, 6600, 3615, 975, "", none, none, Font::MsSansSerif, 8.25, false, false, true,
        "Questa è la casella di testo dove si forma il codice"},
    {"cmdVai", 8160, 7680, 855, 495, "VAI", green, none, Font::Verdana, 12, true, false, true,
        "La tartaruga esegue tutto il codice scritto nell'area di testo: prova a fare una cornicetta!"},
    {"cmdCanc", 9000, 7680, 1215, 495, "CANCELLA IL CODICE", green, none, Font::Verdana, 8.25, false, false,
        true, "Cancella l'area di testo ma lscia il disegno"},
    {"cmdGriglia", 10200, 7680, 975, 495, "AGGIORNA", yellow, none, Font::MsSansSerif, 8.25, false, false,
        true, "Cancella il disegno e lascia il codice; se premi il tasto VAI il disegno si riforma da solo"},
    {"Command3", 11160, 7680, 735, 495, "FINE", red, none, Font::Verdana, 8.25, false, false, true,
        "Esci dal programma"},
    {"Command4", 2880, 3720, 3135, 255, "DISEGNO DA SOLO", yellow, none, Font::Verdana, 8.25, false, false,
        true, "Apre una nuova pagina dove puoi disegnare da solo"},
    {"Label10", 0, 4080, 8130, 435,
        "Tutte le informazioni su LENTOPOLI, il mondo delle tartarughe matematiche!", none, none,
        Font::Verdana, 8.25, false, true, true, ""},
    {"Image1", 0, 4080, 540, 360, nullptr, none, none, Font::None, 0, false, false, true, ""},
};

// The page's controls from the topmost to the lowest in the stacking order.
const char *const modelStacking[] = {"cmdMeno", "cmdPiu", "cmdGriglia", "cmdFerma", "cmdPasso", "cmdInizio",
    "Command4", "cmdCanc", "Picture2", "Command3", "cmdVai", "txtVai", "cmdCancella", "Command2", "Command1",
    "cmdRuota", "cmbRuota", "Picture1", "Label6(1)", "Label8", "Label6(2)", "lblsito", "Line3", "Line2",
    "Line1", "Label7(1)", "Label11(1)", "Label6(0)", "Label10", "Image1", "imgOrario", "imgAnti", "Label3",
    "Label4", "Label2", "Label1", "Shape1"};

} // namespace

// One window per test, made in init() and dropped in cleanup(), so no drawing, code or focus
// carries over. The replay tests work on their own TimedWindow beside it.
class ModelWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void controls_data();
    void controls();
    void window();
    void stackingAndFocusOrder();
    void markersOnTheBoard();
    void afterFirstDisplay();
    void sizeAndStateChangesKeepTheDrawing();
    void buttonsDrive();
    void badRotationShowsTheMessage();
    void strokesSurviveHiding();
    void replayControlsFollowThePage();
    void replayAnswersClicksDuringItsWaits();
    void replayedLetterIsHighlighted();
    void typedSignLeavesThePicture_data();
    void typedSignLeavesThePicture();
    void listChoiceShowsThePicture();
    void turnKeysMoveThePicture();
    void stepByStepFromTheWindow();
    void focusMarkOnEveryButton();
    void buttonFace_data();
    void buttonFace();
    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();

private:
    // Looks in the fixture's window only. Tests that use a TimedWindow must search that window
    // instead, as both contain controls of the same names. Gives null for an unknown name.
    QWidget *control(const char *name) const
    {
        return m_window->findChild<QWidget *>(QString::fromLatin1(name));
    }
    std::unique_ptr<ModelWindow> m_window;
};

void ModelWindowTest::init()
{
    m_window = shownWindow<ModelWindow>();
    QVERIFY(m_window);
}

void ModelWindowTest::cleanup()
{
    m_window.reset();
}

void ModelWindowTest::controls_data()
{
    addControlRows(modelControls);
}

void ModelWindowTest::controls()
{
    // The row's index leads back to the table, so the test data carries a number instead of a
    // whole control description.
    QFETCH(int, row);
    checkControl(m_window.get(), modelControls[row]);
}

void ModelWindowTest::window()
{
    QCOMPARE(m_window->windowTitle(),
        QStringLiteral("Guscino fa quello che comandi tu! - di ") + ModelWindow::credit());
    QVERIFY(!ModelWindow::credit().isEmpty());
    QCOMPARE(m_window->size(), QSize(792, 553));
    QCOMPARE(m_window->palette().color(QPalette::Window), QColor(192, 255, 192));
    // This point is just below the lower board, which ends at (4680 + 3495) / 15 = 545 in the
    // table's units, so it shows the bare page.
    QCOMPARE(QColor(renderedPixel(m_window.get(), QPoint(100, 549))), QColor(192, 255, 192));
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!m_window->windowIcon().isNull());
    // The frame lines, 5 pixels of green, open at the top.
    QCOMPARE(QColor(renderedPixel(m_window.get(), QPoint(544, 150))), QColor(0, 192, 0));
    QCOMPARE(QColor(renderedPixel(m_window.get(), QPoint(600, 296))), QColor(0, 192, 0));
    QCOMPARE(QColor(renderedPixel(m_window.get(), QPoint(790, 150))), QColor(0, 192, 0));
    // The boards: 517 × 229 drawable pixels inside a 2-pixel sunken border.
    for (const char *name : {"Picture1", "Picture2"})
        QCOMPARE(qobject_cast<ui::BoardWidget *>(control(name))->canvas()->geometry(), QRect(2, 2, 517, 229));
    auto *lblsito = qobject_cast<QLabel *>(control("lblsito"));
    // The link label is missing from the control table, so its place is checked here, with the
    // same division by 15: (136, 288).
    QCOMPARE(lblsito->pos(), QPoint(2040 / 15, 4320 / 15));
    QVERIFY(lblsito->text().startsWith(QStringLiteral("https://")));
    QVERIFY(lblsito->font().italic());
    auto *code = qobject_cast<QPlainTextEdit *>(control("txtVai"));
    QCOMPARE(code->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

void ModelWindowTest::stackingAndFocusOrder()
{
    QStringList expected;
    for (const char *name : modelStacking)
        expected << QString::fromLatin1(name);
    // The expected names also tell the helper which controls to look at, so widgets outside the
    // list do not disturb the comparison.
    QCOMPARE(stackingOf(m_window.get(), expected), expected);

    // The board has the focus at first; Tab walks the controls in their fixed order, hidden ones skipped.
    const QStringList order {QStringLiteral("Picture1"), QStringLiteral("cmbRuota"),
        QStringLiteral("cmdRuota"), QStringLiteral("Command1"), QStringLiteral("Command2"),
        QStringLiteral("cmdCancella"), QStringLiteral("txtVai"), QStringLiteral("cmdVai"),
        QStringLiteral("Command3"), QStringLiteral("Picture2"), QStringLiteral("cmdCanc"),
        QStringLiteral("Command4"), QStringLiteral("cmdInizio"), QStringLiteral("cmdGriglia"),
        QStringLiteral("Picture1")};
    // Fifteen entries for fourteen stops: the board comes first and last, which proves that the
    // walk closes into a ring. The code box stands in the middle, so Tab must leave it rather than
    // type a tab there.
    QCOMPARE(tabWalk(int(order.size())), order);
}

void ModelWindowTest::markersOnTheBoard()
{
    auto *lower = qobject_cast<ui::BoardWidget *>(control("Picture1"));
    // All four pictures exist from the start and share one place, 2 pixels right of and below the
    // turtle's (12, 12). Only the one at index 2 shows, the turtle heading right at first.
    for (int i = 0; i < 4; ++i) {
        QLabel *marker = m_window->markers()->picture(i);
        QCOMPARE(marker->parentWidget(), lower->canvas());
        QCOMPARE(marker->size(), QSize(10, 10));
        QCOMPARE(marker->pos(), QPoint(14, 14));
        QCOMPARE(marker->isVisible(), i == 2);
    }
}

void ModelWindowTest::afterFirstDisplay()
{
    models::ModelPage &page = m_window->page();
    QCOMPARE(page.contatore(), 0);
    QCOMPARE(page.cursore(), 1);
    QCOMPARE(page.ritardo(), 0.5f);
    const Engine &e = m_window->engine();
    // The board measures 43 by 19 cells of 12 pixels, 516 by 228. The canvas is one pixel larger
    // each way, 517 by 229, so that the last grid lines at 516 and 228 still fit.
    QCOMPARE(e.lato(), 12);
    QCOMPARE(e.maxx(), 516);
    QCOMPARE(e.maxy(), 228);
    QCOMPARE(e.posx(), 12);
    QCOMPARE(EngineSeam::modo(e), Modo::Manual);
    QCOMPARE(m_window->selector()->currentText(), QStringLiteral("+"));
    QVERIFY(m_window->codeBox()->toPlainText().isEmpty());
    ImageBoard &lower = m_window->board()->board();
    ImageBoard &upper = m_window->upperBoard()->board();
    // The start dot covers the grid crossing at (12, 12) on the lower board; on the upper one the
    // same crossing stays grey. The two pixels after it lie on the last vertical and the last
    // horizontal grid line.
    QCOMPARE(lower.image().pixel(12, 12), qRgb(255, 0, 0));
    QCOMPARE(upper.image().pixel(12, 12), qRgb(200, 200, 200));
    QCOMPARE(upper.image().pixel(516, 5), qRgb(200, 200, 200));
    QCOMPARE(upper.image().pixel(5, 228), qRgb(200, 200, 200));
}

// A minimise by mistake, or any change of the window's size or state, keeps both boards,
// the turtle and the code as they are; the window keeps its size.
void ModelWindowTest::sizeAndStateChangesKeepTheDrawing()
{
    // Puts a model on the upper board, so that both boards hold something that could be lost.
    QTest::mouseClick(control("cmdInizio"), Qt::LeftButton);
    for (const char *name : {"Command1", "cmdRuota", "Command1"})
        QTest::mouseClick(control(name), Qt::LeftButton);
    settle();
    // Deep copies, so later painting on the live boards cannot reach the pictures they are
    // compared with.
    const QImage lower = m_window->board()->board().image().copy();
    const QImage upper = m_window->upperBoard()->board().image().copy();
    const QString code = m_window->codeBox()->toPlainText();

    // Asks for more than the fixed size allows; the equal minimum and maximum checked at the end
    // are what hold the window at 792 by 553.
    m_window->resize(m_window->width() + 40, m_window->height() + 40);
    m_window->setWindowState(Qt::WindowMinimized);
    settle();
    m_window->setWindowState(Qt::WindowNoState);
    m_window->setWindowState(Qt::WindowMaximized);
    settle();
    m_window->setWindowState(Qt::WindowNoState);
    settle();

    QCOMPARE(m_window->board()->board().image(), lower);
    QCOMPARE(m_window->upperBoard()->board().image(), upper);
    QCOMPARE(m_window->codeBox()->toPlainText(), code);
    // F goes right from (12, 12) to (24, 12), the turn with "+" points the turtle up, and the
    // second F takes it to (24, 0). A reset to the start would show in either coordinate.
    QCOMPARE(m_window->engine().posx(), 24);
    QCOMPARE(m_window->engine().posy(), 0);
    QCOMPARE(m_window->minimumSize(), QSize(792, 553));
    QCOMPARE(m_window->maximumSize(), QSize(792, 553));
}

void ModelWindowTest::buttonsDrive()
{
    QTest::mouseClick(control("Command1"), Qt::LeftButton);
    QTest::mouseClick(control("Command2"), Qt::LeftButton);
    QTest::mouseClick(control("cmdCancella"), Qt::LeftButton);
    // Setting the index from code does not emit activated(), which Qt keeps for the user's own
    // choice, so the signal is sent by hand on the next line.
    m_window->selector()->setCurrentIndex(1); // "-" chosen from the list
    Q_EMIT m_window->selector()->activated(1);
    QVERIFY(control("imgOrario")->isVisible());
    QVERIFY(!control("imgAnti")->isVisible());
    QTest::mouseClick(control("cmdRuota"), Qt::LeftButton);
    QCOMPARE(m_window->codeBox()->toPlainText(), QStringLiteral("FfC-"));
    // A clockwise quarter turn from the starting direction, right, gives down.
    QCOMPARE(m_window->engine().heading(), std::optional<Heading>(Heading::Down));

    QTest::mouseClick(control("cmdCanc"), Qt::LeftButton);
    QVERIFY(m_window->codeBox()->toPlainText().isEmpty());
    m_window->codeBox()->setPlainText(QStringLiteral("FFF"));
    QTest::mouseClick(control("cmdVai"), Qt::LeftButton);
    // Emptying the code box left the turtle where it was, heading down, so VAI goes on from there:
    // 12 + 3 × 12 = 48. Had the turtle gone home first it would head right, and the height would
    // have stayed 12.
    QCOMPARE(m_window->engine().posy(), 48);
    QCOMPARE(m_window->codeBox()->toPlainText(), QStringLiteral("FFF"));

    QTest::mouseClick(control("cmdGriglia"), Qt::LeftButton); // AGGIORNA
    // AGGIORNA takes the turtle back to its starting height and keeps the code, whereas the button
    // for emptying the code, used above, does the opposite.
    QCOMPARE(m_window->engine().posy(), 12);
    QVERIFY(m_window->page().fermo());
    QCOMPARE(m_window->codeBox()->toPlainText(), QStringLiteral("FFF"));
}

void ModelWindowTest::badRotationShowsTheMessage()
{
    // Text typed into the selector is not held to the list's two signs; it is judged when RUOTA is
    // pressed.
    m_window->selector()->setEditText(QStringLiteral("x"));
    QTest::mouseClick(control("cmdRuota"), Qt::LeftButton);
    // Open, modal to its page, after the click's handler has returned.
    QMessageBox *box = openMessage();
    QVERIFY(box);
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QCOMPARE(box->parentWidget(), m_window.get());
    QCOMPARE(box->windowTitle(), QGuiApplication::applicationDisplayName());
    QCOMPARE(box->buttons().size(), 1);
    // Answering returns the text that was shown. Afterwards the refused turn must have left no
    // trace, neither a sign in the code nor a new heading.
    QCOMPARE(answerMessage(), QStringLiteral("si può inserire solo + o -"));
    QVERIFY(!openMessage());
    QVERIFY(m_window->codeBox()->toPlainText().isEmpty());
    QCOMPARE(m_window->engine().heading(), std::optional<Heading>(Heading::Right));
}

void ModelWindowTest::strokesSurviveHiding()
{
    QTest::mouseClick(control("Command1"), Qt::LeftButton);
    m_window->hide();
    settle();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    settle();
    // Hiding is no change of size: nothing was reset, and the board shows its stroke.
    QCOMPARE(m_window->engine().posx(), 24);
    // The canvas is painted afresh for this picture, so it shows what the widget draws after
    // coming back, not merely what the board's image holds. The pixel (18, 12) is the middle of
    // the stroke from 12 to 24.
    const QImage shown = m_window->board()->canvas()->grab().toImage();
    QCOMPARE(shown.pixel(18, 12), qRgb(255, 0, 0));
}

namespace {

// A model page whose replay runs on a fake clock and a scripted timer.
struct TimedWindow {
    // Members are built in the order of their declaration, whatever the constructor lists: first
    // the clock, then the timer that uses it, then the window that gets their addresses, and the
    // watcher last. Destruction runs backwards, so the window never outlives its clock or timer.
    // Changing the order of the fields would break this.
    TimedWindow()
        : window(&clock, &timer, &timer.second)
    {
        window.load();
        window.show();
    }
    ClockFake clock;
    TimerScript timer {clock};
    ModelWindow window;
    // Reads the code box through "this", so it is tied to this very object. It is in place before
    // the constructor's body loads and shows the window.
    ViewWatcher watcher {window.page(), timer, [this] { return window.codeBox()->toPlainText(); }};
};

} // namespace

void ModelWindowTest::replayControlsFollowThePage()
{
    TimedWindow timed;
    ModelWindow &w = timed.window;
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // A widget counts as visible only when its window is shown too, so this would be false for
    // every control of a hidden window. The name must exist, as the result of the search is used
    // unchecked.
    auto visible
        = [&](const char *name) { return w.findChild<QWidget *>(QString::fromLatin1(name))->isVisible(); };
    auto click = [&](const char *name) {
        QTest::mouseClick(w.findChild<QWidget *>(QString::fromLatin1(name)), Qt::LeftButton);
    };
    click("cmdInizio");
    QVERIFY(visible("cmdPasso") && visible("Shape1"));
    QVERIFY(!visible("cmdPiu") && !visible("cmdMeno") && !visible("Label8") && !visible("cmdFerma"));
    // Model 1 is a square of 9 cells from (12, 12), so its sides end at 12 + 9 × 12 = 120 and the
    // middle of the top side is at 66.
    QCOMPARE(w.page().modello(), 1);
    QCOMPARE(w.upperBoard()->board().image().pixel(66, 12), qRgb(0, 200, 0));

    // During the replay's waits the speed area shows and AGGIORNA is disabled.
    bool checked = false;
    // Only scripted here; it runs later, inside the timer's run(). A failed check leaves just this
    // callback, before "checked" is set and before STOP is clicked, so the flag tells whether the
    // whole block was reached and passed up to there.
    timed.timer.at(0.7, [&] {
        QVERIFY(!visible("cmdPasso") && visible("cmdPiu") && visible("cmdMeno") && visible("Label8")
            && visible("cmdFerma"));
        QVERIFY(!w.findChild<QWidget *>(QStringLiteral("cmdGriglia"))->isEnabled());
        checked = true;
        click("cmdFerma");
        QVERIFY(visible("cmdPasso") && !visible("Shape1") && !visible("cmdFerma"));
    });
    click("cmdPasso");
    // The click merely starts the replay and returns; the fake time passes in here, without any
    // real waiting.
    timed.timer.run();
    QVERIFY(checked);
    QVERIFY(w.findChild<QWidget *>(QStringLiteral("cmdGriglia"))->isEnabled());
    // The delay is 0.5, so by the stop at 0.7 two letters have been replayed, and the rest of the
    // model must not follow.
    QCOMPARE(w.codeBox()->toPlainText(), QStringLiteral("FF"));
}

void ModelWindowTest::replayAnswersClicksDuringItsWaits()
{
    TimedWindow timed;
    ModelWindow &w = timed.window;
    QTest::mouseClick(w.findChild<QWidget *>(QStringLiteral("cmdInizio")), Qt::LeftButton);
    int clicks = 0;
    // A click between two steps: the page answers it, and the replay goes on.
    timed.timer.at(0.2, [&] {
        QTest::mouseClick(w.findChild<QWidget *>(QStringLiteral("cmdMeno")), Qt::LeftButton);
        ++clicks;
    });
    QTest::mouseClick(w.findChild<QWidget *>(QStringLiteral("cmdPasso")), Qt::LeftButton);
    timed.timer.run();
    QCOMPARE(clicks, 1);
    // One click on the slower button adds 0.1 to the starting delay of 0.5. The complete code then
    // shows that the replay ran to its end, and the pixel that it drew on the lower board.
    QCOMPARE(w.page().ritardo(), 0.6f);
    QCOMPARE(w.codeBox()->toPlainText(), test::modelText(1));
    QCOMPARE(w.board()->board().image().pixel(18, 12), qRgb(255, 0, 0));
}

void ModelWindowTest::replayedLetterIsHighlighted()
{
    TimedWindow timed;
    ModelWindow &w = timed.window;
    QTest::mouseClick(w.findChild<QWidget *>(QStringLiteral("cmdInizio")), Qt::LeftButton);
    QPlainTextEdit *code = w.codeBox();
    QList<int> marked;
    for (int step = 1; step <= 12; ++step) {
        // The callbacks are set before the replay starts, so the first step is caught too. The
        // step number is captured by value because the loop changes it; the other locals can be
        // captured by reference, as run() ends before they go away.
        timed.timer.onStep(step, [&, step] {
            const auto selections = code->extraSelections();
            QCOMPARE(selections.size(), 1);
            const QTextCursor c = selections.first().cursor;
            // The letter just replayed: the last one of the code box.
            QCOMPARE(c.selectedText().size(), 1);
            // A Qt document counts one character more than its text, the closing paragraph mark,
            // so the count less one is the end of the text. At step 3, for example, the text has 3
            // letters and the mark ends at 3.
            QCOMPARE(c.selectionEnd(), code->document()->characterCount() - 1);
            marked << c.selectionEnd();
            if (step == 12)
                QTest::mouseClick(w.findChild<QWidget *>(QStringLiteral("cmdFerma")), Qt::LeftButton);
        });
    }
    QTest::mouseClick(w.findChild<QWidget *>(QStringLiteral("cmdPasso")), Qt::LeftButton);
    timed.timer.run();

    // A failed check leaves its callback before the position is noted, so twelve entries mean that
    // all twelve steps passed. The positions run from 1 to 12, one letter for each step.
    QCOMPARE(marked.size(), 12);
    QCOMPARE(marked.first(), 1);
    QCOMPARE(marked.last(), 12);
    // After STOP the mark is gone and the caret stands at the end.
    QVERIFY(code->extraSelections().isEmpty());
    // Text typed after STOP would therefore be added behind the replayed letters.
    QCOMPARE(code->textCursor().position(), code->document()->characterCount() - 1);
    QCOMPARE(code->toPlainText(), test::modelText(1).left(12));
}

void ModelWindowTest::typedSignLeavesThePicture_data()
{
    QTest::addColumn<int>("confirm");
    // Zero stands for no key at all: the typing then ends because the focus goes to the board.
    QTest::newRow("focus moves on") << 0;
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

// The child types "-" over the selector's "+": the pictures stay as they were, however
// the typing ends; RUOTA then turns clockwise as the text says.
void ModelWindowTest::typedSignLeavesThePicture()
{
    QFETCH(int, confirm);
    QComboBox *selector = m_window->selector();
    selector->setFocus();
    // Selects the old "+" first, so that the typed sign replaces it instead of making "+-".
    QTest::keyClick(selector, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(selector, QStringLiteral("-"));
    if (confirm != 0)
        QTest::keyClick(selector, Qt::Key(confirm));
    else
        m_window->board()->canvas()->setFocus();
    // One more command on the board and the settling after it give a late update its chance, so
    // the pictures are checked when nothing more is pending.
    QTest::keyClick(m_window->board()->canvas(), Qt::Key_F);
    settle();
    QCOMPARE(selector->currentText(), QStringLiteral("-"));
    QVERIFY(control("imgAnti")->isVisible());
    QVERIFY(!control("imgOrario")->isVisible());
}

void ModelWindowTest::listChoiceShowsThePicture()
{
    QComboBox *selector = m_window->selector();
    selector->setFocus();
    // An arrow key picks an entry as the mouse would, and this moves the picture. The text ends up
    // as the same "-" as in typedSignLeavesThePicture(), so what counts is how the sign was
    // entered, not the sign.
    QTest::keyClick(selector, Qt::Key_Down); // "-", the list's second entry
    QCOMPARE(selector->currentText(), QStringLiteral("-"));
    QVERIFY(control("imgOrario")->isVisible());
    QVERIFY(!control("imgAnti")->isVisible());
    QTest::keyClick(selector, Qt::Key_Up);
    QVERIFY(control("imgAnti")->isVisible());
    QVERIFY(!control("imgOrario")->isVisible());
}

// "+" and "-" on the board act as choosing that sign from the list and pressing RUOTA.
void ModelWindowTest::turnKeysMoveThePicture()
{
    QWidget *board = m_window->board()->canvas();
    board->setFocus();
    QTest::keyClicks(board, QStringLiteral("-"));
    QVERIFY(control("imgOrario")->isVisible());
    QVERIFY(!control("imgAnti")->isVisible());
    // The headings go from right to down with "-", on to left with RUOTA, and back to down with
    // "+". Each step writes its sign, hence "--+" at the end.
    QCOMPARE(m_window->engine().heading(), Heading::Down);
    // RUOTA now turns the way the picture shows.
    QTest::mouseClick(control("cmdRuota"), Qt::LeftButton);
    QCOMPARE(m_window->engine().heading(), Heading::Left);
    QTest::keyClicks(board, QStringLiteral("+"));
    QVERIFY(control("imgAnti")->isVisible());
    QCOMPARE(m_window->engine().heading(), Heading::Down);
    QCOMPARE(m_window->codeBox()->toPlainText(), QStringLiteral("--+"));
}

// Shift+click on VAI, and the code box's menu, run the child's code step by step, the
// command being run marked in the code box.
void ModelWindowTest::stepByStepFromTheWindow()
{
    TimedWindow timed;
    ModelWindow &w = timed.window;
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QPlainTextEdit *code = w.codeBox();
    // The space is there on purpose: it is no command, so the marks must jump from position 0 to 2
    // and never stop at 1.
    code->setPlainText(QStringLiteral("F F"));
    QStringList marked;
    // Connected before the click, because the first command is already marked and run while the
    // click is handled.
    QObject::connect(&w.page(), &models::ModelPage::viewChanged, &w, [&] {
        const auto selections = code->extraSelections();
        if (!selections.isEmpty())
            marked << QString::number(selections.first().cursor.selectionStart());
    });
    QTest::mouseClick(w.findChild<QWidget *>(QStringLiteral("cmdVai")), Qt::LeftButton, Qt::ShiftModifier);
    QVERIFY(w.page().state().codeReadOnly);
    QVERIFY(w.findChild<QWidget *>(QStringLiteral("cmdFerma"))->isVisible());
    // The first command does not wait for the timer: the turtle has gone from 12 to 24 before
    // run() is called.
    QCOMPARE(w.engine().posx(), 24);
    // The program shown stays as it is: the child's typing does not reach it.
    QVERIFY(code->isReadOnly());
    code->setFocus();
    // These letters would be valid commands, so if they reached the box they would change the
    // program while it is running.
    QTest::keyClicks(code, QStringLiteral("ff"));
    QCOMPARE(code->toPlainText(), QStringLiteral("F F"));
    timed.timer.run();
    QVERIFY(!code->isReadOnly());
    QCOMPARE(marked, QStringList({QStringLiteral("0"), QStringLiteral("2")}));
    // Only now has the second F been run, one cell further on: 24 + 12 = 36. The child can write
    // again, and the marks and the STOP button are gone.
    QCOMPARE(w.engine().posx(), 36);
    QCOMPARE(code->toPlainText(), QStringLiteral("F F"));
    QVERIFY(code->extraSelections().isEmpty());
    QVERIFY(!w.findChild<QWidget *>(QStringLiteral("cmdFerma"))->isVisible());

    // From the code box's own menu, beside the standard entries.
    QContextMenuEvent menuEvent(
        QContextMenuEvent::Mouse, QPoint(5, 5), code->viewport()->mapToGlobal(QPoint(5, 5)));
    // Sent to the viewport, since that is the part of a text box that receives mouse and menu
    // events. The call returns with the menu still open, so the menu can be searched next.
    QApplication::sendEvent(code->viewport(), &menuEvent);
    QAction *steps = nullptr;
    // An open menu is a window of its own, so it is looked for among the application's top-level
    // widgets. If none is visible the action stays null and the next check fails.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *menu = qobject_cast<QMenu *>(top); menu && menu->isVisible())
            steps = menu->findChild<QAction *>(QStringLiteral("passoPasso"));
    QVERIFY(steps);
    QCOMPARE(steps->text(), QStringLiteral("Esegui passo passo"));
    QVERIFY(steps->isEnabled());
    steps->trigger();
    QVERIFY(w.page().state().codeReadOnly);
    timed.timer.run();
    // The second run starts where the first one ended: 36 + 2 × 12 = 60. Running step by step does
    // not bring the turtle home first.
    QCOMPARE(w.engine().posx(), 60);
}

// The focused button is edged in the focus colour, whatever its face: red, yellow, greens
// or white; unfocused, it is not.
void ModelWindowTest::focusMarkOnEveryButton()
{
    m_window->activateWindow();
    // A widget has the keyboard focus only in the active window, so without this wait the focus
    // checks below could fail at random.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    const auto buttons = m_window->findChildren<QPushButton *>();
    // The control table names 14 buttons; the lower bound keeps the loop from passing with few or
    // no buttons found.
    QVERIFY(buttons.size() >= 14);
    for (QPushButton *button : buttons) {
        // HELP and the replay's buttons are hidden at the start, and a hidden widget cannot take
        // the focus.
        button->show();
        button->setFocus();
        QVERIFY(button->hasFocus());
        const QImage focused = button->grab().toImage();
        const QPoint edge(0, button->height() / 2), top(button->width() / 2, 0);
        QCOMPARE(QColor(focused.pixel(edge)), ui::focusColour());
        QCOMPARE(QColor(focused.pixel(top)), ui::focusColour());
        // Takes the focus away again, so that the same edge can be compared in the same button's
        // unfocused face.
        m_window->board()->canvas()->setFocus();
        QVERIFY(QColor(button->grab().toImage().pixel(edge)) != ui::focusColour());
    }
}

void ModelWindowTest::buttonFace_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("topLeft");
    QTest::addColumn<QColor>("bottomRight");
    QTest::addColumn<QColor>("corner");
    QTest::addColumn<QColor>("caption");

    // AGGIORNA's yellow (255, 255, 0): its light edge half-way to white in saturation,
    // its dark edge at 1/1.6 of the value; the corner where they meet mixes them.
    const QColor light(255, 255, 127), dark(159, 159, 0), black(0, 0, 0), grey(128, 128, 128);
    // Each corner equals half of topLeft plus a quarter each of bottomRight and the yellow face.
    // Raised, red is 127.5 + 39.75 + 63.75 = 231 and blue 63.5, rounded to 64. Pressed, the two
    // edges change places, which gives 79.5 + 63.75 + 63.75 = 207 and 31.75, rounded to 32.
    QTest::newRow("raised") << false << false << true << light << dark << QColor(231, 231, 64) << black;
    QTest::newRow("pressed") << false << true << true << dark << light << QColor(207, 207, 32) << black;
    // The same colours as without the focus: while the button is held down its sunken edges take
    // the place of the focus mark.
    QTest::newRow("pressed with the focus")
        << true << true << true << dark << light << QColor(207, 207, 32) << black;
    // Disabling changes the caption alone, from black to grey; the edges and the corner stay as in
    // the raised state.
    QTest::newRow("disabled") << false << false << false << light << dark << QColor(231, 231, 64) << grey;
}

// The face the buttons paint themselves: edges, the corner where two colours meet, the
// caption's colour, in every state but the focus alone (focusMarkOnEveryButton).
void ModelWindowTest::buttonFace()
{
    QFETCH(bool, focused);
    QFETCH(bool, down);
    QFETCH(bool, enabled);
    QFETCH(QColor, topLeft);
    QFETCH(QColor, bottomRight);
    QFETCH(QColor, corner);
    QFETCH(QColor, caption);

    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto *button = qobject_cast<QPushButton *>(control("cmdGriglia"));
    button->setEnabled(enabled);
    // The focus is set in both cases, since it could otherwise rest on the button and put the
    // focus colour on its edges.
    if (focused)
        button->setFocus();
    else
        m_window->board()->canvas()->setFocus();
    button->setDown(down);
    const QImage face = button->grab().toImage();
    // The face is already in the picture, so the button can go back to its normal state before a
    // failing check ends the test early.
    button->setDown(false);
    button->setEnabled(true);

    const int w = face.width(), h = face.height();
    // Samples the left edge at its outermost pixel and the top edge one row further in, so the top
    // edge must be at least two pixels thick; the bottom edge is sampled in the same way. The
    // mixed colour is read at the top right and bottom left, where a light and a dark edge meet.
    QCOMPARE(QColor(face.pixel(0, h / 2)), topLeft);
    QCOMPARE(QColor(face.pixel(w / 2, 1)), topLeft);
    QCOMPARE(QColor(face.pixel(w - 1, h / 2)), bottomRight);
    QCOMPARE(QColor(face.pixel(w / 2, h - 2)), bottomRight);
    QCOMPARE(QColor(face.pixel(w - 1, 0)), corner);
    QCOMPARE(QColor(face.pixel(0, h - 1)), corner);
    // Inside the edges and near the corner, away from the caption, so this is the plain face
    // colour.
    QCOMPARE(QColor(face.pixel(3, 3)), QColor(255, 255, 0));
    // The caption's strokes are solid in the middle: some pixels have its colour exactly.
    bool captionSeen = false;
    // Both loops stop at the first match, and they have to: each pixel overwrites the flag, so
    // going on would leave only the last pixel's answer. Two pixels are left out on every side to
    // keep the edges out of the search.
    for (int y = 2; y < h - 2 && !captionSeen; ++y) {
        for (int x = 2; x < w - 2 && !captionSeen; ++x)
            captionSeen = QColor(face.pixel(x, y)) == caption;
    }
    QVERIFY(captionSeen);
}

void ModelWindowTest::returnPressesTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void ModelWindowTest::returnPressesTheFocusedButton()
{
    QFETCH(int, key);
    QWidget *f = control("Command1");
    f->setFocus();
    // Qt's Key_Enter is the key on the numeric keypad, so it is sent with the keypad modifier, as
    // a keyboard would send it.
    QTest::keyClick(f, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    // Keeps events running until the letter appears, so it does not matter whether the button acts
    // at once or a little later. Exactly one "F" and one cell, from 12 to 24, mean a single press.
    QTRY_COMPARE(m_window->codeBox()->toPlainText(), QStringLiteral("F"));
    QCOMPARE(m_window->engine().posx(), 24);
    // A letter key on a button does nothing.
    QTest::keyClick(f, Qt::Key_A);
    // Delivers whatever is queued before looking, as a press that was merely posted would
    // otherwise be missed by the unchanged text.
    QCoreApplication::sendPostedEvents(); // and nothing it would have posted
    QCOMPARE(m_window->codeBox()->toPlainText(), QStringLiteral("F"));
}

GUSCINO_TEST_MAIN(ModelWindowTest)
#include "modelwindow_test.moc"
