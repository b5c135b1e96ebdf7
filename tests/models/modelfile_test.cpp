/*
 * Tests the model file format from both sides: decodeModelFile and readModelFile for reading,
 * writeModelFile for writing, and the helpers that clean a code box or turn names into file names.
 * Tables of good and bad files pin down what is read, and for a refusal its problem, line and
 * detail. The check that a drawing stays on the board is held against the engine itself, whose
 * turtle is followed by PathMarkers. A program may hold repeated groups, and program::Cursor walks
 * the commands it stands for wherever a test needs them one by one.
 */
#include "engine/program.h"
#include "models/modelfile.h"
#include "tests/support/catalogue.h"
#include "tests/support/modelfixture.h"
#include "tests/support/ownhome.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace guscino;
using namespace guscino::models;
using namespace guscino::test;

namespace {

using Keys = QList<std::pair<QString, QString>>;

// Every place the turtle's markers are put, as turtle points: the whole path of a drawing.
struct PathMarkers final : Markers {
    // Points in the order they were put. roomAgreesWithTheEngine clears the list before its trace
    // and then reads it by index.
    QList<QPoint> path;
    void move(int index, std::int16_t left, std::int16_t top) override
    {
        // Marker 0 alone is recorded, so one step gives one point and not one for each marker. Its
        // corner lies 2 to the right of the turtle's point and 2 below, which is taken off here.
        if (index == 0)
            path.append(QPoint(left - 2, top - 2));
    }
    void setVisible(int, bool) override { }
};

} // namespace

// Functions ending in _data fill the table for the one they are named after. ModelProblem is kept
// in an int column, so both sides are turned into int before they are compared.
class ModelFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsGoodFiles_data();
    void readsGoodFiles();
    void refusesBadFiles_data();
    void refusesBadFiles();
    void letterRefusalNamesItsVersion_data();
    void letterRefusalNamesItsVersion();
    void everyRefusalHasItsOwnText();
    void roomAgreesWithTheEngine_data();
    void roomAgreesWithTheEngine();
    void writesWhatItReads();
    void commandsOfACodeBox_data();
    void commandsOfACodeBox();
    void namesFromFiles_data();
    void namesFromFiles();
};

