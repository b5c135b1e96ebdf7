#include "tests/support/catalogue.h"
#include "tests/support/drawings.h"
#include "tests/support/fulldisk.h"
#include "tests/support/messages.h"
#include "tests/support/ownhome.h"
#include "tests/support/pdfimages.h"
#include "tests/support/pngfiles.h"
#include "tests/support/widgets.h"
#include "ui/drawingfile.h"
#include "ui/freewindow.h"
#include "ui/modelwindow.h"
#include "ui/printing.h"
#include "ui/savedialog.h"
#include "ui/shell.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

using namespace guscino;
using namespace guscino::test;

namespace {

QPushButton *button(QWidget *page, const char *name)
{
    return page->findChild<QPushButton *>(QString::fromLatin1(name));
}

// Everything the child sees of a page that a drawing keeps.
struct Seen {
    QImage board;
    // Stays a null image on the free page, which has no upper board, so two free pages compare
    // equal here.
    QImage upper;
    QString code;
    QString selector;
    int lato = 0, x = 0, y = 0;
    std::optional<Heading> heading;
    QList<QPoint> markers;
    QList<bool> markersShown;
    bool anti = false, orario = false;
    // Whether HELP is on offer; it stays false on the free page.
    bool help = false;

    static Seen of(ui::PageWindow *page)
    {
        // Marker moves may still be queued after a click, so they are let through before positions
        // are read.
        settle();
        Seen s;
        // A deep copy, so strokes drawn on the board later cannot change the snapshot.
        s.board = page->board()->board().image().copy();
        if (auto *model = qobject_cast<ui::ModelWindow *>(page)) {
            s.upper = model->upperBoard()->board().image().copy();
            // isVisibleTo asks whether the control would show if its page did, so a page that is
            // hidden at the moment can be compared as well.
            s.help = model->findChild<QWidget *>(QStringLiteral("cmdPasso"))->isVisibleTo(model);
        }
        s.code = page->codeBox()->toPlainText();
        s.selector = page->selector()->currentText();
        s.lato = page->engine().lato();
        s.x = page->engine().posx();
        s.y = page->engine().posy();
        s.heading = page->engine().heading();
        for (int i = 0; i < 4; ++i) {
            s.markers << page->markers()->picture(i)->pos();
            s.markersShown << page->markers()->picture(i)->isVisibleTo(page);
        }
        s.anti = page->findChild<QWidget *>(QStringLiteral("imgAnti"))->isVisibleTo(page);
        s.orario = page->findChild<QWidget *>(QStringLiteral("imgOrario"))->isVisibleTo(page);
        return s;
    }
};

// Field by field, so a failure names what differs. A failed QCOMPARE returns from this helper
// only: the test is marked as failed, but its caller runs on.
void compareSeen(const Seen &a, const Seen &b)
{
    QCOMPARE(a.board, b.board);
    QCOMPARE(a.upper, b.upper);
    QCOMPARE(a.code, b.code);
    QCOMPARE(a.selector, b.selector);
    QCOMPARE(a.lato, b.lato);
    QCOMPARE(a.x, b.x);
    QCOMPARE(a.y, b.y);
    QCOMPARE(a.heading, b.heading);
    QCOMPARE(a.markers, b.markers);
    QCOMPARE(a.markersShown, b.markersShown);
    QCOMPARE(a.anti, b.anti);
    QCOMPARE(a.orario, b.orario);
    QCOMPARE(a.help, b.help);
}

// Answers the next message box, keeping its text.
QString *answerNextMessage(QObject *context)
{
    // The caller owns the string and must keep it until the timer has fired, since the lambda
    // writes through the bare pointer. It stays empty if no message box was open by then.
    auto *text = new QString;
    // The zero timer cannot fire here; it waits for the event loop that the modal box runs, when
    // the box is the active modal widget.
    QTimer::singleShot(0, context, [text] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            *text = box->text();
            // Closing the box lets the blocked call that opened it go on.
            box->accept();
        }
    });
    return text;
}

// Files that are not a whole drawing, each made from a real one.
void addHostileFiles()
{
    ui::DrawingFile good = goodDrawing(PageKind::Models);
    good.drawing.x = 24;
    good.drawing.code = QStringLiteral("FF+FF");
    const QByteArray bytes = ui::encodeDrawing(good);
    QVERIFY(ui::decodeDrawing(bytes).has_value());
    const QList<Chunk> chunks = chunksOf(bytes);
    QCOMPARE(pngOf(chunks), bytes);

    // The first text chunk, at its place in the file.
    qsizetype firstText = 8;
    qsizetype index = 0;
    while (!isText(chunks.at(index)))
        firstText += chunks.at(index++).data.size() + 12;
    const Chunk &text = chunks.at(index);
    auto lying = [&](quint32 length) {
        return bytes.left(firstText) + chunkBytes(text, length)
            + bytes.mid(firstText + text.data.size() + 12);
    };
    QTest::newRow("a text chunk of 0x7fffffff bytes") << lying(0x7fffffffu);
    QTest::newRow("a text chunk of 0xffffffff bytes") << lying(0xffffffffu);
    QTest::newRow("a text chunk one byte longer than the file")
        << lying(quint32(bytes.size() - firstText - 12 + 1));
    QByteArray badCrc = bytes;
    badCrc[firstText + 12 + text.data.size() - 1] = char(badCrc[firstText + 12 + text.data.size() - 1] ^ 1);
    QTest::newRow("a wrong CRC") << badCrc;

    const QByteArray key = QByteArrayLiteral("guscino-codice");
    QTest::newRow("no program chunk") << withProgram(bytes, std::nullopt);
    QByteArray spoiltZlib = deflated("FF+FF");
    spoiltZlib[2] = char(spoiltZlib[2] ^ 0x55);
    QTest::newRow("the program's zlib data damaged")
        << withProgram(bytes, Chunk {"zTXt", key + '\0' + '\0' + spoiltZlib});
    QTest::newRow("the program's zlib data cut short")
        << withProgram(bytes, Chunk {"zTXt", key + '\0' + '\0' + deflated(QByteArray(5000, 'F')).chopped(8)});
    QTest::newRow("the program inflating to 16 MB")
        << withProgram(bytes, Chunk {"zTXt", key + '\0' + '\0' + deflated(QByteArray(16 << 20, 'F'))});
    QTest::newRow("a NUL in the program")
        << withProgram(bytes, Chunk {"tEXt", key + '\0' + QByteArray("FF\0+FF", 6)});
    QTest::newRow("a NUL in the compressed program")
        << withProgram(bytes, Chunk {"zTXt", key + '\0' + '\0' + deflated(QByteArray("FF\0+FF", 6))});
    QTest::newRow("a NUL in the international program")
        << withProgram(bytes, Chunk {"iTXt", key + QByteArray("\0\0\0\0\0", 5) + QByteArray("FF\0+FF", 6)});
    QTest::newRow("a NUL in the compressed international program") << withProgram(
        bytes, Chunk {"iTXt", key + QByteArray("\0\1\0\0\0", 5) + deflated(QByteArray("FF\0+FF", 6))});
    QTest::newRow("the program as bad UTF-8")
        << withProgram(bytes, Chunk {"iTXt", key + QByteArray("\0\0\0\0\0", 5) + "FF\xff+FF"});
    QList<Chunk> twice = chunks;
    twice.insert(1, Chunk {"tEXt", key + '\0' + "FFFF"});
    QTest::newRow("the program twice") << pngOf(twice);

    // The picture's rows: cut short, or with a stranger after the end.
    QList<Chunk> rows = chunks;
    for (Chunk &c : rows)
        if (c.type == "IDAT")
            c.data.chop(c.data.size() / 2);
    QTest::newRow("the rows cut short") << pngOf(rows);
    QTest::newRow("bytes after the end") << bytes + QByteArray("FF");
    QList<Chunk> unknown = chunks;
    unknown.insert(1, Chunk {"ABCD", "x"});
    QTest::newRow("an unknown critical chunk") << pngOf(unknown);

    // A header that declares a size no board has: a wide strip a decoder would happily
    // allocate, and the largest size a PNG may state.
    ui::DrawingFile wide = good;
    wide.picture = QImage(5000, 1, QImage::Format_RGB32);
    wide.picture.fill(Qt::white);
    QTest::newRow("a picture 5000 pixels wide") << ui::encodeDrawing(wide);
    QList<Chunk> huge = chunks;
    huge[0].data.replace(0, 8, bigEndian(0x7fffffffu) + bigEndian(0x7fffffffu));
    QTest::newRow("a header of 2^31-1 by 2^31-1") << pngOf(huge);
}

} // namespace

