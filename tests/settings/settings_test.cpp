/*
 * Checks how the configuration files are read, laid over one another and saved back. Most rows
 * give file contents as bytes; place puts them in a temporary folder, settings::read or readAll
 * takes the files in a list from weakest to strongest, and the resulting Settings and complaints
 * are compared with the row. The saving tests compare the file's bytes after settings::save with
 * those expected. The last test has two copies of this executable save to one file while it reads:
 * main sees that it runs as a copy and goes to saveAsCopy instead of the test slots.
 */
#include "settings/settings.h"
#include "settings/writer.h"
#include "tests/support/copies.h"

#include "files/safefile.h"
#include "tests/support/ownhome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace guscino;
using settings::Settings;
using namespace Qt::StringLiterals;

// Lets the two types travel in QVariant, as test data columns do. The macro specialises a Qt
// template, so it has to stand outside every namespace.
Q_DECLARE_METATYPE(settings::Settings)
Q_DECLARE_METATYPE(settings::SaveResult)

namespace {

// What a test file holds: text, or one of these stand-ins for a file that cannot be read.
const QByteArray folder("<a folder>");
const QByteArray fifo("<a fifo>");
const QByteArray closed("<no permission>");
const QByteArray tooLarge("<too large>");

// Puts `content` at `path`: nothing for a null array.
bool place(const QString &path, const QByteArray &content)
{
    // Null and empty differ: QByteArray() leaves the path without a file, while QByteArray("")
    // goes on and makes an empty one.
    if (content.isNull())
        return true;
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    if (content == folder)
        return QDir().mkpath(path);
    // mkfifo does not make missing parent folders, which is one reason for the mkpath above.
    if (content == fifo)
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    // One byte over the limit, and all of it a comment, so that its size is the sole reason to
    // refuse it.
    if (content == tooLarge)
        return files::writeWhole(path, QByteArray(settings::sizeLimit + 1, '#')) == files::WriteError::None;
    // The closed file holds a setting that differs from the default: were it read after all,
    // stampa would come out false and the row would fail.
    if (files::writeWhole(path, content == closed ? QByteArray("stampa=false\n") : content)
        != files::WriteError::None)
        return false;
    // The permissions go last, once the content is written. Other files keep the ones they were
    // created with.
    return content != closed || QFile::setPermissions(path, QFileDevice::Permissions());
}

// Starts from the defaults, so a row names just the fields that differ from them.
Settings with(const std::function<void(Settings &)> &change)
{
    Settings s;
    change(s);
    return s;
}

// Scales are held in steps of a quarter: 1.25 is 5, 2 is 8 and the largest, 8, is 32.
settings::Scale quarters(qint16 q)
{
    return settings::Scale {.fit = false, .quarters = q};
}

// Gives a failed comparison readable text. The tests compare this first and then the Settings
// themselves, which catches a difference that the text does not show.
QString describe(const Settings &s)
{
    QStringList parts;
    for (const settings::Key &key : settings::keys())
        parts << QString::fromLatin1(key.name) + u'=' + key.format(s);
    return parts.join(u' ');
}

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theKeys();
    void readFiles_data();
    void readFiles();
    void labFiles_data();
    void labFiles();
    void eachKey_data();
    void eachKey();
    void folderFromHome();
    void fromTheEnvironment();
    void saveKeepsTheRest_data();
    void saveKeepsTheRest();
    void saveRefuses_data();
    void saveRefuses();
    void nearTheLimit_data();
    void nearTheLimit();
    void commentedFileIsAllDefaults();
    void twoCopiesSaveAtOnce();
};

void SettingsTest::theKeys()
{
    // The keys a lab's administrator can set, as the manual promises them.
    QStringList names;
    for (const settings::Key &key : settings::keys())
        names << QString::fromLatin1(key.name);
    // Comparing whole lists fixes the order of the keys as well as their names.
    QCOMPARE(names,
        QStringList({u"scala"_s, u"schermo-intero"_s, u"pagina-iniziale"_s, u"stampa"_s, u"cartella"_s,
            u"modelli"_s, u"stelle"_s, u"lingua"_s, u"voce"_s, u"suoni"_s, u"bloccate"_s}));
    // Key names are matched with their case, unlike values such as True or LIBERA, which are taken
    // in either.
    QVERIFY(settings::findKey(u"stampa"));
    QVERIFY(!settings::findKey(u"Stampa"));
}