void ModelFileTest::readsGoodFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("program");
    QTest::addColumn<Keys>("others");
    QTest::addColumn<int>("version");

    const QString house = QStringLiteral("FFFF-FFFF-FFFF-FFFF+ff");
    QTest::newRow("the example") << QByteArray(
        "guscino-modello 1\nnome: La casetta\ncodice: FFFF-FFFF-FFFF-FFFF+ff\n")
                                 << QStringLiteral("La casetta") << house << Keys {} << 1;
    // The name comes after the program and has no blank after its colon. The line #nome: x is a
    // comment, so it does not make nome a repeated key.
    QTest::newRow("comments, blanks, no last newline") << QByteArray(
        "guscino-modello 1\n\n# per la 1ª B\n  \ncodice: FFFF-FFFF-FFFF-FFFF+ff\n#nome: x\nnome:La "
        "casetta") << QStringLiteral("La casetta") << house
                                                       << Keys {} << 1;
    // The mark before the first line and the CR at each line end must not get into what is read:
    // left in, the first line would not match and the name would end in a CR.
    QTest::newRow("CRLF and a byte order mark")
        << QByteArray("\xEF\xBB\xBFguscino-modello 1\r\nnome: Città\r\ncodice: FFFF-FFFF-FFFF-FFFF+ff\r\n")
        << QStringLiteral("Città") << house << Keys {} << 1;
    QTest::newRow("no name") << QByteArray("guscino-modello 1\ncodice: F\n") << QString()
                             << QStringLiteral("F") << Keys {} << 1;
    // An empty name reads the same as no name at all. An empty codice is refused instead.
    QTest::newRow("empty name") << QByteArray("guscino-modello 1\nnome:\ncodice: F\n") << QString()
                                << QStringLiteral("F") << Keys {} << 1;
    // The first colon alone parts the key from its value, so the one in «1ª B: mattina» stays in
    // the value.
    QTest::newRow("unknown keys kept in order")
        << QByteArray("guscino-modello 1\nautore: Maestra Anna\ncodice: F\nclasse: 1ª B: mattina\n")
        << QString() << QStringLiteral("F")
        << Keys {{QStringLiteral("autore"), QStringLiteral("Maestra Anna")},
               {QStringLiteral("classe"), QStringLiteral("1ª B: mattina")}}
        << 1;
    // 60 characters, each two bytes in UTF-8; and one outside the 16-bit plane counts once.
    QTest::newRow("name of 60 characters") << (QByteArray("guscino-modello 1\nnome: ")
        + QString(60, QChar(0xE8)).toUtf8() + QByteArray("\ncodice: F\n"))
                                           << QString(60, QChar(0xE8)) << QStringLiteral("F") << Keys {} << 1;
    // 59 letters and one emoji are 60 characters and fit the limit, though the QString holds 61
    // units of 16 bits.
    QTest::newRow("emoji in the name")
        << (QByteArray("guscino-modello 1\nnome: ") + QString(59, u'a').toUtf8()
               + QByteArray("\xF0\x9F\x90\xA2") + QByteArray("\ncodice: F\n"))
        << (QString(59, u'a') + QString::fromUtf8("\xF0\x9F\x90\xA2")) << QStringLiteral("F") << Keys {} << 1;
    // The whole room: 42 cells right, then 18 down.
    QTest::newRow("to the far corner")
        << (QByteArray("guscino-modello 1\ncodice: ") + QByteArray(42, 'f') + '-' + QByteArray(18, 'F')
               + '\n')
        << QString() << (QString(42, u'f') + u'-' + QString(18, u'F')) << Keys {} << 1;
    // Up with + and f, back down with --f, then right again: the turtle leaves the board at the
    // top, but both F lines lie on it.
    QTest::newRow("off the board and back without drawing")
        << QByteArray("guscino-modello 1\ncodice: F+f--f+F\n") << QString() << QStringLiteral("F+f--f+F")
        << Keys {} << 1;
    // The F goes to cell 1 and 2001 steps back lead to cell -2000, which is still taken.
    // refusesBadFiles goes the other way, to 1 + 2001 = 2002, and that is refused.
    QTest::newRow("2000 cells off and back")
        << (QByteArray("guscino-modello 1\ncodice: F--") + QByteArray(2001, 'f') + "--"
               + QByteArray(2001, 'f') + "F\n")
        << QString()
        << (QStringLiteral("F--") + QString(2001, u'f') + QStringLiteral("--") + QString(2001, u'f') + u'F')
        << Keys {} << 1;
    // 8 commands 512 times make 4096, the longest program taken; one more F is refused below.
    QTest::newRow("4096 commands") << (QByteArray("guscino-modello 1\ncodice: ")
        + QByteArray("F-F-F-F-").repeated(512) + '\n')
                                   << QString() << QStringLiteral("F-F-F-F-").repeated(512) << Keys {} << 1;

    // Version 2: groups repeated, counted by the commands they stand for.
    QTest::newRow("model 1 as a repeated group")
        << QByteArray("guscino-modello 2\ncodice: 4(FFFFFFFFF-)\n") << QString()
        << QStringLiteral("4(FFFFFFFFF-)") << Keys {} << 2;
    // The blanks before the brackets are kept in the program as read. It stands for FFF-FFF-.
    QTest::newRow("nested, with blanks before a bracket")
        << QByteArray("guscino-modello 2\ncodice: 2 (3\t(F)-)\n") << QString()
        << QStringLiteral("2 (3\t(F)-)") << Keys {} << 2;
    QTest::newRow("a version 2 file without repetition")
        << QByteArray("guscino-modello 2\ncodice: FF\n") << QString() << QStringLiteral("FF") << Keys {} << 2;
    // 4 × 512 × 2 = 4096 commands, in 10 characters.
    QTest::newRow("standing for 4096 commands") << QByteArray("guscino-modello 2\ncodice: 4(512(F-))\n")
                                                << QString() << QStringLiteral("4(512(F-))") << Keys {} << 2;
}

void ModelFileTest::readsGoodFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QString, program);
    QFETCH(Keys, others);
    QFETCH(int, version);
    const ModelReading reading = decodeModelFile(bytes);
    // Stop here with the reason when the file is refused, since the lines below use the value that
    // only a good reading has.
    if (!reading)
        QFAIL(qPrintable(reasonText(reading.reason())));
    QCOMPARE(reading->version, version);
    QCOMPARE(reading->name, name);
    QCOMPARE(reading->program, program);
    QCOMPARE(reading->otherKeys, others);
}

