/*
 * Checks the free page in a window of its own: the layout against a table of controls, and the
 * drawing through the engine's position, the board's image, the marker's place and the code box.
 * init gives each test function and each data row a new window and cleanup destroys it, so no
 * state passes from one to the next. A new window has no grid, so tests that need steps of a known
 * length first call clickGriglia. After drawing, settle is called before the image is read.
 */
#include "tests/support/controls.h"
#include "tests/support/messages.h"
#include "tests/support/ownhome.h"
#include "ui/freewindow.h"
#include "ui/modelwindow.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace guscino;
using namespace guscino::test;
using guscino::ui::FreeWindow;

namespace {

// The free page's controls, one by one: place, caption, colours, font, tooltip.
const ControlRow freeControls[] = {
    {"Picture1", 120, 240, 7815, 6735, nullptr, QColor(255, 255, 255), none, Font::None, 0, false, false,
        true, ""},
    {"Label6(1)", 8280, 120, 2775, 255, "PER INIZIARE", red, green, Font::Verdana, 8.25, true, false, true,
        ""},
    {"Label11(0)", 8280, 720, 2010, 195, "PRIMA SCEGLI IL LATO", none, none, Font::Verdana, 8.25, false,
        false, true, ""},
    {"cmbGriglia", 10440, 600, 615, 360, "20", none, none, Font::MsSansSerif, 9.75, true, false, true, ""},
    {"Label7(0)", 8280, 1200, 975, 255, "POI PREMI", none, darkGreen, Font::Verdana, 8.25, false, false, true,
        ""},
    {"cmdGriglia", 9480, 1080, 975, 375, " GRIGLIA", yellow, none, Font::Verdana, 8.25, false, false, true,
        "Disegna i quadretti sulla lavagna"},
    {"Label6(0)", 8280, 1680, 2775, 255, "PER DISEGNARE", red, green, Font::Verdana, 8.25, true, false, true,
        ""},
    {"Label11(1)", 8280, 2160, 1320, 675, "PRIMA SCEGLI IL VERSO DI ROTAZIONE", none, none, Font::Verdana,
        8.25, false, false, true, ""},
    {"cmbRuota", 9720, 2280, 495, 420, "+", none, red, Font::MsSansSerif, 12, true, false, true, ""},
    {"imgAnti", 10320, 2280, 450, 450, nullptr, none, none, Font::None, 0, false, false, true, ""},
    {"imgOrario", 10440, 2280, 450, 450, nullptr, none, none, Font::None, 0, false, false, false, ""},
    {"Label7(1)", 8280, 3000, 975, 255, "POI PREMI", none, darkGreen, Font::Verdana, 8.25, false, false, true,
        ""},
    {"cmdRuota", 9480, 2880, 975, 375, "RUOTA", yellow, none, Font::Verdana, 8.25, false, false, true,
        "La tartaruga ruota"},
    {"Command1", 8280, 3480, 375, 375, "F", QColor(128, 255, 128), none, Font::Verdana, 8.25, false, false,
        true, "Avanza e disegna"},
    {"Label2", 8760, 3600, 1755, 195, "AVANZA E DISEGNA", none, darkGreen, Font::Verdana, 8.25, false, false,
        true, ""},
    {"Command2", 8280, 3840, 375, 375, "f", QColor(255, 255, 128), none, Font::Verdana, 8.25, false, false,
        true, "Avanza senza lasciare traccia"},
    {"Label3", 8760, 3960, 2235, 195, "AVANZA SENZA TRACCIA", none, darkGreen, Font::Verdana, 8.25, false,
        false, true, ""},
    {"cmdCancella", 8280, 4200, 375, 375, "C", QColor(255, 255, 255), none, Font::Verdana, 8.25, false, false,
        true, "Cancella "},
    {"Label4", 8760, 4320, 1755, 195, "CANCELLA LA LINEA", none, darkGreen, Font::Verdana, 8.25, false, false,
        true, ""},
    {"Label1", 8160, 4800, 3015, 1080,
        "Qui si forma il codice mentre disegni, oppure puoi scrivere un tuo codice personale e quindi "
        "premere il pulsante "
        "VAI ",
        none, darkGreen, Font::Verdana, 9.75, false, false, true, ""},
    {"txtVai", 8160, 6000, 2775, 855, "", none, none, Font::MsSansSerif, 8.25, false, false, true, ""},
    {"cmdVai", 8160, 6960, 855, 495, "VAI", green, none, Font::Verdana, 12, true, false, true,
        "Esegue il codice scritto nell'area di testo"},
    {"cmdCanc", 9000, 6960, 1215, 495, "CANCELLA IL CODICE", green, none, Font::Verdana, 8.25, false, false,
        true, "Cancella il codice senza cancellare il disegno"},
    {"Command3", 10200, 6960, 735, 495, "FINE", red, none, Font::Verdana, 8.25, false, false, true,
        "Esci dal programma"},
    {"Command4", 8400, 7560, 2055, 375, "INDIETRO", yellow, none, Font::Verdana, 8.25, false, false, true,
        "Torni alla pagina con i modelli"},
    {"Image1", 0, 7080, 540, 360, nullptr, none, none, Font::None, 0, false, false, true, ""},
    {"Label5", 480, 7200, 4215, 195, "Hai fatto pasticci e non riesci a cancellare?", none, darkGreen,
        Font::Verdana, 8.25, true, false, true, ""},
    {"Label9", 480, 7440, 6000, 195, "Clicca di nuovo su GRIGLIA: potrai iniziare il disegno daccapo", none,
        none, Font::Verdana, 8.25, true, false, true, ""},
    {"Label10", 480, 7680, 7890, 435,
        "Tutte le informazioni su LENTOPOLI, il mondo delle tartarughe matematiche!", none, none,
        Font::Verdana, 8.25, false, true, true, ""},
};

// The same list tells stackingOf which names are meant and serves as the expected answer, so the
// names and their order both count. It also holds lblsito and Line1 to Line3, which have no row in
// freeControls.
const char *const freeStacking[] = {"Command4", "cmdCanc", "Command3", "cmdVai", "txtVai", "cmdCancella",
    "Command2", "Command1", "cmdRuota", "cmbRuota", "cmbGriglia", "cmdGriglia", "Picture1", "lblsito",
    "Line3", "Line2", "Line1", "Label7(1)", "Label11(1)", "Label6(1)", "Label6(0)", "Label11(0)", "Label7(0)",
    "Label10", "Label9", "Image1", "Label5", "imgOrario", "imgAnti", "Label3", "Label4", "Label2", "Label1"};

// Counts grid lines along a row and a column of the board that lie between grid lines.
int linesAlongRow(const QImage &image, int y)
{
    // A row that is itself a grid line would count over its whole width. For a side of 20, row 10
    // meets grey at x = 0, 20, ..., 500, which gives 26.
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
        n += image.pixel(x, y) == qRgb(200, 200, 200) ? 1 : 0;
    return n;
}

int linesAlongColumn(const QImage &image, int x)
{
    // Works down the column in the same way: a side of 20 gives grey at y = 0, 20, ..., 440, so
    // 23.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        n += image.pixel(x, y) == qRgb(200, 200, 200) ? 1 : 0;
    return n;
}

} // namespace

class FreeWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void controls_data();
    void controls();
    void window();
    void stackingAndFocusOrder();
    void atFirstShowing();
    void gridSizes_data();
    void gridSizes();
    void unusableSizes_data();
    void unusableSizes();
    void sizeChangedWithoutGriglia();
    void edges_data();
    void edges();
    void movesBeforeTheFirstGriglia();
    void noResizeHandling();
    void keysOnTheBoardActAsButtons();
    void backspaceOnTheBoardUndoes();

private:
    QWidget *control(const char *name) const
    {
        // Searches by object name through all levels of children; a name that matches nothing
        // gives null.
        return m_window->findChild<QWidget *>(QString::fromLatin1(name));
    }
    void clickGriglia(const QString &size)
    {
        // Sets the text as if typed, without picking an entry of the list, so sizes that the list
        // does not offer can be tried too.
        m_window->gridSelector()->setEditText(size);
        QTest::mouseClick(control("cmdGriglia"), Qt::LeftButton);
    }
    // Presses GRIGLIA and answers the message box that a bad size brings; gives its text.
    QString clickGrigliaExpectingMessage(const QString &size)
    {
        // The press has to return while the message is still open, because answerMessage runs only
        // after it.
        clickGriglia(size);
        return answerMessage();
    }
    // Hands the image on by reference, so a test that compares before and after must take a copy,
    // as unusableSizes does.
    const QImage &image() { return m_window->board()->board().image(); }
    std::unique_ptr<FreeWindow> m_window;
};

