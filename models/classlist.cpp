/*
 * Reads a class's list of names and derives from each name the picture, the file name and the
 * paths that belong to that child. classListFiles() gives the candidates, readClassList() reads
 * them through decodeClassList(), and the names it returns feed the rest. nameHash() lies under
 * both the pictures and the changed file names, so altering it would part children from files they
 * already have. Paths are worked out from the disk again at each call, so they can change once the
 * class folder appears.
 */
#include "models/classlist.h"

#include "files/safefile.h"
#include "files/xdg.h"
#include "models/stars.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cstdio>

namespace guscino::models {

namespace {

constexpr qsizetype readableLength = 40;
const QString listName = QStringLiteral("classe.txt");

void say(const QString &line)
{
    std::fprintf(stderr, "guscino: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

bool keptAsIs(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == u' ' || c == u'-' || c == u'\'';
}

// The class folder where it stands; a share that is not there (not mounted yet) gives
// the user's own folders rather than a local folder made in its place.
bool usable(const QString &classFolder)
{
    return !classFolder.isEmpty() && QFileInfo(classFolder).isDir();
}

// Every child can write into the class folder: a link planted there in the place of a
// folder of the children's files would send one child's writes wherever it points. Such
// a folder is not used; the child's files stay in the user's own folders.
bool linkOnTheWay(const QString &classFolder, const QStringList &below)
{
    for (const QString &part : below) {
        const QString path = QDir(classFolder).filePath(part);
        if (QFileInfo(path).isSymLink()) {
            say(QStringLiteral("%1 è un collegamento: non usato").arg(path));
            return true;
        }
    }
    return false;
}

} // namespace

QStringList decodeClassList(QByteArrayView bytes)
{
    if (bytes.size() > classListLimit)
        return {};
    // Stateless makes a sequence cut off at the end of the bytes an error, not a remainder kept
    // for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return {};
    QStringList names;
    QStringList folded;
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Runs before trimming and before comments are skipped, so a control character inside a
        // comment also refuses the whole list. A NUL is valid UTF-8 and gets past the decoder, so
        // it is caught here.
        if (std::any_of(line.begin(), line.end(),
                [](QChar c) { return c.category() == QChar::Other_Control && c != u'\t'; }))
            return {};
        // An "è" typed as one character or as "e" plus an accent becomes the same text here;
        // otherwise the two would differ in key and in hash.
        line = line.trimmed().normalized(QString::NormalizationForm_C);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QString key = line.toCaseFolded();
        if (folded.contains(key))
            continue;
        // Comes after the comment and duplicate tests, so 60 names followed by a repeated one pass
        // without the message.
        if (names.size() == maxClassNames) {
            say(QStringLiteral("classe.txt: più di %1 nomi, tenuti i primi").arg(maxClassNames));
            break;
        }
        names << line;
        folded << key;
    }
    return names;
}

QStringList classListFiles(const QString &classFolder)
{
    QStringList paths;
    if (!classFolder.isEmpty())
        paths << QDir(classFolder).filePath(listName);
    for (const QString &dir : files::configDirs())
        paths << files::programFolder(dir) + u'/' + listName;
    paths << files::programFolder(files::configHome()) + u'/' + listName;
    return paths;
}

QStringList readClassList(const QString &classFolder)
{
    for (const QString &path : classListFiles(classFolder)) {
        const files::ReadResult read = files::readWhole(path, classListLimit);
        if (!read) {
            // A missing file is the ordinary case and passes in silence; other failures are
            // reported, and the search goes on.
            if (read.reason() != files::ReadError::Missing)
                say(QStringLiteral("%1 non si legge: ignorato").arg(path));
            continue;
        }
        const QStringList names = decodeClassList(*read);
        if (!names.isEmpty())
            return names;
        say(QStringLiteral("%1 non contiene una lista di nomi: ignorato").arg(path));
    }
    return {};
}

quint32 nameHash(QStringView name)
{
    quint32 hash = 2166136261u;
    for (const char byte : name.toUtf8()) {
        // char may be signed: without the cast a byte such as 0xC3 could widen to 0xFFFFFFC3 and
        // give another hash. The product wraps modulo 2^32.
        hash ^= static_cast<quint8>(byte);
        hash *= 16777619u;
    }
    return hash;
}

std::vector<int> pictureNumbers(const QStringList &names, int pictures)
{
    std::vector<int> numbers;
    if (pictures <= 0)
        return numbers;
    std::vector<bool> taken(static_cast<std::size_t>(pictures), false);
    int used = 0;
    for (const QString &name : names) {
        if (used == pictures) {
            std::fill(taken.begin(), taken.end(), false);
            used = 0;
        }
        int number = static_cast<int>(nameHash(name) % static_cast<quint32>(pictures));
        // Ends because the reset above leaves at least one picture free. With 5 pictures and
        // hashes giving 4, 4 and 0, the names get 4, then 0 past the end, then 1.
        while (taken[static_cast<std::size_t>(number)])
            number = (number + 1) % pictures;
        taken[static_cast<std::size_t>(number)] = true;
        ++used;
        numbers.push_back(number);
    }
    return numbers;
}

QString childFileName(const QString &name)
{
    static const QRegularExpression looksHashed(QStringLiteral("-[0-9a-f]{8}$"));
    QString readable = name.left(readableLength);
    for (QChar &c : readable) {
        if (!keptAsIs(c))
            c = u'_';
    }
    if (readable.startsWith(u'-'))
        readable[0] = u'_';
    // The comparison catches both a replaced character and a cut. "Anna B." and "Anna B!" both
    // read "Anna B_", but the hash is taken from the full name and tells them apart.
    if (readable == name && !looksHashed.match(name).hasMatch())
        return name;
    return readable + u'-' + QStringLiteral("%1").arg(nameHash(name), 8, 16, QChar(u'0'));
}

QString childStarsFile(const QString &classFolder, const QString &name)
{
    const QString below = QStringLiteral("stelle/") + childFileName(name) + QStringLiteral(".txt");
    const bool shared = usable(classFolder) && !linkOnTheWay(classFolder, {QStringLiteral("stelle")});
    return QDir(shared ? classFolder : files::programFolder(files::dataHome())).filePath(below);
}

QString childWorksFolder(const QString &classFolder, const QString &name)
{
    const QString below = QStringLiteral("ultimo/") + childFileName(name);
    const bool shared = usable(classFolder)
        && !linkOnTheWay(classFolder,
            {QStringLiteral("ultimo"), below, below + QStringLiteral("/modelli"),
                below + QStringLiteral("/libera")});
    return QDir(shared ? classFolder : files::programFolder(files::stateHome())).filePath(below);
}

std::vector<std::set<QString>> classStars(const QString &classFolder, const QStringList &names)
{
    std::vector<std::set<QString>> all;
    all.reserve(static_cast<std::size_t>(names.size()));
    for (const QString &name : names) {
        const files::ReadResult read = files::readWhole(childStarsFile(classFolder, name), Stars::fileLimit);
        // One set is pushed per name, empty when the file cannot be read, so that the result and
        // `names` share their indexes.
        all.push_back(read ? decodeStars(*read).stars : std::set<QString> {});
    }
    return all;
}

} // namespace guscino::models