void ModelFileTest::refusesBadFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("problem");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("detail");

    const auto row
        = [](const char *name, const QByteArray &bytes, ModelProblem problem, int line = 0,
              const QString &detail = {}) { QTest::newRow(name) << bytes << int(problem) << line << detail; };
    const QByteArray head("guscino-modello 1\n");
    row("empty file", "", ModelProblem::NotModelFile, 1);
    row("wrong first line", "guscino-modelo 1\ncodice: F\n", ModelProblem::NotModelFile, 1);
    row("no version", "guscino-modello\ncodice: F\n", ModelProblem::NotModelFile, 1);
    row("version 0", "guscino-modello 0\ncodice: F\n", ModelProblem::NotModelFile, 1);
    row("version 01", "guscino-modello 01\ncodice: F\n", ModelProblem::NotModelFile, 1);
    // The bytes are checked as UTF-8 before the first line is looked at, so a picture is NotUtf8
    // and not NotModelFile.
    row("a picture's first bytes", "\x89PNG\r\n\x1a\n", ModelProblem::NotUtf8);
    row("first line second", "\nguscino-modello 1\ncodice: F\n", ModelProblem::NotModelFile, 1);
    // A newer version is refused at the first line, with its number as the detail; the group in
    // the program is not reported.
    row("a newer version", "guscino-modello 3\ncodice: 4(F-)\n", ModelProblem::NewerVersion, 1,
        QStringLiteral("3"));
    // Version 1 reads as it always has: no repetition.
    row("a group in version 1", head + "codice: 4(F-)\n", ModelProblem::BadLetter, 2, QStringLiteral("4"));
    row("a bracket in version 1", head + "codice: (F)\n", ModelProblem::BadLetter, 2, QStringLiteral("("));
    const QByteArray two("guscino-modello 2\n");
    row("a letter outside in version 2", two + "codice: 4(Fx)\n", ModelProblem::BadLetter, 2,
        QStringLiteral("x"));
    row("C in a group", two + "codice: 2(FC)\n", ModelProblem::UsesC, 2);
    // 5 × 999 × 2 commands (a count above 999 counts as 999): refused by what it stands
    // for, though its text is short.
    row("standing for 9990 commands", two + "codice: 5(1000(F-))\n", ModelProblem::ProgramTooLong, 2,
        QStringLiteral("9990"));
    row("standing for 4097 commands", two + "codice: 4(512(F-))F\n", ModelProblem::ProgramTooLong, 2,
        QStringLiteral("4097"));
    // The group walks what it stands for: 4 × 11 cells right is past the 42.
    row("a group that leaves the board", two + "codice: 4(FFFFFFFFFFF)\n", ModelProblem::LeavesBoard, 2);
    // The group is run 0 times, so the F inside it draws nothing and only the move f is left.
    row("a group run no time", two + "codice: 0(F)f\n", ModelProblem::EmptyDrawing, 2);
    row("a much newer version", "guscino-modello 999999\n", ModelProblem::NewerVersion, 1,
        QStringLiteral("999999"));
    row("no codice", head + "nome: Niente\n", ModelProblem::NoProgram);
    // Here the key is there with nothing but blanks after it, so the refusal has the line, unlike
    // the row above.
    row("empty codice", head + "codice:   \n", ModelProblem::NoProgram, 2);
    row("codice in capitals", head + "Codice: F\n", ModelProblem::NoProgram);
    row("a letter outside", head + "codice: FFx\n", ModelProblem::BadLetter, 2, QStringLiteral("x"));
    row("a space inside", head + "codice: FF FF\n", ModelProblem::BadLetter, 2, QStringLiteral(" "));
    row("a digit", head + "codice: 4F\n", ModelProblem::BadLetter, 2, QStringLiteral("4"));
    // The literal is cut in two because a hex escape takes every hex digit after it, and the F
    // would be read as part of \xA0. A blank that cannot be told from a space is named by its code
    // point.
    row("a no-break space",
        head
            + "codice: F\xC2\xA0"
              "F\n",
        ModelProblem::BadLetter, 2, QStringLiteral("U+00A0"));
    row("C", head + "codice: FFC\n", ModelProblem::UsesC, 2);
    // C is reported ahead of a letter outside, even when that letter comes first.
    row("C after a letter outside", head + "codice: xC\n", ModelProblem::UsesC, 2);
    row("4097 commands", head + "codice: " + QByteArray("F-F-F-F-").repeated(512) + "F\n",
        ModelProblem::ProgramTooLong, 2, QStringLiteral("4097"));
    // The turtle also leaves the board at the top here, but with no F at all the problem is the
    // empty drawing.
    row("nothing drawn", head + "codice: ff+f\n", ModelProblem::EmptyDrawing, 2);
    row("43 cells right", head + "codice: " + QByteArray(43, 'F') + "\n", ModelProblem::LeavesBoard, 2);
    row("19 cells down", head + "codice: -" + QByteArray(19, 'F') + "\n", ModelProblem::LeavesBoard, 2);
    row("one cell up", head + "codice: F+F\n", ModelProblem::LeavesBoard, 2);
    row("one cell left", head + "codice: ++F\n", ModelProblem::LeavesBoard, 2);
    // The turtle steps to one cell left of the board without drawing, then the F starts there. A
    // line that begins outside is refused although it ends on the board.
    row("drawing back from off the board", head + "codice: ++f--F\n", ModelProblem::LeavesBoard, 2);
    row("too far off without drawing", head + "codice: F" + QByteArray(2001, 'f') + "\n",
        ModelProblem::LeavesBoard, 2);
    row("a name too long", head + "nome: " + QByteArray(61, 'a') + "\ncodice: F\n", ModelProblem::NameTooLong,
        2, QStringLiteral("61"));
    row("a tab in the name", head + "nome: La\tcasa\ncodice: F\n", ModelProblem::NameNotPrintable, 2);
    row("a line without a colon", head + "nome La casetta\ncodice: F\n", ModelProblem::BadLine, 2);
    row("a key with a space", head + "il nome: La casetta\ncodice: F\n", ModelProblem::BadLine, 2);
    row("no key", head + ": F\n", ModelProblem::BadLine, 2);
    // The line given is that of the second codice, 3, and the detail is the key.
    row("codice twice", head + "codice: F\ncodice: FF\n", ModelProblem::RepeatedKey, 3,
        QStringLiteral("codice"));
    row("nome twice", head + "nome: a\nnome: b\ncodice: F\n", ModelProblem::RepeatedKey, 3,
        QStringLiteral("nome"));
    row("invalid UTF-8", head + "nome: Citt\xE0\ncodice: F\n", ModelProblem::NotUtf8);
    // 0xC3 starts a sequence of two bytes and the file ends before the second.
    row("a cut UTF-8 sequence", head + "codice: F\nnome: \xC3", ModelProblem::NotUtf8);
    // The program is complete before the two NULs, yet the file is refused. The length covers
    // them: 10 bytes for the line and 2 more.
    row("NUL bytes", head + QByteArray("codice: F\n\0\0", 12), ModelProblem::NulByte);
    // The head has 18 bytes and the text up to the # has 11, 29 in all; with limit - 28 of x the
    // file is one byte over the limit.
    row("64 KiB and one byte", head + "codice: F\n#" + QByteArray(modelFileLimit - 28, 'x'),
        ModelProblem::TooLarge);
}

