/*
 * Checks how a class's list of names is decoded, found among several folders and turned into
 * picture numbers, file names and folders. The decoding and file-name tests run over tables of
 * rows; the others work in memory or build real files, folders and links in a temporary directory.
 * Fallback paths are steered through the XDG variables, which a test sets before it calls the
 * functions that depend on them. A refused list or stars file is expected to come back empty.
 */
#include "models/classlist.h"
#include "models/stars.h"
#include "tests/support/ownhome.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace guscino;
using namespace guscino::models;
using namespace Qt::StringLiterals;

namespace {

// Makes the parent folders first, as open() does not, and replaces whatever the file held, which
// lets a test swap a good list for a damaged one. False if a step fails or fewer bytes are taken
// than given. The file closes on return, before the code under test reads it.
bool put(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A class of 25 names as a teacher writes them.
const QStringList twentyFive {u"Giulia"_s, u"Luca"_s, u"Sofia"_s, u"Marco"_s, u"Aurora"_s, u"Leonardo"_s,
    u"Alice"_s, u"Francesco"_s, u"Ginevra"_s, u"Tommaso"_s, u"Emma"_s, u"Edoardo"_s, u"Giorgia"_s,
    u"Riccardo"_s, u"Beatrice"_s, u"Lorenzo"_s, u"Anna"_s, u"Mattia"_s, u"Vittoria"_s, u"Gabriele"_s,
    u"Zoë"_s, u"Nicolò"_s, u"Maria Rosa"_s, u"Olena"_s, u"Ahmed"_s};

} // namespace

// Qt Test pairs a slot with its table by name, so decoded runs once for each row of decoded_data;
// renaming one means renaming both. The variables set in firstListFound and childFolders stay set
// for the slots run after them, though the temporary folders they point to are gone by then.
class ClassListTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decoded_data();
    void decoded();
    void atMostSixty();
    void firstListFound();
    void hashIsStable();
    void picturesOfAClass();
    void fileNames_data();
    void fileNames();
    void noTwoNamesMeet();
    void childFolders();
    void classStarsRead();
};

void ClassListTest::decoded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");
    // A # starts a comment with or without a blank after it, the blanks and the \r around Luca go,
    // and Sofia counts though no newline ends the last line.
    QTest::newRow("names, comments, blanks") << QByteArray("# 2A\nGiulia\n\n  Luca  \r\n#Marco\nSofia")
                                             << QStringList {u"Giulia"_s, u"Luca"_s, u"Sofia"_s};
    QTest::newRow("a tab before a name") << QByteArray("\tGiulia\n") << QStringList {u"Giulia"_s};
    // The second name is spelled e plus U+0308, yet ë as one character is expected. QString
    // compares code units, so a decoder that left the pair apart would fail here.
    QTest::newRow("accents, composed")
        << QByteArray("Nicol\xc3\xb2\nZo\x65\xcc\x88\n") << QStringList {u"Nicolò"_s, u"Zoë"_s};
    QTest::newRow("a byte-order mark") << QByteArray("\xef\xbb\xbfGiulia\n") << QStringList {u"Giulia"_s};
    QTest::newRow("twice, in another case")
        << QByteArray("Anna\nanna\nANNA\nLuca\n") << QStringList {u"Anna"_s, u"Luca"_s};
    QTest::newRow("empty") << QByteArray() << QStringList {};
    QTest::newRow("comments only") << QByteArray("# nessuno\n\n") << QStringList {};
    // The lone byte f2 is ò in Latin-1 and breaks UTF-8. The whole list is refused, Giulia
    // included, not the bad line alone.
    QTest::newRow("not UTF-8") << QByteArray("Giulia\nNicol\xf2\n") << QStringList {};
    // The length is given because the constructor would otherwise stop at the NUL and leave two
    // good names, Giulia and Lu. Seven bytes for the first line and six for the second make 13.
    QTest::newRow("a NUL") << QByteArray("Giulia\nLu\0ca\n", 13) << QStringList {};
    QTest::newRow("a control character") << QByteArray("Giulia\n\x1b[31mLuca\n") << QStringList {};
    QTest::newRow("too large") << QByteArray(classListLimit + 1, 'a') << QStringList {};
}