void SettingsTest::readFiles_data()
{
    QTest::addColumn<QByteArray>("systemFirst"); // the first folder of XDG_CONFIG_DIRS
    QTest::addColumn<QByteArray>("systemLast"); // a later one
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<Settings>("expected");
    QTest::addColumn<int>("lines"); // on standard error

    // A null array, for which place creates nothing.
    const QByteArray none;
    QTest::newRow("no file") << none << none << none << Settings() << 0;
    QTest::newRow("system only") << QByteArray("pagina-iniziale=libera\nstampa=false\n") << none << none
                                 << with([](Settings &s) {
                                        s.paginaIniziale = settings::StartPage::Free;
                                        s.stampa = false;
                                    })
                                 << 0;
    QTest::newRow("user only") << none << none << QByteArray("scala=1.25\nstelle=sessione\n")
                               << with([](Settings &s) {
                                      s.scala = quarters(5);
                                      s.stelle = settings::Stars::Session;
                                  })
                               << 0;
    // The user's modelli is also the default, so the expected settings mention just the scale that
    // comes through from the system file.
    QTest::newRow("the user's over the system's")
        << QByteArray("pagina-iniziale=libera\nscala=2\n") << none << QByteArray("pagina-iniziale=modelli\n")
        << with([](Settings &s) { s.scala = quarters(8); }) << 0;
    // Files are laid over one another key by key: lingua is absent from the first folder's file,
    // so the later folder's value remains.
    QTest::newRow("the first system folder over later ones")
        << QByteArray("stampa=false\n") << QByteArray("stampa=true\nlingua=en\n") << none
        << with([](Settings &s) {
               s.stampa = false;
               s.lingua = QStringLiteral("en");
           })
        << 0;
    // A key can be locked without being given a value: pagina-iniziale stays at its default. The
    // user's two locked lines make the two complaints, and scala still counts.
    QTest::newRow("a locked key") << QByteArray("stampa=false\nbloccate=stampa, pagina-iniziale\n") << none
                                  << QByteArray("stampa=true\npagina-iniziale=libera\nscala=1.5\n")
                                  << with([](Settings &s) {
                                         s.stampa = false;
                                         s.scala = quarters(6);
                                         s.bloccate = QStringList({u"stampa"_s, u"pagina-iniziale"_s});
                                     })
                                  << 2;
    QTest::newRow("the voice locked off, the sounds the user's")
        << QByteArray("voce=false\nbloccate=voce\n") << none << QByteArray("voce=true\nsuoni=Sì\n")
        << with([](Settings &s) {
               s.suoni = true;
               s.bloccate = QStringList({u"voce"_s});
           })
        << 1;
    // The later folder is read first, so its lock already holds when the first folder's file
    // comes. Locks bind system files too, not just the user's.
    QTest::newRow("locked in a later folder, the first cannot change it")
        << QByteArray("schermo-intero=true\n") << QByteArray("bloccate=schermo-intero\n") << none
        << with([](Settings &s) { s.bloccate = QStringList({u"schermo-intero"_s}); }) << 1;
    // The lock stands above the value in its own file and still lets it in: locks take hold once
    // the file that sets them has been read to its end.
    QTest::newRow("a lock takes the value at the end of its file")
        << none << QByteArray("bloccate=stampa\nstampa=false\n") << QByteArray("stampa=true\n")
        << with([](Settings &s) {
               s.stampa = false;
               s.bloccate = QStringList({u"stampa"_s});
           })
        << 1;
    // The bloccate line is ignored with one complaint, and bloccate stays empty; the scale below
    // it is taken as usual.
    QTest::newRow("no locks from the user's file") << none << none << QByteArray("bloccate=scala\nscala=2\n")
                                                   << with([](Settings &s) { s.scala = quarters(8); }) << 1;
    // One complaint is for volume, which is no key, the other for the user's locked stampa. The
    // default true remains.
    QTest::newRow("a lock of an unknown key locks the others")
        << QByteArray("bloccate=stampa, volume\n") << none << QByteArray("stampa=false\n")
        << with([](Settings &s) { s.bloccate = QStringList({u"stampa"_s}); }) << 2;
    // Ten lines, ten complaints. Among the scales, 1.3 is not a quarter step, 9 is above the range
    // and 0.75 below it; disegni is a relative path, and ~utente is not the plain ~ for one's own
    // home.
    QTest::newRow("bad values, one line each")
        << none << none
        << QByteArray(
               "scala=1.3\nscala=9\nscala=0.75\nschermo-intero=forse\npagina-iniziale=Liberà\nstampa=0\n"
               "cartella=disegni\nmodelli=~utente/m\nstelle=forse\nlingua=xx\n")
        << Settings() << 10;
    QTest::newRow("a bad value keeps the good one before it")
        << none << none << QByteArray("scala=2\nscala=grande\n")
        << with([](Settings &s) { s.scala = quarters(8); }) << 1;
    // The complaints are for an unknown key, a line without = and a line with no key before it.
    // Comments, indented or not, and blank lines pass in silence.
    QTest::newRow("comments, unknown keys, lines without =")
        << none << none << QByteArray("# scala=3\n   # stampa=false\n\nvolume=10\nstampa\n=true\n")
        << Settings() << 3;
    // The mark must be skipped for scala to be recognised. The decimal comma gives 7 quarters, and
    // the path loses its final slash and outer spaces but keeps the space inside.
    QTest::newRow("spaces, CRLF, a comma, a byte-order mark")
        << none << none
        << QByteArray("\xEF\xBB\xBF  scala = 1,75 \r\nstampa=false\r\ncartella = /srv/classe 2/ \r\n")
        << with([](Settings &s) {
               s.scala = quarters(7);
               s.stampa = false;
               s.cartella = QStringLiteral("/srv/classe 2");
           })
        << 0;
    // The byte e8 followed by a line feed is not valid UTF-8. The user's language line is dropped,
    // so the system's de stays in force.
    QTest::newRow("not UTF-8: that line ignored, the others count")
        << QByteArray("lingua=de\n") << none << QByteArray("stampa=false\nlingua=\xe8\n")
        << with([](Settings &s) {
               s.lingua = QStringLiteral("de");
               s.stampa = false;
           })
        << 1;
    QTest::newRow("the user's file a folder")
        << QByteArray("stampa=false\n") << none << folder << with([](Settings &s) { s.stampa = false; }) << 1;
    // Opening a FIFO for reading normally waits for a writer, and there is none here, so this row
    // also shows that the reader does not hang.
    QTest::newRow("the user's file a FIFO")
        << QByteArray("stampa=false\n") << none << fifo << with([](Settings &s) { s.stampa = false; }) << 1;
    QTest::newRow("a system file too large") << tooLarge << QByteArray("stampa=false\n") << none
                                             << with([](Settings &s) { s.stampa = false; }) << 1;
    // Root reads files whatever their permission bits say, so the row would fail when the tests
    // run as root.
    if (::geteuid() != 0)
        QTest::newRow("a system file closed to the user") << closed << none << none << Settings() << 1;
}