void ModelFileTest::refusesBadFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, problem);
    QFETCH(int, line);
    QFETCH(QString, detail);
    // Checks the sum made for this row, which goes wrong if the head or the limit's meaning
    // changes. QByteArrayView compares the characters of the tag, where two plain char pointers
    // would be compared by address. The text must stay equal to the row's name.
    if (QByteArrayView(QTest::currentDataTag()) == "64 KiB and one byte")
        QCOMPARE(bytes.size(), modelFileLimit + 1);
    const ModelReading reading = decodeModelFile(bytes);
    QVERIFY(!reading);
    QCOMPARE(int(reading.reason().problem), problem);
    QCOMPARE(reading.reason().line, line);
    QCOMPARE(reading.reason().detail, detail);
    QVERIFY(!reasonText(reading.reason()).isEmpty());
}

// A letter refused is told with the rules of the version the file names, whole.
void ModelFileTest::letterRefusalNamesItsVersion_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QString one = QStringLiteral("«guscino-modello 1»: il codice può avere solo F, f, + e -.");
    const QString two
        = QStringLiteral("«guscino-modello 2»: il codice può avere solo F, f, +, -, cifre e parentesi.");
    QTest::newRow("a letter in version 1") << QByteArray("guscino-modello 1\ncodice: FFx\n")
                                           << QStringLiteral("riga 2: il codice contiene «x». ") + one;
    QTest::newRow("a group in version 1") << QByteArray("guscino-modello 1\n\ncodice: 4(F-)\n")
                                          << QStringLiteral("riga 3: il codice contiene «4». ") + one;
    // A space would be hard to see between «», so the text names it in words.
    QTest::newRow("a space in version 1") << QByteArray("guscino-modello 1\ncodice: FF FF\n")
                                          << QStringLiteral("riga 2: il codice contiene uno spazio. ") + one;
    QTest::newRow("a letter in version 2") << QByteArray("guscino-modello 2\ncodice: 4(Fx)\n")
                                           << QStringLiteral("riga 2: il codice contiene «x». ") + two;
    QTest::newRow("a letter after a group") << QByteArray("guscino-modello 2\nnome: a\ncodice: 2(F)-y\n")
                                            << QStringLiteral("riga 3: il codice contiene «y». ") + two;
}