void ClassListTest::decoded()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    // An empty result stands both for a list with no names and for a refused one, so a caller
    // cannot tell them apart by it.
    QCOMPARE(decodeClassList(bytes), names);
}

void ClassListTest::atMostSixty()
{
    QByteArray bytes;
    for (int i = 1; i <= 70; ++i)
        bytes += "Bambino " + QByteArray::number(i) + '\n';
    const QStringList names = decodeClassList(bytes);
    QCOMPARE(names.size(), 60);
    QCOMPARE(names.front(), u"Bambino 1"_s);
    QCOMPARE(names.back(), u"Bambino 60"_s);
}

void ClassListTest::firstListFound()
{
    QTemporaryDir dir;
    const QString share = dir.filePath(u"classe2A"_s);
    const QString first = dir.filePath(u"etc1"_s);
    const QString second = dir.filePath(u"etc2"_s);
    const QString home = dir.filePath(u"config"_s);
    qputenv("XDG_CONFIG_DIRS", (first + u':' + second).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.toUtf8());
    QCOMPARE(classListFiles(share),
        (QStringList {share + u"/classe.txt"_s, first + u"/guscino/classe.txt"_s,
            second + u"/guscino/classe.txt"_s, home + u"/guscino/classe.txt"_s}));
    QCOMPARE(readClassList(share), QStringList {});
    // Lists are added from the least preferred place to the most, so each new one has to win over
    // those already there. The other way round, the reads would keep giving the first list.
    QVERIFY(put(home + u"/guscino/classe.txt"_s, "Bambino\n"));
    QCOMPARE(readClassList(share), QStringList {u"Bambino"_s});
    // The system's list before the user's: a child cannot put theirs first.
    QVERIFY(put(second + u"/guscino/classe.txt"_s, "Secondo\n"));
    QCOMPARE(readClassList(share), QStringList {u"Secondo"_s});
    QVERIFY(put(first + u"/guscino/classe.txt"_s, "Primo\n"));
    QCOMPARE(readClassList(share), QStringList {u"Primo"_s});
    QVERIFY(put(share + u"/classe.txt"_s, "Giulia\nLuca\n"));
    QCOMPARE(readClassList(share), (QStringList {u"Giulia"_s, u"Luca"_s}));
    // With no share given the system's list is used, though the share's own still exists.
    QCOMPARE(readClassList(QString()), QStringList {u"Primo"_s});
    // A damaged list is passed over, as no list.
    QVERIFY(put(share + u"/classe.txt"_s, "Giulia\n\xff\n"));
    QCOMPARE(readClassList(share), QStringList {u"Primo"_s});
    // A folder in the list's place is no list either.
    QVERIFY(QFile::remove(share + u"/classe.txt"_s));
    // mkpath fails where a file stands, so the damaged list has to be removed first.
    QVERIFY(QDir().mkpath(share + u"/classe.txt"_s));
    QCOMPARE(readClassList(share), QStringList {u"Primo"_s});
}

void ClassListTest::hashIsStable()
{
    // 32-bit FNV-1a of the UTF-8 bytes, worked out apart from the program.
    QCOMPARE(nameHash(u""), 2166136261u);
    // The picture numbers below rest on these values: 2927385898 leaves 18 when divided by 40, and
    // 2168213326 leaves 6.
    QCOMPARE(nameHash(u"Giulia"), 2927385898u);
    QCOMPARE(nameHash(u"Luca"), 2168213326u);
    QCOMPARE(nameHash(u"Zoë"), 3265445340u);
}