void FreeWindowTest::init()
{
    m_window = shownWindow<FreeWindow>();
    // When a check in init fails, Qt Test does not run the test function, so the tests can use
    // m_window without looking at it again.
    QVERIFY(m_window);
}

void FreeWindowTest::cleanup()
{
    m_window.reset();
}

void FreeWindowTest::controls_data()
{
    addControlRows(freeControls);
}

void FreeWindowTest::controls()
{
    // A data row carries just the index; the expected values are read from freeControls here.
    QFETCH(int, row);
    checkControl(m_window.get(), freeControls[row]);
}

void FreeWindowTest::window()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Disegna da solo - di ") + ui::ModelWindow::credit());
    QCOMPARE(m_window->size(), QSize(747, 551));
    // A point near the lower right corner, clear of the controls in the table, so it shows the
    // page's own background.
    QCOMPARE(QColor(renderedPixel(m_window.get(), QPoint(700, 545))), QColor(192, 255, 192));
    QVERIFY(!(m_window->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Picture1 is 7815 by 6735 units at 15 to the pixel, so 521 by 449. The canvas is 2 pixels
    // smaller on each side, which leaves 517 by 445.
    QCOMPARE(m_window->board()->canvas()->size(), QSize(517, 445));
    // The frame lines: the right one at x = 744 on this page.
    QCOMPARE(QColor(renderedPixel(m_window.get(), QPoint(744, 150))), QColor(0, 192, 0));
    QCOMPARE(QColor(renderedPixel(m_window.get(), QPoint(600, 312))), QColor(0, 192, 0));
    auto *list = m_window->gridSelector();
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    QCOMPARE(items,
        (QStringList {QStringLiteral("12"), QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("40"),
            QStringLiteral("50")}));
    // Again 15 units make a pixel, so the link stands at (136, 528).
    QCOMPARE(m_window->link()->pos(), QPoint(2040 / 15, 7920 / 15));
}

void FreeWindowTest::stackingAndFocusOrder()
{
    QStringList expected;
    for (const char *name : freeStacking)
        expected << QString::fromLatin1(name);
    QCOMPARE(stackingOf(m_window.get(), expected), expected);
    // Picture1 both opens and closes the list: there are 13 stops, and the 14th entry shows that
    // the walk comes round to the board again.
    const QStringList order {QStringLiteral("Picture1"), QStringLiteral("cmdGriglia"),
        QStringLiteral("cmbGriglia"), QStringLiteral("cmbRuota"), QStringLiteral("cmdRuota"),
        QStringLiteral("Command1"), QStringLiteral("Command2"), QStringLiteral("cmdCancella"),
        QStringLiteral("txtVai"), QStringLiteral("cmdVai"), QStringLiteral("Command3"),
        QStringLiteral("cmdCanc"), QStringLiteral("Command4"), QStringLiteral("Picture1")};
    QCOMPARE(tabWalk(int(order.size())), order);
}

void FreeWindowTest::atFirstShowing()
{
    // Blank white, no grid and no start dot; the right-pointing marker at (1, 1).
    QImage blank(517, 445, QImage::Format_RGB32);
    blank.fill(Qt::white);
    // Comparing images covers size as well as pixels, so the blank one needs the canvas's exact
    // 517 by 445.
    QCOMPARE(image(), blank);
    QCOMPARE(m_window->markers()->picture(2)->pos(), QPoint(1, 1));
    QVERIFY(m_window->markers()->picture(2)->isVisible());
    QCOMPARE(m_window->gridSelector()->currentText(), QStringLiteral("20"));
    QCOMPARE(m_window->selector()->currentText(), QStringLiteral("+"));
    QVERIFY(control("imgAnti")->isVisible() && !control("imgOrario")->isVisible());
    QVERIFY(m_window->codeBox()->toPlainText().isEmpty());
    // The box offers 20 from the start, but the engine keeps a side of 0 until GRIGLIA is pressed.
    QCOMPARE(m_window->engine().lato(), 0);
}

void FreeWindowTest::gridSizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lato");
    QTest::addColumn<int>("maxx");
    QTest::addColumn<int>("maxy");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<int>("horizontal");

    // maxx is the largest multiple of the side up to 516 and maxy the largest up to 444, the last
    // pixels of the board. The line counts include the line at 0. For 30 that is 510 and 420,
    // hence 510 / 30 + 1 = 18 vertical and 420 / 30 + 1 = 15 horizontal lines.
    QTest::newRow("12") << QStringLiteral("12") << 12 << 516 << 444 << 44 << 38;
    QTest::newRow("20") << QStringLiteral("20") << 20 << 500 << 440 << 26 << 23;
    QTest::newRow("30") << QStringLiteral("30") << 30 << 510 << 420 << 18 << 15;
    QTest::newRow("40") << QStringLiteral("40") << 40 << 480 << 440 << 13 << 12;
    QTest::newRow("50") << QStringLiteral("50") << 50 << 500 << 400 << 11 << 9;
    QTest::newRow("typed 25") << QStringLiteral("25") << 25 << 500 << 425 << 21 << 18;
    // Reading stops at the first letter, and the next row shows that a leading blank is passed
    // over.
    QTest::newRow("30 and letters") << QStringLiteral("30abc") << 30 << 510 << 420 << 18 << 15;
    QTest::newRow("blank and 30") << QStringLiteral(" 30") << 30 << 510 << 420 << 18 << 15;
    // Halves go to the even neighbour. It takes both rows to show it: rounding up would turn 12.5
    // into 13, and cutting off would turn 13.5 into 13.
    QTest::newRow("12.5 ties to even") << QStringLiteral("12.5") << 12 << 516 << 444 << 44 << 38;
    QTest::newRow("13.5 ties to even") << QStringLiteral("13.5") << 14 << 504 << 434 << 37 << 32;
    // The upper limit: only the lines at 0 and 444 fit in either direction.
    QTest::newRow("largest") << QStringLiteral("444") << 444 << 444 << 444 << 2 << 2;
}