void ModelFileTest::letterRefusalNamesItsVersion()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const ModelReading reading = decodeModelFile(bytes);
    QVERIFY(!reading);
    QCOMPARE(reading.reason().problem, ModelProblem::BadLetter);
    QCOMPARE(reasonText(reading.reason()), reason);
}

void ModelFileTest::everyRefusalHasItsOwnText()
{
    QSet<QString> texts;
    // Goes through the problems by their numbers, so they must follow one another without gaps,
    // with Missing first and TooMany last.
    for (int p = int(ModelProblem::Missing); p <= int(ModelProblem::TooMany); ++p) {
        const QString text = reasonText({ModelProblem(p), 0, QStringLiteral("x")});
        QVERIFY2(!text.isEmpty(), qPrintable(QString::number(p)));
        texts.insert(text);
    }
    // A set drops repeats, so this asks for a text of its own for each problem. It holds because
    // Missing is 1 and None, which has no text, comes before it.
    QCOMPARE(texts.size(), int(ModelProblem::TooMany));
    QCOMPARE(reasonText({}), QString());
    // Where the line is known, the teacher is told it.
    QCOMPARE(reasonText({ModelProblem::UsesC, 3, {}}),
        QStringLiteral("riga 3: il codice usa C: un modello non può usare C"));
    // This text already says which line it is about, so «riga 1:» is not put before it.
    QCOMPARE(reasonText({ModelProblem::NotModelFile, 1, {}}),
        QStringLiteral("la prima riga non è «guscino-modello 1»"));
}

// The room a model has, against the engine: the model page's turtle drawing on a board
// of the upper board's size. For a program the check takes, the engine draws every F,
// each line within its frame (lato to maxx, lato to maxy); for one it refuses for leaving
// the room, some F of the engine's turtle starts or ends outside that frame.
void ModelFileTest::roomAgreesWithTheEngine_data()
{
    // Rows on both sides of the edge: the test works out from the engine which of them leave the
    // room, so no expected result is given here.
    QTest::addColumn<QString>("program");
    for (int number = 1; number <= builtInModelCount; ++number)
        QTest::addRow("model %d", number) << modelText(number);
    const auto row = [](const char *name, const QString &program) { QTest::newRow(name) << program; };
    row("42 right", QString(42, u'F'));
    row("43 right", QString(43, u'F'));
    row("18 down", u'-' + QString(18, u'F'));
    row("19 down", u'-' + QString(19, u'F'));
    row("corner", QString(42, u'f') + u'-' + QString(18, u'F') + u'-' + QString(42, u'F'));
    // At the far corner the turtle faces down; + turns it to the right and the F crosses the edge.
    row("corner and one", QString(42, u'f') + u'-' + QString(18, u'F') + u'+' + u'F');
    row("up at once", QStringLiteral("+F"));
    row("left at once", QStringLiteral("-F--F"));
    // The f goes up off the board, and the F after it is drawn along there, outside the room.
    row("up without drawing, then back", QStringLiteral("F+f-F-fF"));
    row("off without drawing, back drawing", QStringLiteral("++f--FF"));
    row("the example's last moves", QStringLiteral("FFFF-FFFF-FFFF-FFFF+ff"));
    row("round the room",
        QString(42, u'F') + u'-' + QString(18, u'F') + u'-' + QString(42, u'F') + u'-' + QString(18, u'F'));
    // The turtle starts its way back from column 42, so 43 cells lead to column -1.
    row("one past, on the way back", QString(42, u'F') + u'-' + QString(18, u'F') + u'-' + QString(43, u'F'));
    // Repeated groups walk what they stand for.
    row("model 1 repeated", QStringLiteral("4(FFFFFFFFF-)"));
    // Each turn goes 2 cells right and 1 down: 9 of them reach 18 right and 9 down. With 19, in
    // the next row, the last goes 19 down where there are 18.
    row("a staircase in the room", QStringLiteral("9(FF-F+)"));
    row("a staircase one step too many", QStringLiteral("19(FF-F+)"));
    row("nested, round the room", QStringLiteral("2(42(F)-18(F)-)"));
    row("nested, one past", QStringLiteral("2(43(F)-18(F)-)"));
}