// Saving, opening and printing a drawing with its program.
class DrawingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void roundTrip_data();
    void roundTrip();
    void helpTravels_data();
    void helpTravels();
    void badFilesChangeNothing_data();
    void badFilesChangeNothing();
    void hostileFilesRefused_data();
    void hostileFilesRefused();
    void notARegularFile();
    void newerVersion_data();
    void newerVersion();
    void busyPageWaits_data();
    void busyPageWaits();
    void modelRemembered_data();
    void modelRemembered();
    void writeFailureLeavesNoFile_data();
    void writeFailureLeavesNoFile();
    void fullDiskKeepsTheEarlierFile();
    void boardMenu();
    void printedPixelSharp();
    void printsToPdf();
    void pdfHoldsTheBoardAtItsSize();
    void pdfKeepsTheBoardsColours();
    void pdfOntoAFullDisk();
    void saveDialogTakesTheNameAsTyped_data();
    void saveDialogTakesTheNameAsTyped();
    void saveDialogAsksBeforeReplacing();

private:
    void start(std::unique_ptr<ui::Shell> &shell);
    // A file of the test's folder holding `bytes`; empty when it could not be written.
    QString fileWith(const QString &name, const QByteArray &bytes);
    // The free page after GRIGLIA with `size`.
    ui::FreeWindow *freePage(ui::Shell &shell, const QString &size = QStringLiteral("20"));

    // Shared by all the tests and rows, unlike the shells, so files saved earlier may still be in
    // it.
    QTemporaryDir m_dir;
    std::unique_ptr<ui::Shell> m_shell;
    // A second shell in the same process that stands for another running program.
    std::unique_ptr<ui::Shell> m_twin;
};

void DrawingTest::start(std::unique_ptr<ui::Shell> &shell)
{
    shell = std::make_unique<ui::Shell>();
    shell->start();
    // Clicks and snapshots need a window that is really up, so the wait comes before any test
    // body.
    QVERIFY(QTest::qWaitForWindowExposed(shell->modelWindow()));
    settle();
}

void DrawingTest::init()
{
    start(m_shell);
    start(m_twin);
}

void DrawingTest::cleanup()
{
    m_shell.reset();
    m_twin.reset();
}

QString DrawingTest::fileWith(const QString &name, const QByteArray &bytes)
{
    QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return QString();
    return path;
}

ui::FreeWindow *DrawingTest::freePage(ui::Shell &shell, const QString &size)
{
    shell.showFreePage();
    ui::FreeWindow *free = shell.freeWindow();
    // An empty size skips GRIGLIA and leaves the page as it is before a grid has been chosen.
    if (!size.isEmpty()) {
        free->gridSelector()->setEditText(size);
        QTest::mouseClick(button(free, "cmdGriglia"), Qt::LeftButton);
    }
    return free;
}

void DrawingTest::roundTrip_data()
{
    QTest::addColumn<bool>("free");
    QTest::addColumn<QString>("grid"); // free page: the size typed before GRIGLIA, none for no grid
    QTest::addColumn<int>("models"); // model page: CLICCA QUI presses
    QTest::addColumn<QString>("pressed"); // buttons: F f C R(UOTA), or a typed program run with V
    QTest::addColumn<QString>("selector");

    QTest::newRow("model page, no model")
        << false << QString() << 0 << QStringLiteral("FFRFf") << QStringLiteral("+");
    QTest::newRow("model page, model 3")
        << false << QString() << 3 << QStringLiteral("FRFCF") << QStringLiteral("-");
    QTest::newRow("model page, off the board")
        << false << QString() << 1 << QStringLiteral("RFFFF") << QStringLiteral("+");
    QTest::newRow("free page, grid 20")
        << true << QStringLiteral("20") << 0 << QStringLiteral("FFRFCf") << QStringLiteral("-");
    QTest::newRow("free page, grid 7, typed selector")
        << true << QStringLiteral("7") << 0 << QStringLiteral("FFF") << QStringLiteral("ciao");
    QTest::newRow("free page, no grid yet")
        << true << QString() << 0 << QStringLiteral("R") << QStringLiteral("-");
    QTest::newRow("an empty selector, no program")
        << true << QStringLiteral("30") << 0 << QString() << QString();
    QTest::newRow("a long program") << true << QStringLiteral("12") << 0 << QStringLiteral("V")
                                    << QStringLiteral("+");
}

