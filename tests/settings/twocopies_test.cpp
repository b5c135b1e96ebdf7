#include "models/stars.h"
#include "settings/settings.h"
#include "settings/writer.h"
#include "tests/support/copies.h"
#include "ui/drawingfile.h"
#include "ui/lastwork.h"

#include "files/safefile.h"
#include "tests/support/ownhome.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace guscino;
using models::Stars;
using models::StarsMode;
using namespace Qt::StringLiterals;

// Two copies of the program run by one user at once (a lab whose homes live on a server,
// two windows on one account), each changing its settings, earning stars and keeping its
// last work many times over, through the same settings, data and state folders, the way
// the program writes them: the settings through a Writer that never waits, the stars
// merged on each write, the last work as a whole drawing file. Afterwards, and at every
// moment in between, each file is whole and reads cleanly, each copy's last change
// stands, and no star is lost.

namespace {

constexpr int rounds = 200;

// What each copy changes: its own key, with the value it ends on, and a star of its own
// letter per round; both change `pagina-iniziale` too.
struct Copy {
    QString key;
    QString values[2]; // alternated, ending on the second
    QChar letter;
};
const Copy copies[] = {
    {u"scala"_s, {u"1.25"_s, u"2"_s}, u'F'},
    {u"lingua"_s, {u"en"_s, u"fr"_s}, u'f'},
};

const QByteArray header("# Le impostazioni di chi usa l'account della 3B\nstelle=si\n");
const QString oldStar = u"F+F+F+F+"_s; // earned before both copies started

QString configFile(const QString &root)
{
    return root + u"/config/guscino/guscino.conf"_s;
}
QString starsFile(const QString &root)
{
    return root + u"/data/guscino/stelle.txt"_s;
}
QString lastWorksFolder(const QString &root)
{
    return root + u"/state/guscino/ultimo/modelli"_s;
}

// What a copy keeps as its last work in a round: a code box of its letter.
ui::DrawingFile lastWork(QChar letter, int round)
{
    ui::DrawingFile file;
    file.drawing.page = PageKind::Models;
    file.drawing.lato = 12;
    file.drawing.x = 12;
    file.drawing.y = 12;
    file.drawing.selector = u"+"_s;
    file.drawing.code = QString(round + 1, letter);
    file.picture = QImage(517, 445, QImage::Format_RGB32);
    file.picture.fill(letter == u'F' ? Qt::white : Qt::yellow);
    return file;
}

// What is wrong with the files as they stand now, if anything: a settings file that is
// not whole or says anything on reading, a stars file that is damaged or misses a star
// seen before.
QString problemNow(const QString &root, std::set<QString> &seenStars)
{
    const files::ReadResult settingsRead = files::readWhole(configFile(root), settings::sizeLimit);
    const QByteArray settingsBytes = settingsRead.value_or({});
    if (!settingsRead || !settingsBytes.startsWith(header) || !settingsBytes.endsWith('\n'))
        return u"settings file: "_s + QString::fromUtf8(settingsBytes);
    QStringList said;
    settings::read({{configFile(root), false}}, [&said](const QString &line) { said << line; });
    if (!said.isEmpty())
        return said.join(u'\n');
    const files::ReadResult starsRead = files::readWhole(starsFile(root), Stars::fileLimit);
    const QByteArray starsBytes = starsRead.value_or({});
    const models::DecodedStars decoded = models::decodeStars(starsBytes);
    const std::set<QString> &stars = decoded.stars;
    if (!starsRead || !decoded.whole || stars.count(oldStar) == 0)
        return u"stars file: "_s + QString::fromUtf8(starsBytes);
    for (const QString &star : seenStars) {
        if (stars.count(star) == 0)
            return u"star lost: "_s + star;
    }
    seenStars = stars;
    // Each last work, once there, is one copy's whole drawing: a code of one letter only.
    // The other copy may remove the oldest between the listing and the reading.
    const QDir folder(lastWorksFolder(root));
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name)) {
        const ui::DrawingRead work = ui::readDrawing(folder.filePath(name));
        if (!work && !QFileInfo::exists(folder.filePath(name)))
            continue;
        if (!work || work->drawing.code.isEmpty()
            || work->drawing.code.count(work->drawing.code.front()) != work->drawing.code.size())
            return u"last work not whole: "_s + name;
    }
    return {};
}