void ModelFileTest::roomAgreesWithTheEngine()
{
    QFETCH(QString, program);
    // The commands the program stands for, one by one.
    QString letters;
    // From here on letters has no groups, so its characters match the engine's steps one to one.
    for (program::Cursor c(program); c.next();)
        letters.append(letterOf(c.command()));
    PageControls controls(PageKind::Models);
    PathMarkers markers;
    Engine engine(PageKind::Models,
        EngineLinks {
            controls.lower, &controls.upper, markers, controls.indicators, controls.selector, controls.code});
    engine.load();
    // The board is reset before the model is drawn, and the checks of maxx and maxy below hold for
    // the size this leaves.
    QCOMPARE(engine.preparalavagna(ResetVariant::ModelResize), ResetResult::Done);
    engine.drawModel(program);
    // A cell is 12 points and the frame starts at 12: 12 + 42 × 12 = 516 across and 12 + 18 × 12 =
    // 228 down.
    QCOMPARE(engine.maxx(), 516);
    QCOMPARE(engine.maxy(), 228);

    // The path from the reset's home on; the lines of F between its points. The model
    // request writes the markers once, at its end: the path is traced on the lower board,
    // of the same size, with each command a run of its own.
    markers.path.clear();
    // This reset puts the first point of the path, the home, which the cleared list needs before
    // the commands run.
    QCOMPARE(engine.preparalavagna(ResetVariant::Aggiorna), ResetResult::Done);
    for (const QChar c : letters)
        engine.runUnrecorded(commandOf(c).value_or(Command::Move));
    const QList<QPoint> &path = markers.path;
    // One point for the home and one for each F or f; a turn adds none. The loop below depends on
    // it when it reads path by step.
    QCOMPARE(path.size(), 1 + letters.count(u'F') + letters.count(u'f'));
    const auto inFrame = [](QPoint p) { return p.x() >= 12 && p.x() <= 516 && p.y() >= 12 && p.y() <= 228; };
    bool inside = true;
    qsizetype step = 0;
    for (const QChar c : letters) {
        if (c != u'F' && c != u'f')
            continue;
        // Step n goes from point n - 1 to point n, so f is counted too even though its ends are
        // not looked at.
        ++step;
        if (c == u'F')
            inside = inside && inFrame(path.at(step - 1)) && inFrame(path.at(step));
    }
    const ModelRefusal refusal = checkModelProgram(program);
    // The check gets the program with its groups, the engine got it spelled out. They must agree
    // both ways, so a program refused for some other reason fails here if its lines leave the
    // frame.
    QCOMPARE(refusal.problem == ModelProblem::LeavesBoard, !inside);
    // A program that leaves the room has no full drawing to look at. For the others,
    // controls.upper still holds what drawModel drew, since the trace ran on the lower board.
    if (!inside)
        return;
    // Each line drawn: the middle of every segment green on the board.
    for (const QLine &segment : segmentsOf(letters)) {
        const QPoint mid = segment.center();
        QCOMPARE(pixel(controls.upper, mid.x(), mid.y()), colours::modelGreen);
    }
}

