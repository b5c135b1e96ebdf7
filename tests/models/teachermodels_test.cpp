#include "models/modelfile.h"
#include "models/modellibrary.h"
#include "tests/support/catalogue.h"
#include "tests/support/modelfixture.h"
#include "tests/support/modelseam.h"
#include "tests/support/ownhome.h"
#include "tests/support/seams.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace guscino;
using namespace guscino::test;

// The model page with the teachers' models: CLICCA QUI through the built-in ones and then
// the files, the chooser's pick, HELP on the model shown, and the star a copy earns.
class TeacherModelsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void builtInsAsToday();
    void filesComeAfterTheBuiltIns();
    void chosenModelGoesOn();
    void catalogueReadAgain();
    void starWithoutHelp();
    void programToSave_data();
    void programToSave();

private:
    // Writes a model file into the user's model folder.
    void addModel(const QString &fileName, const QString &name, const QString &program);

    std::unique_ptr<QTemporaryDir> m_data;
};

namespace {

// Two teachers' models, written out by hand: a staircase and an "L" reached by a move.
const QString stairs = QStringLiteral("F-F+F-F+F-F+");
const QString ell = QStringLiteral("fffF-FF");

// What the upper board shows for `program`, drawn by the test's own turtle: the board as
// the reset before a model leaves it, then each F as a green band 3 pixels wide, from one
// pixel before its start to one pixel after its end.
Raster expectedModel(const QString &program)
{
    auto page = PageFixture::modelPage();
    if (page->engine.preparalavagna(ResetVariant::CliccaQui) != ResetResult::Done)
        return Raster(0, 0); // no board: every comparison with it fails
    Raster raster = page->upper.image().copy();
    for (const QLine &s : segmentsOf(program)) {
        raster.fill(std::min(s.x1(), s.x2()) - 1, std::min(s.y1(), s.y2()) - 1, std::max(s.x1(), s.x2()) + 1,
            std::max(s.y1(), s.y2()) + 1, colours::modelGreen);
    }
    return raster;
}

} // namespace

void TeacherModelsTest::init()
{
    // Each case has a model folder of its own, empty at first.
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->path()));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_data->filePath(QStringLiteral("none"))));
}