void FreeWindowTest::gridSizes()
{
    QFETCH(QString, text);
    QFETCH(int, lato);
    QFETCH(int, maxx);
    QFETCH(int, maxy);
    QFETCH(int, vertical);
    QFETCH(int, horizontal);

    QTest::mouseClick(control("Command1"), Qt::LeftButton); // a drawing to wipe (none before GRIGLIA)
    clickGriglia(text);
    settle();
    const Engine &e = m_window->engine();
    QCOMPARE(e.lato(), lato);
    QCOMPARE(e.maxx(), maxx);
    QCOMPARE(e.maxy(), maxy);
    // Row and column lato / 2 lie between the first two grid lines, as the counters need; for 25
    // that is 12.
    QCOMPARE(linesAlongRow(image(), lato / 2), vertical);
    QCOMPARE(linesAlongColumn(image(), lato / 2), horizontal);
    QCOMPARE(image().pixel(lato, lato), qRgb(255, 0, 0));
    // Home is one side in from the corner, and the marker stands 2 pixels right of and below the
    // turtle, so at (22, 22) for a side of 20.
    QCOMPARE(m_window->markers()->picture(2)->pos(), QPoint(lato + 2, lato + 2));
    // The F pressed before the grid stays in the box: GRIGLIA wipes the drawing but keeps the
    // code.
    QCOMPARE(m_window->codeBox()->toPlainText(), QStringLiteral("F"));
}