// Saved on one page, opened on its twin in another program, or on the same page after a
// fresh board: the same board, code, turtle, markers, indicator, selector and grid.
void DrawingTest::roundTrip()
{
    QFETCH(bool, free);
    QFETCH(QString, grid);
    QFETCH(int, models);
    QFETCH(QString, pressed);
    QFETCH(QString, selector);

    ui::PageWindow *page
        = free ? static_cast<ui::PageWindow *>(freePage(*m_shell, grid)) : m_shell->modelWindow();
    for (int i = 0; i < models; ++i)
        QTest::mouseClick(button(page, "cmdInizio"), Qt::LeftButton);
    if (selector == QStringLiteral("-")) {
        page->selector()->setCurrentIndex(1);
        Q_EMIT page->selector()->activated(1); // "-" chosen from the list
    }
    for (const QChar c : pressed) {
        switch (c.unicode()) {
        case u'F': QTest::mouseClick(button(page, "Command1"), Qt::LeftButton); break;
        case u'f': QTest::mouseClick(button(page, "Command2"), Qt::LeftButton); break;
        case u'C': QTest::mouseClick(button(page, "cmdCancella"), Qt::LeftButton); break;
        case u'R': QTest::mouseClick(button(page, "cmdRuota"), Qt::LeftButton); break;
        case u'V': {
            QString program;
            for (int i = 0; i < 40000; ++i)
                program += QChar(u"FF+Ff-FC"[(i * 5 + i / 7) % 8]);
            page->codeBox()->setPlainText(program + QStringLiteral("\nciao è così"));
            QTest::mouseClick(button(page, "cmdVai"), Qt::LeftButton);
            break;
        }
        default: QFAIL("a press that this test does not know");
        }
    }
    page->selector()->setEditText(selector);
    const Seen saved = Seen::of(page);
    const QString path = m_dir.filePath(QStringLiteral("disegno.png"));
    QVERIFY(page->saveTo(path));
    QVERIFY(QFile::exists(path));

    // On the twin, which never saw the drawing: the page it came from, shown.
    QVERIFY(m_twin->openFile(path));
    ui::PageWindow *twin = free ? static_cast<ui::PageWindow *>(m_twin->freeWindow()) : m_twin->modelWindow();
    if (!twin)
        QFAIL("the drawing is not read back");
    QVERIFY(twin->isVisible());
    compareSeen(Seen::of(twin), saved);

    // On the same page after a fresh board and other strokes.
    QTest::mouseClick(button(page, "cmdGriglia"), Qt::LeftButton); // GRIGLIA, or AGGIORNA
    QTest::mouseClick(button(page, "Command1"), Qt::LeftButton);
    const Seen before = Seen::of(page);
    QVERIFY(m_shell->openFile(path));
    compareSeen(Seen::of(page), saved);
    // The history starts afresh, and one undo gives back the page from before, its
    // pixels and its code, as after any fresh start; redo has nothing to give.
    QVERIFY(page->page().state().canUndo);
    QVERIFY(!page->page().state().canRedo);
    QVERIFY(page->page().undo());
    Seen back = Seen::of(page);
    back.upper = before.upper; // the model opened stays, as after CLICCA QUI
    back.help = before.help;
    compareSeen(back, before);
}

void DrawingTest::helpTravels_data()
{
    QTest::addColumn<bool>("helped");
    QTest::addColumn<bool>("guided");
    QTest::addColumn<QByteArray>("value"); // the key's value in the file; empty: no key

    QTest::newRow("no HELP: no key, as before") << false << false << QByteArray();
    QTest::newRow("HELP since the model was shown") << true << false << QByteArray("modello");
    QTest::newRow("HELP's replay on the board") << true << true << QByteArray("lavagna");
}

// Whether HELP was used goes with the drawing in a key of its own, which a drawing saved
// before it was kept does not have.
void DrawingTest::helpTravels()
{
    QFETCH(bool, helped);
    QFETCH(bool, guided);
    QFETCH(QByteArray, value);

    ui::DrawingFile file;
    file.drawing.page = PageKind::Models;
    file.drawing.lato = 12;
    file.drawing.x = file.drawing.y = 12;
    file.drawing.selector = QStringLiteral("+");
    file.drawing.modello = 1;
    file.drawing.helped = helped;
    file.drawing.guided = guided;
    file.picture = QImage(517, 229, QImage::Format_RGB32);
    file.picture.fill(Qt::white);
    const QByteArray bytes = ui::encodeDrawing(file);
    QByteArray written;
    bool found = false;
    QList<test::Chunk> without;
    for (const test::Chunk &c : test::chunksOf(bytes)) {
        if (test::isText(c) && test::keyOf(c) == "guscino-aiuto") {
            QCOMPARE(c.type, QByteArray("tEXt"));
            written = c.data.mid(c.data.indexOf('\0') + 1);
            found = true;
        } else {
            without.append(c);
        }
    }
    QCOMPARE(found, !value.isEmpty());
    QCOMPARE(written, value);
    const auto read = ui::decodeDrawing(bytes);
    if (!read)
        QFAIL("the drawing is not read back");
    QCOMPARE(read->drawing, file.drawing);

    // Without the key, as an older version writes it: HELP not used.
    const auto older = ui::decodeDrawing(test::pngOf(without));
    if (!older)
        QFAIL("the drawing is not read back");
    QVERIFY(!older->drawing.helped);
    QVERIFY(!older->drawing.guided);
    // A value of a later version: HELP used, which earns no star.
    QList<test::Chunk> later = without;
    later.insert(1, test::Chunk {"tEXt", QByteArray("guscino-aiuto") + '\0' + "domani"});
    const auto newer = ui::decodeDrawing(test::pngOf(later));
    if (!newer)
        QFAIL("the drawing is not read back");
    QVERIFY(newer->drawing.helped);
    QVERIFY(!newer->drawing.guided);
}

