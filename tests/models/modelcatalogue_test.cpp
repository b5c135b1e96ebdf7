/*
 * Tests how a catalogue is put together from the 25 built-in models and from model files in system
 * folders, the user's folder and an extra one. Where files are needed, a test function writes them
 * into a temporary folder of its own, names the folders in a ModelFolders, loads the catalogue and
 * compares the numbered models and the list of skipped files. Models are numbered from 1 with the
 * built-in ones first, so the first model read from a file is 26. The environment set by
 * foldersFromTheEnvironment outlasts that function; the one after it names its folders itself.
 */
#include "models/modelcatalogue.h"
#include "tests/support/catalogue.h"
#include "tests/support/ownhome.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace guscino::models;

namespace {

void put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Gives a version 1 file of three lines in UTF-8. The program goes in unchecked, so for a good
// file it must keep to version 1: F, f, + and -, without groups.
QByteArray modelBytes(const QString &name, const QString &program)
{
    return (
        QStringLiteral("guscino-modello 1\nnome: ") + name + QStringLiteral("\ncodice: ") + program + u'\n')
        .toUtf8();
}

// The names and programs of the models after the built-in ones.
QStringList teachers(const ModelCatalogue &catalogue)
{
    QStringList result;
    // size() is itself a valid number, so the loop includes it. With no model files the catalogue
    // ends at 25, the loop does not run and the list is empty.
    for (int number = builtInModelCount + 1; number <= catalogue.size(); ++number)
        result << catalogue.model(number).name + u' ' + catalogue.model(number).program;
    return result;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. One whose name ends in _data
// fills the table for the function it is named after, which then runs once for each row.
class ModelCatalogueTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void builtInAreTodaysModels();
    void noFilesIsTheBuiltInCatalogue();
    void foldersInOrderAndReplaced();
    void skipsBadFiles_data();
    void skipsBadFiles();
    void passesOverOtherFiles();
    void holdsAtMostTheLimit();
    void foldersFromTheEnvironment();
    void numbersGoRound();
};

void ModelCatalogueTest::builtInAreTodaysModels()
{
    const ModelCatalogue catalogue = ModelCatalogue::builtIn();
    QCOMPARE(catalogue.size(), 25);
    QSet<QString> names;
    for (int number = 1; number <= 25; ++number) {
        const CatalogueModel &model = catalogue.model(number);
        QCOMPARE(model.program, guscino::test::modelText(number));
        QCOMPARE(model.origin, ModelOrigin::BuiltIn);
        QVERIFY(!model.name.isEmpty());
        names.insert(model.name);
        // numberOf gives the first model with a program, so getting the same number back 25 times
        // also shows that no two built-in models share a program.
        QCOMPARE(catalogue.numberOf(guscino::test::modelText(number)), number);
    }
    // The set drops repeats, so 25 entries mean 25 different names.
    QCOMPARE(names.size(), 25);
    QCOMPARE(catalogue.model(1).name, QStringLiteral("Il quadrato"));
    QVERIFY(catalogue.skipped().empty());
}

void ModelCatalogueTest::noFilesIsTheBuiltInCatalogue()
{
    QTemporaryDir dir;
    ModelFolders folders;
    // One folder that does not exist and one that is empty; the user's does not exist either and
    // the extra one is left unset. None of these may show up as a skipped file.
    folders.system = QStringList {dir.filePath(QStringLiteral("none")), dir.path()};
    folders.user = dir.filePath(QStringLiteral("neither"));
    const ModelCatalogue loaded = ModelCatalogue::load(folders);
    QCOMPARE(loaded.models(), ModelCatalogue::builtIn().models());
    QVERIFY(loaded.skipped().empty());
}

// Three system folders, the user's and an extra one, with names that stand in several.
void ModelCatalogueTest::foldersInOrderAndReplaced()
{
    QTemporaryDir dir;
    const auto in = [&dir](const char *folder, const char *file) {
        return dir.filePath(QString::fromLatin1(folder) + u'/' + QString::fromLatin1(file));
    };
    // The files are not written in the order of their names, so the order expected below has to
    // come from the loading. Each has a program of its own, which tells in the result which of the
    // files with one name was taken.
    put(in("sys1", "b.modello"), modelBytes(QStringLiteral("B sys1"), QStringLiteral("FF")));
    put(in("sys1", "a.modello"), modelBytes(QStringLiteral("A sys1"), QStringLiteral("F")));
    put(in("sys2", "a.modello"), modelBytes(QStringLiteral("A sys2"), QStringLiteral("FFF")));
    put(in("sys2", "c.modello"), modelBytes(QStringLiteral("C sys2"), QStringLiteral("FFFF")));
    put(in("sys2", "B.modello"), modelBytes(QStringLiteral("B maiuscola"), QStringLiteral("FFFFFF")));
    put(in("sys2", "a2.modello"), modelBytes(QStringLiteral("A2 sys2"), QStringLiteral("FFFFFFF")));
    put(in("user", "b.modello"), modelBytes(QStringLiteral("B user"), QStringLiteral("F-F")));
    put(in("user", "e.modello"), modelBytes(QStringLiteral("E user"), QStringLiteral("F-FF")));
    put(in("extra", "a.modello"), modelBytes(QStringLiteral("A extra"), QStringLiteral("F-FFF")));
    put(in("extra", "d.modello"), modelBytes(QStringLiteral("D extra"), QStringLiteral("F-FFFF")));
    put(in("extra", "e.modello"), modelBytes(QStringLiteral("E extra"), QStringLiteral("F-FFFFF")));
    // A broken file in the user's folder still takes the place of the system's.
    put(in("user", "c.modello"), "guscino-modello 1\n");

    ModelFolders folders;
    // sys3 is not made, so a missing folder stands among the good ones.
    folders.system = QStringList {dir.filePath(QStringLiteral("sys1")), dir.filePath(QStringLiteral("sys2")),
        dir.filePath(QStringLiteral("sys3"))};
    folders.user = dir.filePath(QStringLiteral("user"));
    folders.extra = dir.filePath(QStringLiteral("extra"));
    const ModelCatalogue catalogue = ModelCatalogue::load(folders);

    // sys1 gives a and b. In sys2, a is dropped since the earlier system folder wins; B is a name
    // apart from b and comes before a2, capitals going first. The user's b takes the place of
    // sys1's b, so it is number 27 and not put at the end. The user's e is new. The extra folder
    // replaces nothing: its a and e are already held, and d alone is added, as 31.
    QCOMPARE(teachers(catalogue),
        (QStringList {QStringLiteral("A sys1 F"), QStringLiteral("B user F-F"),
            QStringLiteral("B maiuscola FFFFFF"), QStringLiteral("A2 sys2 FFFFFFF"),
            QStringLiteral("E user F-FF"), QStringLiteral("D extra F-FFFF")}));
    QCOMPARE(catalogue.model(26).origin, ModelOrigin::System);
    QCOMPARE(catalogue.model(27).origin, ModelOrigin::User);
    QCOMPARE(catalogue.model(27).path, in("user", "b.modello"));
    QCOMPARE(catalogue.model(31).origin, ModelOrigin::Extra);
    // The broken c takes no number: a2 is 29 and the user's e follows as 30.
    QCOMPARE(catalogue.skipped().size(), std::size_t(1));
    QCOMPARE(catalogue.skipped().front().path, in("user", "c.modello"));
    QCOMPARE(catalogue.skipped().front().text(), QStringLiteral("c.modello: manca il codice («codice: …»)"));
    for (int number = 1; number <= 25; ++number)
        QCOMPARE(catalogue.model(number).program, guscino::test::modelText(number));
}

void ModelCatalogueTest::skipsBadFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("problem");
    const QByteArray head("guscino-modello 1\nnome: Rotto\n");
    // The column holds an int, so the problem is turned into one here and skipsBadFiles does the
    // same with the refusal it gets.
    const auto row = [](const char *name, const QByteArray &bytes, ModelProblem problem) {
        QTest::newRow(name) << bytes << int(problem);
    };
    row("wrong first line", "guscino 1\ncodice: F\n", ModelProblem::NotModelFile);
    row("a newer version", "guscino-modello 3\nnome: Nuovo\ncodice: 4(F-)\n", ModelProblem::NewerVersion);
    row("no codice", head, ModelProblem::NoProgram);
    row("letters outside", head + "codice: FFRR\n", ModelProblem::BadLetter);
    row("C", head + "codice: FFC\n", ModelProblem::UsesC);
    // The board is 42 cells wide, so the 43rd F goes past its right edge.
    row("a drawing that leaves the board", head + "codice: " + QByteArray(43, 'F') + '\n',
        ModelProblem::LeavesBoard);
    row("a name too long", "guscino-modello 1\nnome: " + QByteArray(61, 'n') + "\ncodice: F\n",
        ModelProblem::NameTooLong);
    // The program is good and the excess lies in a comment line, so the size alone is the reason
    // for the refusal.
    row("a 10 MiB file", head + "codice: F\n#" + QByteArray(10 * 1024 * 1024, 'x') + '\n',
        ModelProblem::TooLarge);
    row("invalid UTF-8", head + "codice: F\n# \xFF\xFE\n", ModelProblem::NotUtf8);
    // The length is given because a plain C string would end at the NUL: 8 bytes for the key,
    // colon and blank, then F, NUL, F and the line end make 12.
    row("NUL bytes", head + QByteArray("codice: F\0F\n", 12), ModelProblem::NulByte);
}

