#include "settings/writer.h"

#include "files/safefile.h"
#include "tests/support/ownhome.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <thread>

using namespace guscino;
using settings::SaveResult;
using settings::Writer;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(settings::SaveResult)

namespace {

const QByteArray before("# Le impostazioni della 2A\nstampa=false\n");

QByteArray contents(const QString &path)
{
    return files::readWhole(path, settings::sizeLimit).value_or({});
}

} // namespace

// The window that changes a setting never waits for another copy of the program: while
// the other holds the file, the change waits in the Writer and its timer writes it.
class WriterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void writesAtOnceWhenFree();
    void busyFileWaitsOnTheTimer();
    void refusedAtOnce_data();
    void refusedAtOnce();
    void endWritesWhatWaits();
    void deadCopysLockTakenOver();
    void saveIsOnlyTried();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void WriterTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath(u"guscino/guscino.conf"_s);
    QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
    QCOMPARE(files::writeWhole(m_path, before), files::WriteError::None);
}

void WriterTest::writesAtOnceWhenFree()
{
    Writer writer(m_path, {});
    QCOMPARE(writer.set(u"scala"_s, u"1.5"_s), SaveResult::Saved);
    QVERIFY(!writer.waiting());
    QCOMPARE(contents(m_path), before + "scala=1.5\n");
}

void WriterTest::busyFileWaitsOnTheTimer()
{
    auto other = std::make_unique<QLockFile>(m_path + u".lock"_s);
    QVERIFY(other->tryLock(0));
    Writer writer(m_path, {});
    QSignalSpy written(&writer, &Writer::written);
    QCOMPARE(writer.set(u"scala"_s, u"1.5"_s), SaveResult::Busy);
    QCOMPARE(writer.set(u"lingua"_s, u"en"_s), SaveResult::Busy);
    QCOMPARE(writer.set(u"scala"_s, u"2"_s), SaveResult::Busy);
    QVERIFY(writer.waiting());
    // The timer tries again and again while the other copy holds the file.
    QTest::qWait(3 * Writer::retryMs);
    QVERIFY(writer.waiting());
    QCOMPARE(contents(m_path), before);
    QCOMPARE(written.count(), 0);

    other.reset();
    QTRY_VERIFY(!writer.waiting());
    // Written together, each key's last value, the file's own lines kept.
    QCOMPARE(contents(m_path), before + "scala=2\nlingua=en\n");
    QCOMPARE(written.count(), 1);
    QCOMPARE(written.at(0).at(0).value<SaveResult>(), SaveResult::Saved);
    QCOMPARE(QDir(QFileInfo(m_path).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList {u"guscino.conf"_s});
}

void WriterTest::refusedAtOnce_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<SaveResult>("result");
    QTest::newRow("a locked key") << u"stampa"_s << u"true"_s << SaveResult::Locked;
    QTest::newRow("a bad value") << u"scala"_s << u"1.1"_s << SaveResult::BadValue;
    QTest::newRow("an unknown key") << u"volume"_s << u"11"_s << SaveResult::BadValue;
    QTest::newRow("the system's key") << u"bloccate"_s << u"scala"_s << SaveResult::BadValue;
    QTest::newRow("a line break") << u"cartella"_s << u"/srv\rstampa=true"_s << SaveResult::BadValue;
}

void WriterTest::refusedAtOnce()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(SaveResult, result);
    // A refusal is the same whether the file is free or busy, and nothing waits for it.
    for (const bool busy : {false, true}) {
        QLockFile other(m_path + u".lock"_s);
        if (busy)
            QVERIFY(other.tryLock(0));
        Writer writer(m_path, {u"stampa"_s});
        QCOMPARE(writer.set(key, value), result);
        QVERIFY(!writer.waiting());
    }
    QCOMPARE(contents(m_path), before);
}

void WriterTest::endWritesWhatWaits()
{
    {
        QLockFile other(m_path + u".lock"_s);
        QVERIFY(other.tryLock(0));
        auto writer = std::make_unique<Writer>(m_path, QStringList {});
        QCOMPARE(writer->set(u"scala"_s, u"3"_s), SaveResult::Busy);
        // The program ends before the timer's next try, while the other copy still
        // writes: it lets go a moment later, and the end waits for it.
        std::thread letGo([&other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            other.unlock();
        });
        QElapsedTimer ending;
        ending.start();
        writer.reset();
        letGo.join();
        QVERIFY(ending.elapsed() < Writer::lastWaitMs);
    }
    QCOMPARE(contents(m_path), before + "scala=3\n");
}

void WriterTest::deadCopysLockTakenOver()
{
    // A copy that died on another machine of the lab left its lock behind, minutes ago.
    const QString lock = m_path + u".lock"_s;
    QCOMPARE(files::writeWhole(lock, "4242\nguscino\naltra-macchina\n"), files::WriteError::None);
    QFile file(lock);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(
        file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-600), QFileDevice::FileModificationTime));
    file.close();
    Writer writer(m_path, {});
    QCOMPARE(writer.set(u"lingua"_s, u"fr"_s), SaveResult::Saved);
    QCOMPARE(contents(m_path), before + "lingua=fr\n");
    QVERIFY(!QFile::exists(lock));
}

void WriterTest::saveIsOnlyTried()
{
    // The plain save answers Busy rather than waiting, and changes nothing.
    QLockFile other(m_path + u".lock"_s);
    QVERIFY(other.tryLock(0));
    QCOMPARE(settings::save(m_path, {}, u"scala"_s, u"2"_s), SaveResult::Busy);
    QCOMPARE(settings::save(m_path, {}, {{u"scala"_s, u"2"_s}, {u"lingua"_s, u"de"_s}}), SaveResult::Busy);
    QCOMPARE(contents(m_path), before);
    other.unlock();
    QCOMPARE(settings::save(m_path, {}, {{u"scala"_s, u"2"_s}, {u"lingua"_s, u"de"_s}}), SaveResult::Saved);
    QCOMPARE(contents(m_path), before + "scala=2\nlingua=de\n");
}

GUSCINO_TEST_GUILESS_MAIN(WriterTest)
#include "writer_test.moc"
