#include "models/stars.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

#include <fcntl.h>
#include <thread>
#include <unistd.h>

using namespace guscino::models;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

constexpr int each = 150;

// One writer: `each` stars of one letter, each written as soon as the lock is free.
bool addStars(const QString &path, QChar letter)
{
    Stars stars(StarsMode::Kept, path);
    for (int i = 1; i <= each; ++i) {
        Stars::Saved saved = stars.add(QString(i, letter));
        while (saved == Stars::Saved::Busy) {
            std::this_thread::yield();
            saved = stars.save();
        }
        if (saved != Stars::Saved::Done)
            return false;
    }
    return true;
}

// The file holds every star of both writers, and nothing else stands beside it.
void checkBothWriters(const QString &path)
{
    const Stars after(StarsMode::Kept, path);
    QCOMPARE(after.all().size(), std::size_t(2 * each));
    for (int i = 1; i <= each; ++i)
        QVERIFY(after.has(QString(i, u'F')) && after.has(QString(i, u'f')));
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
        (QStringList {QStringLiteral("stelle.lock"), QStringLiteral("stelle.txt")}));
}

const QString square = QStringLiteral("FFFFFFFFF-FFFFFFFFF-FFFFFFFFF-FFFFFFFFF");
const QString valley = QStringLiteral("FF-F+FF-F+FF+F-FF+F-");

} // namespace

class StarsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keptInTheUsersFile();
    void damagedFileGivesNoStars_data();
    void damagedFileGivesNoStars();
    void sessionAndOff();
    void waitsForAnotherWriter();
    void endWritesWhatWaits();
    void twoWritersLoseNothing();
    void twoProgramsLoseNothing();
    void defaultFileIsTheUsers();
};

void StarsTest::keptInTheUsersFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("guscino/stelle.txt")); // the folder made on writing
    Stars stars(StarsMode::Kept, path);
    QVERIFY(!stars.has(square));
    QCOMPARE(stars.add(valley), Stars::Saved::Done);
    QCOMPARE(stars.add(square), Stars::Saved::Done);
    QCOMPARE(stars.add(square), Stars::Saved::Done);
    QVERIFY(stars.has(square) && stars.has(valley));
    QVERIFY(!stars.unsaved());
    QCOMPARE(contents(path),
        QByteArray("guscino-stelle 1\nFF-F+FF-F+FF+F-FF+F-\nFFFFFFFFF-FFFFFFFFF-FFFFFFFFF-FFFFFFFFF\n"));

    const Stars later(StarsMode::Kept, path);
    QCOMPARE(later.all(), (std::set<QString> {square, valley}));

    // Another copy's star, seen when the chooser opens again.
    Stars other(StarsMode::Kept, path);
    QCOMPARE(other.add(QStringLiteral("F-F")), Stars::Saved::Done);
    stars.reload();
    QVERIFY(stars.has(QStringLiteral("F-F")) && stars.has(square));
}

void StarsTest::damagedFileGivesNoStars_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("another first line") << QByteArray("guscino-stelle 2\nF\n");
    QTest::newRow("cut short") << QByteArray("guscino-stelle 1\nFF-F+FF-F+FF+F-FF+F-\nFFFF");
    QTest::newRow("a blank line") << QByteArray("guscino-stelle 1\nF\n\nFF\n");
    QTest::newRow("NUL bytes") << QByteArray("guscino-stelle 1\nF\0\0\n", 20);
    QTest::newRow("invalid UTF-8") << QByteArray("guscino-stelle 1\nF\xFF\n");
    QTest::newRow("a control character") << QByteArray("guscino-stelle 1\nF\x1B[2J\n");
    QTest::newRow("too large") << (QByteArray("guscino-stelle 1\n")
        + QByteArray("F\n").repeated(2 * 1024 * 1024));
}

void StarsTest::damagedFileGivesNoStars()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stelle.txt"));
    put(path, bytes);
    Stars stars(StarsMode::Kept, path);
    QVERIFY(stars.all().empty());
    QVERIFY(decodeStars(bytes).empty());
    // The next star replaces the damaged file.
    QCOMPARE(stars.add(square), Stars::Saved::Done);
    QCOMPARE(contents(path), QByteArray("guscino-stelle 1\n") + square.toUtf8() + '\n');

    // Not damaged: the same bytes with the fault mended.
    QCOMPARE(decodeStars("guscino-stelle 1\nF\nFF\n"),
        (std::set<QString> {QStringLiteral("F"), QStringLiteral("FF")}));
    QCOMPARE(decodeStars("guscino-stelle 1\n"), std::set<QString> {});
}

