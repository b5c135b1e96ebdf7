#include "models/stars.h"
#include "tests/support/fulldisk.h"
#include "tests/support/ownhome.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

#include <fcntl.h>
#include <thread>
#include <unistd.h>

using namespace guscino;
using namespace guscino::models;
using namespace Qt::StringLiterals;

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

// What this process writes to standard error while it lives, through a pipe (a file
// would be cut short by a FullDisk too).
class StandardError {
public:
    StandardError()
    {
        std::fflush(stderr);
        if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        m_saved = ::dup(2);
        ::dup2(m_pipe[1], 2);
    }
    ~StandardError()
    {
        restore();
        if (m_pipe[0] >= 0)
            ::close(m_pipe[0]);
    }
    StandardError(const StandardError &) = delete;
    StandardError &operator=(const StandardError &) = delete;
    QStringList lines()
    {
        restore();
        QByteArray bytes;
        char buffer[4096];
        ssize_t got = 0;
        while (m_pipe[0] >= 0 && (got = ::read(m_pipe[0], buffer, sizeof buffer)) > 0)
            bytes.append(buffer, got);
        return QString::fromLocal8Bit(bytes).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        ::close(m_pipe[1]);
        m_saved = -1;
    }
    int m_pipe[2] = {-1, -1};
    int m_saved = -1;
};

// A stars file as the program writes it, for the stars given: the first line, then each
// in the order of their characters (F before f, "+" and "-" before both).
QByteArray starsFile(const QStringList &stars)
{
    QStringList sorted = stars;
    sorted.sort(Qt::CaseSensitive);
    sorted.removeDuplicates();
    QByteArray bytes("guscino-stelle 1\n");
    for (const QString &star : std::as_const(sorted))
        bytes += star.toUtf8() + '\n';
    return bytes;
}

QStringList sorted(const std::set<QString> &stars)
{
    QStringList list(stars.begin(), stars.end());
    list.sort(Qt::CaseSensitive);
    return list;
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

const QString square = QStringLiteral("FFFFFFFFF-FFFFFFFFF-FFFFFFFFF-FFFFFFFFF");
const QString valley = QStringLiteral("FF-F+FF-F+FF+F-FF+F-");

} // namespace

class StarsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keptInTheUsersFile();
    void starsFiles_data();
    void starsFiles();
    void anEarlierDamagedFileStays();
    void aFailedWriteIsTriedAgain();
    void aReallyFullDisk();
    void sessionAndOff();
    void waitsForAnotherWriter();
    void aGivenStarIsTriedAgain();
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

void StarsTest::starsFiles_data()
{
    QTest::addColumn<QByteArray>("bytes"); // the file before
    QTest::addColumn<QStringList>("read"); // the stars it gives
    QTest::addColumn<bool>("whole"); // false: put beside as stelle.txt.rovinato by the next star

    const QString valleyStar = valley;
    QTest::newRow("empty") << QByteArray() << QStringList() << true;
    QTest::newRow("no star yet") << QByteArray("guscino-stelle 1\n") << QStringList() << true;
    QTest::newRow("two stars") << QByteArray("guscino-stelle 1\nF\nFF\n") << QStringList({u"F"_s, u"FF"_s})
                               << true;
    QTest::newRow("a blank line") << QByteArray("guscino-stelle 1\nF\n\n  \nFF\n")
                                  << QStringList({u"F"_s, u"FF"_s}) << true;
    QTest::newRow("a trailing blank line")
        << QByteArray("guscino-stelle 1\nF\nFF\n\n") << QStringList({u"F"_s, u"FF"_s}) << true;
    QTest::newRow("CRLF") << QByteArray("guscino-stelle 1\r\nF\r\nFF-F+FF-F+FF+F-FF+F-\r\n")
                          << QStringList({u"F"_s, valleyStar}) << true;
    QTest::newRow("no final newline") << QByteArray("guscino-stelle 1\nFF-F+FF-F+FF+F-FF+F-\nFFFF")
                                      << QStringList({u"FFFF"_s, valleyStar}) << true;
    QTest::newRow("CRLF, no final newline")
        << QByteArray("guscino-stelle 1\r\nF\r\nFF") << QStringList({u"F"_s, u"FF"_s}) << true;
    QTest::newRow("one line not UTF-8")
        << QByteArray("guscino-stelle 1\nF\xFF\nFF\n") << QStringList({u"FF"_s}) << false;
    QTest::newRow("one line with NUL bytes")
        << QByteArray("guscino-stelle 1\nF\0\0\nFF\n", 23) << QStringList({u"FF"_s}) << false;
    QTest::newRow("one line with a control character")
        << QByteArray("guscino-stelle 1\nF\x1B[2J\nFF\n") << QStringList({u"FF"_s}) << false;
    QTest::newRow("another first line") << QByteArray("guscino-stelle 2\nF\n") << QStringList() << false;
    QTest::newRow("some other file") << QByteArray("\x89PNG\r\n\x1a\n") << QStringList() << false;
    QTest::newRow("too large") << (QByteArray("guscino-stelle 1\n")
        + QByteArray("F\n").repeated(2 * 1024 * 1024))
                               << QStringList() << false;
}