void SettingsTest::readFiles()
{
    QFETCH(QByteArray, systemFirst);
    QFETCH(QByteArray, systemLast);
    QFETCH(QByteArray, user);
    QFETCH(Settings, expected);
    QFETCH(int, lines);

    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("etc/first/guscino/guscino.conf"));
    const QString last = dir.filePath(QStringLiteral("etc/last/guscino/guscino.conf"));
    const QString home = dir.filePath(QStringLiteral("home/guscino/guscino.conf"));
    QVERIFY(place(first, systemFirst));
    QVERIFY(place(last, systemLast));
    QVERIFY(place(home, user));
    QStringList said;
    // Weakest first: a later entry overrides an earlier one. The flag marks a system file, which
    // alone may set locks.
    const Settings read = settings::read(
        {{last, true}, {first, true}, {home, false}}, [&said](const QString &line) { said << line; });
    QCOMPARE(describe(read), describe(expected));
    QCOMPARE(read, expected);
    // The count is checked apart from the settings, since a line that is wrongly ignored can leave
    // the same settings behind.
    QVERIFY2(said.size() == lines, qPrintable(said.join(u'\n')));
    for (const QString &line : std::as_const(said)) {
        QVERIFY2(line.startsWith(QStringLiteral("guscino: ")), qPrintable(line));
        QVERIFY2(!line.contains(u'\n'), qPrintable(line));
    }
}

void SettingsTest::labFiles_data()
{
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<Settings>("expected");
    // Each ignored line as "sistema:LINE: reason" or "utente:LINE: reason", a line for a
    // locked key in the user's file marked "(bloccata)".
    QTest::addColumn<QStringList>("complaints");

    // The system file gives lingua no value, so the lock holds it at its default and the user's en
    // is refused. Complaints come in file order, with lines counted from 1.
    QTest::newRow("a typo among the locks locks the rest")
        << QByteArray("stampa=false\nbloccate=stampa, lingua, stampante\n")
        << QByteArray("stampa=true\nlingua=en\n") << with([](Settings &s) {
               s.stampa = false;
               s.bloccate = QStringList({u"stampa"_s, u"lingua"_s});
           })
        << QStringList({u"sistema:2: in «bloccate», «stampante» non è una chiave: non bloccata"_s,
               u"utente:1: «stampa» è bloccata dall'amministratore: ignorata (bloccata)"_s,
               u"utente:2: «lingua» è bloccata dall'amministratore: ignorata (bloccata)"_s});
    QTest::newRow("a Latin-1 comment costs its line only")
        << QByteArray("# Laboratorio dell'aula \xe8 al primo "
                      "piano\npagina-iniziale=libera\nbloccate=pagina-iniziale\n")
        << QByteArray("pagina-iniziale=modelli\n") << with([](Settings &s) {
               s.paginaIniziale = settings::StartPage::Free;
               s.bloccate = QStringList({u"pagina-iniziale"_s});
           })
        << QStringList({u"sistema:1: non è testo UTF-8: ignorata"_s,
               u"utente:1: «pagina-iniziale» è bloccata dall'amministratore: ignorata (bloccata)"_s});
    // Words are taken in any case and stored in one form, EN as en. The folder is a path, where
    // case matters, and keeps its capitals.
    QTest::newRow("values in upper case")
        << QByteArray("stampa=False\nlingua=EN\npagina-iniziale=LIBERA\n")
        << QByteArray("schermo-intero=Sì\nstelle=SESSIONE\nscala=Adatta\ncartella=/srv/Classe 2A\n")
        << with([](Settings &s) {
               s.stampa = false;
               s.lingua = u"en"_s;
               s.paginaIniziale = settings::StartPage::Free;
               s.schermoIntero = true;
               s.stelle = settings::Stars::Session;
               s.scala.fit = true;
               s.cartella = u"/srv/Classe 2A"_s;
           })
        << QStringList();
    QTest::newRow("a key given twice takes the last")
        << QByteArray("scala=2\nstampa=false\nscala=1.5\nbloccate=scala\nbloccate=stampa\n")
        << QByteArray("lingua=fr\nlingua=nessuna\nlingua=de\nlingua=es\n") << with([](Settings &s) {
               s.scala = quarters(6);
               s.stampa = false;
               s.lingua = u"es"_s;
               s.bloccate = QStringList({u"scala"_s, u"stampa"_s});
           })
        << QStringList({u"sistema:1: «scala» c'è di nuovo alla riga 3: ignorata"_s,
               u"utente:1: «lingua» c'è di nuovo alla riga 3: ignorata"_s,
               u"utente:2: valore non valido per «lingua»: «nessuna»: ignorato"_s,
               u"utente:3: «lingua» c'è di nuovo alla riga 4: ignorata"_s});
    // QString::arg replaces %1 and %2, so a message built by chained calls could alter a value
    // that holds them. The complaint must quote it unchanged.
    QTest::newRow("a value with a per cent sign stays as written")
        << QByteArray() << QByteArray("scala=%2 %1\n") << Settings()
        << QStringList({u"utente:1: valore non valido per «scala»: «%2 %1»: ignorato"_s});
}

