/*
 * Starts the shell from settings files written for each row, presses the size keys, and checks the
 * scale, the window sizes and the files left behind. init points the XDG variables at empty system
 * and user folders, the test fills them before the settings are read, and cleanup ends the shell
 * before unsetting the variables. The largest step depends on the screen, so main describes a
 * fixed one to the offscreen platform before the application is built.
 */
#include "settings/settings.h"
#include "tests/support/ownhome.h"
#include "tests/support/widgets.h"
#include "ui/freewindow.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace guscino;
using namespace guscino::test;

namespace {

// A screen of a classroom whiteboard's size, 1920 × 1080, given to the offscreen platform
// before the application starts.
QTemporaryDir &screenFolder()
{
    // Being static, the folder is removed only after main has returned, so it outlives the
    // application that is given the file in it.
    static QTemporaryDir folder;
    return folder;
}

// A file that cannot be opened gives "(none)", which keeps a missing file apart from an empty one.
QByteArray fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

} // namespace

// The window size as the settings files give it and as Ctrl++, Ctrl+- and Ctrl+0 keep it
// in the user's file. The largest step on a 1920 × 1080 screen, worked out by hand: the
// model page, 792 × 553 at 1×, is 1386 × 968 at 1.75× (7 quarters), which with a frame
// fits 1080 pixels; at 2× it is 1106 pixels high, which does not.
class ScaleSettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void fromTheFiles_data();
    void fromTheFiles();

private:
    QTemporaryDir m_root;
    // A member rather than a local, so that cleanup can end the shell even when a failed check
    // leaves the test early.
    std::unique_ptr<ui::Shell> m_shell;
};

void ScaleSettingsTest::init()
{
    QVERIFY(m_root.isValid());
    // One root serves all the rows, so the files of the row before must go; mkpath then makes the
    // root again with its folders.
    QDir(m_root.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("system/guscino"))));
    QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("user/guscino"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_root.filePath(QStringLiteral("system"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_root.filePath(QStringLiteral("user"))));
}

void ScaleSettingsTest::cleanup()
{
    m_shell.reset();
    qunsetenv("XDG_CONFIG_DIRS");
    qunsetenv("XDG_CONFIG_HOME");
}

void ScaleSettingsTest::fromTheFiles_data()
{
    QTest::addColumn<QByteArray>("system"); // the administrator's file; empty: none
    QTest::addColumn<QByteArray>("user"); // the user's file; empty: none
    QTest::addColumn<int>("atStart"); // quarters
    // Written out by hand, not asked of ui::Scale, with fractions rounded up: at 5 quarters 553 ×
    // 1.25 = 691.25 gives 692.
    QTest::addColumn<QSize>("modelAtStart");
    QTest::addColumn<QString>("keys"); // + for Ctrl++, - for Ctrl+-, 0 for Ctrl+0
    QTest::addColumn<int>("atEnd");
    QTest::addColumn<QByteArray>("userAtEnd"); // "(none)": no file

    const QByteArray none;
    QTest::newRow("no file, one step larger")
        << none << none << 4 << QSize(792, 553) << "+" << 5 << QByteArray("scala=1.25\n");
    // Already at the smallest step, so the key changes nothing and no file is made.
    QTest::newRow("no file, Ctrl+- at 1×")
        << none << none << 4 << QSize(792, 553) << "-" << 4 << QByteArray("(none)");
    QTest::newRow("the user's size, a comment kept")
        << none << QByteArray("# la mia lavagna\nscala=1.5\n") << 6 << QSize(1188, 830) << "+" << 7
        << QByteArray("# la mia lavagna\nscala=1.75\n");
    // The first + goes from 6 to 7 quarters; the other two find no larger step that fits.
    QTest::newRow("never beyond the largest") << none << QByteArray("scala=1.5\n") << 6 << QSize(1188, 830)
                                              << "+++" << 7 << QByteArray("scala=1.75\n");
    // From 6 quarters to 5, then to 4. The return to 1× is written as a value, not by taking the
    // line out.
    QTest::newRow("smaller, then 1×")
        << none << QByteArray("scala=1.5\n") << 6 << QSize(1188, 830) << "-0" << 4 << QByteArray("scala=1\n");
    // 3× would be 12 quarters and is held to 7, but without a key press the file keeps its 3.
    QTest::newRow("too large: the largest that fits")
        << none << QByteArray("scala=3\n") << 7 << QSize(1386, 968) << "" << 7 << QByteArray("scala=3\n");
    // This value starts at the largest step that fits, and the first key replaces it with a
    // number.
    QTest::newRow("adatta") << none << QByteArray("scala=adatta\n") << 7 << QSize(1386, 968) << "-" << 6
                            << QByteArray("scala=1.5\n");
    QTest::newRow("the system's size, the user's file made")
        << QByteArray("scala=1.25\n") << none << 5 << QSize(990, 692) << "+" << 6
        << QByteArray("scala=1.5\n");
    // With the lock, the system's 1.25 wins over the user's 2, which stays in the file unused.
    QTest::newRow("locked: the keys do nothing, nothing written")
        << QByteArray("scala=1.25\nbloccate=scala\n") << QByteArray("scala=2\n") << 5 << QSize(990, 692)
        << "+-0" << 5 << QByteArray("scala=2\n");
    QTest::newRow("locked with no user's file")
        << QByteArray("bloccate=scala\n") << none << 4 << QSize(792, 553) << "+" << 4 << QByteArray("(none)");
}

