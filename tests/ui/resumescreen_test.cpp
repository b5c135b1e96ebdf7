#include "files/xdg.h"
#include "models/stars.h"
#include "tests/support/catalogue.h"
#include "tests/support/ownhome.h"
#include "tests/support/screen.h"
#include "ui/bravowidget.h"
#include "ui/lastwork.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace guscino;
using namespace guscino::test;

// A copy left half-done at FINE and finished after the next start, on a real X screen
// under a window manager: "Bravo!" as if drawn in one go, and a star unless HELP was used.
class ResumeScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void finishedAfterAFreshStart_data();
    void finishedAfterAFreshStart();

private:
    ui::ModelWindow *model() const { return m_shell->modelWindow(); }
    QPushButton *button(const char *name) const
    {
        return model()->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    bool startProgram();

    QProcess m_wm;
    std::unique_ptr<ui::Shell> m_shell;
};

void ResumeScreenTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(startWindowManager(m_wm), "openbox is needed for this test");
}

void ResumeScreenTest::cleanupTestCase()
{
    m_shell.reset();
    m_wm.terminate();
    m_wm.waitForFinished();
}

bool ResumeScreenTest::startProgram()
{
    m_shell = std::make_unique<ui::Shell>();
    m_shell->start();
    if (!QTest::qWaitForWindowExposed(model()) || !paintedAnew(model()))
        return false;
    return true;
}

void ResumeScreenTest::finishedAfterAFreshStart_data()
{
    QTest::addColumn<bool>("byOpen"); // "Apri un disegno…" with the path typed, or "Riprendi"
    QTest::addColumn<bool>("helped"); // HELP, stopped, and AGGIORNA before the copy

    QTest::newRow("Riprendi") << false << false;
    QTest::newRow("Apri") << true << false;
    QTest::newRow("Riprendi, after HELP") << false << true;
}

void ResumeScreenTest::finishedAfterAFreshStart()
{
    QFETCH(bool, byOpen);
    QFETCH(bool, helped);

    QVERIFY(QDir(files::programFolder(files::stateHome())).removeRecursively());
    QFile::remove(models::Stars::defaultFile());
    QVERIFY(startProgram());
    QVERIFY(realClick(button("cmdInizio"))); // CLICCA QUI: the square
    if (helped) {
        // HELP, and STOP once the replay has given its first command.
        QSignalSpy replayed(&model()->page(), &models::Page::commandGiven);
        QVERIFY(realClick(button("cmdPasso")));
        QTRY_VERIFY(!replayed.isEmpty());
        QVERIFY(realClick(button("cmdFerma")));
        QTRY_VERIFY_WITH_TIMEOUT(!model()->page().busy(), 5000);
        // AGGIORNA and CANCELLA IL CODICE: a fresh board and code of the child's own.
        QVERIFY(realClick(button("cmdGriglia")));
        QVERIFY(realClick(button("cmdCanc")));
    }
    QWidget *board = model()->board()->canvas();
    QVERIFY(realClick(board, QPoint(300, 150)));
    QVERIFY(realKeys(QStringLiteral("FFFFFFFFF-FFFFFFFFF-")));
    QTRY_COMPARE(model()->codeBox()->toPlainText(), QStringLiteral("FFFFFFFFF-FFFFFFFFF-"));
    QVERIFY(realClick(button("Command3"))); // FINE
    QVERIFY(m_shell->ending());
    const std::vector<ui::LastWork> works = ui::lastWorks(PageKind::Models);
    QCOMPARE(works.size(), std::size_t(1));

    // The next start: clean pages, and the half-done copy taken up again.
    QVERIFY(startProgram());
    QCOMPARE(model()->codeBox()->toPlainText(), QString());
    board = model()->board()->canvas();
    QVERIFY(realClick(board, QPoint(300, 150)));
    if (byOpen) {
        QVERIFY(realKey(QStringLiteral("ctrl+o")));
        QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
        QTRY_VERIFY(keyboardOn(QApplication::activeModalWidget()));
        QVERIFY(realKeys(works.front().path));
        QVERIFY(realKey(QStringLiteral("Return")));
    } else {
        QVERIFY(realClick(board, QPoint(300, 150), 3));
        QTRY_VERIFY(model()->boardMenu()->isVisible());
        QAction *resume = model()->findChild<QAction *>(QStringLiteral("riprendi"));
        QVERIFY(resume->isEnabled());
        QVERIFY(realClick(model()->boardMenu(), model()->boardMenu()->actionGeometry(resume).center()));
    }
    QTRY_COMPARE(model()->codeBox()->toPlainText(), QStringLiteral("FFFFFFFFF-FFFFFFFFF-"));
    QCOMPARE(model()->page().modello(), 1);
    // On the screen: the right side drawn, the left one not yet.
    QTRY_COMPARE(screenShot().pixel(onScreen(board, QPoint(120, 60))), qRgb(255, 0, 0));
    QImage shot = screenShot();
    QCOMPARE(shot.pixel(onScreen(board, QPoint(12, 60))), qRgb(200, 200, 200));
    QVERIFY(!model()->bravo()->celebrating());

    // The other two sides, typed on the board.
    QVERIFY(realClick(board, QPoint(300, 150)));
    QVERIFY(realKeys(QStringLiteral("FFFFFFFFF-FFFFFFFF")));
    QCOMPARE(model()->codeBox()->toPlainText(), QStringLiteral("FFFFFFFFF-FFFFFFFFF-FFFFFFFFF-FFFFFFFF"));
    QVERIFY(!model()->bravo()->celebrating());
    QVERIFY(realKeys(QStringLiteral("F")));
    QTRY_VERIFY(model()->bravo()->celebrating());
    QVERIFY(paintedAnew(model()));
    shot = screenShot();
    int differ = 0;
    const QImage &picture = model()->board()->board().image();
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            differ += shot.pixel(onScreen(board, QPoint(x, y))) != picture.pixel(x, y) ? 1 : 0;
    QVERIFY2(differ > 500, "BRAVO! shows over the lower board");
    // The star is in the user's file, unless HELP was used for this model.
    QCOMPARE(models::Stars(models::StarsMode::Kept).has(test::modelText(1)), !helped);
    QTRY_VERIFY_WITH_TIMEOUT(!model()->bravo()->celebrating(), 5000);
    m_shell.reset();
}

GUSCINO_TEST_MAIN(ResumeScreenTest)
#include "resumescreen_test.moc"