void DrawingTest::badFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // A good drawing of the free page, to spoil.
    ui::DrawingFile good = goodDrawing(PageKind::Free);
    good.drawing.code = QStringLiteral("FF");
    const QByteArray bytes = ui::encodeDrawing(good);
    QVERIFY(ui::decodeDrawing(bytes).has_value());

    auto spoilt = [&](auto change) {
        ui::DrawingFile f = good;
        change(f);
        return ui::encodeDrawing(f);
    };
    QImage plain(517, 445, QImage::Format_RGB32);
    plain.fill(Qt::white);
    QByteArray plainPng;
    {
        QBuffer buffer(&plainPng);
        buffer.open(QIODevice::WriteOnly);
        plain.save(&buffer, "PNG");
    }
    QByteArray damaged = bytes;
    for (qsizetype i = damaged.size() / 3; i < damaged.size() / 3 + 64; ++i)
        damaged[i] = char(damaged[i] ^ 0x5a);

    QTest::newRow("another picture") << plainPng;
    QTest::newRow("damaged") << damaged;
    QTest::newRow("cut short") << bytes.left(bytes.size() / 2);
    QTest::newRow("no picture at all") << QByteArray("FFF+FFF");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("a picture of the wrong size")
        << spoilt([](ui::DrawingFile &f) { f.picture = f.picture.copy(0, 0, 516, 445); });
    QTest::newRow("the model page's size")
        << spoilt([](ui::DrawingFile &f) { f.picture = f.picture.copy(0, 0, 517, 229); });
    QTest::newRow("grid too large") << spoilt([](ui::DrawingFile &f) { f.drawing.lato = 445; });
    QTest::newRow("turtle off the grid") << spoilt([](ui::DrawingFile &f) { f.drawing.x = 45; });
    QTest::newRow("turtle outside the frame") << spoilt([](ui::DrawingFile &f) { f.drawing.x = 520; });
    QTest::newRow("turtle before the frame") << spoilt([](ui::DrawingFile &f) { f.drawing.x = 0; });
    QTest::newRow("no grid, turtle away") << spoilt([](ui::DrawingFile &f) {
        f.drawing.lato = 0;
        f.drawing.x = 20;
    });
    QTest::newRow("a model on the free page") << spoilt([](ui::DrawingFile &f) { f.drawing.modello = 3; });
    QTest::newRow("a model not in the catalogue") << spoilt([](ui::DrawingFile &f) {
        f.drawing.page = PageKind::Models;
        f.drawing.lato = 12;
        f.drawing.x = f.drawing.y = 12;
        f.picture = f.picture.copy(0, 0, 517, 229);
        f.drawing.modello = 26;
    });
    auto onModelPage = [](ui::DrawingFile &f) {
        f.drawing.page = PageKind::Models;
        f.drawing.lato = 12;
        f.drawing.x = f.drawing.y = 12;
        f.picture = f.picture.copy(0, 0, 517, 229);
    };
    QTest::newRow("a model's program with C") << spoilt([&](ui::DrawingFile &f) {
        onModelPage(f);
        f.drawing.modelName = QStringLiteral("Con la C");
        f.drawing.modelProgram = QStringLiteral("FFCF");
    });
    QTest::newRow("a model's program off the board") << spoilt([&](ui::DrawingFile &f) {
        onModelPage(f);
        f.drawing.modelName = QStringLiteral("Troppo lungo");
        f.drawing.modelProgram = QString(43, u'F');
    });
    QTest::newRow("a model's name too long") << spoilt([&](ui::DrawingFile &f) {
        onModelPage(f);
        f.drawing.modelName = QString(61, u'n');
        f.drawing.modelProgram = QStringLiteral("FF");
    });
    QTest::newRow("a model's program on the free page") << spoilt([](ui::DrawingFile &f) {
        f.drawing.modelName = QStringLiteral("La casetta");
        f.drawing.modelProgram = QStringLiteral("FF");
    });
    QTest::newRow("the model page's grid is 12") << spoilt([](ui::DrawingFile &f) {
        f.drawing.page = PageKind::Models;
        f.picture = f.picture.copy(0, 0, 517, 229);
    });
    QTest::newRow("too long a program")
        << spoilt([](ui::DrawingFile &f) { f.drawing.code = QString(ui::maxCodeLength + 1, u'F'); });

    auto withText = [&](const QString &key, const QString &value) {
        QImage image = good.picture;
        QBuffer in;
        in.setData(bytes);
        in.open(QIODevice::ReadOnly);
        QImageReader reader(&in, "png");
        image = reader.read();
        image.setText(key, value);
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return out;
    };
    QTest::newRow("heading 7") << withText(QStringLiteral("guscino-direzione"), QStringLiteral("7"));
    QTest::newRow("a word for a number") << withText(QStringLiteral("guscino-lato"), QStringLiteral("venti"));
    QTest::newRow("beyond 16 bits") << withText(QStringLiteral("guscino-x"), QStringLiteral("40000"));
    QTest::newRow("an unknown page") << withText(QStringLiteral("guscino-pagina"), QStringLiteral("altro"));
    QTest::newRow("format 0") << withText(QStringLiteral("guscino-formato"), QStringLiteral("0"));
    QTest::newRow("a word for the format")
        << withText(QStringLiteral("guscino-formato"), QStringLiteral("uno"));
    QTest::newRow("a model's name without its program")
        << withText(QStringLiteral("guscino-modello-nome"), QStringLiteral("La casetta"));
    QTest::newRow("an unknown indicator") << withText(QStringLiteral("guscino-verso"), QStringLiteral("*"));
    QTest::newRow("too large a file") << QByteArray(ui::maxDrawingFileBytes + 1, 'x');
    addHostileFiles();
}

void DrawingTest::hostileFilesRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    addHostileFiles();
}

// Refused by the reading itself, not only by the page that would show the drawing.
void DrawingTest::hostileFilesRefused()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!ui::decodeDrawing(bytes).has_value());
}