// Each bad file between two good ones: skipped with its reason, the rest intact.
void ModelCatalogueTest::skipsBadFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, problem);
    QTemporaryDir dir;
    put(dir.filePath(QStringLiteral("a.modello")), modelBytes(QStringLiteral("Prima"), QStringLiteral("F")));
    // By name m comes between a and z, so loading that stopped at the first bad file would lose
    // Ultima.
    put(dir.filePath(QStringLiteral("m.modello")), bytes);
    put(dir.filePath(QStringLiteral("z.modello")),
        modelBytes(QStringLiteral("Ultima"), QStringLiteral("FF")));
    ModelFolders folders;
    folders.user = dir.path();
    const ModelCatalogue catalogue = ModelCatalogue::load(folders);
    QCOMPARE(teachers(catalogue), (QStringList {QStringLiteral("Prima F"), QStringLiteral("Ultima FF")}));
    QCOMPARE(catalogue.skipped().size(), std::size_t(1));
    const SkippedModelFile &skipped = catalogue.skipped().front();
    QCOMPARE(skipped.path, dir.filePath(QStringLiteral("m.modello")));
    QCOMPARE(int(skipped.refusal.problem), problem);
    QVERIFY(skipped.text().startsWith(QStringLiteral("m.modello: ")));
    // The file name, colon and blank take 11 characters, so at least 10 must be left for the
    // reason.
    QVERIFY(skipped.text().size() > 20);
    for (int number = 1; number <= 25; ++number)
        QCOMPARE(catalogue.model(number).program, guscino::test::modelText(number));
}

