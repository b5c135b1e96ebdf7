#include "tests/support/catalogue.h"
#include "tests/support/ownhome.h"
#include "ui/classroom.h"
#include "ui/modelwindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace guscino;
using namespace guscino::test;
using namespace Qt::StringLiterals;

// The prints for the class, made as PDF files and turned into pictures by poppler, apart
// from the program that wrote them: the worksheet of a model (its board, an empty grid of
// the same size below, the name's line, the program to follow) and a drawing printed on
// the model page with its model beside it.
class WorksheetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void worksheetOnThePage();
    void drawingWithItsModel();
    void nameLineIsOneRule();
    void childNamedOnceOnAPrint();
    void greyedWithoutAModel();
    void longProgramsGoOn_data();
    void longProgramsGoOn();
    void throughThePrinterDialog();

private:
};

namespace {

// A band of rows where the grid's grey runs across, from `top` to `bottom` inclusive,
// spanning `left` to `right`.
struct Band {
    int top = 0, bottom = 0, left = 0, right = 0;
    int height() const { return bottom - top + 1; }
    int width() const { return right - left + 1; }
};

bool isGrid(QRgb c)
{
    // Grey, as the grid's lines come out of the rasteriser: lighter where a line falls
    // between two pixels.
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    return std::abs(r - g) < 12 && std::abs(g - b) < 12 && g >= 150 && g <= 245;
}

bool isGreen(QRgb c)
{
    return qGreen(c) > 150 && qRed(c) < 110 && qBlue(c) < 110;
}

bool isRed(QRgb c)
{
    return qRed(c) > 180 && qGreen(c) < 110 && qBlue(c) < 110;
}

bool isDark(QRgb c)
{
    return qGray(c) < 96;
}

// The page's first page as pdftoppm draws it at `dpi`.
QImage firstPage(const QString &pdf, int dpi)
{
    const QString stem = pdf + u"-page"_s;
    const int rc = QProcess::execute(u"pdftoppm"_s,
        {u"-r"_s, QString::number(dpi), u"-png"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-singlefile"_s, pdf,
            stem});
    if (rc != 0)
        return {};
    return QImage(stem + u".png"_s).convertToFormat(QImage::Format_RGB32);
}

// Rows where the grid's grey stands, its vertical lines at least, grouped into bands of
// rows next to each other.
QList<Band> gridBands(const QImage &page)
{
    QList<Band> bands;
    bool inBand = false;
    for (int y = 0; y < page.height(); ++y) {
        int count = 0, left = page.width(), right = -1;
        for (int x = 0; x < page.width(); ++x) {
            if (isGrid(page.pixel(x, y))) {
                ++count;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        const bool grid = count >= 20;
        if (grid && inBand && y - bands.last().bottom <= 1) {
            bands.last().bottom = y;
            bands.last().left = std::min(bands.last().left, left);
            bands.last().right = std::max(bands.last().right, right);
        } else if (grid) {
            bands << Band {y, y, left, right};
            inBand = true;
        } else {
            inBand = false;
        }
    }
    // A board is a large part of the page; the grey edges of the letters are not.
    bands.removeIf([&page](const Band &b) { return b.height() < page.height() / 10; });
    return bands;
}

int countIn(const QImage &page, const QRect &area, bool (*is)(QRgb))
{
    int n = 0;
    const QRect r = area.intersected(page.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += is(page.pixel(x, y)) ? 1 : 0;
    return n;
}

// The longest run of dark pixels in row `y`.
int longestDarkRun(const QImage &page, int y)
{
    int best = 0, run = 0;
    for (int x = 0; x < page.width(); ++x) {
        run = isDark(page.pixel(x, y)) ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

std::unique_ptr<ui::ModelWindow> pageWithModel(int number)
{
    auto window = std::make_unique<ui::ModelWindow>();
    window->load();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    window->page().choose(number);
    return window;
}

QPrinter *pdfPrinter(const QString &path)
{
    auto *printer = new QPrinter(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setOutputFileName(path);
    return printer;
}

void keep(const QImage &picture, const QString &name)
{
    const QString folder = QFile::decodeName(qgetenv("GUSCINO_SHOTS"));
    if (!folder.isEmpty())
        picture.save(QDir(folder).filePath(name + u".png"_s));
}

} // namespace

void WorksheetTest::worksheetOnThePage()
{
    QTemporaryDir dir;
    // Il quadrato: a square of 9 cells, F and turns only.
    const auto window = pageWithModel(1);
    QVERIFY(window);
    const QString path = dir.filePath(u"scheda.pdf"_s);
    const std::unique_ptr<QPrinter> printer(pdfPrinter(path));
    window->printWorksheetOn(*printer);
    const QImage page = firstPage(path, 60);
    QVERIFY(!page.isNull());
    keep(page, u"scheda"_s);

    // Two grids of one size, one above the other, and large: the model's board and the
    // empty one to copy it on.
    const QList<Band> bands = gridBands(page);
    QCOMPARE(bands.size(), 2);
    const Band &model = bands[0];
    const Band &empty = bands[1];
    QVERIFY2(std::abs(model.height() - empty.height()) <= 2,
        qPrintable(u"%1 %2"_s.arg(model.height()).arg(empty.height())));
    QVERIFY(std::abs(model.width() - empty.width()) <= 2);
    QVERIFY(std::abs(model.left - empty.left) <= 2);
    QVERIFY(model.width() > page.width() * 6 / 10);
    QVERIFY(empty.top > model.bottom);
    // The model in its green on the first, nothing drawn on the second.
    const QRect modelArea(model.left, model.top, model.width(), model.height());
    const QRect emptyArea(empty.left, empty.top, empty.width(), empty.height());
    QVERIFY(countIn(page, modelArea, isGreen) > 100);
    QCOMPARE(countIn(page, emptyArea, isGreen), 0);
    // Only the start dot, where the pencil starts.
    QVERIFY(countIn(page, emptyArea, isRed) < 20);
    // The name's line above the model: a dark rule a third of the page long.
    int nameRow = -1;
    for (int y = 0; y < model.top; ++y) {
        if (longestDarkRun(page, y) > page.width() / 3)
            nameRow = y;
    }
    QVERIFY(nameRow > 0);
    // The program below the empty grid: 39 letters, each drawn.
    QVERIFY(countIn(page, QRect(0, empty.bottom + 2, page.width(), page.height()), isDark) > 200);
}

void WorksheetTest::drawingWithItsModel()
{
    QTemporaryDir dir;
    const auto window = pageWithModel(9); // La buca
    QVERIFY(window);
    for (const char *command : {"Command1", "Command1", "cmdRuota"})
        window->findChild<QPushButton *>(QString::fromLatin1(command))->click();
    const QString path = dir.filePath(u"disegno.pdf"_s);
    const std::unique_ptr<QPrinter> printer(pdfPrinter(path));
    window->printOn(*printer);
    const QImage page = firstPage(path, 60);
    QVERIFY(!page.isNull());
    keep(page, u"stampa-con-modello"_s);
    // Two boards of one size: the model's, green, and the child's, red.
    const QList<Band> bands = gridBands(page);
    QCOMPARE(bands.size(), 2);
    QVERIFY(std::abs(bands[0].height() - bands[1].height()) <= 2);
    const QRect first(bands[0].left, bands[0].top, bands[0].width(), bands[0].height());
    const QRect second(bands[1].left, bands[1].top, bands[1].width(), bands[1].height());
    QVERIFY(countIn(page, first, isGreen) > 50);
    QCOMPARE(countIn(page, first, isRed), 0);
    QVERIFY(countIn(page, second, isRed) > 10);
    QCOMPARE(countIn(page, second, isGreen), 0);
    // Together they fill more of the page than the drawing alone did: over half its height.
    QVERIFY(bands[1].bottom - bands[0].top > page.height() / 2);
}

void WorksheetTest::nameLineIsOneRule()
{
    QTemporaryDir dir;
    const auto window = pageWithModel(1);
    QVERIFY(window);
    const QString path = dir.filePath(u"scheda.pdf"_s);
    const std::unique_ptr<QPrinter> printer(pdfPrinter(path));
    window->printWorksheetOn(*printer);
    const QImage page = firstPage(path, 100);
    QVERIFY(!page.isNull());
    const QList<Band> bands = gridBands(page);
    QVERIFY(!bands.isEmpty());
    // The rule: rows above the model whose dark run is over a third of the page wide,
    // one thin band of them.
    QList<int> ruleRows;
    for (int y = 0; y < bands[0].top; ++y) {
        if (longestDarkRun(page, y) > page.width() / 3)
            ruleRows << y;
    }
    QVERIFY(!ruleRows.isEmpty());
    QVERIFY2(ruleRows.last() - ruleRows.first() <= 3,
        qPrintable(u"rows %1 to %2"_s.arg(ruleRows.first()).arg(ruleRows.last())));
    // Around it only the label's letters, whose strokes are short: no second rule, of
    // underscores or otherwise, a little above or below the drawn one.
    const int letter = page.height() / 50; // about a line of 11 points on A4
    for (int y = ruleRows.first() - letter; y <= ruleRows.last() + letter; ++y) {
        if (y >= ruleRows.first() - 1 && y <= ruleRows.last() + 1)
            continue;
        QVERIFY2(longestDarkRun(page, y) < letter,
            qPrintable(u"row %1: a run of %2"_s.arg(y).arg(longestDarkRun(page, y))));
    }
    // The rule starts just after the label, on its baseline: the label's ink ends in the
    // rule's rows or above them, never below.
    int labelBottom = -1;
    const int ruleLeft = [&] {
        const int y = ruleRows.first();
        for (int x = 0, run = 0; x < page.width(); ++x) {
            run = isDark(page.pixel(x, y)) ? run + 1 : 0;
            if (run > page.width() / 3)
                return x - run + 1;
        }
        return -1;
    }();
    QVERIFY(ruleLeft > 0);
    for (int y = ruleRows.first() - 3 * letter; y <= ruleRows.last() + letter; ++y) {
        if (countIn(page, QRect(0, y, ruleLeft - 1, 1), isDark) > 0)
            labelBottom = y;
    }
    QVERIFY(labelBottom > 0);
    QVERIFY2(labelBottom <= ruleRows.last() + 1,
        qPrintable(u"label to %1, rule at %2"_s.arg(labelBottom).arg(ruleRows.last())));
}

void WorksheetTest::childNamedOnceOnAPrint()
{
    // A name no text of the page holds, so that each time it is found it is the name.
    const QString name = u"Zaccaria"_s;
    ui::setClassList({u"Anna"_s, name}, QString());
    ui::setChosenChild(name);
    QTemporaryDir dir;
    const auto window = pageWithModel(9);
    QVERIFY(window);
    window->setChildName(name);
    QVERIFY(window->windowTitle().contains(name));
    const QString path = dir.filePath(u"disegno.pdf"_s);
    {
        const std::unique_ptr<QPrinter> printer(pdfPrinter(path));
        window->printOn(*printer);
    }
    ui::setClassList({}, QString());
    QProcess text;
    text.start(u"pdftotext"_s, {path, u"-"_s});
    QVERIFY(text.waitForFinished(30000));
    QCOMPARE(text.exitCode(), 0);
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    QCOMPARE(words.count(name), 1);
    // The page's own title is still there, without the name before it.
    QVERIFY2(words.contains(u"Guscino"_s), qPrintable(words));
}

void WorksheetTest::greyedWithoutAModel()
{
    ui::ModelWindow window;
    window.load();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction *sheet = window.findChild<QAction *>(u"stampaScheda"_s);
    QVERIFY(sheet != nullptr);
    QVERIFY(window.upperMenu()->actions().contains(sheet));
    QVERIFY(!sheet->isEnabled());
    window.page().cliccaQui();
    QVERIFY(sheet->isEnabled());
    // Gone with the page's printing.
    window.removePrinting();
    QVERIFY(window.findChild<QAction *>(u"stampaScheda"_s) == nullptr);
    QVERIFY(window.findChild<QAction *>(u"stampa"_s) == nullptr);
}

void WorksheetTest::longProgramsGoOn_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("morePages");
    // 24 cells a row: blanks take none, a count's digit and a bracket one each.
    QTest::newRow("one row") << u"FF+F-f"_s << 1 << false;
    QTest::newRow("two rows") << QString(25, u'F') << 2 << false;
    QTest::newRow("a repeated group as written") << u"4(FFFF -)"_s << 1 << false;
    QTest::newRow("24 cells, one row") << QString(24, u'-') << 1 << false;
    QTest::newRow("pages more") << QString(24 * 60, u'F') << 60 << true;
}

void WorksheetTest::longProgramsGoOn()
{
    QFETCH(QString, program);
    QFETCH(int, rows);
    QFETCH(bool, morePages);
    // A page of 480 × 680 pixels; the boards blue, so that the program's rows are told
    // from them.
    QImage paper(480, 680, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QImage board(120, 60, QImage::Format_RGB32);
    board.fill(QColor(0, 0, 255));
    QList<QImage> pages;
    QPainter painter(&paper);
    ui::paintWorksheet(painter, paper.rect(), {u"Modello"_s, board, board, program}, [&] {
        pages << paper.copy();
        paper.fill(Qt::white);
        return true;
    });
    painter.end();
    pages << paper;
    QCOMPARE(pages.size() > 1, morePages);
    // The rows of symbols: bands of inked rows, below the boards on the first page.
    int bands = 0;
    for (qsizetype n = 0; n < pages.size(); ++n) {
        const QImage &page = pages[n];
        int top = 0;
        if (n == 0) {
            for (int y = 0; y < page.height(); ++y)
                if (page.pixel(page.width() / 2, y) == qRgb(0, 0, 255))
                    top = y + 1;
        }
        bool inked = false;
        for (int y = top; y < page.height(); ++y) {
            bool any = false;
            for (int x = 0; x < page.width() && !any; ++x)
                any = isDark(page.pixel(x, y));
            if (any && !inked)
                ++bands;
            inked = any;
        }
    }
    QCOMPARE(bands, rows);
}

void WorksheetTest::throughThePrinterDialog()
{
    const auto window = pageWithModel(3);
    QVERIFY(window);
    QAction *sheet = window->findChild<QAction *>(u"stampaScheda"_s);
    QVERIFY(sheet->isEnabled());
    // The dialog is shown with open(): the trigger returns at once, the dialog stays.
    sheet->trigger();
    QPrintDialog *dialog = window->findChild<QPrintDialog *>(u"printDialog"_s);
    QVERIFY(dialog != nullptr);
    QTRY_VERIFY(dialog->isVisible());
    dialog->reject();
    QTRY_VERIFY(window->findChild<QPrintDialog *>(u"printDialog"_s) == nullptr);
}

GUSCINO_TEST_MAIN(WorksheetTest)
#include "worksheet_test.moc"