// A FIFO with no writer, a device and a folder are refused at once; a blocking open
// would wait for good, so the alarm ends the test instead.
void DrawingTest::notARegularFile()
{
    const QString fifo = m_dir.filePath(QStringLiteral("fifo.png"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const Seen model = Seen::of(m_shell->modelWindow());
    for (const QString &path : {fifo, QStringLiteral("/dev/zero"), m_dir.path()}) {
        ::alarm(20);
        // Refused for what it is, not for what a read of it happens to give (nothing, from
        // a FIFO with no writer).
        QCOMPARE(files::readWhole(path, ui::maxDrawingFileBytes).reason(), files::ReadError::NotRegular);
        QVERIFY(!ui::readDrawing(path).has_value());
        QVERIFY(!m_shell->openFile(path));
        ::alarm(0);
        QCOMPARE(
            test::answerMessage(), QStringLiteral("Questo file non è un disegno di Guscino, o è rovinato."));
        compareSeen(Seen::of(m_shell->modelWindow()), model);
    }
}

void DrawingTest::newerVersion_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const ui::DrawingFile good = goodDrawing(PageKind::Models);
    // A picture with `texts`, beside those of a drawing of this version or alone.
    auto withTexts = [&](const QList<std::pair<QString, QString>> &texts, bool keepOthers) {
        QImage image = good.picture;
        if (keepOthers) {
            QBuffer in;
            in.setData(ui::encodeDrawing(good));
            in.open(QIODevice::ReadOnly);
            QImageReader reader(&in, "png");
            image = reader.read();
        }
        for (const auto &[key, value] : texts)
            image.setText(key, value);
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "png").write(image);
        return out;
    };
    QTest::newRow("version 2") << withTexts({{QStringLiteral("guscino-formato"), QStringLiteral("2")}}, true);
    // A later version may have dropped keys of this one: its number is enough.
    QTest::newRow("version 17, nothing else")
        << withTexts({{QStringLiteral("guscino-formato"), QStringLiteral("17")}}, false);
}

// A drawing of a later version is told as such, not as damaged, and changes nothing.
void DrawingTest::newerVersion()
{
    QFETCH(QByteArray, bytes);
    ui::ModelWindow *page = m_shell->modelWindow();
    QTest::mouseClick(button(page, "cmdInizio"), Qt::LeftButton);
    QTest::mouseClick(button(page, "Command1"), Qt::LeftButton);
    const Seen seen = Seen::of(page);
    const QString path = fileWith(QStringLiteral("nuovo.png"), bytes);
    QVERIFY(!path.isEmpty());
    QVERIFY(!m_shell->openFile(path));
    QCOMPARE(answerMessage(),
        QStringLiteral("Questo disegno è stato fatto con una versione più nuova di Guscino."));
    compareSeen(Seen::of(page), seen);
}

void DrawingTest::busyPageWaits_data()
{
    QTest::addColumn<bool>("free"); // the drawing's page, which runs
    QTest::newRow("a free drawing opened from the model page during a free step run") << true;
    QTest::newRow("a model drawing during a guided replay") << false;
}

