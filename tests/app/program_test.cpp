/*
 * Tests the real program from the inside. main() writes a settings file, points the XDG variables
 * at it and registers a routine that queues the tests, then hands control to ui::runProgram().
 * Once the event loop turns, the queued timer runs the test slots against the windows already
 * built and ends the program, and the tests' result comes back to main() through a static
 * variable.
 */
#include "tests/support/ownhome.h"
#include "ui/application.h"
#include "ui/modelwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace guscino;

// The program as main runs it, given a command line full of Qt's own options: once its
// event loop runs, this test looks at what it built and ends it.
class ProgramTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void configured();
    void commandLineIgnored();
    void qtTextsInItalian();
    void settingsRead();

private:
    // Gives the first visible model window, or null when there is none, so callers verify it
    // before use. The program keeps ownership.
    static ui::ModelWindow *modelPage()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *page = qobject_cast<ui::ModelWindow *>(window); page && page->isVisible())
                return page;
        }
        return nullptr;
    }
};

void ProgramTest::configured()
{
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("guscino"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Guscino"));
    // The version stands once, in the project's CMake file.
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(GUSCINO_PROJECT_VERSION));
    QCOMPARE(QLocale().language(), QLocale::Italian);
    QCOMPARE(QLocale().territory(), QLocale::Italy);
    // The command line in main() asks for the Windows style; finding fusion below the proxy shows
    // that the request had no effect.
    const auto *style = qobject_cast<const QProxyStyle *>(QApplication::style());
    QVERIFY(style);
    QCOMPARE(style->baseStyle()->name(), QStringLiteral("fusion"));
    QVERIFY(!QGuiApplication::windowIcon().isNull());
    QVERIFY(modelPage());
}

void ProgramTest::commandLineIgnored()
{
    // Had Qt taken the options, "-qwindowtitle Prova" would have changed the title and "-reverse"
    // the layout direction.
    ui::ModelWindow *page = modelPage();
    QVERIFY(page);
    QCOMPARE(page->windowTitle(), QStringLiteral("Guscino fa quello che comandi tu! - di Officina Guscino"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(page->layoutDirection(), Qt::LeftToRight);
    QVERIFY(QCoreApplication::arguments().size() <= 1);
}

void ProgramTest::qtTextsInItalian()
{
    ui::ModelWindow *page = modelPage();
    QVERIFY(page);
    // The caller owns the menu this call creates, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(page->codeBox()->createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        // Strips the mnemonic's "&" and the shortcut after the tab, so that "&Undo\tCtrl+Z" is
        // compared as "Undo".
        if (!action->isSeparator())
            texts << action->text().remove(u'&').section(u'\t', 0, 0);
    }
    for (const char *english : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"})
        QVERIFY2(!texts.contains(QString::fromLatin1(english)), qPrintable(texts.join(u',')));
    // The loop above would also pass on an empty menu, so Italian entries must be found as well.
    QVERIFY2(texts.contains(QStringLiteral("Incolla")), qPrintable(texts.join(u',')));
    QVERIFY2(texts.contains(QStringLiteral("Annulla")), qPrintable(texts.join(u',')));
}

void ProgramTest::settingsRead()
{
    // The user's file of main() below turns printing off.
    ui::ModelWindow *page = modelPage();
    QVERIFY(page);
    // Finding "salva" proves that actions can be looked up by name, so the missing "stampa" below
    // comes from the setting.
    QVERIFY(page->findChild<QAction *>(QStringLiteral("salva")));
    QVERIFY(!page->findChild<QAction *>(QStringLiteral("stampa")));
}

int main(int, char *argv[])
{
    // Comes first, since it sets XDG variables of its own that the qputenv calls below must
    // replace.
    const guscino::test::OwnHome ownHome;
    // Settings of this test's own, none of the machine's or the developer's.
    QTemporaryDir settings;
    if (!settings.isValid() || !QDir().mkpath(settings.filePath(QStringLiteral("config/guscino"))))
        return 1;
    QFile user(settings.filePath(QStringLiteral("config/guscino/guscino.conf")));
    const QByteArray noPrinting("stampa=false\n");
    if (!user.open(QIODevice::WriteOnly) || user.write(noPrinting) != noPrinting.size() || !user.flush())
        return 1;
    user.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.filePath(QStringLiteral("config"))));
    // This folder is never created, so no system file is read.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(settings.filePath(QStringLiteral("etc"))));

    // Static so that the captureless lambdas can reach it, and 1 at first so that tests that never
    // ran count as a failure.
    static int result = 1;
    // Runs inside the program once its application exists, before any window.
    qAddPreRoutine([] {
        // The application is still being constructed here; a zero timer waits until its event loop
        // runs.
        QTimer::singleShot(0, [] {
            ProgramTest test;
            // Qt Test gets arguments of its own, or it would try to read the program's options.
            char name[] = "program_test";
            char *testArgv[] = {name, nullptr};
            result = QTest::qExec(&test, 1, testArgv);
            QCoreApplication::exit(0);
        });
    });
    char qwindowtitle[] = "-qwindowtitle", prova[] = "Prova", reverse[] = "-reverse", style[] = "-style",
         windows[] = "Windows";
    // The count passed to runProgram() must match the six entries before the null.
    char *programArgv[] = {argv[0], qwindowtitle, prova, reverse, style, windows, nullptr};
    const int exitCode = ui::runProgram(6, programArgv);
    // A failure of the program itself outranks the tests' result.
    return exitCode != 0 ? exitCode : result;
}

#include "program_test.moc"