// Hidden files, editors' copies and other names are no models; a FIFO or a dangling link
// of a model's name is listed as skipped, without waiting for a writer.
void ModelCatalogueTest::passesOverOtherFiles()
{
    QTemporaryDir dir;
    const QByteArray good = modelBytes(QStringLiteral("Nascosto"), QStringLiteral("F"));
    put(dir.filePath(QStringLiteral(".nascosto.modello")), good);
    put(dir.filePath(QStringLiteral("copia.modello~")), good);
    put(dir.filePath(QStringLiteral("casa.txt")), good);
    // A folder with a model's name is neither a model nor a skipped file, and the good file inside
    // it is not looked for.
    put(dir.filePath(QStringLiteral("cartella.modello/dentro.modello")), good);
    put(dir.filePath(QStringLiteral("vero.modello")),
        modelBytes(QStringLiteral("Vero"), QStringLiteral("FF")));
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("tubo.modello"))).constData(), 0600), 0);
    // Nothing named via is made, so the link leads nowhere.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("via")), dir.filePath(QStringLiteral("link.modello"))));
    ModelFolders folders;
    folders.user = dir.path();
    const ModelCatalogue catalogue = ModelCatalogue::load(folders);
    QCOMPARE(teachers(catalogue), QStringList {QStringLiteral("Vero FF")});
    QCOMPARE(catalogue.skipped().size(), std::size_t(2));
    // Skipped files come in the order of their names too: the link, whose target is missing,
    // before tubo, the FIFO.
    QCOMPARE(catalogue.skipped().at(0).refusal.problem, ModelProblem::Missing);
    QCOMPARE(catalogue.skipped().at(1).refusal.problem, ModelProblem::NotRegular);
}

