#include "settings/settings.h"
#include "tests/support/catalogue.h"
#include "tests/support/ownhome.h"
#include "tests/support/widgets.h"
#include "ui/modelchooser.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace guscino;
using namespace guscino::test;

// The model chooser on the model page: its entries, as seen and as a screen reader reads
// them, the keys and clicks that choose, Escape, the skipped files, the sharp thumbnails,
// its sizes, the catalogue read again at each opening, and the child's stars in the
// three ways the `stelle` setting keeps them.
class ModelChooserTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensFromTheMenuAndTheShortcut();
    void entriesAndTheModelShown();
    void screenReaderNames();
    void arrowsAndReturnChoose();
    void clickChooses();
    void escapeChangesNothing();
    void skippedFilesWithTheirReasons();
    void fileCopiedInDuringALesson();
    void thumbnailsAreTheBoardsPixels_data();
    void thumbnailsAreTheBoardsPixels();
    void everySize_data();
    void everySize();
    void chooserDuringAReplay();
    void starsAsTheSettingSays_data();
    void starsAsTheSettingSays();
    void damagedStarsLoseNothing();

private:
    // A model file in the user's model folder.
    void addModel(const QString &fileName, const QByteArray &text);
    void addModel(const QString &fileName, const QString &name, const QString &program);
    // The window, loaded and shown, on the folders of this case.
    ui::ModelWindow *window();
    ui::ModelChooser *openChooser();
    // Types `program` into the code box and presses VAI.
    void copy(const QString &program);

    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<ui::ModelWindow> m_window;
};

namespace {

// Two teachers' models: a staircase and an "L" reached by a move.
const QString stairs = QStringLiteral("F-F+F-F+F-F+");
const QString ell = QStringLiteral("fffF-FF");

const QRgb white = qRgb(255, 255, 255);
const QRgb gridGrey = qRgb(200, 200, 200);
const QRgb modelGreen = qRgb(0, 200, 0);
const QRgb startRed = qRgb(255, 0, 0);

QStringList spokenNames(QListWidget *list)
{
    QStringList names;
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(list);
    if (!face)
        return names;
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        if (child && child->role() == QAccessible::ListItem)
            names << child->text(QAccessible::Name);
    }
    return names;
}

QPushButton *pushButton(QWidget *page, const char *name)
{
    return page->findChild<QPushButton *>(QString::fromLatin1(name));
}

QImage thumbnailOf(QListWidget *list, int row)
{
    const QIcon icon = list->item(row)->data(Qt::DecorationRole).value<QIcon>();
    return icon.pixmap(list->iconSize(), 1.0, QIcon::Selected)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

void ModelChooserTest::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->path()));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_data->filePath(QStringLiteral("none"))));
}

void ModelChooserTest::cleanup()
{
    m_window.reset();
}