// No star and no line lost: what the file gives stays with the next star, and a file
// that could not be read whole stays beside, byte for byte.
void StarsTest::starsFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, read);
    QFETCH(bool, whole);
    read.sort(Qt::CaseSensitive);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stelle.txt"));
    put(path, bytes);
    const DecodedStars decoded = decodeStars(bytes);
    QCOMPARE(sorted(decoded.stars), read);
    QCOMPARE(decoded.whole, whole);

    Stars stars(StarsMode::Kept, path);
    QCOMPARE(sorted(stars.all()), read);
    StandardError said;
    QCOMPARE(stars.add(square), Stars::Saved::Done);
    const QStringList lines = said.lines();
    QCOMPARE(contents(path), starsFile(read + QStringList {square}));
    if (whole) {
        QCOMPARE(filesIn(dir.path()), QStringList({u"stelle.lock"_s, u"stelle.txt"_s}));
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join(u'\n')));
    } else {
        QCOMPARE(
            filesIn(dir.path()), QStringList({u"stelle.lock"_s, u"stelle.txt"_s, u"stelle.txt.rovinato"_s}));
        QCOMPARE(contents(path + u".rovinato"_s), bytes);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(u"guscino: "_s) && lines[0].contains(u"stelle.txt.rovinato"_s),
            qPrintable(lines[0]));
        // The next star keeps to the fresh file.
        QCOMPARE(stars.add(valley), Stars::Saved::Done);
        QCOMPARE(contents(path + u".rovinato"_s), bytes);
        QCOMPARE(filesIn(dir.path()).size(), 3);
    }
}

void StarsTest::anEarlierDamagedFileStays()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stelle.txt"));
    put(path + u".rovinato"_s, "the first one");
    put(path, "guscino-stelle 1\nF\x01\n");
    Stars stars(StarsMode::Kept, path);
    QCOMPARE(stars.add(square), Stars::Saved::Done);
    QCOMPARE(contents(path + u".rovinato"_s), QByteArray("the first one"));
    QCOMPARE(contents(path + u".rovinato.2"_s), QByteArray("guscino-stelle 1\nF\x01\n"));
    QCOMPARE(contents(path), starsFile({square}));
}

// A write that fails (a folder that takes no file, a full disk) says so, keeps the star,
// and the next star or the end writes both.
void StarsTest::aFailedWriteIsTriedAgain()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("guscino"));
    const QString path = folder + u"/stelle.txt"_s;
    auto stars = std::make_unique<Stars>(StarsMode::Kept, path);
    QCOMPARE(stars->add(u"F"_s), Stars::Saved::Done);
    {
        StandardError said;
        test::FullDisk full(20);
        QVERIFY(full.ok());
        QCOMPARE(stars->add(square), Stars::Saved::Failed);
        QCOMPARE(stars->writeError(), files::WriteError::NoSpace);
        const QStringList lines = said.lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(u"guscino: "_s + path), qPrintable(lines.join(u'|')));
    }
    QVERIFY(stars->unsaved() && stars->has(square));
    QCOMPARE(contents(path), starsFile({u"F"_s}));
    // Tried again with the next star.
    QCOMPARE(stars->add(valley), Stars::Saved::Done);
    QCOMPARE(contents(path), starsFile({u"F"_s, square, valley}));

    // Tried again at the end, when the folder takes files again.
    if (::geteuid() != 0) {
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        {
            StandardError said;
            QCOMPARE(stars->add(u"FF"_s), Stars::Saved::Failed);
            QCOMPARE(said.lines().size(), 1);
        }
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    } else {
        test::FullDisk full(20);
        QCOMPARE(stars->add(u"FF"_s), Stars::Saved::Failed);
    }
    stars.reset();
    QCOMPARE(contents(path), starsFile({u"F"_s, u"FF"_s, square, valley}));
}

// On a disk that is really full: the earlier file whole, the star kept, written once
// there is room.
void StarsTest::aReallyFullDisk()
{
    QTemporaryDir dir;
    const int status = test::inSmallTmpfs(dir.path(), "64k", [&dir] {
        const QString path = dir.filePath(QStringLiteral("stelle.txt"));
        auto stars = std::make_unique<Stars>(StarsMode::Kept, path);
        if (stars->add(u"F"_s) != Stars::Saved::Done || !test::fill(dir.path()))
            return 1;
        QStringList lines;
        {
            StandardError said;
            if (stars->add(square) != Stars::Saved::Failed)
                return 2;
            lines = said.lines();
        }
        if (lines.size() != 1 || contents(path) != starsFile({u"F"_s}))
            return 3;
        if (!QFile::remove(dir.filePath(QStringLiteral("riempitivo"))))
            return 4;
        stars.reset();
        return contents(path) == starsFile({u"F"_s, square}) ? 0 : 5;
    });
    if (status == test::cannotMount)
        QSKIP("no tmpfs can be mounted here (it needs root)");
    QCOMPARE(status, 0);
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

// A star given while another copy holds the lock is written by itself once the lock is
// free, from the event loop, with nobody calling save().
void StarsTest::aGivenStarIsTriedAgain()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stelle.txt"));
    Stars stars(StarsMode::Kept, path);
    stars.give(square);
    QVERIFY(!stars.unsaved());

    const int fd = ::open(QFile::encodeName(dir.filePath(QStringLiteral("stelle.lock"))).constData(), O_RDWR);
    QVERIFY(fd >= 0);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    QCOMPARE(::fcntl(fd, F_OFD_SETLK, &lock), 0);
    stars.give(valley);
    QVERIFY(stars.unsaved() && stars.has(valley));
    // Still held after a few tries: still waiting.
    QTest::qWait(3 * Stars::retryMs);
    QVERIFY(stars.unsaved());
    ::close(fd);

    QTRY_VERIFY_WITH_TIMEOUT(!stars.unsaved(), 10 * Stars::retryMs);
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
    const guscino::test::OwnHome ownHome;
    const QString writer = qEnvironmentVariable("STARS_TEST_WRITER");
    if (!writer.isEmpty())
        return addStars(writer, qEnvironmentVariable("STARS_TEST_LETTER").front()) ? 0 : 1;
    QCoreApplication app(argc, argv);
    StarsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "stars_test.moc"