void ModelCatalogueTest::holdsAtMostTheLimit()
{
    QTemporaryDir dir;
    // Two files more than there is room for: 1000 - 25 + 2 = 977, named 0000 to 0976.
    const int files = catalogueLimit - builtInModelCount + 2;
    // The leading zeros keep the order by name the same as the order by number; without them 10
    // would come before 2.
    for (int i = 0; i < files; ++i)
        put(dir.filePath(QStringLiteral("%1.modello").arg(i, 4, 10, QChar(u'0'))),
            modelBytes(QString::number(i), QStringLiteral("F")));
    ModelFolders folders;
    folders.user = dir.path();
    const ModelCatalogue catalogue = ModelCatalogue::load(folders);
    QCOMPARE(catalogue.size(), 1000);
    // After the 25 built-in models there is room for 975 files, numbers 0 to 974, so 0975 and 0976
    // are skipped.
    QCOMPARE(catalogue.model(1000).name, QStringLiteral("974"));
    QCOMPARE(catalogue.skipped().size(), std::size_t(2));
    QCOMPARE(catalogue.skipped().back().refusal.problem, ModelProblem::TooMany);
    QCOMPARE(catalogue.skipped().back().path, dir.filePath(QStringLiteral("0976.modello")));
}

void ModelCatalogueTest::foldersFromTheEnvironment()
{
    qputenv("XDG_DATA_DIRS", "/scuola/share:relative:/usr/share/");
    qputenv("XDG_DATA_HOME", "/home/bimbo/.dati");
    const ModelFolders folders = ModelFolders::fromEnvironment(QStringLiteral("/srv/classe//modelli/"));
    // The relative entry is dropped, the others keep their order, and the slash at the end of
    // /usr/share/ is not doubled.
    QCOMPARE(folders.system,
        (QStringList {
            QStringLiteral("/scuola/share/guscino/modelli"), QStringLiteral("/usr/share/guscino/modelli")}));
    QCOMPARE(folders.user, QStringLiteral("/home/bimbo/.dati/guscino/modelli"));
    QCOMPARE(folders.extra, QStringLiteral("/srv/classe/modelli"));
    QVERIFY(ModelFolders::fromEnvironment().extra.isEmpty());
    // A relative extra folder counts as none given, as in the line before.
    QVERIFY(ModelFolders::fromEnvironment(QStringLiteral("modelli")).extra.isEmpty());
}

void ModelCatalogueTest::numbersGoRound()
{
    QTemporaryDir dir;
    put(dir.filePath(QStringLiteral("a.modello")), modelBytes(QStringLiteral("Uno"), QStringLiteral("F")));
    // The second file repeats the program of built-in model 3 under another name. It still gets a
    // number of its own, 27.
    put(dir.filePath(QStringLiteral("b.modello")),
        modelBytes(QStringLiteral("Due"), guscino::test::modelText(3)));
    ModelFolders folders;
    folders.user = dir.path();
    const ModelCatalogue catalogue = ModelCatalogue::load(folders);
    QCOMPARE(catalogue.size(), 27);
    // 0 stands before the first model, so next gives 1; from the last number, or from one past the
    // end such as 40, it goes back to 1.
    QCOMPARE(catalogue.next(0), 1);
    QCOMPARE(catalogue.next(25), 26);
    QCOMPARE(catalogue.next(26), 27);
    QCOMPARE(catalogue.next(27), 1);
    QCOMPARE(catalogue.next(40), 1);
    QCOMPARE(catalogue.numberOf(QStringLiteral("F")), 26);
    QCOMPARE(catalogue.numberOf(guscino::test::modelText(3)), 3); // the first with that program
    QCOMPARE(catalogue.numberOf(QStringLiteral("FFF")), std::nullopt);
}

// Since the class is declared in a .cpp file, the code moc makes for it is included below, under
// this file's own name.
GUSCINO_TEST_GUILESS_MAIN(ModelCatalogueTest)
#include "modelcatalogue_test.moc"