void ClassListTest::picturesOfAClass()
{
    // Giulia's hash gives 18 of 40, Luca's 6: their own. A second name whose hash meets
    // an earlier one's takes the next free one, in the list's order.
    QCOMPARE(pictureNumbers({u"Giulia"_s, u"Luca"_s}, 40), (std::vector<int> {18, 6}));
    // The trimmed name equals the first, so both start at 18 and the second moves on to 19. Luca
    // keeps 6.
    QCOMPARE(
        pictureNumbers({u"Giulia"_s, u"Giulia "_s.trimmed(), u"Luca"_s}, 40), (std::vector<int> {18, 19, 6}));
    QCOMPARE(pictureNumbers({u"Luca"_s, u"Giulia"_s}, 40), (std::vector<int> {6, 18}));
    // Three pictures for four names: the last two go round again after the first three.
    const std::vector<int> few = pictureNumbers({u"a"_s, u"b"_s, u"c"_s, u"d"_s}, 3);
    // Compared as a set, since the order depends on the hashes: the first three names must use up
    // all three pictures before one comes twice.
    QCOMPARE(QSet<int>(few.begin(), few.begin() + 3), (QSet<int> {0, 1, 2}));
    const std::vector<int> numbers = pictureNumbers(twentyFive, 40);
    QCOMPARE(numbers.size(), std::size_t(25));
    QCOMPARE(QSet<int>(numbers.begin(), numbers.end()).size(), 25);
    for (const int n : numbers)
        QVERIFY(n >= 0 && n < 40);
    // The same on every machine and at every start.
    QCOMPARE(pictureNumbers(twentyFive, 40), numbers);
    // One name sixty times over meets itself at every step and outnumbers the pictures; the search
    // must still end and give a number for each.
    QCOMPARE(pictureNumbers(QStringList(60, u"x"_s), 40).size(), std::size_t(60));
}

void ClassListTest::fileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("a plain name") << u"Giulia"_s << u"Giulia"_s;
    QTest::newRow("blanks, accents, an apostrophe") << u"Maria Rosa D'Amico"_s << u"Maria Rosa D'Amico"_s;
    QTest::newRow("Cyrillic") << u"Олена"_s << u"Олена"_s;
    // The hash is written out here, while the rows below work theirs out with nameHash, so a
    // changed hash shows in this row.
    QTest::newRow("a slash") << u"Anna/B"_s << u"Anna_B-1b1c9f3a"_s;
    // Both dots and the slash become underscores, so the name cannot lead out of its folder. The
    // suffix is the hash of the unchanged name, padded to eight hex digits.
    QTest::newRow("dots") << u"../Luca"_s << u"___Luca-%1"_s.arg(nameHash(u"../Luca"), 8, 16, QChar(u'0'));
    QTest::newRow("a dash first") << u"-Luca"_s << u"_Luca-%1"_s.arg(nameHash(u"-Luca"), 8, 16, QChar(u'0'));
    // No character needs replacing, but left as it is this name would share a file with Anna/B, so
    // it gets a suffix of its own.
    QTest::newRow("looks changed") << u"Anna_B-1b1c9f3a"_s
                                   << u"Anna_B-1b1c9f3a-%1"_s.arg(
                                          nameHash(u"Anna_B-1b1c9f3a"), 8, 16, QChar(u'0'));
    // Cut to 40 letters, then a dash and eight digits: 49 characters. The hash covers all 50
    // letters, so names alike in their first 40 stay apart.
    QTest::newRow("long") << QString(
        50, u'a') << QString(40, u'a') + u"-%1"_s.arg(nameHash(QString(50, u'a')), 8, 16, QChar(u'0'));
}

void ClassListTest::fileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QCOMPARE(childFileName(name), file);
}

void ClassListTest::noTwoNamesMeet()
{
    const QStringList names {u"Anna/B"_s, u"Anna?B"_s, u"Anna_B"_s, u"Anna B"_s, u"Anna_B-1b1c9f3a"_s,
        QString(41, u'a'), QString(42, u'a'), QString(40, u'a')};
    QSet<QString> files;
    // Case is folded so that the names also stay apart on a file system that ignores it. Two that
    // met would leave the set smaller than the list.
    for (const QString &name : names)
        files.insert(childFileName(name).toCaseFolded());
    QCOMPARE(files.size(), names.size());
}

