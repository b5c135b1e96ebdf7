/*
 * Runs the GUSCINO_IMPOSTAZIONI executable as a child process on settings files written into a
 * temporary folder, and compares what it prints and its exit status with what is expected. The
 * child finds the files through the XDG variables put into its own environment, so the test's own
 * environment stays as it was. Expected texts are built from the default values plus the few a row
 * changes, with SYS and USR replaced by real paths only once the folder exists.
 */
#include "tests/support/ownhome.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Null bytes mean that the file must not exist: QByteArray() creates nothing and counts as
// success, whereas QByteArray("") would create an empty file. The flush brings a failed write into
// the result, which closing in the destructor could not report.
bool put(const QString &path, const QByteArray &bytes)
{
    if (bytes.isNull())
        return true;
    // Opening a file for writing does not create its folders, so "home/guscino" must be made
    // first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// The values part of the output when every key has its default but those in `set`
// ("stampa=false  (SYS:2)").
QString values(const QStringList &set)
{
    // Kept in the order the program prints, since the whole output is compared; a new key or a
    // changed default must be entered here too.
    const QStringList defaults {u"scala=1"_s, u"schermo-intero=false"_s, u"pagina-iniziale=modelli"_s,
        u"stampa=true"_s, u"cartella="_s, u"modelli="_s, u"stelle=si"_s, u"lingua="_s, u"voce=false"_s,
        u"suoni=false"_s};
    QString text;
    for (const QString &line : defaults) {
        // The "=" stays on the key so that only the whole key matches. With "scala=1.5  (USR:1)"
        // in the set, "scala=1" gives the key "scala=" and the given line is printed; without it
        // the line becomes "scala=1  (predefinito)". An entry whose key is not among the defaults
        // is never printed.
        const QString key = line.section(u'=', 0, 0) + u'=';
        const auto given
            = std::find_if(set.begin(), set.end(), [&key](const QString &s) { return s.startsWith(key); });
        text += u"  "_s + (given != set.end() ? *given : line + u"  (predefinito)"_s) + u'\n';
    }
    return text;
}

// The check run on the settings folders under `dir`, in the locale `lang` (whatever the
// desktop running the test speaks).
QProcessEnvironment environmentFor(const QTemporaryDir &dir, const QString &lang)
{
    // Starts from the real environment so that the child keeps variables such as PATH, and then
    // replaces only what decides folders and language.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_DIRS"_s, dir.filePath(u"etc"_s));
    environment.insert(u"XDG_CONFIG_HOME"_s, dir.filePath(u"home"_s));
    environment.insert(u"LANG"_s, lang);
    // These outrank LANG when messages are chosen, so one left over from the desktop would defeat
    // the locale asked for.
    for (const QString &name : {u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANGUAGE"_s})
        environment.remove(name);
    return environment;
}

} // namespace

// Qt Test calls a slot once for each row of the slot with the same name plus "_data";
// inTheProgramsLanguage has none and runs once.
class ImpostazioniTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void files_data();
    void files();
    void help_data();
    void help();
    void inTheProgramsLanguage();
};

void ImpostazioniTest::files_data()
{
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QString>("expected"); // SYS and USR stand for the two files' paths
    QTest::addColumn<int>("status");

    // Both paths are expected in each row, even where neither file exists.
    const QString head = u"File letti, ognuno sopra quelli prima:\n  SYS\n  USR\n\nValori:\n"_s;
    QTest::newRow("a good lab file") << QByteArray(
        "# Aula 2\npagina-iniziale=libera\nstampa=false\nbloccate=stampa\n")
                                     << QByteArray("scala=1.5\n")
                                     << head
            + values(
                {u"scala=1.5  (USR:1)"_s, u"pagina-iniziale=libera  (SYS:2)"_s, u"stampa=false  (SYS:3)"_s})
            + u"\nChiavi bloccate:\n  stampa  (SYS:4)\n\nRighe ignorate:\n  (nessuna)\n"_s
                                     << 0;
    QTest::newRow("no file at all") << QByteArray() << QByteArray()
                                    << head + values({})
            + u"\nChiavi bloccate:\n  (nessuna)\n\nRighe ignorate:\n  (nessuna)\n"_s
                                    << 0;
    // A line refused because of a lock is listed but leaves the status at 0, unlike the mistakes
    // in the rows below, which give 1.
    QTest::newRow("a user's line for a locked key does not count")
        << QByteArray("stampa=false\nbloccate=stampa\n") << QByteArray("stampa=true\n")
        << head + values({u"stampa=false  (SYS:1)"_s})
            + u"\nChiavi bloccate:\n  stampa  (SYS:2)\n\nRighe ignorate:\n"
              u"  USR:1: «stampa» è bloccata dall'amministratore: ignorata  [bloccata]\n"_s
        << 0;
    QTest::newRow("a typo among the locks, a Latin-1 comment, upper case, a key twice")
        << QByteArray("# aula \xe8 al piano terra\nstampa=False\nbloccate=stampa, lingua, stampante\n"
                      "pagina-iniziale=LIBERA\nscala=2\nscala=3\n")
        << QByteArray("lingua=fr\nvolume=3\nschermo-intero=Sì\n")
        << head
            + values({u"scala=3  (SYS:6)"_s, u"stampa=false  (SYS:2)"_s, u"pagina-iniziale=libera  (SYS:4)"_s,
                u"schermo-intero=true  (USR:3)"_s})
            + u"\nChiavi bloccate:\n  stampa  (SYS:3)\n  lingua  (SYS:3)\n\nRighe ignorate:\n"
              u"  SYS:1: non è testo UTF-8: ignorata\n"
              u"  SYS:3: in «bloccate», «stampante» non è una chiave: non bloccata\n"
              u"  SYS:5: «scala» c'è di nuovo alla riga 6: ignorata\n"
              u"  USR:1: «lingua» è bloccata dall'amministratore: ignorata  [bloccata]\n"
              u"  USR:2: chiave sconosciuta «volume»: ignorata\n"_s
        << 1;
    // 70000 bytes exceed 64 KiB (65536), so the file is dropped whole and reported without a line
    // number, while the user's file still counts.
    QTest::newRow("a system file too large") << QByteArray(70000, '#') << QByteArray("stampa=no\n")
                                             << head + values({u"stampa=false  (USR:1)"_s})
            + u"\nChiavi bloccate:\n  (nessuna)\n\nRighe ignorate:\n  SYS: è più grande di 64 KiB: ignorato\n"_s
                                             << 1;
}

void ImpostazioniTest::files()
{
    QFETCH(QByteArray, system);
    QFETCH(QByteArray, user);
    QFETCH(QString, expected);
    QFETCH(int, status);
    QTemporaryDir dir;
    // Must agree with the "etc" and "home" folders that environmentFor() hands to the child, below
    // which it looks for guscino/guscino.conf.
    const QString systemFile = dir.filePath(u"etc/guscino/guscino.conf"_s);
    const QString userFile = dir.filePath(u"home/guscino/guscino.conf"_s);
    QVERIFY(put(systemFile, system));
    QVERIFY(put(userFile, user));
    QProcess check;
    check.setProcessEnvironment(environmentFor(dir, u"C.UTF-8"_s));
    check.start(QStringLiteral(GUSCINO_IMPOSTAZIONI), {});
    QVERIFY(check.waitForFinished(30000));
    QCOMPARE(check.exitStatus(), QProcess::NormalExit);
    const QString output = QString::fromUtf8(check.readAllStandardOutput());
    QCOMPARE(output, QString(expected).replace(u"SYS"_s, systemFile).replace(u"USR"_s, userFile));
    // Mistakes in the settings files belong to the report on standard output, so the error stream
    // stays empty even when the status is 1.
    QCOMPARE(check.readAllStandardError(), QByteArray());
    QCOMPARE(check.exitCode(), status);
}

void ImpostazioniTest::help_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("status");
    QTest::newRow("--aiuto") << u"--aiuto"_s << 0;
    QTest::newRow("--help") << u"--help"_s << 0;
    QTest::newRow("another") << u"--verbose"_s << 2;
}