void SettingsTest::labFiles()
{
    QFETCH(QByteArray, system);
    QFETCH(QByteArray, user);
    QFETCH(Settings, expected);
    QFETCH(QStringList, complaints);

    QTemporaryDir dir;
    const QString systemFile = dir.filePath(QStringLiteral("etc/guscino/guscino.conf"));
    const QString userFile = dir.filePath(QStringLiteral("home/guscino/guscino.conf"));
    QVERIFY(place(systemFile, system));
    QVERIFY(place(userFile, user));
    // readAll returns the complaints as data, with file, line, reason and lock flag, where read
    // passes finished text to a function.
    const settings::Reading reading = settings::readAll({{systemFile, true}, {userFile, false}});
    QCOMPARE(describe(reading.settings), describe(expected));
    QCOMPARE(reading.settings, expected);
    QStringList said;
    for (const settings::Ignored &ignored : reading.ignored) {
        QVERIFY(ignored.file == systemFile || ignored.file == userFile);
        // Puts a word in place of the path, which changes with the temporary folder, so that rows
        // can hold fixed text.
        said << (ignored.file == systemFile ? u"sistema"_s : u"utente"_s) + u':'
                + QString::number(ignored.line) + u": "_s + ignored.reason()
                + (ignored.locked ? u" (bloccata)"_s : QString());
    }
    QCOMPARE(said, complaints);
    // Standard error gets the same, one line each, with the file's path.
    QStringList lines;
    settings::read({{systemFile, true}, {userFile, false}}, [&lines](const QString &line) { lines << line; });
    // Must pass before the loop, which uses one index for both lists: a failed QCOMPARE returns
    // from the test here.
    QCOMPARE(lines.size(), complaints.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        QCOMPARE(lines[i], reading.ignored[i].text());
}

void SettingsTest::eachKey_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("good"); // false: ignored, with a line on standard error
    QTest::addColumn<Settings>("expected");

    using settings::Stars;
    using settings::StartPage;
    const auto good = [](const char *name, const QString &line, const Settings &expected) {
        QTest::newRow(name) << line << true << expected;
    };
    // An ignored line leaves the defaults, so no expected value is asked for. The line is passed
    // as an argument of the format, so a per cent sign in it would stay plain text.
    const auto bad = [](const QString &line) {
        QTest::addRow("bad %s", qPrintable(line)) << line << false << Settings();
    };
    // This value is the default, so the settings alone could not tell it from an ignored line. The
    // absence of a complaint, checked in eachKey, does.
    good("scala 1", u"scala=1"_s, Settings());
    good("scala 1.25", u"scala=1.25"_s, with([](Settings &s) { s.scala = quarters(5); }));
    good("scala 2,50", u"scala=2,50"_s, with([](Settings &s) { s.scala = quarters(10); }));
    good("scala 8", u"scala=8"_s, with([](Settings &s) { s.scala = quarters(32); }));
    good("scala adatta", u"scala=adatta"_s, with([](Settings &s) { s.scala.fit = true; }));
    good("scala ADATTA", u"scala=ADATTA"_s, with([](Settings &s) { s.scala.fit = true; }));
    // These cover both ends of the range, a step that is no quarter, a point without digits on one
    // side, a sign and an exponent that general number parsers accept, and a word that merely
    // begins with adatta.
    for (const char *value : {"0.75", "8.25", "1.2", "1.", ".5", "+1", "1e0", "", "adattare", "100"})
        bad(u"scala="_s + QString::fromLatin1(value));
    good("schermo-intero true", u"schermo-intero=true"_s, with([](Settings &s) { s.schermoIntero = true; }));
    good("schermo-intero false", u"schermo-intero=false"_s, Settings());
    good("schermo-intero Sì", u"schermo-intero=Sì"_s, with([](Settings &s) { s.schermoIntero = true; }));
    // Lowering the case has to work beyond ASCII, as Ì must match ì.
    good("schermo-intero SÌ", u"schermo-intero=SÌ"_s, with([](Settings &s) { s.schermoIntero = true; }));
    good("schermo-intero si", u"schermo-intero=si"_s, with([](Settings &s) { s.schermoIntero = true; }));
    good("schermo-intero TRUE", u"schermo-intero=TRUE"_s, with([](Settings &s) { s.schermoIntero = true; }));
    bad(u"schermo-intero=sìì"_s);
    bad(u"schermo-intero=1"_s);
    good("pagina-iniziale libera", u"pagina-iniziale=libera"_s,
        with([](Settings &s) { s.paginaIniziale = StartPage::Free; }));
    good("pagina-iniziale modelli", u"pagina-iniziale=modelli"_s, Settings());
    good("pagina-iniziale Libera", u"pagina-iniziale=Libera"_s,
        with([](Settings &s) { s.paginaIniziale = StartPage::Free; }));
    bad(u"pagina-iniziale="_s);
    good("stampa false", u"stampa=false"_s, with([](Settings &s) { s.stampa = false; }));
    good("stampa False", u"stampa=False"_s, with([](Settings &s) { s.stampa = false; }));
    good("stampa no", u"stampa=no"_s, with([](Settings &s) { s.stampa = false; }));
    good("stampa NO", u"stampa=NO"_s, with([](Settings &s) { s.stampa = false; }));
    bad(u"stampa=non"_s);
    // Paths are tidied as they are read: the double slash becomes one and the final slash goes.
    good("cartella", u"cartella=/srv/classe//3A/"_s,
        with([](Settings &s) { s.cartella = u"/srv/classe/3A"_s; }));
    // An empty folder is a valid value, equal to the default, and brings no complaint.
    good("cartella empty", u"cartella="_s, Settings());
    good("cartella as written", u"cartella=/SRV/Classe 3A"_s,
        with([](Settings &s) { s.cartella = u"/SRV/Classe 3A"_s; }));
    bad(u"cartella=classe/3A"_s);
    good("modelli", u"modelli=/srv/modelli"_s, with([](Settings &s) { s.modelli = u"/srv/modelli"_s; }));
    good("modelli empty", u"modelli="_s, Settings());
    good("modelli as written", u"modelli=/srv/Modelli"_s,
        with([](Settings &s) { s.modelli = u"/srv/Modelli"_s; }));
    good("stelle sessione", u"stelle=sessione"_s, with([](Settings &s) { s.stelle = Stars::Session; }));
    good("stelle no", u"stelle=no"_s, with([](Settings &s) { s.stelle = Stars::Off; }));
    good("stelle si", u"stelle=si"_s, Settings());
    good("stelle sì", u"stelle=sì"_s, Settings());
    good("stelle SESSIONE", u"stelle=SESSIONE"_s, with([](Settings &s) { s.stelle = Stars::Session; }));
    good("stelle No", u"stelle=No"_s, with([](Settings &s) { s.stelle = Stars::Off; }));
    bad(u"stelle=tante"_s);
    for (const char *language : {"it", "en", "fr", "de", "es", "uk"})
        good(language, u"lingua="_s + QString::fromLatin1(language),
            with([language](Settings &s) { s.lingua = QString::fromLatin1(language); }));
    good("lingua EN", u"lingua=EN"_s, with([](Settings &s) { s.lingua = u"en"_s; }));
    good("lingua Uk", u"lingua=Uk"_s, with([](Settings &s) { s.lingua = u"uk"_s; }));
    bad(u"lingua=it_IT"_s);
}