void FreeWindowTest::unusableSizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("no number") << QStringLiteral("abc");
    QTest::newRow("zero") << QStringLiteral("0");
    QTest::newRow("rounds to zero") << QStringLiteral("0.4");
    QTest::newRow("negative") << QStringLiteral("-20");
    // One more than the largest side that gridSizes_data accepts, so the two tables together pin
    // the limit.
    QTest::newRow("the board's height") << QStringLiteral("445");
    QTest::newRow("larger than the board") << QStringLiteral("1000");
    // This row and the next three reach or pass the 16-bit range; they must bring the same message
    // as a plain wrong size and not overflow into some other value.
    QTest::newRow("largest 16-bit") << QStringLiteral("32767");
    QTest::newRow("beyond 16 bits") << QStringLiteral("40000");
    QTest::newRow("far beyond") << QStringLiteral("99999999999999999999999999");
    QTest::newRow("far below") << QStringLiteral("-99999");
}

void FreeWindowTest::unusableSizes()
{
    QFETCH(QString, text);
    // A good grid and one drawn cell come first, so that a refused size has something it could
    // spoil. The F takes the turtle from 20 to 40.
    clickGriglia(QStringLiteral("20"));
    QTest::mouseClick(control("Command1"), Qt::LeftButton);
    settle();
    // This has to come before the refused press, or there would be nothing to compare the board
    // with afterwards.
    const QImage before = image().copy();

    QCOMPARE(
        clickGrigliaExpectingMessage(text), QStringLiteral("il lato può essere solo un numero da 1 a 444"));

    // A refused size must leave the image, the side and the position as they were.
    QCOMPARE(image(), before);
    QCOMPARE(m_window->engine().lato(), 20);
    QCOMPARE(m_window->engine().posx(), 40);
    // Moves keep stepping by the size in force.
    QTest::mouseClick(control("Command1"), Qt::LeftButton);
    // 40 + 20 = 60, so the refused size has not become the step.
    QCOMPARE(m_window->engine().posx(), 60);
}

void FreeWindowTest::sizeChangedWithoutGriglia()
{
    clickGriglia(QStringLiteral("20"));
    // Only the text changes here. Without a press of GRIGLIA the step stays 20, and the turtle
    // goes from 20 to 40, not to 60.
    m_window->gridSelector()->setEditText(QStringLiteral("40"));
    QTest::mouseClick(control("Command1"), Qt::LeftButton);
    QCOMPARE(m_window->engine().posx(), 40);
    QCOMPARE(m_window->engine().lato(), 20);
}