void TeacherModelsTest::addModel(const QString &fileName, const QString &name, const QString &program)
{
    const QString folder = m_data->filePath(QStringLiteral("guscino/modelli"));
    QVERIFY(QDir().mkpath(folder));
    QFile file(QDir(folder).filePath(fileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray text
        = "guscino-modello 1\nnome: " + name.toUtf8() + "\ncodice: " + program.toUtf8() + "\n";
    QCOMPARE(file.write(text), text.size());
    QVERIFY(file.flush());
}

// With no model file, the 25 requests draw what the catalogue's own texts draw.
void TeacherModelsTest::builtInsAsToday()
{
    ModelFixture f;
    QCOMPARE(f.page.catalogue().size(), 25);
    for (int number = 1; number <= 25; ++number) {
        f.page.cliccaQui();
        QCOMPARE(f.page.modello(), number);
        QCOMPARE(f.page.shownProgram(), test::modelText(number));
        auto today = PageFixture::modelPage();
        today->engine.drawModel(test::modelText(number));
        QVERIFY2(f.engineFixture.upper.image() == today->upper.image(), qPrintable(QString::number(number)));
    }
    f.page.cliccaQui();
    QCOMPARE(f.page.modello(), 1);
}

void TeacherModelsTest::filesComeAfterTheBuiltIns()
{
    addModel(QStringLiteral("02-elle.modello"), QStringLiteral("La elle"), ell);
    addModel(QStringLiteral("01-scala.modello"), QStringLiteral("La scala"), stairs);
    ModelFixture f;
    QCOMPARE(f.page.catalogue().size(), 27);
    models::ModelPageSeam::setContatore(f.page, 25);

    f.page.cliccaQui(); // the 26th request
    QCOMPARE(f.page.modello(), 26);
    QCOMPARE(f.page.shownName(), QStringLiteral("La scala"));
    QVERIFY(f.engineFixture.upper.image() == expectedModel(stairs));
    QVERIFY(f.code().isEmpty());
    QCOMPARE(f.engine().posx(), 12);
    QVERIFY(f.controls.visible[Control::Passo]);

    f.page.cliccaQui(); // the 27th
    QCOMPARE(f.page.modello(), 27);
    QVERIFY(f.engineFixture.upper.image() == expectedModel(ell));

    f.page.cliccaQui(); // the 28th: model 1 again
    QCOMPARE(f.page.modello(), 1);
    ModelFixture fresh;
    fresh.page.cliccaQui();
    QVERIFY(f.engineFixture.upper.image() == fresh.engineFixture.upper.image());
}

void TeacherModelsTest::chosenModelGoesOn()
{
    addModel(QStringLiteral("scala.modello"), QStringLiteral("La scala"), stairs);
    ModelFixture f;
    f.engineFixture.code.current = QStringLiteral("FFF");
    f.page.choose(26);
    QCOMPARE(f.page.modello(), 26);
    QVERIFY(f.engineFixture.upper.image() == expectedModel(stairs));
    QVERIFY(f.code().isEmpty());
    QVERIFY(f.controls.visible[Control::Passo]);
    f.page.cliccaQui();
    QCOMPARE(f.page.modello(), 1); // after the last
    f.page.choose(12);
    f.page.cliccaQui();
    QCOMPARE(f.page.modello(), 13);
    // Outside the catalogue: nothing.
    const Raster before = f.engineFixture.upper.image().copy();
    f.page.choose(0);
    f.page.choose(27);
    QCOMPARE(f.page.modello(), 13);
    QVERIFY(f.engineFixture.upper.image() == before);
}

// A file copied in is there at the next reading; a file taken away leaves the model shown
// on the board, and HELP still replays it.
void TeacherModelsTest::catalogueReadAgain()
{
    ModelFixture f;
    QSignalSpy shown(&f.page, &models::ModelPage::modelShown);
    QCOMPARE(f.page.catalogue().size(), 25);
    addModel(QStringLiteral("scala.modello"), QStringLiteral("La scala"), stairs);
    f.page.setCatalogue(models::ModelLibrary().read());
    QCOMPARE(f.page.catalogue().size(), 26);
    f.page.choose(26);
    QVERIFY(shown.count() >= 2);
    QVERIFY(f.page.shownInCatalogue());

    QVERIFY(QFile::remove(m_data->filePath(QStringLiteral("guscino/modelli/scala.modello"))));
    f.page.setCatalogue(models::ModelLibrary().read());
    QCOMPARE(f.page.catalogue().size(), 25);
    QVERIFY(!f.page.shownInCatalogue());
    QCOMPARE(f.page.shownProgram(), stairs);
    // A drawing saved now keeps the model by its name and program, under no number.
    QCOMPARE(f.page.modello(), 0);
    QCOMPARE(f.page.drawing().modello, 0);
    QCOMPARE(f.page.drawing().modelProgram, stairs);
    f.replay();
    // The replay drew the staircase on the lower board, in red, the template underneath.
    QVERIFY(drawsSegments(f.engineFixture.lower, segmentsOf(stairs), colours::drawRed, 1));
    f.page.cliccaQui();
    QCOMPARE(f.page.modello(), 1); // from model 1, as the model shown is in the catalogue no more
}

void TeacherModelsTest::starWithoutHelp()
{
    addModel(QStringLiteral("scala.modello"), QStringLiteral("La scala"), stairs);
    ModelFixture f;
    QSignalSpy bravo(&f.page, &models::ModelPage::bravo);
    QSignalSpy stars(&f.page, &models::ModelPage::starEarned);
    f.page.choose(26);
    f.run(stairs);
    QCOMPARE(bravo.count(), 1);
    QCOMPARE(stars.count(), 1);
    QCOMPARE(stars.at(0).at(0).toString(), stairs);

    // After HELP the copy is praised but earns nothing, until the model is shown again.
    f.replay();
    f.page.aggiorna();
    f.run(stairs);
    QCOMPARE(bravo.count(), 2);
    QCOMPARE(stars.count(), 1);
    f.page.choose(26);
    f.run(stairs);
    QCOMPARE(bravo.count(), 3);
    QCOMPARE(stars.count(), 2);
}

void TeacherModelsTest::programToSave_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("program"); // empty: refused
    QTest::addColumn<QString>("message");
    QTest::newRow("good, with what VAI passes over")
        << QStringLiteral("FF 2F\n-F") << QStringLiteral("FFF-F") << QString();
    QTest::newRow("C") << QStringLiteral("FFCF") << QString()
                       << QStringLiteral(
                              "Un modello non può usare C: togli dal programma le correzioni e riprova.");
    QTest::newRow("empty") << QString() << QString()
                           << QStringLiteral(
                                  "Il programma non disegna niente: un modello ha bisogno di almeno una F.");
    QTest::newRow("no line")
        << QStringLiteral("ff-f") << QString()
        << QStringLiteral("Il programma non disegna niente: un modello ha bisogno di almeno una F.");
    QTest::newRow("43 to the right")
        << QString(43, u'F') << QString()
        << QStringLiteral("Il disegno esce dalla lavagna del modello: fallo più piccolo e riprova.");
    QTest::newRow("19 down")
        << QStringLiteral("-") + QString(19, u'F') << QString()
        << QStringLiteral("Il disegno esce dalla lavagna del modello: fallo più piccolo e riprova.");
    // No smaller drawing mends these: the rule is where a model starts.
    QTest::newRow("above the start")
        << QStringLiteral("+F") << QString()
        << QStringLiteral("Un modello non può andare sopra o a sinistra del punto di partenza.");
    QTest::newRow("a line going up from the start")
        << QStringLiteral("+FFF") << QString()
        << QStringLiteral("Un modello non può andare sopra o a sinistra del punto di partenza.");
    QTest::newRow("left of the start")
        << QStringLiteral("--F") << QString()
        << QStringLiteral("Un modello non può andare sopra o a sinistra del punto di partenza.");
    QTest::newRow("drawing back from the left")
        << QStringLiteral("--f--F") << QString()
        << QStringLiteral("Un modello non può andare sopra o a sinistra del punto di partenza.");
    QTest::newRow("up after a long way right")
        << QString(42, u'F') + QStringLiteral("+F") << QString()
        << QStringLiteral("Un modello non può andare sopra o a sinistra del punto di partenza.");
    QTest::newRow("too long") << QStringLiteral("F") + QString(4096, u'+') << QString()
                              << QStringLiteral(
                                     "Il programma è troppo lungo per un modello: al massimo 4096 comandi.");
}

void TeacherModelsTest::programToSave()
{
    QFETCH(QString, code);
    QFETCH(QString, program);
    QFETCH(QString, message);
    ModelFixture f;
    f.engineFixture.code.current = code;
    const std::optional<QString> got = f.page.programToSave();
    QCOMPARE(got.value_or(QString()), program);
    QCOMPARE(f.engineFixture.messages.shown, message.isEmpty() ? QStringList() : QStringList {message});
}

GUSCINO_TEST_GUILESS_MAIN(TeacherModelsTest)
#include "teachermodels_test.moc"