void SettingsTest::eachKey()
{
    QFETCH(QString, line);
    QFETCH(bool, good);
    QFETCH(Settings, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"guscino.conf"_s);
    // The line has no line feed at its end, so the rows also show that an unfinished last line is
    // read.
    QVERIFY(place(path, line.toUtf8()));
    int said = 0;
    const Settings read = settings::read({{path, false}}, [&said](const QString &) { ++said; });
    QCOMPARE(describe(read), describe(expected));
    QCOMPARE(read, expected);
    QCOMPARE(said, good ? 0 : 1);
}

void SettingsTest::folderFromHome()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("guscino.conf"));
    QVERIFY(place(path, "cartella=~/Disegni/classe\n"));
    const QByteArray oldHome = qgetenv("HOME");
    // HOME is changed just around the read and put back before the check, which would return early
    // if it failed. The result still holds /home/maestra, so ~ is expanded during the read and not
    // when the folder is used.
    qputenv("HOME", "/home/maestra");
    const Settings read = settings::read({{path, false}}, [](const QString &) { });
    qputenv("HOME", oldHome);
    QCOMPARE(read.cartella, QStringLiteral("/home/maestra/Disegni/classe"));
}

void SettingsTest::fromTheEnvironment()
{
    // The folders and their order come from the XDG variables.
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path());
    // XDG lists the most important folder first, here a. The reading order is the reverse, b, a,
    // then the user's, so that what is read later wins.
    qputenv("XDG_CONFIG_DIRS", root + "/a:" + root + "/b");
    qputenv("XDG_CONFIG_HOME", root + "/home");
    const QList<settings::File> files = settings::filesToRead();
    // Checked before the indexing below, which needs all three entries.
    QCOMPARE(files.size(), 3);
    QCOMPARE(files[0].path, dir.filePath(QStringLiteral("b/guscino/guscino.conf")));
    QVERIFY(files[0].system);
    QCOMPARE(files[1].path, dir.filePath(QStringLiteral("a/guscino/guscino.conf")));
    QVERIFY(files[1].system);
    QCOMPARE(files[2].path, dir.filePath(QStringLiteral("home/guscino/guscino.conf")));
    QVERIFY(!files[2].system);
    QCOMPARE(settings::userFile(), files[2].path);

    // The program's own saving keeps to the user's file and to the system's locks.
    QVERIFY(place(dir.filePath(QStringLiteral("b/guscino/guscino.conf")), "bloccate=stampa\n"));
    // The Writer gets what was read at the start, and with it the lock on stampa that the b folder
    // sets.
    settings::Writer writer(settings::readAtStart());
    QCOMPARE(writer.set(QStringLiteral("stampa"), QStringLiteral("false")), settings::SaveResult::Locked);
    // The refused save did not even create the user's file; the next one, for a key without a
    // lock, does.
    QVERIFY(!QFile::exists(settings::userFile()));
    QCOMPARE(writer.set(QStringLiteral("scala"), QStringLiteral("1.5")), settings::SaveResult::Saved);
    QCOMPARE(files::readWhole(settings::userFile(), 100).value_or({}), QByteArray("scala=1.5\n"));
    // The system file keeps its bytes: saving wrote to the user's file alone.
    QCOMPARE(files::readWhole(dir.filePath(QStringLiteral("b/guscino/guscino.conf")), 100).value_or({}),
        QByteArray("bloccate=stampa\n"));
    qunsetenv("XDG_CONFIG_DIRS");
    qunsetenv("XDG_CONFIG_HOME");
}

