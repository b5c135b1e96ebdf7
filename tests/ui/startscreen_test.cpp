/*
 * Runs the built program as a separate process, once per row, and checks which page its settings
 * make it show first and what it reports on standard error. Each row gives the contents of a
 * system and a user settings file, which are written into a temporary folder that the environment
 * variables point to. The pages are told apart by their window titles, since the test has no
 * access to the program's objects.
 */
#include "tests/support/ownhome.h"
#include "tests/support/screen.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#ifndef GUSCINO_PROGRAM
#error "GUSCINO_PROGRAM, the program's executable, is set by the build"
#endif

using guscino::test::visibleWindows;

namespace {

// Must match the program's window titles, by which the test finds its pages.
const QString modelTitle = QStringLiteral("Guscino fa quello che comandi tu! - di Officina Guscino");
const QString freeTitle = QStringLiteral("Disegna da solo - di Officina Guscino");

// A null text means that no file is to exist and counts as success. Otherwise the folders are made
// as needed, and flush() brings a failed write to light here instead of as a puzzling result in
// the program.
bool write(const QString &path, const QByteArray &text)
{
    if (text.isNull())
        return true;
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
        && file.write(text) == text.size() && file.flush();
}

} // namespace

// The built program, started as a lab's machine starts it, with its settings files in
// temporary folders: the page it shows first on a real screen.
class StartScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstPage_data();
    void firstPage();
};

// The user's file wins over the system's unless the system lists the key under "bloccate"; then
// the user's value is ignored and reported. A value that is not valid is reported too, and the
// model page is shown.
void StartScreenTest::firstPage_data()
{
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<bool>("free");
    QTest::addColumn<QString>("said"); // on standard error; empty for nothing

    // Null, not just empty, so write() creates no file for it.
    const QByteArray none;
    QTest::newRow("no settings") << none << none << false << QString();
    QTest::newRow("the user's libera") << none << QByteArray("pagina-iniziale=libera\n") << true << QString();
    QTest::newRow("the system's libera")
        << QByteArray("# laboratorio\npagina-iniziale=libera\n") << none << true << QString();
    QTest::newRow("the user's modelli over the system's libera")
        << QByteArray("pagina-iniziale=libera\n") << QByteArray("pagina-iniziale=modelli\n") << false
        << QString();
    QTest::newRow("libera locked by the system")
        << QByteArray("pagina-iniziale=libera\nbloccate=pagina-iniziale\n")
        << QByteArray("pagina-iniziale=modelli\n") << true << QStringLiteral("bloccata");
    QTest::newRow("a bad value") << none << QByteArray("pagina-iniziale=disegno\n") << false
                                 << QStringLiteral("valore non valido");
}

void StartScreenTest::firstPage()
{
    QFETCH(QByteArray, system);
    QFETCH(QByteArray, user);
    QFETCH(bool, free);
    QFETCH(QString, said);

    // Declared before the process, so if a check fails the process is killed before its folders
    // are removed.
    QTemporaryDir dir;
    QVERIFY(write(dir.filePath(QStringLiteral("etc/guscino/guscino.conf")), system));
    QVERIFY(write(dir.filePath(QStringLiteral("config/guscino/guscino.conf")), user));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("home"))));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), dir.filePath(QStringLiteral("etc")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    // Forces real X windows, even if the test itself was started with another platform set.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(GUSCINO_PROGRAM), {});
    QVERIFY(program.waitForStarted());
    const QString shown = free ? freeTitle : modelTitle;
    const QString hidden = free ? modelTitle : freeTitle;
    QTRY_COMPARE_WITH_TIMEOUT(visibleWindows(shown).size(), 1, 15000);
    QTest::qWait(500); // the other page must not show up meanwhile
    QCOMPARE(visibleWindows(hidden).size(), 0);
    QCOMPARE(visibleWindows(shown).size(), 1);

    program.terminate();
    // Standard error is read only after the program has ended, so that the output is complete.
    QVERIFY(program.waitForFinished(10000));
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    // Only lines with the program's own prefix count; warnings from Qt or the desktop are left
    // out.
    const QStringList lines = errors.split(u'\n', Qt::SkipEmptyParts).filter(QStringLiteral("guscino: "));
    if (said.isEmpty()) {
        QVERIFY2(lines.isEmpty(), qPrintable(errors));
    } else {
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.front().contains(said), qPrintable(errors));
    }
}

GUSCINO_TEST_MAIN(StartScreenTest)
#include "startscreen_test.moc"