void ModelChooserTest::addModel(const QString &fileName, const QByteArray &text)
{
    const QString folder = m_data->filePath(QStringLiteral("guscino/modelli"));
    QVERIFY(QDir().mkpath(folder));
    QFile file(QDir(folder).filePath(fileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
    QVERIFY(file.flush());
}

void ModelChooserTest::addModel(const QString &fileName, const QString &name, const QString &program)
{
    addModel(fileName, "guscino-modello 1\nnome: " + name.toUtf8() + "\ncodice: " + program.toUtf8() + "\n");
}

ui::ModelWindow *ModelChooserTest::window()
{
    if (!m_window) {
        m_window = std::make_unique<ui::ModelWindow>();
        m_window->load();
        m_window->show();
        settle();
    }
    return m_window.get();
}

ui::ModelChooser *ModelChooserTest::openChooser()
{
    window()->openChooser();
    settle();
    return window()->chooser();
}

void ModelChooserTest::copy(const QString &program)
{
    window()->codeBox()->setPlainText(program);
    pushButton(window(), "cmdVai")->click();
    settle();
}

void ModelChooserTest::opensFromTheMenuAndTheShortcut()
{
    ui::ModelWindow *w = window();
    const QList<QAction *> items = w->upperMenu()->actions();
    // "Stampa una scheda…" after it.
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.front()->text(), QStringLiteral("Scegli il modello…"));
    QCOMPARE(items.back()->text(), QStringLiteral("Stampa una scheda…"));
    QCOMPARE(items.front()->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
    items.front()->trigger();
    settle();
    QVERIFY(w->chooser() && w->chooser()->isVisible());
    QCOMPARE(w->chooser()->windowTitle(), QStringLiteral("Scegli il modello"));
    w->chooser()->reject();
    settle();
    QVERIFY(!w->chooser() || !w->chooser()->isVisible());

    // A double click on the upper board.
    QTest::mouseDClick(w->upperBoard()->canvas(), Qt::LeftButton, {}, QPoint(100, 100));
    settle();
    QVERIFY(w->chooser() && w->chooser()->isVisible());
    // Asked again while it is open, it stays the one.
    ui::ModelChooser *first = w->chooser();
    w->openChooser();
    QCOMPARE(w->chooser(), first);
    QCOMPARE(w->findChildren<ui::ModelChooser *>().size(), 1);
}

void ModelChooserTest::entriesAndTheModelShown()
{
    addModel(QStringLiteral("01-scala.modello"), QStringLiteral("La scala"), stairs);
    addModel(QStringLiteral("02-elle.modello"), QStringLiteral("La elle"), ell);
    for (int i = 0; i < 3; ++i)
        pushButton(window(), "cmdInizio")->click();
    QPointer<ui::ModelChooser> chooser = openChooser();
    QVERIFY(chooser);
    QListWidget *list = chooser->list();
    QCOMPARE(list->count(), 27);
    QCOMPARE(list->item(0)->text(), QStringLiteral("1. Il quadrato"));
    QCOMPARE(list->item(2)->text(), QStringLiteral("3. Il rettangolo"));
    QCOMPARE(list->item(25)->text(), QStringLiteral("26. La scala"));
    QCOMPARE(list->item(26)->text(), QStringLiteral("27. La elle"));
    // The model on the upper board is the current entry, in bold.
    QCOMPARE(list->currentRow(), 2);
    QVERIFY(list->item(2)->font().bold());
    QVERIFY(!list->item(3)->font().bold());
    QCOMPARE(list->iconSize(), QSize(259, 115));
    QVERIFY(chooser->skipped() == nullptr); // nothing skipped, nothing listed
    const auto buttons = chooser->findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.front()->text(), QStringLiteral("Chiudi"));
    chooser->reject();
    settle();

    // The model shown is in view when the chooser opens, however far down it stands.
    window()->page().choose(27);
    chooser = openChooser();
    QVERIFY(chooser);
    list = chooser->list();
    QCOMPARE(list->currentRow(), 26);
    QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(26))));
}

void ModelChooserTest::screenReaderNames()
{
    addModel(QStringLiteral("01-scala.modello"), QStringLiteral("La scala"), stairs);
    addModel(QStringLiteral("02-elle.modello"), QStringLiteral("La elle"), ell);
    // A star for model 3, the rectangle, and one for the staircase.
    const QString folder = m_data->filePath(QStringLiteral("guscino"));
    QFile starFile(QDir(folder).filePath(QStringLiteral("stelle.txt")));
    QVERIFY(starFile.open(QIODevice::WriteOnly));
    const QByteArray starText
        = "guscino-stelle 1\n" + test::modelText(3).toUtf8() + "\n" + stairs.toUtf8() + "\n";
    QCOMPARE(starFile.write(starText), starText.size());
    starFile.close();

    QPointer<ui::ModelChooser> chooser = openChooser();
    QVERIFY(chooser);
    const QStringList names = spokenNames(chooser->list());
    QCOMPARE(names.size(), 27);
    QCOMPARE(names.at(0), QStringLiteral("modello 1 di 27, Il quadrato"));
    QCOMPARE(names.at(2), QStringLiteral("modello 3 di 27, Il rettangolo, fatto"));
    QCOMPARE(names.at(25), QStringLiteral("modello 26 di 27, La scala, fatto"));
    QCOMPARE(names.at(26), QStringLiteral("modello 27 di 27, La elle"));
    QCOMPARE(chooser->list()->item(2)->text(), QStringLiteral("3. Il rettangolo ★"));
    QCOMPARE(QAccessible::queryAccessibleInterface(chooser->list())->text(QAccessible::Name),
        QStringLiteral("modelli"));
}