void SettingsTest::saveKeepsTheRest_data()
{
    QTest::addColumn<QByteArray>("before"); // null: no file yet
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    // The null array means that neither the file nor its folder exists, so save has to create
    // both. The row after this one starts from a file of zero bytes.
    QTest::newRow("no file yet") << QByteArray() << u"scala"_s << u"1.5"_s << QByteArray("scala=1.5\n");
    QTest::newRow("an empty file") << QByteArray("") << u"stampa"_s << u"false"_s
                                   << QByteArray("stampa=false\n");
    // The changed line is written afresh as key=value, without its old spaces. The comment that
    // begins with the word scala is not taken for the key.
    QTest::newRow("the one line changed, the comments kept")
        << QByteArray("# La classe 2A\n\n  scala = 2 \n# scala più grande per la LIM\nlingua=en\n")
        << u"scala"_s << u"1.25"_s
        << QByteArray("# La classe 2A\n\nscala=1.25\n# scala più grande per la LIM\nlingua=en\n");
    // The last line has no line feed. One is added before the new key, which would otherwise run
    // on from stampa=true.
    QTest::newRow("a commented-out key stays a comment")
        << QByteArray("#scala=1\nstampa=true") << u"scala"_s << u"adatta"_s
        << QByteArray("#scala=1\nstampa=true\nscala=adatta\n");
    // Changing the first line would have no effect, since the last one wins on reading. The first
    // is left as it was.
    QTest::newRow("the last of two lines, the one in effect") << QByteArray(
        "lingua=fr\nlingua=de\n") << u"lingua"_s << u"es"_s << QByteArray("lingua=fr\nlingua=es\n");
    QTest::newRow("CRLF lines stay CRLF") << QByteArray("# nota\r\nscala=1\r\nstampa=false\r\n") << u"scala"_s
                                          << u"2"_s << QByteArray("# nota\r\nscala=2\r\nstampa=false\r\n");
    QTest::newRow("a byte-order mark stays")
        << QByteArray("\xEF\xBB\xBFscala=1\n") << u"scala"_s << u"3"_s << QByteArray("\xEF\xBB\xBFscala=3\n");
    // A line with a bad value still belongs to its key and is replaced where it stands; a second
    // line is not appended.
    QTest::newRow("bad lines and other bytes stay as they were")
        << QByteArray("volume=11\nscala=enorme\n\xff\xfe\n") << u"scala"_s << u"1"_s
        << QByteArray("volume=11\nscala=1\n\xff\xfe\n");
    // The reader ignores the second line as not UTF-8, so the first is the one in effect and gets
    // changed. In this literal the escape ends at the n; a digit or a letter from a to f there
    // would become part of it.
    QTest::newRow("a line not UTF-8 is never the key's line")
        << QByteArray("scala=3\nscala=\xe8norme\n# \xe8\n") << u"scala"_s << u"2"_s
        << QByteArray("scala=2\nscala=\xe8norme\n# \xe8\n");
    QTest::newRow("only a line not UTF-8: the key appended")
        << QByteArray("lingua=\xe8\n") << u"lingua"_s << u"fr"_s << QByteArray("lingua=\xe8\nlingua=fr\n");
    // The name has to match up to the =, not just at its beginning.
    QTest::newRow("a key with a longer name is another key")
        << QByteArray("modelli-extra=1\n") << u"modelli"_s << u"/srv/m"_s
        << QByteArray("modelli-extra=1\nmodelli=/srv/m\n");
}

void SettingsTest::saveKeepsTheRest()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config/guscino/guscino.conf"));
    QVERIFY(place(path, before));
    // The second argument lists the locked keys, none here.
    QCOMPARE(settings::save(path, {}, key, value), settings::SaveResult::Saved);
    QCOMPARE(files::readWhole(path, 1000).value_or({}), after);
    // Hidden entries are listed too, so a temporary or lock file left beside the settings would
    // fail the test.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({u"guscino.conf"_s}));
}

void SettingsTest::saveRefuses_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<settings::SaveResult>("result");

    using settings::SaveResult;
    const QByteArray text("# mia\nscala=2\n");
    QTest::newRow("a locked key") << text << u"stampa"_s << u"false"_s << SaveResult::Locked;
    QTest::newRow("a bad value") << text << u"scala"_s << u"1.1"_s << SaveResult::BadValue;
    // Written as it is, the value would add a second line and so set stampa, a locked key, by way
    // of cartella.
    QTest::newRow("a value of two lines")
        << text << u"cartella"_s << u"/a\nstampa=false"_s << SaveResult::BadValue;
    QTest::newRow("an unknown key") << text << u"volume"_s << u"3"_s << SaveResult::BadValue;
    // bloccate is a known key, but a user's file may not set it, so saving it is refused like a
    // bad value.
    QTest::newRow("the system's key") << text << u"bloccate"_s << u"scala"_s << SaveResult::BadValue;
    QTest::newRow("a file too large to read whole")
        << tooLarge << u"scala"_s << u"1"_s << SaveResult::Unreadable;
    QTest::newRow("a FIFO") << fifo << u"scala"_s << u"1"_s << SaveResult::Unreadable;
}

