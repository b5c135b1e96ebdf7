/*
 * Checks what changes when several children share one class folder: where last works and stars are
 * kept, and how a child's name reaches the drawing file, the proposed file name, the printed sheet
 * and the class window. setClassList and setChosenChild set state for the whole process, which
 * lastWorksFolder and lastWorks answer by, so cleanup() clears it after each test. The executable
 * has two roles: twoChildrenOneFolder starts it twice more with CLASS_TEST_CHILD set, and main
 * then runs playAs instead of the tests. The parent afterwards reads the shared folder to see what
 * both copies left.
 */
#include "files/xdg.h"
#include "models/classlist.h"
#include "models/stars.h"
#include "tests/support/drawings.h"
#include "tests/support/ownhome.h"
#include "ui/classroom.h"
#include "ui/classwindow.h"
#include "ui/drawingfile.h"
#include "ui/lastwork.h"
#include "ui/printing.h"
#include "ui/savedialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using namespace guscino;
using namespace Qt::StringLiterals;

namespace {

// Used by the copies that write and by the parent that checks, so both count alike. It must not
// fall below ui::lastWorksKept, or the expected works would start before round 1.
constexpr int rounds = 100;

// Creates missing parent folders, so a test can write "stelle/Giulia.txt" into an empty share.
// WriteOnly truncates, so a second call for the same path replaces the content;
// classWindowFollowsTheFiles relies on that for Sofia's file.
bool put(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One child at a machine of the class: a star and a last work each round, as a child
// who finishes a model and leaves, again and again.
bool playAs(const QString &folder, const QString &child, QChar letter)
{
    ui::setClassList({u"Giulia"_s, u"Luca"_s}, folder);
    ui::setChosenChild(child);
    models::Stars stars(models::StarsMode::Kept, models::childStarsFile(folder, child));
    for (int i = 1; i <= rounds; ++i) {
        // The program is the letter repeated i times, so each round earns a new star and the
        // length tells the round: round 3 with 'F' gives "FFF".
        models::Stars::Saved saved = stars.add(QString(i, letter));
        // Busy counts as "try again", not as a failure, and save() is repeated without adding the
        // star a second time. The loop has no limit of its own; the parent waits at most 120
        // seconds for the copy.
        while (saved == models::Stars::Saved::Busy) {
            std::this_thread::yield();
            saved = stars.save();
        }
        if (saved != models::Stars::Saved::Done)
            return false;
        ui::DrawingFile work = test::goodDrawing(PageKind::Models);
        // The same code as the star's, so the parent can tell from a file which round and which
        // child wrote it.
        work.drawing.code = QString(i, letter);
        work.child = child;
        if (ui::keepLastWork(PageKind::Models, work) != files::WriteError::None)
            return false;
    }
    return true;
}

QStringList namesIn(const QString &folder)
{
    // Hidden entries are listed too, otherwise a half-written dot file would escape the checks.
    // Sorting by name lets callers compare with a list in fixed order; a folder that does not
    // exist gives an empty list.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Builds a stars file by hand: a heading line, then one program per line. {"F", "ff"} gives
// "guscino-stelle 1\nF\nff\n", and an empty list gives the heading alone.
QByteArray starsOf(const QStringList &programs)
{
    QByteArray bytes("guscino-stelle 1\n");
    for (const QString &program : programs)
        bytes += program.toUtf8() + '\n';
    return bytes;
}

} // namespace

class ClassFolderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each test function, failed ones included. Without it the next test
    // would start with a class folder whose QTemporaryDir is already removed.
    void cleanup() { ui::setClassList({}, QString()); }
    void lastWorksPerChild();
    void drawingKeepsTheChild();
    void proposedName_data();
    void proposedName();
    void printCarriesTheName();
    void twoChildrenOneFolder();
    void classWindowFollowsTheFiles();
};

void ClassFolderTest::lastWorksPerChild()
{
    const QString own = files::programFolder(files::stateHome()) + u"/ultimo/modelli"_s;
    QCOMPARE(ui::lastWorksFolder(PageKind::Models), own);
    QTemporaryDir share;
    ui::setClassList({u"Giulia"_s, u"Anna/B"_s}, share.path());
    QCOMPARE(ui::lastWorksFolder(PageKind::Models), own); // no name chosen yet
    ui::setChosenChild(u"Anna/B"_s);
    // A slash in the name would open a further folder, so the child's folder gets an underscore
    // and a suffix, while "Giulia" passes unchanged. The slash row of proposedName_data expects
    // the same stem.
    QCOMPARE(ui::lastWorksFolder(PageKind::Free), share.path() + u"/ultimo/Anna_B-1b1c9f3a/libera"_s);
    ui::setChosenChild(u"Giulia"_s);
    QCOMPARE(ui::lastWorksFolder(PageKind::Models), share.path() + u"/ultimo/Giulia/modelli"_s);
    // The account's own last work of an earlier version is not taken in as a child's.
    QVERIFY(put(files::programFolder(files::stateHome()) + u"/ultimo-modelli.png"_s,
        ui::encodeDrawing(test::goodDrawing(PageKind::Models))));
    QVERIFY(ui::lastWorks(PageKind::Models).empty());
    // With no child chosen the same file is found, which shows that the empty answer above came
    // from the choice of child and not from a file that could not be read.
    ui::setChosenChild(QString());
    QCOMPARE(ui::lastWorks(PageKind::Models).size(), std::size_t(1));
}

void ClassFolderTest::drawingKeepsTheChild()
{
    ui::DrawingFile file = test::goodDrawing(PageKind::Free);
    const QByteArray without = ui::encodeDrawing(file);
    // The key is written only when there is a name, so a drawing made without a class carries no
    // trace of it and decodes to an empty child.
    QVERIFY(!without.contains("guscino-bambino"));
    QCOMPARE(ui::decodeDrawing(without)->child, QString());
    // The accented letter would come back changed if the name were written or read in an encoding
    // that cannot hold it.
    file.child = u"Nicolò"_s;
    const auto read = ui::decodeDrawing(ui::encodeDrawing(file));
    QVERIFY(read);
    QCOMPARE(read->child, u"Nicolò"_s);
    QCOMPARE(read->drawing, file.drawing);
}

void ClassFolderTest::proposedName_data()
{
    QTest::addColumn<QString>("child");
    QTest::addColumn<QStringList>("there");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("no child") << QString() << QStringList {} << u"disegno-2027-01-04-0930.png"_s;
    QTest::newRow("a child") << u"Giulia"_s << QStringList {} << u"Giulia-2027-01-04-0930.png"_s;
    QTest::newRow("taken") << u"Giulia"_s << QStringList {u"Giulia-2027-01-04-0930.png"_s}
                           << u"Giulia-2027-01-04-0930-2.png"_s;
    // The name makes the difference here: Giulia's file of the same minute does not take Luca's
    // name, so no number is added, unlike in the row above.
    QTest::newRow("a classmate's") << u"Luca"_s << QStringList {u"Giulia-2027-01-04-0930.png"_s}
                                   << u"Luca-2027-01-04-0930.png"_s;
    QTest::newRow("a slash") << u"Anna/B"_s << QStringList {} << u"Anna_B-1b1c9f3a-2027-01-04-0930.png"_s;
}

void ClassFolderTest::proposedName()
{
    QFETCH(QString, child);
    QFETCH(QStringList, there);
    QFETCH(QString, proposed);
    QTemporaryDir folder;
    for (const QString &name : there)
        QVERIFY(put(folder.filePath(name), "x"));
    // The 12 seconds do not appear in the proposed names. Two drawings of one child in the same
    // minute therefore meet on one name, and the second gets "-2".
    const QDateTime when(QDate(2027, 1, 4), QTime(9, 30, 12));
    QCOMPARE(ui::SaveDialog::unusedName(folder.path(), when, child), proposed);
}

void ClassFolderTest::printCarriesTheName()
{
    const QRect page(0, 0, 1200, 1700);
    // Paints the same sheet each time with only the child differing, so a pixel that differs
    // between two results comes from the name.
    const auto printed = [&page](const QString &child) {
        QImage sheet(page.size(), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        const ui::PrintedDrawing drawing {
            u"Guscino"_s, u"4 gennaio 2027"_s, test::goodDrawing(PageKind::Models).picture, u"F"_s, child};
        ui::paintDrawing(painter, page, drawing, [] { return false; });
        return sheet;
    };
    const QImage without = printed(QString());
    const QImage with = printed(u"Giulia"_s);
    // The name stands at the right, under the title, and changes nothing else.
    QRect changed;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    QVERIFY(!changed.isEmpty());
    // On this 1200 by 1700 page the change must begin right of x = 900 and end above y = 85.
    QVERIFY2(changed.left() > page.width() * 3 / 4 && changed.bottom() < page.height() / 20,
        qPrintable(
            u"%1,%2 %3x%4"_s.arg(changed.x()).arg(changed.y()).arg(changed.width()).arg(changed.height())));
    QVERIFY(changed.width() > 40);
}

void ClassFolderTest::twoChildrenOneFolder()
{
    QTemporaryDir share;
    const QStringList children {u"Giulia"_s, u"Luca"_s};
    // One letter per child, by index: Giulia plays 'F', Luca 'f'. They differ only in case, so a
    // mix-up of the two would show in the stars and in the codes.
    const QString letters = u"Ff"_s;
    QProcess copies[2];
    for (int i = 0; i < 2; ++i) {
        // Each copy inherits the test's environment and gets three variables more.
        // CLASS_TEST_CHILD is the one that keeps it from running the whole test again and starting
        // copies of its own.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"CLASS_TEST_FOLDER"_s, share.path());
        environment.insert(u"CLASS_TEST_CHILD"_s, children[i]);
        environment.insert(u"CLASS_TEST_LETTER"_s, letters.mid(i, 1));
        copies[i].setProcessEnvironment(environment);
        copies[i].start(QCoreApplication::applicationFilePath(), QStringList {});
    }
    // Waiting begins after both copies are started, so that they work in the folder at the same
    // time.
    for (QProcess &copy : copies) {
        QVERIFY(copy.waitForFinished(120000));
        QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
        QCOMPARE(copy.exitCode(), 0);
    }
    QCOMPARE(namesIn(share.filePath(u"stelle"_s)),
        (QStringList {u"Giulia.lock"_s, u"Giulia.txt"_s, u"Luca.lock"_s, u"Luca.txt"_s}));
    for (int i = 0; i < 2; ++i) {
        const models::Stars stars(models::StarsMode::Kept, models::childStarsFile(share.path(), children[i]));
        // The count together with has() for every round proves the file holds exactly this child's
        // stars: none lost, none of the classmate's.
        QCOMPARE(stars.all().size(), std::size_t(rounds));
        for (int n = 1; n <= rounds; ++n)
            QVERIFY(stars.has(QString(n, letters[i])));
        // The last ten works, whole, each the child's own, nothing half written beside them.
        const QString folder = share.filePath(u"ultimo/"_s + children[i] + u"/modelli"_s);
        const QStringList names = namesIn(folder);
        QCOMPARE(names.size(), qsizetype(ui::lastWorksKept));
        QStringList codes;
        for (const QString &name : names) {
            QVERIFY2(!name.startsWith(u'.'), qPrintable(name));
            const auto work = ui::readDrawing(folder + u'/' + name);
            QVERIFY(work);
            QCOMPARE(work->child, children[i]);
            codes << work->drawing.code;
        }
        // Rounds 91 to 100 when ten works are kept. The codes were gathered in file name order, so
        // the comparison also demands that names sort in the order the works were made.
        QStringList expected;
        for (int n = rounds - int(ui::lastWorksKept) + 1; n <= rounds; ++n)
            expected << QString(n, letters[i]);
        QCOMPARE(codes, expected);
    }
    // No file lies directly in "ultimo", only the two children's folders; the next check also
    // proves that the folder exists.
    QCOMPARE(namesIn(share.filePath(u"ultimo"_s)), QStringList {});
    QCOMPARE(QDir(share.filePath(u"ultimo"_s)).entryList(QDir::Dirs | QDir::NoDotAndDotDot), children);
}

void ClassFolderTest::classWindowFollowsTheFiles()
{
    QTemporaryDir share;
    const QStringList names {u"Giulia"_s, u"Luca"_s, u"Sofia"_s};
    const models::ModelCatalogue catalogue = models::ModelCatalogue::builtIn();
    // Models are numbered from 1 while table columns count from 0, so model 3 stands in column 2.
    const QString first = catalogue.model(1).program;
    const QString third = catalogue.model(3).program;
    const QString last = catalogue.model(catalogue.size()).program;
    QVERIFY(put(share.filePath(u"stelle/Giulia.txt"_s), starsOf({first, last})));
    QVERIFY(put(share.filePath(u"stelle/Luca.txt"_s), starsOf({third})));
    QVERIFY(put(share.filePath(u"stelle/Sofia.txt"_s), starsOf({})));
    // Another child's file, not in the list, is not shown.
    QVERIFY(put(share.filePath(u"stelle/Marco.txt"_s), starsOf({first})));
    auto *window = new ui::ClassWindow(nullptr, names, share.path(), catalogue);
    window->show();
    QTableWidget *table = window->table();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), catalogue.size());
    QCOMPARE(table->verticalHeaderItem(1)->text(), u"Luca"_s);
    QCOMPARE(table->horizontalHeaderItem(2)->text(), u"3"_s);
    // Lists the filled cells as "row:model", rows from 0 and models from 1, going row by row:
    // Luca's star for model 3 is "1:3". Expected lists must keep that order.
    const auto starred = [table] {
        QStringList cells;
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                if (!table->item(row, column)->text().isEmpty())
                    cells << u"%1:%2"_s.arg(row).arg(column + 1);
        return cells;
    };
    const QString lastCell = u"0:%1"_s.arg(catalogue.size());
    QCOMPARE(starred(), (QStringList {u"0:1"_s, lastCell, u"1:3"_s}));
    QCOMPARE(table->item(0, 0)->text(), u"\u2605"_s);
    // Sofia finishes model 3 at another machine: her file changes on the share.
    QVERIFY(put(share.filePath(u"stelle/Sofia.txt"_s), starsOf({third})));
    // Nothing tells the window of the change; it must notice the file by itself, so the table is
    // polled for up to ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(starred(), (QStringList {u"0:1"_s, lastCell, u"1:3"_s, u"2:3"_s}), 10000);
    window->close(); // and goes
}

// Run with CLASS_TEST_CHILD set, the test is one of the two machines of twoChildrenOneFolder.
int main(int argc, char *argv[])
{
    const guscino::test::OwnHome ownHome;
    QApplication app(argc, argv);
    const QString child = qEnvironmentVariable("CLASS_TEST_CHILD");
    // The exit code is the copy's whole answer to its parent: 0 when all rounds were kept, 1
    // otherwise. The three variables go together, since front() needs a letter that is not empty.
    if (!child.isEmpty())
        return playAs(qEnvironmentVariable("CLASS_TEST_FOLDER"), child,
                   qEnvironmentVariable("CLASS_TEST_LETTER").front())
            ? 0
            : 1;
    ClassFolderTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "classfolder_test.moc"