void FreeWindowTest::edges_data()
{
    QTest::addColumn<QString>("walk"); // from home, heading right
    QTest::addColumn<QString>("command");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<QPoint>("onSegment");

    // Home is at 20 and the right edge at 500, so 24 steps of 20 reach it exactly.
    const QString toRight = QString(24, u'f');
    // At an edge F leaves the turtle in place and draws the cell on the inside of the board, here
    // from 480 to 500, with 490 as its middle.
    QTest::newRow("F at the right edge")
        << toRight << QStringLiteral("Command1") << QPoint(500, 20) << qRgb(255, 0, 0) << QPoint(490, 20);
    // The F in the walk first draws the last cell red. C must then put back the grid's grey, not
    // white.
    QTest::newRow("C at the right edge") << toRight + u'F' << QStringLiteral("cmdCancella") << QPoint(500, 20)
                                         << qRgb(200, 200, 200) << QPoint(490, 20);
    // The point lies one pixel above the grid line, where the board must still be white after f.
    QTest::newRow("f at the right edge")
        << toRight << QStringLiteral("Command2") << QPoint(500, 20) << qRgb(255, 255, 255) << QPoint(490, 19);
    // Two turns of + face the turtle left. It already stands on the first line it may use, 20, so
    // the cell drawn is the one from 20 to 40, behind it.
    QTest::newRow("F at the left edge") << QStringLiteral("++") << QStringLiteral("Command1")
                                        << QPoint(20, 20) << qRgb(255, 0, 0) << QPoint(30, 20);
    // One + faces the turtle up, also at the limit from home; the cell drawn runs down from y = 20
    // to 40.
    QTest::newRow("F at the top edge") << QStringLiteral("+") << QStringLiteral("Command1") << QPoint(20, 20)
                                       << qRgb(255, 0, 0) << QPoint(20, 30);
    // The - faces the turtle down, and 21 steps give 20 + 21 * 20 = 440, which is maxy for this
    // side.
    QTest::newRow("F at the bottom edge")
        << QStringLiteral("-") + QString(21, u'f') << QStringLiteral("Command1") << QPoint(20, 440)
        << qRgb(255, 0, 0) << QPoint(20, 430);
}

void FreeWindowTest::edges()
{
    QFETCH(QString, walk);
    QFETCH(QString, command);
    QFETCH(QPoint, end);
    QFETCH(QRgb, colour);
    QFETCH(QPoint, onSegment);

    clickGriglia(QStringLiteral("20"));
    m_window->codeBox()->setPlainText(walk);
    QTest::mouseClick(control("cmdVai"), Qt::LeftButton);
    // Empties the box but leaves the turtle at the edge, so the length of 1 checked at the end
    // counts just the letter of the command under test.
    m_window->codeBox()->clear();
    QTest::mouseClick(control(qPrintable(command)), Qt::LeftButton);
    settle();
    QCOMPARE(QPoint(m_window->engine().posx(), m_window->engine().posy()), end);
    QCOMPARE(image().pixel(onSegment), colour);
    // The heading is optional, so it is checked before its number picks the marker picture to look
    // at.
    const std::optional<Heading> heading = m_window->engine().heading();
    if (!heading)
        QFAIL("the turtle has no heading");
    QCOMPARE(m_window->markers()->picture(int(*heading))->pos(), end + QPoint(2, 2));
    QCOMPARE(m_window->codeBox()->toPlainText().size(), 1); // recorded all the same
}