void SettingsTest::saveRefuses()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(settings::SaveResult, result);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("guscino.conf"));
    QVERIFY(place(path, before));
    // The FIFO is not opened here, as that could wait for a writer. A failed read becomes an empty
    // array, so the limit of 1,048,576 bytes leaves ample room for the oversized file.
    const QByteArray was = before == fifo ? QByteArray() : files::readWhole(path, 1 << 20).value_or({});
    QCOMPARE(settings::save(path, {QStringLiteral("stampa")}, key, value), result);
    if (before != fifo)
        QCOMPARE(files::readWhole(path, 1 << 20).value_or({}), was);
}

void SettingsTest::nearTheLimit_data()
{
    QTest::addColumn<qsizetype>("size"); // of the file before, its last line "scala=1\n"
    QTest::addColumn<QString>("value"); // for scala
    QTest::addColumn<settings::SaveResult>("result");

    using settings::SaveResult;
    // 65,536 bytes is the most the reader takes.
    QTest::newRow("at the limit, the same length") << qsizetype(65536) << u"2"_s << SaveResult::Saved;
    // Going from 1 to 1.5 adds two bytes, 65,533 to 65,535. In the next row 1.25 adds three and
    // ends exactly at 65,536, which is still allowed.
    QTest::newRow("grows to one byte under") << qsizetype(65533) << u"1.5"_s << SaveResult::Saved;
    QTest::newRow("grows to the limit") << qsizetype(65533) << u"1.25"_s << SaveResult::Saved;
    // 65,534 and three more bytes make 65,537, so the save is refused.
    QTest::newRow("grows one byte past the limit") << qsizetype(65534) << u"1.25"_s << SaveResult::TooLarge;
    QTest::newRow("at the limit, one byte more") << qsizetype(65536) << u"1.5"_s << SaveResult::TooLarge;
}

void SettingsTest::nearTheLimit()
{
    QFETCH(qsizetype, size);
    QFETCH(QString, value);
    QFETCH(settings::SaveResult, result);
    // A teacher's long notes, one line of them not UTF-8, and the key at the end.
    const QByteArray last("scala=1\n");
    QByteArray before("# Note della maestra \xe8 lunghe\n");
    // Pads with comment lines of up to 80 bytes, line feed included, the last one cut to fit. For
    // 65,536: 8 bytes are kept for the key's line and 30 are the first line, which leaves 818
    // lines of 80 and one of 58.
    while (before.size() + last.size() < size)
        before += QByteArray(std::min<qsizetype>(size - last.size() - before.size(), 80) - 1, '#') + '\n';
    before += last;
    QCOMPARE(before.size(), size);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("guscino.conf"));
    QVERIFY(place(path, before));
    QCOMPARE(settings::save(path, {}, u"scala"_s, value), result);
    const QByteArray after = files::readWhole(path, 1 << 20).value_or({});
    // Checked for both outcomes, since a file past the limit would be refused whole at the next
    // read.
    QVERIFY(after.size() <= settings::sizeLimit);
    // A save changes the final line and nothing before it; a refused one leaves the file byte for
    // byte.
    if (result == settings::SaveResult::Saved)
        QCOMPARE(after, before.chopped(last.size()) + "scala=" + value.toUtf8() + '\n');
    else
        QCOMPARE(after, before);
    // Whatever happened, the reader still takes the file, the line not UTF-8 aside.
    QStringList said;
    const Settings read = settings::read({{path, false}}, [&said](const QString &line) { said << line; });
    // The one complaint is for the first line with its e8 byte. A file refused for its size would
    // also give one, but then the scale below would not match in the saved rows.
    QCOMPARE(said.size(), 1);
    Settings expected;
    // parse writes its result into expected. After a refusal the old value, 1, must still be the
    // one read.
    QVERIFY(
        settings::findKey(u"scala")->parse(result == settings::SaveResult::Saved ? value : u"1"_s, expected));
    QCOMPARE(read.scala, expected.scala);
}

void SettingsTest::commentedFileIsAllDefaults()
{
    // The system file as installed: every key there, commented out, changing nothing.
    const QByteArray text = settings::commentedFile();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("guscino.conf"));
    QVERIFY(place(path, text));
    QStringList said;
    // Read as a system file, because there bloccate is allowed.
    QCOMPARE(settings::read({{path, true}}, [&said](const QString &line) { said << line; }), Settings());
    QVERIFY2(said.isEmpty(), qPrintable(said.join(u'\n')));
    const QList<QByteArray> lines = text.split('\n');
    for (const char *expected : {"#scala=1", "#schermo-intero=false", "#pagina-iniziale=modelli",
             "#stampa=true", "#cartella=", "#modelli=", "#stelle=si", "#lingua=", "#bloccate="}) {
        // Whole lines are compared, so each key must stand exactly once with exactly this default;
        // nothing after the = means an empty value.
        QCOMPARE(lines.count(QByteArray(expected)), 1);
    }
    // Splitting at line feeds leaves an empty piece after the last one, and blank lines give
    // others.
    for (const QByteArray &line : lines)
        QVERIFY2(line.isEmpty() || line.startsWith('#'), line.constData());
    // Uncommented, each line is its key's default.
    QByteArray uncommented;
    // A setting has its name right after the #, while prose has a space there. This keeps an
    // explanation that contains an = from being uncommented.
    for (const QByteArray &line : lines)
        if (line.startsWith('#') && line.contains('=') && !line.startsWith("# "))
            uncommented += line.sliced(1) + '\n';
    QVERIFY(place(path, uncommented));
    // said is still empty from the first read, so it can be used again: whatever is in it now
    // comes from this one.
    QCOMPARE(settings::read({{path, true}}, [&said](const QString &line) { said << line; }), Settings());
    QVERIFY2(said.isEmpty(), qPrintable(said.join(u'\n')));
}