void ModelChooserTest::arrowsAndReturnChoose()
{
    addModel(QStringLiteral("scala.modello"), QStringLiteral("La scala"), stairs);
    pushButton(window(), "cmdInizio")->click(); // model 1
    QPointer<ui::ModelChooser> chooser = openChooser();
    QVERIFY(chooser);
    QListWidget *list = chooser->list();
    QVERIFY(list->hasFocus() || QApplication::focusWidget() == list);
    QTest::keyClick(list, Qt::Key_Right);
    QTest::keyClick(list, Qt::Key_Right);
    QTest::keyClick(list, Qt::Key_Left);
    QCOMPARE(list->currentRow(), 1);
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(list->currentRow(), 25);
    QTest::keyClick(list, Qt::Key_Return);
    settle();
    QCOMPARE(window()->page().modello(), 26);
    QCOMPARE(window()->upperBoard()->canvas()->toolTip(), QStringLiteral("Modello 26 di 26: La scala"));
    QVERIFY(!chooser || !chooser->isVisible());
    // The next CLICCA QUI goes on from there: after the last, model 1.
    pushButton(window(), "cmdInizio")->click();
    QCOMPARE(window()->page().modello(), 1);

    // The first entry too.
    pushButton(window(), "cmdInizio")->click();
    chooser = openChooser();
    QVERIFY(chooser);
    QCOMPARE(chooser->list()->currentRow(), 1);
    QTest::keyClick(chooser->list(), Qt::Key_Home);
    QTest::keyClick(chooser->list(), Qt::Key_Enter);
    settle();
    QCOMPARE(window()->page().modello(), 1);
    QVERIFY(!chooser || !chooser->isVisible());
}