// A page running commands of its own, a step-by-step run of the child's code or a
// guided replay, neither opens a drawing nor stops its run for one: the child is told
// to wait, the run goes on, and once it is over the same file opens.
void DrawingTest::busyPageWaits()
{
    QFETCH(bool, free);
    // The drawing, saved by the other copy of the program.
    ui::PageWindow *saving = free ? static_cast<ui::PageWindow *>(freePage(*m_twin, QStringLiteral("30")))
                                  : m_twin->modelWindow();
    if (!free)
        QTest::mouseClick(button(saving, "cmdInizio"), Qt::LeftButton);
    QTest::mouseClick(button(saving, "Command1"), Qt::LeftButton);
    QTest::mouseClick(button(saving, "Command1"), Qt::LeftButton);
    const Seen saved = Seen::of(saving);
    const QString path = m_dir.filePath(QStringLiteral("disegno.png"));
    QVERIFY(saving->saveTo(path));

    ui::PageWindow *running = nullptr;
    if (free) {
        running = freePage(*m_shell, QStringLiteral("20"));
        running->codeBox()->setPlainText(QStringLiteral("FFF"));
        running->page().eseguiPassoPasso();
        m_shell->showModelPage(); // the file is opened from the model page
    } else {
        running = m_shell->modelWindow();
        QTest::mouseClick(button(running, "cmdInizio"), Qt::LeftButton);
        QTest::mouseClick(button(running, "cmdPasso"), Qt::LeftButton);
    }
    QVERIFY(running->page().busy());
    const int lato = running->engine().lato();
    QVERIFY(!m_shell->openFile(path));
    QVERIFY(m_shell->modelWindow()->isVisible());
    QCOMPARE(answerMessage(), QStringLiteral("Aspetta che il disegno finisca, poi riprova."));
    QVERIFY(running->page().busy()); // the run goes on
    QCOMPARE(running->engine().lato(), lato);
    QVERIFY(Seen::of(running).code != saved.code);

    if (!free)
        QTest::mouseClick(button(running, "cmdFerma"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!running->page().busy(), 10000);
    QVERIFY(m_shell->openFile(path));
    compareSeen(Seen::of(running), saved);
}

void DrawingTest::modelRemembered_data()
{
    QTest::addColumn<QString>("name"); // the model kept in the drawing; none: a drawing of before
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("number"); // guscino-modello
    QTest::addColumn<int>("shown"); // the catalogue's number of the model shown, 0 outside it
    QTest::addColumn<int>("next"); // the model the next CLICCA QUI shows
    QTest::addColumn<QString>("tip"); // the upper board's tooltip after the opening
    QTest::addColumn<QString>("nextTip"); // ... and after that CLICCA QUI

    // Model 2's program, which the catalogue has.
    const QString second = QStringLiteral("FF-F+FF-F+FF+F-FF+F-");
    QTest::newRow("a drawing saved before models were kept")
        << QString() << QString() << 3 << 3 << 4 << QStringLiteral("Modello 3 di 25: Il rettangolo")
        << QStringLiteral("Modello 4 di 25: La scaletta");
    QTest::newRow("a catalogue's model") << QStringLiteral("Il modello 2") << second << 2 << 2 << 3
                                         << QStringLiteral("Modello 2 di 25: Il modello 2")
                                         << QStringLiteral("Modello 3 di 25: Il rettangolo");
    QTest::newRow("a catalogue's model under a number it no longer has")
        << QStringLiteral("Il modello 2") << second << 26 << 2 << 3
        << QStringLiteral("Modello 2 di 25: Il modello 2")
        << QStringLiteral("Modello 3 di 25: Il rettangolo");
    // A teacher's model whose file has gone: 4 cells right, a turn, 2 cells down.
    QTest::newRow("a model outside the catalogue")
        << QStringLiteral("La scaletta") << QStringLiteral("FFFF-FF") << 26 << 0 << 1
        << QStringLiteral("Modello fuori dal catalogo: La scaletta")
        << QStringLiteral("Modello 1 di 25: Il quadrato");
}

// A drawing shows the model it was made on, whatever the catalogue holds now; the next
// CLICCA QUI goes on after the catalogue's model with that program, or from model 1.
void DrawingTest::modelRemembered()
{
    QFETCH(QString, name);
    QFETCH(QString, program);
    QFETCH(int, number);
    QFETCH(int, shown);
    QFETCH(int, next);
    QFETCH(QString, tip);
    QFETCH(QString, nextTip);

    ui::DrawingFile file;
    file.drawing.page = PageKind::Models;
    file.drawing.lato = 12;
    file.drawing.x = 24;
    file.drawing.y = 12;
    file.drawing.selector = QStringLiteral("+");
    file.drawing.code = QStringLiteral("F");
    file.drawing.modello = static_cast<std::int16_t>(number);
    file.drawing.modelName = name;
    file.drawing.modelProgram = program;
    file.picture = QImage(517, 229, QImage::Format_RGB32);
    file.picture.fill(Qt::white);
    const QString path = m_dir.filePath(QStringLiteral("modello.png"));
    QCOMPARE(ui::writeDrawing(path, file), files::WriteError::None);

    ui::ModelWindow *page = m_shell->modelWindow();
    QVERIFY(m_shell->openFile(path));
    QCOMPARE(page->page().modello(), shown);
    QWidget *upper = page->upperBoard()->canvas();
    const QImage drawn = page->upperBoard()->board().image().copy();
    if (shown != 0) {
        // As the catalogue's own model of that number.
        ui::ModelWindow *twin = m_twin->modelWindow();
        for (int i = 0; i < shown; ++i)
            QTest::mouseClick(button(twin, "cmdInizio"), Qt::LeftButton);
        QCOMPARE(drawn, twin->upperBoard()->board().image());
    } else {
        // Model green, 3 pixels wide, from the start point (12, 12) heading right.
        const QRgb green = qRgb(0, 200, 0);
        for (const QPoint p :
            {QPoint(13, 12), QPoint(36, 11), QPoint(59, 13), QPoint(60, 30), QPoint(61, 35)})
            QCOMPARE(drawn.pixel(p), green);
        for (const QPoint p : {QPoint(64, 12), QPoint(60, 40), QPoint(30, 30), QPoint(84, 12)})
            QVERIFY(drawn.pixel(p) != green);
    }
    QCOMPARE(upper->toolTip(), tip);
    QVERIFY(button(page, "cmdPasso")->isVisibleTo(page)); // HELP replays the model shown
    QCOMPARE(page->codeBox()->toPlainText(), QStringLiteral("F"));

    // Saved again, the model goes with it; the format keeps its version.
    const QString again = m_dir.filePath(QStringLiteral("ancora.png"));
    QVERIFY(page->saveTo(again));
    const auto reread = ui::readDrawing(again);
    if (!reread)
        QFAIL("the drawing saved again is not read back");
    QCOMPARE(reread->drawing.modelProgram,
        program.isEmpty() ? QStringLiteral("FFFFFFFF-FFFF-FFFFFFFF-FFFF") : program);
    QImageReader reader(again);
    QCOMPARE(reader.text(QStringLiteral("guscino-formato")), QStringLiteral("1"));

    QTest::mouseClick(button(page, "cmdInizio"), Qt::LeftButton);
    QCOMPARE(page->page().modello(), next);
    QCOMPARE(upper->toolTip(), nextTip);
}

void DrawingTest::badFilesChangeNothing()
{
    QFETCH(QByteArray, bytes);
    ui::FreeWindow *free = freePage(*m_shell, QStringLiteral("30"));
    QTest::mouseClick(button(free, "Command1"), Qt::LeftButton);
    m_shell->showModelPage();
    QTest::mouseClick(button(m_shell->modelWindow(), "Command1"), Qt::LeftButton);
    const Seen model = Seen::of(m_shell->modelWindow());
    const Seen seenFree = Seen::of(free);

    const QString path = fileWith(QStringLiteral("cattivo.png"), bytes);
    QVERIFY(!path.isEmpty());
    QVERIFY(!m_shell->openFile(path));
    QCOMPARE(answerMessage(), QStringLiteral("Questo file non è un disegno di Guscino, o è rovinato."));
    compareSeen(Seen::of(m_shell->modelWindow()), model);
    compareSeen(Seen::of(free), seenFree);
    QVERIFY(m_shell->modelWindow()->isVisible());
}

void DrawingTest::writeFailureLeavesNoFile_data()
{
    QTest::addColumn<QString>("path");
    // The missing folder must not be created either; the listing taken before and after the save
    // would show it.
    QTest::newRow("a folder that is not there") << m_dir.filePath(QStringLiteral("manca/disegno.png"));
    // Read-only even for root, as CI runs.
    QTest::newRow("a read-only folder") << QStringLiteral("/proc/disegno-guscino.png");
    QTest::newRow("a folder, not a file") << m_dir.path();
}

void DrawingTest::writeFailureLeavesNoFile()
{
    QFETCH(QString, path);
    ui::ModelWindow *page = m_shell->modelWindow();
    QTest::mouseClick(button(page, "Command1"), Qt::LeftButton);
    const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QVERIFY(!page->saveTo(path));
    QCOMPARE(answerMessage(), QStringLiteral("Il disegno non si può salvare qui: scegli un'altra cartella."));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(!QFileInfo(path).isFile());
    QCOMPARE(page->codeBox()->toPlainText(), QStringLiteral("F"));
}

// A disk that fills up during the save: the earlier drawing stays byte for byte, no
// temporary file is left, the page is unchanged and the message names the full disk. A
// file size limit (as `ulimit -f` sets it, with its signal ignored) makes every write
// beyond it fail as a full disk does, without root.
void DrawingTest::fullDiskKeepsTheEarlierFile()
{
    ui::ModelWindow *page = m_shell->modelWindow();
    QTest::mouseClick(button(page, "Command1"), Qt::LeftButton);
    const QString path = m_dir.filePath(QStringLiteral("pieno.png"));
    QVERIFY(page->saveTo(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    saved.close();
    QVERIFY(before.size() > 1024);
    const QStringList entries
        = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    QTest::mouseClick(button(page, "Command1"), Qt::LeftButton);
    const Seen seen = Seen::of(page);
    bool wrote = true;
    {
        FullDisk full(512);
        QVERIFY(full.ok());
        wrote = page->saveTo(path);
    }
    QVERIFY(!wrote);
    QCOMPARE(test::answerMessage(),
        QStringLiteral(
            "Il disco è pieno: il disegno non si può salvare. Libera spazio o scegli un'altra cartella."));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), before);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
    compareSeen(Seen::of(page), seen);
}

void DrawingTest::boardMenu()
{
    ui::ModelWindow *page = m_shell->modelWindow();
    QMenu *menu = page->boardMenu();
    QStringList items;
    for (const QAction *a : menu->actions()) {
        if (!a->isSeparator())
            items << a->text() + u'|' + a->shortcut().toString(QKeySequence::PortableText);
    }
    QCOMPARE(items,
        QStringList({QStringLiteral("Annulla|Ctrl+Z"), QStringLiteral("Rifai|Ctrl+Shift+Z"),
            QStringLiteral("Salva il disegno…|Ctrl+S"), QStringLiteral("Salva come modello…|"),
            QStringLiteral("Apri un disegno…|Ctrl+O"), QStringLiteral("Riprendi l'ultimo disegno|"),
            QStringLiteral("Disegni di prima|"), QStringLiteral("Stampa…|Ctrl+P"),
            QStringLiteral("Finestra più grande|Ctrl++"), QStringLiteral("Finestra più piccola|Ctrl+-"),
            QStringLiteral("Lingua|"), QStringLiteral("Voce|"), QStringLiteral("Suoni|")}));
    auto enabled = [&] {
        QStringList on;
        Q_EMIT menu->aboutToShow();
        // "Lingua", "Voce" and "Suoni" act on no board: they are there whatever the page does.
        for (const QAction *a : menu->actions())
            if (!a->isSeparator() && a->isEnabled() && a->menu() == nullptr && a->objectName() != u"voce"
                && a->objectName() != u"suoni")
                on << a->objectName();
        Q_EMIT menu->aboutToHide();
        return on;
    };
    QCOMPARE(enabled(),
        QStringList({QStringLiteral("salva"), QStringLiteral("salvaModello"), QStringLiteral("apri"),
            QStringLiteral("stampa")}));
    QTest::mouseClick(button(page, "Command1"), Qt::LeftButton);
    QCOMPARE(enabled(),
        QStringList({QStringLiteral("annulla"), QStringLiteral("salva"), QStringLiteral("salvaModello"),
            QStringLiteral("apri"), QStringLiteral("stampa")}));
    // Ctrl+Z on the page takes the stroke back; Ctrl+Shift+Z gives it again.
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page));
    page->board()->canvas()->setFocus();
    QTest::keyClick(page->board()->canvas(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(page->engine().posx(), 12);
    QCOMPARE(enabled(),
        QStringList({QStringLiteral("ripeti"), QStringLiteral("salva"), QStringLiteral("salvaModello"),
            QStringLiteral("apri"), QStringLiteral("stampa")}));
    QTest::keyClick(page->board()->canvas(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(page->engine().posx(), 24);
    // During a guided replay nothing can act.
    QTest::mouseClick(button(page, "cmdInizio"), Qt::LeftButton);
    QTest::mouseClick(button(page, "cmdPasso"), Qt::LeftButton);
    QVERIFY(page->page().replaying());
    QCOMPARE(enabled(), QStringList());
    // ... and their shortcuts do nothing either: no dialog opens.
    for (const Qt::Key key : {Qt::Key_S, Qt::Key_O, Qt::Key_P})
        QTest::keyClick(page->board()->canvas(), key, Qt::ControlModifier);
    QCOMPARE(page->findChildren<QDialog *>().size(), 0);
    QVERIFY(!page->saveTo(m_dir.filePath(QStringLiteral("durante.png"))));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("durante.png"))));
}