void ModelFileTest::writesWhatItReads()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("casetta.modello"));
    ModelFile file;
    file.name = QStringLiteral("La casetta");
    file.program = QStringLiteral("FFFF-FFFF-FFFF-FFFF+ff");
    file.otherKeys = {{QStringLiteral("autore"), QStringLiteral("Anna")}};
    const ModelWriting written = writeModelFile(path, file);
    QVERIFY(written);
    QCOMPARE(*written, file);
    QFile back(path);
    QVERIFY(back.open(QIODevice::ReadOnly));
    // The order in the file is fixed: first line, name, program, then the other keys.
    QCOMPARE(back.readAll(),
        QByteArray("guscino-modello 1\nnome: La casetta\ncodice: FFFF-FFFF-FFFF-FFFF+ff\nautore: Anna\n"));
    const ModelReading read = readModelFile(path);
    QVERIFY(read);
    QCOMPARE(*read, file);

    // A file the reader would refuse is not written at all.
    const auto refusedFor = [](const ModelWriting &writing) {
        // The reason is either a refusal by the format or an error in writing. A success or a
        // write error gives None here, so neither passes for one of the refusals expected below.
        const auto *refusal = writing ? nullptr : std::get_if<ModelRefusal>(&writing.reason());
        return refusal != nullptr ? refusal->problem : ModelProblem::None;
    };
    const QString refused = dir.filePath(QStringLiteral("corretto.modello"));
    file.program = QStringLiteral("FFFC");
    QCOMPARE(refusedFor(writeModelFile(refused, file)), ModelProblem::UsesC);
    // The program is made good again before the name is spoiled, so that each case has a single
    // fault.
    file.program = QStringLiteral("F");
    // Written as it is, the line end would cut the name and begin a new line in the file, which
    // could not be read back.
    file.name = QStringLiteral("riga\nnuova");
    QCOMPARE(refusedFor(writeModelFile(refused, file)), ModelProblem::NameNotPrintable);
    file.name = QStringLiteral("Con la chiave");
    file.otherKeys = {{QStringLiteral("una chiave"), QStringLiteral("x")}};
    QCOMPARE(refusedFor(writeModelFile(refused, file)), ModelProblem::BadLine);
    file.otherKeys = {{QStringLiteral("chiave"), QStringLiteral("a\nb")}};
    QCOMPARE(refusedFor(writeModelFile(refused, file)), ModelProblem::BadLine);
    // The four attempts share this path, so one check covers them all.
    QVERIFY(!QFile::exists(refused));

    // A good file that cannot be written says why the write failed, not that it is refused.
    file.otherKeys = {};
    // The folder manca does not exist. Name, program and keys are all good by now, so the write
    // itself is what fails.
    const ModelWriting nowhere = writeModelFile(dir.filePath(QStringLiteral("manca/casetta.modello")), file);
    QVERIFY(!nowhere);
    QCOMPARE(std::get_if<files::WriteError>(&nowhere.reason()) != nullptr, true);
    // std::get throws when the reason is of the other kind, so the line above checks the kind
    // first.
    QCOMPARE(std::get<files::WriteError>(nowhere.reason()), files::WriteError::Other);

    // Blanks around the name are no part of it.
    file.name = QStringLiteral("  Spazi ");
    const ModelWriting spaced = writeModelFile(refused, file);
    QVERIFY(spaced);
    // The value returned is the model as it stands in the file, with the blanks gone, not a copy
    // of what was passed in.
    QCOMPARE(spaced->name, QStringLiteral("Spazi"));
    QCOMPARE(readModelFile(refused).value_or({}).name, QStringLiteral("Spazi"));

    // A file is written as version 1 unless its program repeats.
    const QString plain = dir.filePath(QStringLiteral("semplice.modello"));
    file.name = QStringLiteral("Semplice");
    file.program = QStringLiteral("FF-FF");
    QVERIFY(writeModelFile(plain, file));
    QCOMPARE(readModelFile(plain).value_or({}).version, 1);
    file.program = QStringLiteral("4(FFFFFFFFF-)");
    // The version follows from the program: nothing here sets it, and writing over the same file
    // turns it from 1 into 2.
    const ModelWriting repeating = writeModelFile(plain, file);
    QVERIFY(repeating);
    QCOMPARE(repeating->version, 2);
    const ModelReading repeated = readModelFile(plain);
    QVERIFY(repeated);
    QCOMPARE(repeated->version, 2);
    QCOMPARE(repeated->program, QStringLiteral("4(FFFFFFFFF-)"));
}