// One copy, run as this executable with `--copy ROOT N`, with its XDG folders under ROOT.
// It ends with 0 when every change was written and every file it read was whole.
int runAsCopy(const QStringList &arguments)
{
    if (arguments.size() != 2)
        return 2;
    const QString &root = arguments[0];
    const Copy &copy = copies[arguments[1].toInt()];
    // As the program starts: the settings read, then the writers of both kinds of file.
    const settings::Settings atStart = settings::readAtStart();
    settings::Writer writer(atStart);
    Stars stars(StarsMode::Kept);
    int failures = 0;
    QObject::connect(&writer, &settings::Writer::written, [&failures](settings::SaveResult result) {
        failures += result == settings::SaveResult::Saved ? 0 : 1;
    });
    std::set<QString> seen;
    QString problem;
    int round = 0;
    QTimer step;
    QObject::connect(&step, &QTimer::timeout, [&] {
        if (round < rounds) {
            const auto saved = writer.set(copy.key, copy.values[round % 2]);
            const auto shared = writer.set(u"pagina-iniziale"_s, round % 2 == 0 ? u"libera"_s : u"modelli"_s);
            for (const auto result : {saved, shared}) {
                if (result != settings::SaveResult::Saved && result != settings::SaveResult::Busy)
                    ++failures;
            }
            // A star that found the file busy waits in memory for the next one.
            if (stars.add(QString(round + 1, copy.letter)) == Stars::Saved::Failed)
                ++failures;
            // The last work, as FINE keeps it.
            if (ui::keepLastWork(PageKind::Models, lastWork(copy.letter, round)) != files::WriteError::None)
                ++failures;
            ++round;
        } else if (stars.unsaved()) {
            if (stars.save() == Stars::Saved::Failed)
                ++failures;
        } else if (!writer.waiting()) {
            QCoreApplication::quit();
            return;
        }
        if (problem.isEmpty())
            problem = problemNow(root, seen);
        // Once nothing waits, the file holds this copy's last value of its key, whatever
        // the other copy wrote since: the other never takes back a change it did not make.
        if (problem.isEmpty() && round > 0 && !writer.waiting()) {
            const settings::Settings now
                = settings::read({{configFile(root), false}}, [](const QString &) { });
            const QString expected = copy.values[(round - 1) % 2];
            if (settings::findKey(copy.key)->format(now) != expected)
                problem = u"the change to %1=%2 was lost"_s.arg(copy.key, expected);
        }
    });
    step.start(0);
    QCoreApplication::exec();
    if (!problem.isEmpty())
        std::fprintf(stderr, "copy %c: %s\n", copy.letter.toLatin1(), qPrintable(problem));
    if (failures > 0)
        std::fprintf(stderr, "copy %c: %d writes failed\n", copy.letter.toLatin1(), failures);
    return problem.isEmpty() && failures == 0 ? 0 : 1;
}

} // namespace

class TwoCopiesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyFileWholeNothingLost();
};