void SettingsTest::twoCopiesSaveAtOnce()
{
    // Two copies of the program, one user, one settings folder: each saves its own key
    // many times while this process reads the file again and again.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("guscino/guscino.conf"));
    // Neither copy touches these lines or stelle, so they must be present in each state of the
    // file that a reader can see.
    const QByteArray header("# Le impostazioni di Anna\n# (scritte anche dal programma)\n");
    QVERIFY(place(path, header + "stelle=no\n"));
    int reads = 0;
    QStringList problems;
    // Each inner list holds the arguments of one copy, in the order saveAsCopy expects: file, key,
    // first value, second value.
    const bool ended = test::runCopiesAtOnce(
        {{path, QStringLiteral("scala"), QStringLiteral("1.25"), QStringLiteral("2")},
            {path, QStringLiteral("lingua"), QStringLiteral("en"), QStringLiteral("fr")}},
        [&] {
            const files::ReadResult read = files::readWhole(path, settings::sizeLimit);
            ++reads;
            const QByteArray bytes = read.value_or({});
            // A file caught half written would lack its beginning, its last line feed or the
            // stelle line, and an unreadable moment fails as well. The bytes are kept for the
            // message.
            if (!read || !bytes.startsWith(header) || !bytes.endsWith('\n') || !bytes.contains("stelle=no\n"))
                problems << QString::fromUtf8(bytes);
        });
    QVERIFY(ended);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n---\n"))));
    // Guards against a run in which the file was hardly looked at while the copies saved.
    QVERIFY(reads > 10);
    QStringList said;
    const Settings read = settings::read({{path, false}}, [&said](const QString &line) { said << line; });
    QVERIFY2(said.isEmpty(), qPrintable(said.join(u'\n')));
    // Neither copy's last change is lost.
    QCOMPARE(read.scala, quarters(8));
    QCOMPARE(read.lingua, QStringLiteral("fr"));
    QCOMPARE(read.stelle, settings::Stars::Off);
    // Each key one line, appended by whichever copy saved it first.
    const QByteArray text = files::readWhole(path, 1000).value_or({});
    // Which key comes first depends on which copy gets to save first, so both orders are right. A
    // repeated line or a lost one matches neither.
    QVERIFY2(text == header + "stelle=no\nscala=2\nlingua=fr\n"
            || text == header + "stelle=no\nlingua=fr\nscala=2\n",
        text.constData());
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({u"guscino.conf"_s}));
}

// A copy saves `key` 300 times, alternating its two values and ending with the second,
// and reads the file after each save: the value it saved must be there, since the other
// copy saves another key only. It ends with 1 when a save failed or was lost.
static int saveAsCopy(const QStringList &arguments)
{
    // Exit code 2 means wrong arguments, which keeps it apart from 1, a failed or lost save.
    if (arguments.size() != 4)
        return 2;
    const settings::Key *key = settings::findKey(arguments[1]);
    if (key == nullptr)
        return 2;
    for (int i = 0; i < 300; ++i) {
        // i runs from 0 to 299, so the last turn is odd and takes arguments[3]. The values the
        // test expects at the end, 2 and fr, rest on that.
        const QString &value = arguments[i % 2 == 0 ? 2 : 3];
        // The save never waits for the other copy: a busy file is tried again, as the
        // program's own Writer does on its timer.
        settings::SaveResult saved = settings::SaveResult::Busy;
        while (saved == settings::SaveResult::Busy) {
            // Busy is the one result that is tried again; another failure ends the loop and then
            // the copy.
            saved = settings::save(arguments[0], {}, arguments[1], value);
            if (saved == settings::SaveResult::Busy)
                std::this_thread::yield();
        }
        if (saved != settings::SaveResult::Saved)
            return 1;
        const Settings read = settings::read({{arguments[0], false}}, [](const QString &) { });
        // The file is compared through format, so the values given to a copy must be spelled the
        // way format writes them, such as 1.25 and not 1,25.
        if (key->format(read) != value) {
            std::fprintf(stderr, "save %d of %s lost\n", i, qPrintable(arguments[1]));
            return 1;
        }
    }
    return 0;
}

int main(int argc, char *argv[])
{
    // Declared before everything else in main, so it is destroyed last, after the application
    // object and the test.
    const guscino::test::OwnHome ownHome;
    QCoreApplication app(argc, argv);
    // Decided before qExec: a copy would otherwise run the whole test again, and with it start
    // copies of its own.
    if (test::isCopy(argc, argv))
        return saveAsCopy(test::copyArguments(argc, argv));
    SettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "settings_test.moc"