// The board on paper: every board pixel an equal square of one colour.
void DrawingTest::printedPixelSharp()
{
    QImage board(517, 445, QImage::Format_RGB32);
    board.fill(Qt::white);
    // Grey columns at 0, 20, 40 and so on up to 500 give the search below a known colour at the
    // board's left edge.
    for (int x = 0; x < 517; x += 20)
        for (int y = 0; y < 445; ++y)
            board.setPixel(x, y, qRgb(200, 200, 200));
    // Red and blue side by side, next to the grey column at 40: any smoothing while scaling would
    // mix them.
    board.setPixel(41, 21, qRgb(255, 0, 0));
    board.setPixel(42, 21, qRgb(0, 0, 255));
    // An A4 page at 300 dpi, within margins.
    QImage paper(2300, 3300, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    const QRect page = paper.rect();
    int pages = 1;
    // The last argument is called when a new page is needed. It counts the page and returns true,
    // so a count still at 1 means everything fitted on the first.
    ui::paintDrawing(painter, page,
        {QStringLiteral("Disegna da solo"), QStringLiteral("22 dicembre 2026"), board,
            QStringLiteral("FF+F")},
        [&] { return ++pages, true; });
    painter.end();
    QCOMPARE(pages, 1);

    // 4 device pixels per board pixel: 2068 of the 2300 across.
    const QRect place = ui::boardPlace(page, board.size(), 0);
    // A width that is a multiple of 517 means a whole number of device pixels for each board
    // pixel.
    QCOMPARE(place.width() % 517, 0);
    const int scale = 4;
    int top = -1;
    // Goes down device column 117, the second of the four that board column 0 covers, since the
    // centred board starts at (2300 - 2068) / 2 = 116. The first grey pixel met gives the board's
    // top row.
    for (int y = 0; y < paper.height() && top < 0; ++y)
        if (paper.pixel((page.width() - 517 * scale) / 2 + 1, y) == qRgb(200, 200, 200))
            top = y;
    QVERIFY(top > 0);
    const QPoint origin((page.width() - 517 * scale) / 2, top);
    // The red, the blue, two grey pixels and a white one. Board pixel 41, 21 should fill the 4 by
    // 4 square that starts 164 across and 84 down from the origin.
    for (const QPoint p :
        {QPoint(41, 21), QPoint(42, 21), QPoint(40, 100), QPoint(43, 21), QPoint(300, 300)}) {
        for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx)
                QCOMPARE(paper.pixel(origin + p * scale + QPoint(dx, dy)), board.pixel(p));
    }
}

void DrawingTest::printsToPdf()
{
    ui::ModelWindow *page = m_shell->modelWindow();
    QTest::mouseClick(button(page, "Command1"), Qt::LeftButton);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = m_dir.filePath(QStringLiteral("disegno.pdf"));
    printer.setOutputFileName(path);
    page->printOn(printer);
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    QVERIFY(bytes.size() > 1000);
    // The board the child drew, pixel for pixel, and no picture stored as a JPEG.
    const QList<PdfImage> images = imagesOf(bytes);
    QCOMPARE(images.size(), 1);
    QCOMPARE(images[0].filter, QByteArray("FlateDecode"));
    QVERIFY(!bytes.contains("/DCTDecode"));
    QCOMPARE(images[0].pixels, page->board()->board().image().convertToFormat(QImage::Format_RGB32));
}

