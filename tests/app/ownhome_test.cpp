#include "tests/support/ownhome.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// The variables a test executable started by hand sees, one "NAME=value" a line.
const QStringList seen {u"HOME"_s, u"XDG_CONFIG_HOME"_s, u"XDG_CACHE_HOME"_s, u"XDG_DATA_HOME"_s,
    u"XDG_STATE_HOME"_s, u"XDG_CONFIG_DIRS"_s, u"XDG_DATA_DIRS"_s, u"DBUS_SESSION_BUS_ADDRESS"_s};

int tellEnvironment()
{
    for (const QString &name : seen)
        std::printf("%s=%s\n", qPrintable(name), qPrintable(qEnvironmentVariable(qPrintable(name))));
    // What Qt itself would write into: inside the home of its own.
    std::printf("QT_CONFIG=%s\n",
        qPrintable(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
    return 0;
}

} // namespace

class OwnHomeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void byHand_data();
    void byHand();
};

void OwnHomeTest::byHand_data()
{
    QTest::addColumn<bool>("withBus"); // a session bus given by the developer's desktop
    QTest::newRow("no bus") << false;
    QTest::newRow("a bus") << true;
}

// Run as a developer runs it, with their home and the machine's folders: the test sees
// none of them but XDG_DATA_DIRS, and its own home is gone afterwards.
void OwnHomeTest::byHand()
{
    QFETCH(bool, withBus);
    QTemporaryDir developer;
    QProcessEnvironment environment;
    environment.insert(u"PATH"_s, qEnvironmentVariable("PATH"));
    environment.insert(u"HOME"_s, developer.path());
    environment.insert(u"XDG_CONFIG_DIRS"_s, u"/etc/xdg"_s);
    environment.insert(u"XDG_DATA_DIRS"_s, u"/usr/local/share:/usr/share"_s);
    environment.insert(u"XDG_CONFIG_HOME"_s, developer.filePath(u"config"_s));
    if (withBus)
        environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"unix:path=/run/user/1000/bus"_s);
    environment.insert(u"OWNHOME_TEST_TELL"_s, u"1"_s);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    QMap<QString, QString> told;
    for (const QString &line :
        QString::fromLocal8Bit(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        told.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    const QString home = told.value(u"HOME"_s);
    QVERIFY2(!home.isEmpty() && !home.startsWith(developer.path()), qPrintable(home));
    for (const QString &name :
        {u"XDG_CONFIG_HOME"_s, u"XDG_CACHE_HOME"_s, u"XDG_DATA_HOME"_s, u"XDG_STATE_HOME"_s, u"QT_CONFIG"_s})
        QVERIFY2(told.value(name).startsWith(home + u'/'), qPrintable(name + u'=' + told.value(name)));
    const QString configDirs = told.value(u"XDG_CONFIG_DIRS"_s);
    QVERIFY2(configDirs != u"/etc/xdg"_s && !configDirs.contains(u':'), qPrintable(configDirs));
    QCOMPARE(QFileInfo(configDirs).path(), QFileInfo(home).path());
    QCOMPARE(told.value(u"XDG_DATA_DIRS"_s), u"/usr/local/share:/usr/share"_s);
    QCOMPARE(told.value(u"DBUS_SESSION_BUS_ADDRESS"_s),
        withBus ? u"unix:path=/run/user/1000/bus"_s : u"disabled:"_s);
    // Removed at the end, and nothing was put into the developer's home.
    QVERIFY(!QFileInfo::exists(QFileInfo(home).path()));
    QVERIFY(QDir(developer.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

int main(int argc, char *argv[])
{
    const guscino::test::OwnHome ownHome;
    if (qEnvironmentVariableIsSet("OWNHOME_TEST_TELL"))
        return tellEnvironment();
    QCoreApplication app(argc, argv);
    OwnHomeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ownhome_test.moc"