void ModelChooserTest::clickChooses()
{
    QPointer<ui::ModelChooser> chooser = openChooser();
    QVERIFY(chooser);
    QListWidget *list = chooser->list();
    list->scrollToItem(list->item(11));
    const QRect place = list->visualItemRect(list->item(11));
    QVERIFY(list->viewport()->rect().contains(place.center()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    settle();
    QCOMPARE(window()->page().modello(), 12);
    QVERIFY(!chooser || !chooser->isVisible());
    QVERIFY(pushButton(window(), "cmdPasso")->isVisible()); // as a model request leaves the page
    pushButton(window(), "cmdInizio")->click();
    QCOMPARE(window()->page().modello(), 13);
}

void ModelChooserTest::escapeChangesNothing()
{
    ui::ModelWindow *w = window();
    pushButton(w, "cmdInizio")->click();
    pushButton(w, "cmdInizio")->click(); // model 2
    w->codeBox()->setPlainText(QStringLiteral("FF-F"));
    pushButton(w, "cmdVai")->click();
    settle();
    const QImage upper = w->upperBoard()->board().image().copy();
    const QImage lower = w->board()->board().image().copy();
    QPointer<ui::ModelChooser> chooser = openChooser();
    QVERIFY(chooser);
    QTest::keyClick(chooser->list(), Qt::Key_Right);
    QTest::keyClick(chooser->list(), Qt::Key_Down);
    QTest::keyClick(chooser->list(), Qt::Key_Escape);
    settle();
    QVERIFY(!chooser || !chooser->isVisible());
    QCOMPARE(w->page().modello(), 2);
    QCOMPARE(w->codeBox()->toPlainText(), QStringLiteral("FF-F"));
    QVERIFY(w->upperBoard()->board().image() == upper);
    QVERIFY(w->board()->board().image() == lower);
    pushButton(w, "cmdInizio")->click();
    QCOMPARE(w->page().modello(), 3);

    // Return on the focused "Chiudi" closes it too, with nothing chosen.
    chooser = openChooser();
    QVERIFY(chooser);
    QTest::keyClick(chooser->list(), Qt::Key_Right);
    QPushButton *close = chooser->findChild<QPushButton *>();
    close->setFocus();
    QTest::keyClick(close, Qt::Key_Return);
    settle();
    QVERIFY(!chooser || !chooser->isVisible());
    QCOMPARE(w->page().modello(), 3);
}

void ModelChooserTest::skippedFilesWithTheirReasons()
{
    addModel(QStringLiteral("a-buono.modello"), QStringLiteral("Buono"), stairs);
    addModel(QStringLiteral("b-rotto.modello"), QByteArray("ciao\ncodice: F\n"));
    addModel(QStringLiteral("c-con-c.modello"), QByteArray("guscino-modello 1\ncodice: FFCF\n"));
    addModel(QStringLiteral("d-fuori.modello"), "guscino-modello 1\ncodice: " + QByteArray(43, 'F') + "\n");
    QPointer<ui::ModelChooser> chooser = openChooser();
    QVERIFY(chooser);
    QCOMPARE(chooser->list()->count(), 26);
    QVERIFY(chooser->skipped());
    const QStringList lines = chooser->skipped()->toPlainText().split(u'\n');
    QCOMPARE(lines,
        (QStringList {QStringLiteral("b-rotto.modello: la prima riga non è «guscino-modello 1»"),
            QStringLiteral("c-con-c.modello: riga 2: il codice usa C: un modello non può usare C"),
            QStringLiteral(
                "d-fuori.modello: riga 2: il disegno esce dalla lavagna: le linee vanno al massimo "
                "42 passi a destra e 18 in giù dalla partenza, mai a sinistra o più in su")}));
}

// The folders are read again each time the chooser opens: a file copied in during a
// lesson is there without a restart, one taken away is gone.
void ModelChooserTest::fileCopiedInDuringALesson()
{
    addModel(QStringLiteral("01-scala.modello"), QStringLiteral("La scala"), stairs);
    QPointer<ui::ModelChooser> chooser = openChooser();
    QVERIFY(chooser);
    QCOMPARE(chooser->list()->count(), 26);
    chooser->reject();
    settle();

    addModel(QStringLiteral("02-elle.modello"), QStringLiteral("La elle"), ell);
    chooser = openChooser();
    QVERIFY(chooser);
    QCOMPARE(chooser->list()->count(), 27);
    QCOMPARE(chooser->list()->item(26)->text(), QStringLiteral("27. La elle"));
    chooser->reject();
    settle();
    // CLICCA QUI reaches it too.
    window()->page().choose(26);
    pushButton(window(), "cmdInizio")->click();
    QCOMPARE(window()->page().shownName(), QStringLiteral("La elle"));

    QVERIFY(QFile::remove(m_data->filePath(QStringLiteral("guscino/modelli/01-scala.modello"))));
    chooser = openChooser();
    QVERIFY(chooser);
    QCOMPARE(chooser->list()->count(), 26);
    QCOMPARE(chooser->list()->item(25)->text(), QStringLiteral("26. La elle"));
    QCOMPARE(chooser->list()->currentRow(), 25); // the model shown, at its new number
}

void ModelChooserTest::thumbnailsAreTheBoardsPixels_data()
{
    QTest::addColumn<int>("number");
    for (const int n : {1, 5, 12, 17, 23, 25, 26, 27})
        QTest::newRow(qPrintable(QStringLiteral("model %1").arg(n))) << n;
}

// Each thumbnail is the upper board as the model request leaves it, every other pixel
// of it: the grid and the model stay whole, in their own colours, never blurred.
void ModelChooserTest::thumbnailsAreTheBoardsPixels()
{
    QFETCH(int, number);
    addModel(QStringLiteral("01-scala.modello"), QStringLiteral("La scala"), stairs);
    addModel(QStringLiteral("02-elle.modello"), QStringLiteral("La elle"), ell);
    ui::ModelWindow *w = window();
    w->page().choose(number);
    const QImage board = w->upperBoard()->board().image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(board.size(), QSize(517, 229));
    QPointer<ui::ModelChooser> chooser = openChooser();
    QVERIFY(chooser);
    const QImage small = thumbnailOf(chooser->list(), number - 1);
    QCOMPARE(small.size(), QSize(259, 115));
    int green = 0;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            const QRgb p = small.pixel(x, y);
            QCOMPARE(p, board.pixel(std::min(2 * x, 516), std::min(2 * y, 228)));
            QVERIFY(p == white || p == gridGrey || p == modelGreen || p == startRed);
            green += p == modelGreen ? 1 : 0;
        }
    }
    QVERIFY(green > 0);
    // A grid line stays a line: x = 24 on the board is column 12 of the thumbnail.
    QCOMPARE(small.pixel(12, 100), gridGrey);
    QCOMPARE(small.pixel(13, 100), white);

    // On a screen of twice the density the thumbnail is the board itself, pixel for
    // pixel; the column and row that complete its place repeat the last ones.
    QImage twice = ui::modelThumbnail(board, 2.0).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(twice.devicePixelRatio(), 2.0);
    QCOMPARE(twice.size(), QSize(518, 230));
    twice.setDevicePixelRatio(1.0);
    QCOMPARE(twice.copy(0, 0, 517, 229), board);
    QCOMPARE(twice.copy(517, 0, 1, 229), board.copy(516, 0, 1, 229));
    // At 1.5 no pixel is a blend of two.
    const QImage between = ui::modelThumbnail(board, 1.5).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(between.size(), QSize(389, 173));
    for (int y = 0; y < between.height(); ++y)
        for (int x = 0; x < between.width(); ++x) {
            const QRgb p = between.pixel(x, y);
            QVERIFY(p == white || p == gridGrey || p == modelGreen || p == startRed);
        }
}

