/*
 * Checks that a dark desktop theme leaves the pages' pixels unchanged, by having this same program
 * photograph them under two environments. The test slot asks for a child run per theme, each with
 * its own folder; in the child, main() goes to shoot() instead of the tests and leaves model.png
 * and free.png there. Separate processes are needed because Qt picks its platform theme when the
 * QApplication is built.
 */
#include "tests/support/ownhome.h"
#include "tests/support/screen.h"
#include "ui/freewindow.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace guscino;
using namespace guscino::test;

namespace {

// In the child process: both pages on the screen, each saved as `<dir>/<page>.png`.
int shoot(const QString &dir)
{
    ui::Shell shell;
    shell.start();
    // The result becomes the child's exit code: 2 when a page did not show or paint, 3 when its
    // picture could not be saved.
    if (!QTest::qWaitForWindowExposed(shell.modelWindow()) || !paintedAnew(shell.modelWindow()))
        return 2;
    auto save = [&](QWidget *page, const QString &name) {
        // Cut from the screen at the client area's corner, so the window manager's frame stays out
        // of the picture.
        const QRect client(page->mapToGlobal(QPoint(0, 0)), page->size());
        return screenShot().copy(client).save(dir + u'/' + name + QStringLiteral(".png"));
    };
    if (!save(shell.modelWindow(), QStringLiteral("model")))
        return 3;
    shell.showFreePage();
    if (!QTest::qWaitForWindowExposed(shell.freeWindow()) || !paintedAnew(shell.freeWindow()))
        return 2;
    return save(shell.freeWindow(), QStringLiteral("free")) ? 0 : 3;
}

} // namespace

// The pages under a dark desktop theme look as under the default one, pixel for pixel.
class ThemeScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void darkThemeChangesNothing();
};

void ThemeScreenTest::darkThemeChangesNothing()
{
    QTemporaryDir light, dark;
    auto run = [](const QString &dir, bool darkTheme) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Removed for both runs, or a theme set in the tester's own session would reach the
        // default one.
        env.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
        env.remove(QStringLiteral("GTK_THEME"));
        if (darkTheme) {
            env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("gtk3"));
            env.insert(QStringLiteral("GTK_THEME"), QStringLiteral("Adwaita:dark"));
        }
        return shootInChild(dir, env);
    };
    QVERIFY(run(light.path(), false));
    QVERIFY(run(dark.path(), true));
    for (const char *page : {"model", "free"}) {
        const QImage a(light.filePath(QString::fromLatin1(page) + QStringLiteral(".png")));
        const QImage b(dark.filePath(QString::fromLatin1(page) + QStringLiteral(".png")));
        // Two null images compare equal, so pictures that failed to load would otherwise pass.
        QVERIFY(!a.isNull() && !b.isNull());
        if (a != b) {
            // Kept outside the two temporary folders, which are deleted when QFAIL returns.
            const QString kept
                = QDir::temp().filePath(QStringLiteral("guscino-dark-") + QString::fromLatin1(page));
            a.save(kept + QStringLiteral("-default.png"));
            b.save(kept + QStringLiteral("-dark.png"));
            QFAIL(qPrintable(QStringLiteral("%1 differs under the dark theme; see %2-*.png")
                    .arg(QString::fromLatin1(page), kept)));
        }
    }
}

int main(int argc, char *argv[])
{
    const guscino::test::OwnHome ownHome;
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--shoot") == 0)
        return shoot(QString::fromLocal8Bit(argv[2]));
    ThemeScreenTest test;
    // Only the program's name is passed on, so QTest sees no command-line options.
    return QTest::qExec(&test, 1, argv);
}

#include "themescreen_test.moc"