void ImpostazioniTest::help()
{
    QFETCH(QString, argument);
    QFETCH(int, status);
    // Left empty: it only keeps the child away from the real settings.
    QTemporaryDir dir;
    QProcess check;
    check.setProcessEnvironment(environmentFor(dir, u"C.UTF-8"_s));
    check.start(QStringLiteral(GUSCINO_IMPOSTAZIONI), {argument});
    QVERIFY(check.waitForFinished(30000));
    QCOMPARE(check.exitCode(), status);
    // Help that was asked for goes to standard output; after an unknown option the same usage line
    // goes to standard error, below the message naming the option.
    const QByteArray said = status == 0 ? check.readAllStandardOutput() : check.readAllStandardError();
    QVERIFY2(said.contains("Uso: guscino-impostazioni [--aiuto]"), said.constData());
    if (status != 0)
        QVERIFY(said.startsWith("guscino-impostazioni: opzione sconosciuta: --verbose\n"));
}

// As the program would: the lingua setting first, then the desktop's language.
void ImpostazioniTest::inTheProgramsLanguage()
{
    QTemporaryDir dir;
    QVERIFY(put(dir.filePath(u"home/guscino/guscino.conf"_s), "lingua=de\nvolume=3\n"));
    // Both locales expect German, because "lingua=de" in the user's file outranks LANG.
    for (const auto &[lang, first] :
        {std::pair {u"C.UTF-8"_s, "Gelesene Dateien"}, std::pair {u"fr_FR.UTF-8"_s, "Gelesene Dateien"}}) {
        QProcess check;
        check.setProcessEnvironment(environmentFor(dir, lang));
        check.start(QStringLiteral(GUSCINO_IMPOSTAZIONI), {});
        QVERIFY(check.waitForFinished(30000));
        const QByteArray output = check.readAllStandardOutput();
        QVERIFY2(output.startsWith(first), output.constData());
        QVERIFY2(output.contains("volume"), output.constData());
        // The Italian wording must be gone from the ignored lines too, not just from the heading,
        // while the key's name is left as written.
        QVERIFY2(!output.contains("chiave sconosciuta"), output.constData());
        QCOMPARE(check.exitCode(), 1);
    }
    // Opening for writing empties the old file, so lingua is no longer set and LANG alone decides:
    // Spanish.
    QVERIFY(put(dir.filePath(u"home/guscino/guscino.conf"_s), "volume=3\n"));
    QProcess check;
    check.setProcessEnvironment(environmentFor(dir, u"es_ES.UTF-8"_s));
    check.start(QStringLiteral(GUSCINO_IMPOSTAZIONI), {});
    QVERIFY(check.waitForFinished(30000));
    const QByteArray output = check.readAllStandardOutput();
    QVERIFY2(output.startsWith("Archivos leídos"), output.constData());
}

GUSCINO_TEST_GUILESS_MAIN(ImpostazioniTest)
#include "impostazioni_test.moc"
