#include "files/safefile.h"
#include "models/modelfile.h"
#include "settings/settings.h"
#include "tests/support/ownhome.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#ifndef GUSCINO_SOURCE_DIR
#error "GUSCINO_SOURCE_DIR, the source tree, is set by the build"
#endif

using namespace guscino;
using namespace Qt::StringLiterals;

// The teachers' guide says what the program does; what it shows a teacher to copy must
// work as written: every settings file and model file it holds reads cleanly, its table
// of keys is the program's, and every picture it names is there.

namespace {

QString guide()
{
    const files::ReadResult read
        = files::readWhole(QStringLiteral(GUSCINO_SOURCE_DIR "/docs/guida.md"), 1 << 20);
    return QString::fromUtf8(read.value_or({}));
}

// The guide's indented blocks (four blanks or more, as Markdown shows them as text to
// copy), each as its lines without the indent, with the text of the heading above it.
struct Block {
    QString heading;
    QStringList lines;
};

QList<Block> blocks(const QString &text)
{
    QList<Block> result;
    QString heading;
    bool inBlock = false;
    for (const QString &line : text.split(u'\n')) {
        if (line.startsWith(u'#'))
            heading = line;
        const bool indented = line.startsWith(u"    ") && !line.trimmed().isEmpty()
            && !line.trimmed().startsWith(u'-') && !line.trimmed().startsWith(u'|');
        if (indented) {
            if (!inBlock)
                result.append(Block {heading, {}});
            result.last().lines.append(line.trimmed());
        }
        inBlock = indented || (inBlock && line.trimmed().isEmpty());
    }
    return result;
}

// A block that sets settings keys: every line is a comment or "chiave=valore" of a key.
bool isSettings(const Block &block)
{
    bool any = false;
    for (const QString &line : block.lines) {
        if (line.startsWith(u'#'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0 || settings::findKey(QStringView(line).first(equals)) == nullptr)
            return false;
        any = true;
    }
    return any;
}

} // namespace

class GuideTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tableOfKeysIsTheProgramsOwn();
    void settingsExamplesReadCleanly();
    void modelExamplesAreModels();
    void everyPictureIsThere();
};

void GuideTest::tableOfKeysIsTheProgramsOwn()
{
    // The rows of the table of keys: "| `chiave` | valori | predefinito | …".
    static const QRegularExpression row(
        QStringLiteral("^\\| `([a-z-]+)` \\| .* \\| (`[^`]*`|vuoto) \\| .*\\|$"),
        QRegularExpression::MultilineOption);
    QStringList documented;
    QStringList defaults;
    for (auto match = row.globalMatch(guide()); match.hasNext();) {
        const auto found = match.next();
        documented << found.captured(1);
        defaults << found.captured(2);
    }
    QStringList keys;
    QStringList programDefaults;
    for (const settings::Key &key : settings::keys()) {
        keys << QString::fromLatin1(key.name);
        const QString value = key.format(settings::Settings {});
        programDefaults << (value.isEmpty() ? u"vuoto"_s : u'`' + value + u'`');
    }
    QCOMPARE(documented, keys);
    QCOMPARE(defaults, programDefaults);
}

void GuideTest::settingsExamplesReadCleanly()
{
    // Each example, as an administrator would copy it into the system file.
    int examples = 0;
    bool everyKeyShown = false;
    for (const Block &block : blocks(guide())) {
        if (!isSettings(block))
            continue;
        ++examples;
        QTemporaryDir dir;
        const QString path = dir.filePath(u"guscino.conf"_s);
        QCOMPARE(
            files::writeWhole(path, (block.lines.join(u'\n') + u'\n').toUtf8()), files::WriteError::None);
        QStringList said;
        settings::read({{path, true}}, [&said](const QString &line) { said << line; });
        QVERIFY2(said.isEmpty(), qPrintable(block.heading + u'\n' + said.join(u'\n')));
        // The lab's example shows every key.
        QStringList set;
        for (const QString &line : block.lines) {
            if (!line.startsWith(u'#'))
                set << line.section(u'=', 0, 0);
        }
        everyKeyShown = everyKeyShown || set.size() == qsizetype(settings::keys().size());
    }
    QVERIFY(examples >= 2);
    QVERIFY(everyKeyShown);
}

void GuideTest::modelExamplesAreModels()
{
    int examples = 0;
    for (const Block &block : blocks(guide())) {
        if (block.lines.isEmpty() || !block.lines.front().startsWith(u"guscino-modello "))
            continue;
        ++examples;
        const models::ModelReading read = models::decodeModelFile((block.lines.join(u'\n') + u'\n').toUtf8());
        if (!read)
            QFAIL(qPrintable(models::reasonText(read.reason())));
        QVERIFY(!read->name.isEmpty());
    }
    QVERIFY(examples >= 1);
}

void GuideTest::everyPictureIsThere()
{
    // Each picture the guide shows stands in docs/immagini/, and each picture there is shown.
    static const QRegularExpression picture(QStringLiteral("!\\[[^\\]]+\\]\\(immagini/([^)]+)\\)"));
    QStringList shown;
    for (auto match = picture.globalMatch(guide()); match.hasNext();)
        shown << match.next().captured(1);
    QVERIFY(!shown.isEmpty());
    const QDir pictures(QStringLiteral(GUSCINO_SOURCE_DIR "/docs/immagini"));
    QStringList there = pictures.entryList({u"*.png"_s}, QDir::Files);
    shown.sort();
    there.sort();
    QCOMPARE(shown, there);
}

GUSCINO_TEST_GUILESS_MAIN(GuideTest)
#include "guide_test.moc"