void ScaleSettingsTest::fromTheFiles()
{
    QFETCH(QByteArray, system);
    QFETCH(QByteArray, user);
    QFETCH(int, atStart);
    QFETCH(QSize, modelAtStart);
    QFETCH(QString, keys);
    QFETCH(int, atEnd);
    QFETCH(QByteArray, userAtEnd);
    const QString systemFile = m_root.filePath(QStringLiteral("system/guscino/guscino.conf"));
    const QString userFile = m_root.filePath(QStringLiteral("user/guscino/guscino.conf"));
    for (const auto &[path, text] : {std::pair {systemFile, system}, std::pair {userFile, user}}) {
        // No file is made for an empty text, so these rows test a missing file, not an empty one.
        if (text.isEmpty())
            continue;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text), text.size());
    }

    m_shell = std::make_unique<ui::Shell>();
    // The settings are read here, after the loop has closed both files and with init's variables
    // in place.
    m_shell->start(settings::readAtStart());
    ui::ModelWindow *model = m_shell->modelWindow();
    QVERIFY(QTest::qWaitForWindowExposed(model));
    settle();
    QCOMPARE(m_shell->scale().quarters, atStart);
    QCOMPARE(model->size(), modelAtStart);

    // The keys are shortcuts, which Qt gives only to the active window.
    model->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(model));
    for (const QChar key : keys) {
        const Qt::Key code = key == u'+' ? Qt::Key_Plus : key == u'-' ? Qt::Key_Minus : Qt::Key_0;
        QTest::keyClick(model, code, Qt::ControlModifier);
        // Each step is settled before the next key, since it starts from the scale the last one
        // left.
        settle();
    }
    QCOMPARE(m_shell->scale().quarters, atEnd);
    QCOMPARE(model->size(), ui::Scale {atEnd}.screen(ui::ModelWindow::clientSize));
    // The free page, made later, comes at the same size.
    m_shell->showFreePage();
    QVERIFY(QTest::qWaitForWindowExposed(m_shell->freeWindow()));
    QCOMPARE(m_shell->freeWindow()->size(), ui::Scale {atEnd}.screen(ui::FreeWindow::clientSize));
    QCOMPARE(fileText(userFile), userAtEnd);
    // The keys write to the user's file alone: the system's stays byte for byte, or stays missing.
    QCOMPARE(fileText(systemFile), system.isEmpty() ? QByteArray("(none)") : system);
}

int main(int argc, char *argv[])
{
    const guscino::test::OwnHome ownHome;
    QTemporaryDir &folder = screenFolder();
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile json(config);
    if (!json.open(QIODevice::WriteOnly)
        || json.write(R"({"screens": [{"name": "aula", "x": 0, "y": 0, "width": 1920, "height": 1080,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
            <= 0)
        return 1;
    // Closing writes out what is still buffered, before the platform is pointed at the file.
    json.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    ScaleSettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "scalesettings_test.moc"