void FreeWindowTest::movesBeforeTheFirstGriglia()
{
    // The side is still 0, so each step has length 0 and nothing is drawn, yet the letters are run
    // and the turn takes effect.
    m_window->codeBox()->setPlainText(QStringLiteral("FfC-F"));
    QTest::mouseClick(control("cmdVai"), Qt::LeftButton);
    QTest::mouseClick(control("Command1"), Qt::LeftButton);
    settle();
    QCOMPARE(m_window->engine().posx(), 0);
    QCOMPARE(m_window->engine().posy(), 0);
    QImage blank(517, 445, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QCOMPARE(image(), blank);
    // The turn has changed the marker from picture 2 to picture 1. It stands at 0 + 2, no longer
    // at the (1, 1) of a page just shown.
    QCOMPARE(m_window->markers()->picture(1)->pos(), QPoint(2, 2));
    // VAI runs the five letters without writing them again; the press of Command1 adds the sixth.
    QCOMPARE(m_window->codeBox()->toPlainText(), QStringLiteral("FfC-FF"));
}

void FreeWindowTest::noResizeHandling()
{
    clickGriglia(QStringLiteral("20"));
    QTest::mouseClick(control("Command1"), Qt::LeftButton);
    // Growing, minimising and restoring the window must neither clear the drawing nor move the
    // turtle.
    m_window->resize(900, 700);
    m_window->setWindowState(Qt::WindowMinimized);
    m_window->setWindowState(Qt::WindowNoState);
    settle();
    QCOMPARE(m_window->engine().posx(), 40);
    QCOMPARE(image().pixel(30, 20), qRgb(255, 0, 0));
    // Still the size from the control table: the board does not grow with the window.
    QCOMPARE(m_window->board()->size(), QSize(521, 449));
}

void FreeWindowTest::keysOnTheBoardActAsButtons()
{
    // The same drawing, once with the buttons and once with the keys on the board.
    clickGriglia(QStringLiteral("20"));
    // These presses write FF+fFC. The selector of a new window stands at +, so cmdRuota writes
    // that sign.
    for (const char *name : {"Command1", "Command1", "cmdRuota", "Command2", "Command1", "cmdCancella"})
        QTest::mouseClick(control(name), Qt::LeftButton);
    // The turn is chosen in the selector before the press; with the F that follows, the code
    // becomes FF+fFC-F.
    m_window->selector()->setEditText(QStringLiteral("-"));
    QTest::mouseClick(control("cmdRuota"), Qt::LeftButton);
    QTest::mouseClick(control("Command1"), Qt::LeftButton);
    settle();

    // A second window lives beside m_window so that the two results can be compared directly. It
    // is made by hand, with load before show.
    FreeWindow keyed;
    keyed.load();
    keyed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keyed));
    keyed.gridSelector()->setEditText(QStringLiteral("20"));
    // Passes the box's text straight to the page, so no button of this window is pressed.
    keyed.page().griglia(keyed.gridSelector()->currentText());
    QWidget *board = keyed.board()->canvas();
    board->setFocus();
    QTest::keyClicks(board, QStringLiteral("FF+fFC-F"));
    settle();

    QCOMPARE(keyed.codeBox()->toPlainText(), m_window->codeBox()->toPlainText());
    QCOMPARE(keyed.codeBox()->toPlainText(), QStringLiteral("FF+fFC-F"));
    QCOMPARE(keyed.board()->board().image(), image());
    // Typing the sign on the board moves the selector as well, so both ways leave the page in the
    // same state.
    QCOMPARE(keyed.selector()->currentText(), QStringLiteral("-"));
    QCOMPARE(keyed.markers()->picture(2)->pos(), m_window->markers()->picture(2)->pos());
    // Other keys do nothing.
    QTest::keyClicks(board, QStringLiteral("xc1 "));
    // Case matters: a small c is not the command C. The x, the digit and the blank must add
    // nothing either.
    QCOMPARE(keyed.codeBox()->toPlainText(), QStringLiteral("FF+fFC-F"));
}

void FreeWindowTest::backspaceOnTheBoardUndoes()
{
    QWidget *board = m_window->board()->canvas();
    board->setFocus();
    QTest::keyClicks(board, QStringLiteral("FF"));
    QTest::keyClick(board, Qt::Key_Backspace); // no grid yet: nothing
    QCOMPARE(m_window->codeBox()->toPlainText(), QStringLiteral("FF"));

    clickGriglia(QStringLiteral("20"));
    // GRIGLIA keeps the two letters typed before it. Left in the box, they would make the text
    // after the undo FFF instead of F.
    m_window->codeBox()->clear();
    board->setFocus();
    QTest::keyClicks(board, QStringLiteral("FF"));
    settle();
    QCOMPARE(image().pixel(50, 20), qRgb(255, 0, 0));
    // FF took the turtle from 20 to 60. The undo removes the cell from 40 to 60, so (50, 20) turns
    // grey again, (30, 20) stays red and the turtle is back at 40.
    QTest::keyClick(board, Qt::Key_Backspace);
    settle();
    QCOMPARE(m_window->codeBox()->toPlainText(), QStringLiteral("F"));
    QCOMPARE(image().pixel(50, 20), qRgb(200, 200, 200));
    QCOMPARE(image().pixel(30, 20), qRgb(255, 0, 0));
    QCOMPARE(m_window->engine().posx(), 40);
    QCOMPARE(m_window->markers()->picture(2)->pos(), QPoint(42, 22));
}

GUSCINO_TEST_MAIN(FreeWindowTest)
#include "freewindow_test.moc"