void StarsTest::sessionAndOff()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stelle.txt"));
    put(path, QByteArray("guscino-stelle 1\n") + square.toUtf8() + '\n');
    const QByteArray before = contents(path);

    Stars session(StarsMode::Session, path);
    QVERIFY(!session.has(square)); // each session begins with none
    QCOMPARE(session.add(valley), Stars::Saved::NotKept);
    QVERIFY(session.has(valley));
    session.reload();
    QVERIFY(!session.has(square));

    Stars off(StarsMode::Off, path);
    QCOMPARE(off.add(valley), Stars::Saved::NotKept);
    QVERIFY(!off.has(valley) && !off.has(square));
    QCOMPARE(contents(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {QStringLiteral("stelle.txt")});
}

// While another copy holds the lock, a star waits in memory and is written by the next save.
void StarsTest::waitsForAnotherWriter()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stelle.txt"));
    Stars stars(StarsMode::Kept, path);
    QCOMPARE(stars.add(square), Stars::Saved::Done);

    const int fd = ::open(QFile::encodeName(dir.filePath(QStringLiteral("stelle.lock"))).constData(), O_RDWR);
    QVERIFY(fd >= 0);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    QCOMPARE(::fcntl(fd, F_OFD_SETLK, &lock), 0);
    QCOMPARE(stars.add(valley), Stars::Saved::Busy);
    QVERIFY(stars.unsaved() && stars.has(valley));
    QCOMPARE(stars.save(), Stars::Saved::Busy);
    ::close(fd);

    QCOMPARE(stars.save(), Stars::Saved::Done);
    QVERIFY(!stars.unsaved());
    QCOMPARE(Stars(StarsMode::Kept, path).all(), (std::set<QString> {square, valley}));
}

// A star that found the file busy is written when the program ends, the other copy done.
void StarsTest::endWritesWhatWaits()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stelle.txt"));
    auto stars = std::make_unique<Stars>(StarsMode::Kept, path);
    QCOMPARE(stars->add(square), Stars::Saved::Done);
    const int fd = ::open(QFile::encodeName(dir.filePath(QStringLiteral("stelle.lock"))).constData(), O_RDWR);
    QVERIFY(fd >= 0);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    QCOMPARE(::fcntl(fd, F_OFD_SETLK, &lock), 0);
    QCOMPARE(stars->add(valley), Stars::Saved::Busy);
    // The end comes before the window's next try, while the other copy still writes: it
    // lets go a moment later, and the end waits for it.
    std::thread letGo([fd] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ::close(fd);
    });
    stars.reset();
    letGo.join();
    QCOMPARE(Stars(StarsMode::Kept, path).all(), (std::set<QString> {square, valley}));
}

// Two writers adding stars to one file at the same time, many times: afterwards the file
// holds every star of both. First two in one process, each with its own open lock file,
// then two copies of a program.
void StarsTest::twoWritersLoseNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stelle.txt"));
    bool firstDone = false, secondDone = false;
    std::thread first([&] { firstDone = addStars(path, u'F'); });
    std::thread second([&] { secondDone = addStars(path, u'f'); });
    first.join();
    second.join();
    QVERIFY(firstDone && secondDone);
    checkBothWriters(path);
}

void StarsTest::twoProgramsLoseNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stelle.txt"));
    QProcess copies[2];
    for (int i = 0; i < 2; ++i) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("STARS_TEST_WRITER"), path);
        environment.insert(
            QStringLiteral("STARS_TEST_LETTER"), i == 0 ? QStringLiteral("F") : QStringLiteral("f"));
        copies[i].setProcessEnvironment(environment);
        copies[i].start(QCoreApplication::applicationFilePath(), QStringList {});
    }
    for (QProcess &copy : copies) {
        QVERIFY(copy.waitForFinished(60000));
        QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
        QCOMPARE(copy.exitCode(), 0);
    }
    checkBothWriters(path);
}

void StarsTest::defaultFileIsTheUsers()
{
    qputenv("XDG_DATA_HOME", "/home/bimbo/.dati");
    QCOMPARE(Stars::defaultFile(), QStringLiteral("/home/bimbo/.dati/guscino/stelle.txt"));
}

// Run with STARS_TEST_WRITER set, the test is one of the two copies of
// twoProgramsLoseNothing.
int main(int argc, char *argv[])
{
    const QString writer = qEnvironmentVariable("STARS_TEST_WRITER");
    if (!writer.isEmpty())
        return addStars(writer, qEnvironmentVariable("STARS_TEST_LETTER").front()) ? 0 : 1;
    QCoreApplication app(argc, argv);
    StarsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "stars_test.moc"