void ModelChooserTest::everySize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("tiny") << QSize(120, 90);
    QTest::newRow("one thumbnail wide") << QSize(300, 260);
    QTest::newRow("a netbook") << QSize(1000, 560);
    QTest::newRow("large") << QSize(1600, 1200);
}

// At every size the chooser can reach every model: the list scrolls, and the last entry
// comes into view and can be chosen.
void ModelChooserTest::everySize()
{
    QFETCH(QSize, size);
    addModel(QStringLiteral("01-scala.modello"), QStringLiteral("La scala"), stairs);
    QPointer<ui::ModelChooser> chooser = openChooser();
    QVERIFY(chooser);
    chooser->resize(size);
    settle();
    QListWidget *list = chooser->list();
    QVERIFY(list->viewport()->width() > 0 && list->viewport()->height() > 0);
    QVERIFY(list->isVisible());
    for (const int row : {0, 13, 25}) {
        list->scrollToItem(list->item(row));
        settle();
        const QRect place = list->visualItemRect(list->item(row));
        QVERIFY2(place.intersects(list->viewport()->rect()), qPrintable(QString::number(row)));
    }
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < 25; ++i)
        QTest::keyClick(list, Qt::Key_Right);
    QCOMPARE(list->currentRow(), 25);
    QTest::keyClick(list, Qt::Key_Return);
    settle();
    QCOMPARE(window()->page().shownName(), QStringLiteral("La scala"));
}

// Opened while HELP replays: the replay goes on behind it; a model chosen ends it, and
// Escape leaves it running.
void ModelChooserTest::chooserDuringAReplay()
{
    ui::ModelWindow *w = window();
    pushButton(w, "cmdInizio")->click();
    pushButton(w, "cmdPasso")->click();
    QVERIFY(w->page().replaying());
    QPointer<ui::ModelChooser> chooser = openChooser();
    QVERIFY(chooser);
    QTest::keyClick(chooser->list(), Qt::Key_Escape);
    settle();
    QVERIFY(w->page().replaying());
    chooser = openChooser();
    QVERIFY(chooser);
    chooser->list()->setCurrentRow(6);
    QTest::keyClick(chooser->list(), Qt::Key_Return);
    settle();
    QCOMPARE(w->page().modello(), 7);
    QTRY_VERIFY(!w->page().replaying());
    QVERIFY(pushButton(w, "cmdPasso")->isVisible());
    QVERIFY(w->codeBox()->toPlainText().isEmpty());
}