void ClassListTest::childFolders()
{
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.filePath(u"dati"_s).toUtf8());
    qputenv("XDG_STATE_HOME", dir.filePath(u"stato"_s).toUtf8());
    QCOMPARE(childStarsFile(QString(), u"Giulia"_s), dir.filePath(u"dati/guscino/stelle/Giulia.txt"_s));
    QCOMPARE(childWorksFolder(QString(), u"Giulia"_s), dir.filePath(u"stato/guscino/ultimo/Giulia"_s));
    // A class folder that is not there (a share not mounted) is not made in its place.
    const QString share = dir.filePath(u"classe"_s);
    QCOMPARE(childStarsFile(share, u"Anna/B"_s), dir.filePath(u"dati/guscino/stelle/Anna_B-1b1c9f3a.txt"_s));
    QVERIFY(QDir().mkpath(share));
    QCOMPARE(childStarsFile(share, u"Anna/B"_s), share + u"/stelle/Anna_B-1b1c9f3a.txt"_s);
    QCOMPARE(childWorksFolder(share, u"Giulia"_s), share + u"/ultimo/Giulia"_s);
    // A link planted in the share in a folder's place is not written through.
    const QString elsewhere = dir.filePath(u"altrove"_s);
    QVERIFY(QDir().mkpath(elsewhere));
    // Making the link also shows that the calls above only worked out paths: it would fail if they
    // had created stelle.
    QVERIFY(QFile::link(elsewhere, share + u"/stelle"_s));
    QCOMPARE(childStarsFile(share, u"Giulia"_s), dir.filePath(u"dati/guscino/stelle/Giulia.txt"_s));
    QVERIFY(QDir().mkpath(share + u"/ultimo/Luca"_s));
    QVERIFY(QFile::link(elsewhere, share + u"/ultimo/Luca/libera"_s));
    // One link inside Luca's folder sends the whole folder to the fallback, while Giulia's,
    // checked next, stays in the share.
    QCOMPARE(childWorksFolder(share, u"Luca"_s), dir.filePath(u"stato/guscino/ultimo/Luca"_s));
    QCOMPARE(childWorksFolder(share, u"Giulia"_s), share + u"/ultimo/Giulia"_s);
    QVERIFY(QFile::link(elsewhere, share + u"/ultimo/Giulia"_s));
    QCOMPARE(childWorksFolder(share, u"Giulia"_s), dir.filePath(u"stato/guscino/ultimo/Giulia"_s));
}

void ClassListTest::classStarsRead()
{
    QTemporaryDir dir;
    QVERIFY(put(dir.filePath(u"stelle/Giulia.txt"_s), "guscino-stelle 1\nFFFF\nF-F-\n"));
    QVERIFY(put(dir.filePath(u"stelle/Luca.txt"_s), "not stars\nFFFF\n"));
    QVERIFY(QDir().mkpath(dir.filePath(u"stelle/Sofia.txt"_s)));
    const auto stars = classStars(dir.path(), {u"Giulia"_s, u"Luca"_s, u"Sofia"_s, u"Marco"_s});
    // The result has one entry for each name, in the order asked. Luca's wrong first line, Sofia's
    // folder and Marco's absent file each give an empty set in their own place.
    QCOMPARE(stars.size(), std::size_t(4));
    QCOMPARE(stars[0], (std::set<QString> {u"FFFF"_s, u"F-F-"_s}));
    QVERIFY(stars[1].empty());
    QVERIFY(stars[2].empty());
    QVERIFY(stars[3].empty());
}

GUSCINO_TEST_GUILESS_MAIN(ClassListTest)
#include "classlist_test.moc"