void ModelFileTest::commandsOfACodeBox_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("program");
    QTest::newRow("what VAI passes over") << QStringLiteral("FF ff\n+-x") << QStringLiteral("FFff+-");
    // C is kept although a model may not use it, so that the refusal can say so instead of C being
    // lost in silence.
    QTest::newRow("C stays") << QStringLiteral("FFC") << QStringLiteral("FFC");
    QTest::newRow("a group") << QStringLiteral("4(F-)") << QStringLiteral("4(F-)");
    // The 2 is followed by another number and not by a bracket, so it counts nothing and is
    // dropped; 3 stands right before its group.
    QTest::newRow("blanks and a stray count") << QStringLiteral("2 3( F F )x") << QStringLiteral("3(FF)");
    QTest::newRow("tab before the bracket") << QStringLiteral("5\t(F)") << QStringLiteral("5(F)");
    // Blanks and tabs may stand between a count and its bracket, but a line end may not: the 5 is
    // lost and the group runs once.
    QTest::newRow("a count on the line before") << QStringLiteral("5\n(F)") << QStringLiteral("(F)");
    // A count of zero is kept as 0, since dropping it would make the group run once.
    QTest::newRow("zeros") << QStringLiteral("000(F)f") << QStringLiteral("0(F)f");
    QTest::newRow("leading zeros") << QStringLiteral("007(F)") << QStringLiteral("7(F)");
    QTest::newRow("above 999") << QStringLiteral("12345(F)") << QStringLiteral("999(F)");
    QTest::newRow("no count") << QStringLiteral("(F+)") << QStringLiteral("(F+)");
    QTest::newRow("nested") << QStringLiteral("2(3(F)+)") << QStringLiteral("2(3(F)+)");
    // Brackets left open are closed at the end, so both forms stand for 2 × 3 = 6 times F.
    QTest::newRow("left open") << QStringLiteral("2(3(F") << QStringLiteral("2(3(F))");
    QTest::newRow("a bracket that closes nothing") << QStringLiteral("F)2(F))F") << QStringLiteral("F2(F)F");
    QTest::newRow("digits without a bracket") << QStringLiteral("4F") << QStringLiteral("F");
}

// What a model keeps of a child's code box stands for the same commands as the box does.
void ModelFileTest::commandsOfACodeBox()
{
    QFETCH(QString, code);
    QFETCH(QString, program);
    QCOMPARE(commandsOf(code), program);
    QString ran;
    QString kept;
    // Both texts are walked by the same cursor, the box as the child typed it and the program as
    // cleaned, and must give the same commands in the same order.
    for (program::Cursor c(code); c.next();)
        ran.append(letterOf(c.command()));
    for (program::Cursor c(program); c.next();)
        kept.append(letterOf(c.command()));
    QCOMPARE(kept, ran);
}

void ModelFileTest::namesFromFiles_data()
{
    // Each row holds two separate cases, a file name with the name made from it and a name with
    // the file name made from it; the two need not match.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("nameFromFile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileForName");
    QTest::newRow("plain") << QStringLiteral("/x/la-casetta.modello") << QStringLiteral("la-casetta")
                           << QStringLiteral("La casetta") << QStringLiteral("La casetta.modello");
    // A name is cut to the 60 characters a model's name may have. A slash in a name becomes a
    // hyphen, as it would otherwise part folders.
    QTest::newRow("long") << (QString(70, u'a') + QStringLiteral(".modello")) << QString(60, u'a')
                          << QStringLiteral("1/2 casa") << QStringLiteral("1-2 casa.modello");
    // Dots at the start are taken off, so the file is not a hidden one, which the catalogue passes
    // over. The tab becomes a space, as a name may not hold one.
    QTest::newRow("hidden") << QStringLiteral("x\ty.modello") << QStringLiteral("x y")
                            << QStringLiteral("..casa") << QStringLiteral("casa.modello");
    // An ending other than .modello stays in the name. A name of blanks and a dot leaves nothing,
    // so the file is called modello.
    QTest::newRow("nothing left") << QStringLiteral("a.b") << QStringLiteral("a.b") << QStringLiteral(" . ")
                                  << QStringLiteral("modello.modello");
}

void ModelFileTest::namesFromFiles()
{
    QFETCH(QString, fileName);
    QFETCH(QString, nameFromFile);
    QFETCH(QString, name);
    QFETCH(QString, fileForName);
    QCOMPARE(nameFromFileName(fileName), nameFromFile);
    QCOMPARE(fileNameForModel(name), fileForName);
}

GUSCINO_TEST_GUILESS_MAIN(ModelFileTest)
#include "modelfile_test.moc"