void TwoCopiesTest::everyFileWholeNothingLost()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QVERIFY(QDir().mkpath(root + u"/config/guscino"_s) && QDir().mkpath(root + u"/data/guscino"_s)
        && QDir().mkpath(root + u"/system/guscino"_s));
    QCOMPARE(files::writeWhole(configFile(root), header), files::WriteError::None);
    QCOMPARE(files::writeWhole(starsFile(root), models::encodeStars({oldStar})), files::WriteError::None);
    // The lab's own file, which neither copy may write into.
    const QByteArray system("stampa=false\nbloccate=stampa\n");
    QCOMPARE(files::writeWhole(root + u"/system/guscino/guscino.conf"_s, system), files::WriteError::None);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_CONFIG_HOME"_s, root + u"/config"_s);
    env.insert(u"XDG_CONFIG_DIRS"_s, root + u"/system"_s);
    env.insert(u"XDG_DATA_HOME"_s, root + u"/data"_s);
    env.insert(u"XDG_STATE_HOME"_s, root + u"/state"_s);
    std::set<QString> seen;
    QStringList problems;
    int looks = 0;
    const bool ended = test::runCopiesAtOnce(
        {{root, u"0"_s}, {root, u"1"_s}},
        [&] {
            ++looks;
            const QString problem = problemNow(root, seen);
            if (!problem.isEmpty() && problems.size() < 5)
                problems << problem;
        },
        env);
    QVERIFY(ended);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n---\n"_s)));
    QVERIFY(looks > 10);

    // Each file whole and read with nothing said about it.
    QCOMPARE(problemNow(root, seen), QString());
    // Each copy's last value of its own key; the shared key as one of them left it.
    const settings::Settings after = settings::read({{configFile(root), false}}, [](const QString &) { });
    QCOMPARE(after.scala, (settings::Scale {.fit = false, .quarters = 8}));
    QCOMPARE(after.lingua, u"fr"_s);
    QCOMPARE(after.paginaIniziale, settings::StartPage::Models);
    // One line for each key, after the lines that were there.
    const QList<QByteArray> lines
        = files::readWhole(configFile(root), settings::sizeLimit).value_or({}).split('\n');
    QCOMPARE(lines.size(), 2 + 3 + 1);
    for (const char *line : {"scala=2", "lingua=fr", "pagina-iniziale=modelli"})
        QCOMPARE(lines.count(QByteArray(line)), 1);
    // Every star of both copies, and the one from before.
    const std::set<QString> stars = Stars(StarsMode::Kept, starsFile(root)).all();
    QCOMPARE(stars.size(), std::size_t(1 + 2 * rounds));
    for (int i = 1; i <= rounds; ++i)
        QVERIFY(stars.count(QString(i, u'F')) == 1 && stars.count(QString(i, u'f')) == 1);
    // Nothing else left beside the files, the system's file untouched.
    const auto entries = [](const QString &folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    QCOMPARE(entries(root + u"/config/guscino"_s), QStringList {u"guscino.conf"_s});
    QCOMPARE(entries(root + u"/data/guscino"_s), (QStringList {u"stelle.lock"_s, u"stelle.txt"_s}));
    QCOMPARE(entries(root + u"/state/guscino"_s), QStringList {u"ultimo"_s});
    QCOMPARE(entries(root + u"/state/guscino/ultimo"_s), QStringList {u"modelli"_s});
    // The last ten works, each whole, named as the list reads them, none of a hidden name
    // left; the newest is the last round of one of the copies.
    QStringList kept = entries(lastWorksFolder(root));
    QCOMPARE(kept.size(), qsizetype(ui::lastWorksKept));
    const QRegularExpression name(u"^\\d{4}-\\d{2}-\\d{2}-\\d{6}\\.png$"_s);
    for (const QString &k : kept)
        QVERIFY2(name.match(k).hasMatch(), qPrintable(k));
    kept.sort();
    const ui::DrawingRead work = ui::readDrawing(lastWorksFolder(root) + u'/' + kept.last());
    if (!work)
        QFAIL("the last work is not read back");
    QVERIFY(work->drawing.code == QString(rounds, u'F') || work->drawing.code == QString(rounds, u'f'));
    QCOMPARE(files::readWhole(root + u"/system/guscino/guscino.conf"_s, 100).value_or({}), system);
}

int main(int argc, char *argv[])
{
    const guscino::test::OwnHome ownHome;
    QCoreApplication app(argc, argv);
    if (test::isCopy(argc, argv))
        return runAsCopy(test::copyArguments(argc, argv));
    TwoCopiesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "twocopies_test.moc"
