/*
 * Checks that writeWhole() replaces a file completely or leaves the earlier one as it was, that
 * readWhole() gives a whole regular file within a size limit or a reason, and how the XDG folder
 * functions read their environment variables. The file tests work in a temporary folder of their
 * own and often list it afterwards, because a stray temporary file is as much a failure as wrong
 * contents. A full disk is tried twice, once through the FullDisk helper and once on a small
 * tmpfs.
 */
#include "files/safefile.h"
#include "files/xdg.h"
#include "tests/support/fulldisk.h"
#include "tests/support/ownhome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace guscino::files;

namespace {

// On a 64 KiB tmpfs: a file saved, the rest filled, then the same file saved again,
// bigger. 0 when the failure is NoSpace and nothing changed.
int onAFullTmpfs(const QString &dir)
{
    // The steps that can fail return different numbers, 1 to 5, so the status the caller compares
    // with 0 tells which one went wrong.
    const QString path = dir + QStringLiteral("/disegno.png");
    const QByteArray earlier(8192, 'a');
    if (writeWhole(path, earlier) != WriteError::None)
        return 1;
    if (!guscino::test::fill(dir))
        return 2;
    if (writeWhole(path, QByteArray(16384, 'b')) != WriteError::NoSpace)
        return 3;
    // A failed read turns into an empty array, which differs from the 8192 bytes saved, so a lost
    // file is caught here too.
    if (readWhole(path, 100000).value_or({}) != earlier)
        return 4;
    // Hidden entries are listed as well, so a leftover with a dot name would show. entryList()
    // sorts by name, which fixes the order of the two names expected.
    const QStringList left = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    return left == QStringList {QStringLiteral("disegno.png"), QStringLiteral("riempitivo")} ? 0 : 5;
}

} // namespace

class SafeFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTripReplacesWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.txt"));
        QCOMPARE(writeWhole(path, "first, and longer"), WriteError::None);
        // The second text is shorter than the first, 6 bytes after 17: written over the old bytes
        // without cutting the file, it would leave a tail behind.
        QCOMPARE(writeWhole(path, "second"), WriteError::None);
        const ReadResult read = readWhole(path, 100);
        QVERIFY(read);
        QCOMPARE(*read, QByteArray("second"));
        QCOMPARE(
            QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("a.txt")});
    }

    void emptyFileIsWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("empty"));
        QCOMPARE(writeWhole(path, ""), WriteError::None);
        // A limit of 0 still admits a file of 0 bytes. The result counts as true because a value
        // is there, even though that value is empty.
        const ReadResult read = readWhole(path, 0);
        QVERIFY(read);
        QVERIFY(read->isEmpty());
    }

    void failedWriteLeavesNothing()
    {
        QTemporaryDir dir;
        QCOMPARE(writeWhole(dir.filePath(QStringLiteral("missing/a.txt")), "x"), WriteError::Other);
        // Root may write whatever the permission bits say, so the Denied case can only be seen as
        // another user.
        if (::geteuid() != 0) {
            const QString locked = dir.filePath(QStringLiteral("locked"));
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
            // Write permission is what is missing; read and search stay, so that the folder can
            // still be listed below.
            QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
            QCOMPARE(writeWhole(locked + QStringLiteral("/a.txt"), "x"), WriteError::Denied);
            QVERIFY(QDir(locked).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        }
    }

    // A disk that fills up part way: NoSpace, the earlier file as it was, no temporary
    // file left.
    void fullDiskChangesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.txt"));
        QCOMPARE(writeWhole(path, "the earlier one"), WriteError::None);
        // Declared outside the block so that it outlives the FullDisk object: the comparisons and
        // the reading back come after that object is destroyed.
        WriteError error = WriteError::None;
        {
            guscino::test::FullDisk full(1000);
            QVERIFY(full.ok());
            error = writeWhole(path, QByteArray(4000, 'x'));
        }
        QCOMPARE(error, WriteError::NoSpace);
        QCOMPARE(readWhole(path, 100).value_or({}), QByteArray("the earlier one"));
        QCOMPARE(
            QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("a.txt")});
    }

    // The same on a file system that is really full, where the test may mount one.
    void reallyFullDisk()
    {
        if (::geteuid() != 0)
            QSKIP("mounting a small tmpfs needs root");
        QTemporaryDir dir;
        const int status
            = guscino::test::inSmallTmpfs(dir.path(), "64k", [&dir] { return onAFullTmpfs(dir.path()); });
        // Being unable to mount says nothing about writeWhole(), so it skips the test instead of
        // failing it.
        if (status == guscino::test::cannotMount)
            QSKIP("no tmpfs can be mounted here");
        QCOMPARE(status, 0);
    }

    void refusesWhatIsNotAWholeRegularFile()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("fifo.png"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Without a writer, a blocking open would never return.
        QCOMPARE(readWhole(fifo, 100).reason(), ReadError::NotRegular);
        QCOMPARE(readWhole(dir.path(), 100).reason(), ReadError::NotRegular);
        // A character device that never runs out of bytes: it is refused for its kind, not for its
        // size.
        QCOMPARE(readWhole(QStringLiteral("/dev/zero"), 100).reason(), ReadError::NotRegular);
        QCOMPARE(readWhole(dir.filePath(QStringLiteral("none")), 100).reason(), ReadError::Missing);

        const QString big = dir.filePath(QStringLiteral("big"));
        QCOMPARE(writeWhole(big, QByteArray(101, 'x')), WriteError::None);
        // The limit is inclusive: 101 bytes are too many for 100 and just fit 101. A failed read
        // would give size 0 in the second check.
        QCOMPARE(readWhole(big, 100).reason(), ReadError::TooLarge);
        QCOMPARE(readWhole(big, 101).value_or({}).size(), 101);
    }

    void xdgFolders_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected");
        // A trailing slash is dropped from the answer, and a relative path counts as no setting at
        // all, which leads to the folder under HOME.
        QTest::newRow("set") << QByteArray("/x/y/") << QStringLiteral("/x/y");
        QTest::newRow("unset") << QByteArray() << QStringLiteral("/h/.local/share");
        QTest::newRow("relative is unset") << QByteArray("rel") << QStringLiteral("/h/.local/share");
    }

    void xdgFolders()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", "/h");
        // A null array stands for an unset variable, which is not the same as one set to an empty
        // text.
        if (value.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", value);
        QCOMPARE(dataHome(), expected);
        qputenv("HOME", oldHome);
    }

    void xdgDirLists()
    {
        // Of the five entries, "rel" is relative and one is empty, so both go; "/b/" loses its
        // slash and the second "/a" is a duplicate. What is left keeps its order: /a, /b.
        qputenv("XDG_DATA_DIRS", "/a:rel::/b/:/a");
        QCOMPARE(dataDirs(), (QStringList {QStringLiteral("/a"), QStringLiteral("/b")}));
        qunsetenv("XDG_DATA_DIRS");
        QCOMPARE(
            dataDirs(), (QStringList {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")}));
        qunsetenv("XDG_CONFIG_DIRS");
        QCOMPARE(configDirs(), QStringList {QStringLiteral("/etc/xdg")});
    }
};

GUSCINO_TEST_GUILESS_MAIN(SafeFileTest)
#include "safefile_test.moc"