void ModelChooserTest::starsAsTheSettingSays_data()
{
    QTest::addColumn<int>("mode"); // settings::Stars
    QTest::addColumn<bool>("shownNow"); // the star in this run's chooser
    QTest::addColumn<bool>("kept"); // ... in the file, and so after a restart
    QTest::newRow("si") << int(settings::Stars::Kept) << true << true;
    QTest::newRow("sessione") << int(settings::Stars::Session) << true << false;
    QTest::newRow("no") << int(settings::Stars::Off) << false << false;
}

void ModelChooserTest::starsAsTheSettingSays()
{
    QFETCH(int, mode);
    QFETCH(bool, shownNow);
    QFETCH(bool, kept);
    addModel(QStringLiteral("scala.modello"), QStringLiteral("La scala"), stairs);
    settings::Settings chosen;
    chosen.stelle = static_cast<settings::Stars>(mode);
    const QString starFile = m_data->filePath(QStringLiteral("guscino/stelle.txt"));
    const QString star = QStringLiteral("26. La scala ★");
    const QString none = QStringLiteral("26. La scala");
    {
        ui::Shell shell;
        shell.start(chosen);
        ui::ModelWindow *w = shell.modelWindow();
        settle();
        w->page().choose(26);
        w->codeBox()->setPlainText(stairs);
        pushButton(w, "cmdVai")->click();
        settle();
        QVERIFY(w->bravo()->celebrating());
        w->openChooser();
        settle();
        QVERIFY(w->chooser());
        QCOMPARE(w->chooser()->list()->item(25)->text(), shownNow ? star : none);
        QCOMPARE(w->chooser()->list()->item(0)->text(), QStringLiteral("1. Il quadrato"));
        QCOMPARE(QFile::exists(starFile), kept);
        if (kept) {
            QFile file(starFile);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), "guscino-stelle 1\n" + stairs.toUtf8() + "\n");
        }
        w->chooser()->reject();
        settle();
    }
    // The program started again, with the same setting.
    ui::Shell again;
    again.start(chosen);
    settle();
    again.modelWindow()->openChooser();
    settle();
    QVERIFY(again.modelWindow()->chooser());
    QCOMPARE(again.modelWindow()->chooser()->list()->item(25)->text(), kept ? star : none);
}

void ModelChooserTest::damagedStarsLoseNothing()
{
    const QString folder = m_data->filePath(QStringLiteral("guscino"));
    QVERIFY(QDir().mkpath(folder));
    QFile damaged(QDir(folder).filePath(QStringLiteral("stelle.txt")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    const QByteArray text = "guscino-stelle 1\n" + test::modelText(1).toUtf8() + "\n\xff\xfe\n";
    QCOMPARE(damaged.write(text), text.size());
    damaged.close();

    ui::ModelWindow *w = window();
    QPointer<ui::ModelChooser> chooser = openChooser();
    QVERIFY(chooser);
    // The line that can be read gives its star, the damaged one nothing.
    for (int row = 0; row < chooser->list()->count(); ++row)
        QCOMPARE(chooser->list()->item(row)->text().contains(u'★'), row == 0);
    chooser->reject();
    settle();
    // The next star keeps the damaged file beside, as it was, and writes a fresh one with
    // both stars.
    w->page().choose(2);
    copy(test::modelText(2));
    QVERIFY(w->bravo()->celebrating());
    QVERIFY(damaged.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = damaged.readAll().split('\n');
    damaged.close();
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], "guscino-stelle 1");
    QVERIFY(lines.contains(test::modelText(1).toUtf8()));
    QVERIFY(lines.contains(test::modelText(2).toUtf8()));
    QCOMPARE(lines[3], "");
    QFile aside(damaged.fileName() + QStringLiteral(".rovinato"));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), text);
}

GUSCINO_TEST_MAIN(ModelChooserTest)
#include "modelchooser_test.moc"