// The board goes into the PDF at its own size, scaled by the page's transform: no copy
// scaled up to the printer's resolution, and no smoothing asked of the viewer.
void DrawingTest::pdfHoldsTheBoardAtItsSize()
{
    QImage board(517, 445, QImage::Format_RGB32);
    board.fill(Qt::white);
    board.setPixel(41, 21, qRgb(255, 0, 0));
    const QString path = m_dir.filePath(QStringLiteral("tavola.pdf"));
    const QPageLayout layout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    QCOMPARE(
        ui::printToPdf(path, layout, 1200, {QStringLiteral("Disegna da solo"), QString(), board, QString()}),
        files::WriteError::None);
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.contains("/Width 517"));
    QVERIFY(bytes.contains("/Height 445"));
    QVERIFY(!bytes.contains("/Interpolate true"));
    QVERIFY(bytes.size() < 200 * 1024);
}

// A board of a few colours comes out of the PDF with those colours and no others: no
// fringe of in-between colours around a line.
void DrawingTest::pdfKeepsTheBoardsColours()
{
    QImage board(517, 445, QImage::Format_RGB32);
    board.fill(qRgb(255, 255, 255));
    for (int x = 0; x < 517; x += 20)
        for (int y = 0; y < 445; ++y)
            board.setPixel(x, y, qRgb(200, 200, 200));
    for (int x = 20; x <= 100; ++x) {
        board.setPixel(x, 40, qRgb(255, 0, 0));
        board.setPixel(x, 60, qRgb(0, 0, 255));
        for (int w = 0; w < 3; ++w)
            board.setPixel(x, 80 + w, qRgb(0, 200, 0));
    }
    const QString path = m_dir.filePath(QStringLiteral("colori.pdf"));
    const QPageLayout layout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    QCOMPARE(ui::printToPdf(path, layout, 1200,
                 {QStringLiteral("Disegna da solo"), QStringLiteral("4 gennaio 2027"), board,
                     QStringLiteral("FFFF")}),
        files::WriteError::None);
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QList<PdfImage> images = imagesOf(pdf.readAll());
    QCOMPARE(images.size(), 1);
    QCOMPARE(images[0].width, 517);
    QCOMPARE(images[0].height, 445);
    QVERIFY(!images[0].pixels.isNull());
    // White, grey, red, blue, green.
    QCOMPARE(coloursOf(images[0].pixels), 5);
    QCOMPARE(images[0].pixels, board);
}

// A PDF that cannot be written whole leaves no file, and says why.
void DrawingTest::pdfOntoAFullDisk()
{
    ui::ModelWindow *page = m_shell->modelWindow();
    QTest::mouseClick(button(page, "Command1"), Qt::LeftButton);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = m_dir.filePath(QStringLiteral("pieno.pdf"));
    printer.setOutputFileName(path);
    const QStringList before
        = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    {
        FullDisk full(512);
        QVERIFY(full.ok());
        page->printOn(printer);
    }
    QCOMPARE(test::answerMessage(),
        QStringLiteral(
            "Il disco è pieno: il PDF non si può salvare. Libera spazio o scegli un'altra cartella."));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    QVERIFY(!QFile::exists(path));
}

void DrawingTest::saveDialogTakesTheNameAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved"); // the file chosen, none when the dialog says why not

    QTest::newRow("a plain name") << QStringLiteral("casa") << QStringLiteral("casa.png");
    QTest::newRow("a name with a quote")
        << QStringLiteral("la \"casa\" di Leo") << QStringLiteral("la \"casa\" di Leo.png");
    QTest::newRow("a quote and .png") << QStringLiteral("a\"b.png") << QStringLiteral("a\"b.png");
    QTest::newRow("a dot and a word") << QStringLiteral(".casa") << QStringLiteral(".casa.png");
    QTest::newRow("255 bytes with .png") << QString(251, u'a') << QString(251, u'a') + QStringLiteral(".png");
    QTest::newRow("260 letters") << QString(260, u'a') << QString();
    QTest::newRow("a quote and 300 letters") << QString(300, u'"') << QString();
}

void DrawingTest::saveDialogTakesTheNameAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QTemporaryDir folder;
    ui::SaveDialog dialog(m_shell->modelWindow(), folder.filePath(QStringLiteral("disegno.png")));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QStringList chosen;
    connect(&dialog, &QFileDialog::fileSelected, this, [&](const QString &path) { chosen << path; });
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->setText(typed);
    std::unique_ptr<QString> told(answerNextMessage(this));
    dialog.accept();
    if (saved.isEmpty()) {
        QTRY_COMPARE(*told, QStringLiteral("Il nome è troppo lungo: scegline uno più corto."));
        QVERIFY(chosen.isEmpty());
        QVERIFY(dialog.isVisible());
    } else {
        QCOMPARE(chosen, QStringList {folder.filePath(saved)});
        QVERIFY(!dialog.isVisible());
    }
}

// A name with a quote that is already there: asked first, replaced only on "Sì".
void DrawingTest::saveDialogAsksBeforeReplacing()
{
    QTemporaryDir folder;
    const QString typed = QStringLiteral("il \"mio\" disegno.png");
    QFile there(folder.filePath(typed));
    QVERIFY(there.open(QIODevice::WriteOnly));
    there.close();
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        ui::SaveDialog dialog(m_shell->modelWindow(), folder.filePath(QStringLiteral("disegno.png")));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QStringList chosen;
        connect(&dialog, &QFileDialog::fileSelected, this, [&](const QString &path) { chosen << path; });
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(typed);
        dialog.accept();
        QTRY_VERIFY(dialog.findChild<QMessageBox *>() && dialog.findChild<QMessageBox *>()->isVisible());
        QMessageBox *ask = dialog.findChild<QMessageBox *>();
        QVERIFY(ask->text().startsWith(typed));
        ask->button(answer)->click();
        QTest::qWait(10);
        QCOMPARE(chosen, answer == QMessageBox::Yes ? QStringList {folder.filePath(typed)} : QStringList());
        QCOMPARE(dialog.isVisible(), answer == QMessageBox::No);
    }
}

GUSCINO_TEST_MAIN(DrawingTest)
#include "drawing_test.moc"
