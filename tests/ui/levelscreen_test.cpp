#include "tests/support/catalogue.h"
#include "tests/support/ownhome.h"
#include "tests/support/screen.h"
#include "ui/freewindow.h"
#include "ui/modelchooser.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace guscino;
using namespace guscino::test;
using namespace Qt::StringLiterals;

// The lesson's level on a real X screen with a window manager: what each page shows at
// each level, the keys at level 1, CLICCA QUI and the chooser offering the models that
// fit, a drawing of level 3 opened at level 1, the teacher's choice kept for the next start.
class LevelScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void shownAtEachLevel_data();
    void shownAtEachLevel();
    void keysAtLevelOne();
    void modelsOfferedAtLevelOne();
    void drawingOfLevelThreeOpensAtOne();
    void chosenInTheMenuAndKept();

private:
    QProcess m_wm;
};

namespace {

// The built-in models without f, read off their programs by hand.
const QList<int> withoutF {1, 2, 3, 4, 6, 7, 9, 14, 15, 16, 17};
const QColor pageGreen(192, 255, 192);

void keepShot(const QString &name)
{
    const QString folder = QFile::decodeName(qgetenv("GUSCINO_SHOTS"));
    if (!folder.isEmpty())
        screenShot().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

settings::Settings atLevel(int level)
{
    settings::Settings s;
    s.livello = static_cast<quint8>(level);
    return s;
}

ui::PageWindow *startOn(ui::Shell &shell, bool free, int level)
{
    settings::Settings s = atLevel(level);
    if (free)
        s.paginaIniziale = settings::StartPage::Free;
    shell.start(s);
    ui::PageWindow *page = free ? static_cast<ui::PageWindow *>(shell.freeWindow())
                                : static_cast<ui::PageWindow *>(shell.modelWindow());
    if (!QTest::qWaitForWindowExposed(page) || !paintedAnew(page))
        return nullptr;
    return page;
}

bool shown(QWidget *page, const char *name)
{
    auto *w = page->findChild<QWidget *>(QString::fromLatin1(name));
    return w != nullptr && w->isVisible();
}

void chooseLevel(QWidget *page, int level)
{
    QAction *a = page->findChild<QAction *>(QStringLiteral("livello-%1").arg(level));
    QVERIFY(a != nullptr);
    QVERIFY(a->isEnabled());
    a->trigger();
}

} // namespace

void LevelScreenTest::initTestCase()
{
    QVERIFY(startWindowManager(m_wm));
}

void LevelScreenTest::cleanupTestCase()
{
    m_wm.terminate();
    m_wm.waitForFinished();
}

void LevelScreenTest::shownAtEachLevel_data()
{
    QTest::addColumn<bool>("free");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QStringList>("hidden");
    // What each level shows, by the controls' names: F, RUOTA with its selector, label and
    // pictures, the boards and (model page) CLICCA QUI and AGGIORNA at every level; f and
    // C from 2; the code box, its label, VAI and CANCELLA IL CODICE at 3 only.
    const QStringList always {u"Command1"_s, u"Label2"_s, u"cmdRuota"_s, u"cmbRuota"_s, u"Label11(1)"_s,
        u"Label7(1)"_s, u"imgAnti"_s, u"Picture1"_s, u"cmdGriglia"_s};
    const QStringList commands {u"Command2"_s, u"Label3"_s, u"cmdCancella"_s, u"Label4"_s};
    const QStringList code {u"Label1"_s, u"txtVai"_s, u"cmdVai"_s, u"cmdCanc"_s};
    const QStringList model {u"cmdInizio"_s, u"Picture2"_s};
    const QStringList free {u"cmbGriglia"_s};
    QTest::newRow("model page, 1") << false << 1 << always + model << commands + code;
    QTest::newRow("model page, 2") << false << 2 << always + model + commands << code;
    QTest::newRow("model page, 3") << false << 3 << always + model + commands + code << QStringList();
    QTest::newRow("free page, 1") << true << 1 << always + free << commands + code;
    QTest::newRow("free page, 2") << true << 2 << always + free + commands << code;
    QTest::newRow("free page, 3") << true << 3 << always + free + commands + code << QStringList();
}

void LevelScreenTest::shownAtEachLevel()
{
    QFETCH(bool, free);
    QFETCH(int, level);
    QFETCH(QStringList, visible);
    QFETCH(QStringList, hidden);
    ui::Shell shell;
    ui::PageWindow *page = startOn(shell, free, level);
    QVERIFY(page != nullptr);
    keepShot(QStringLiteral("livello-%1-%2").arg(level).arg(free ? u"libera"_s : u"modelli"_s));
    for (const QString &name : visible)
        QVERIFY2(shown(page, qPrintable(name)), qPrintable(name));
    for (const QString &name : hidden)
        QVERIFY2(!shown(page, qPrintable(name)), qPrintable(name));
    // AGGIORNA's tool tip names VAI only where there is a VAI to press.
    const QPushButton *aggiorna = page->findChild<QPushButton *>(u"cmdGriglia"_s);
    QVERIFY(aggiorna != nullptr);
    const auto tipNamesVai = [aggiorna] { return aggiorna->toolTip().contains(u"VAI"_s); };
    if (!free)
        QCOMPARE(tipNamesVai(), level == 3);
    // A hidden control leaves its place empty, the page's green where it stood.
    const QImage picture = page->grab().toImage();
    for (const QString &name : hidden) {
        const QWidget *w = page->findChild<QWidget *>(name);
        if (name == u"Label1"_s || name == u"Label3"_s || name == u"Label4"_s)
            continue; // a label's ground is the page's anyway
        QCOMPARE(picture.pixelColor(w->geometry().center()), pageGreen);
    }
    // Level 3 is the page as it has always been, pixel for pixel, also after a lower level.
    if (level == 3) {
        chooseLevel(page, 1);
        chooseLevel(page, 3);
        QVERIFY(paintedAnew(page));
        QCOMPARE(page->grab().toImage(), picture);
        if (!free)
            QVERIFY(tipNamesVai());
    }
}

void LevelScreenTest::keysAtLevelOne()
{
    ui::Shell shell;
    ui::PageWindow *page = startOn(shell, true, 1);
    QVERIFY(page != nullptr);
    QVERIFY(realClick(page->board()->canvas(), QPoint(200, 200)));
    const Engine &e = page->engine();
    const auto code = [page] { return page->codeBox()->toPlainText(); };
    // The arrows draw; Shift with an arrow, f and C do nothing; F and the turns act, and
    // the hidden code box records them.
    QVERIFY(realKey(QStringLiteral("Right")));
    QCOMPARE(code(), u"F"_s);
    QVERIFY(realKey(QStringLiteral("shift+Right")));
    QVERIFY(realKey(QStringLiteral("f")));
    QVERIFY(realKey(QStringLiteral("C")));
    QCOMPARE(code(), u"F"_s);
    QCOMPARE(e.linesDrawn(), 1);
    QVERIFY(realKey(QStringLiteral("Down")));
    QCOMPARE(code(), u"F-F"_s);
    QVERIFY(realKey(QStringLiteral("F")));
    QCOMPARE(code(), u"F-FF"_s);
    QCOMPARE(e.linesDrawn(), 3);
    keepShot(u"livello-1-frecce"_s);
    // Level 3 shows what was recorded.
    chooseLevel(page, 3);
    QVERIFY(page->codeBox()->isVisible());
    QCOMPARE(code(), u"F-FF"_s);
    // At 3 the same keys act again.
    QVERIFY(realClick(page->board()->canvas(), QPoint(200, 200)));
    QVERIFY(realKey(QStringLiteral("shift+Right")));
    QCOMPARE(code(), u"F-FF+f"_s);
    QVERIFY(realKey(QStringLiteral("C")));
    QCOMPARE(code(), u"F-FF+fC"_s);
    QCOMPARE(e.linesDrawn(), 3);
}

void LevelScreenTest::modelsOfferedAtLevelOne()
{
    ui::Shell shell;
    auto *page = static_cast<ui::ModelWindow *>(startOn(shell, false, 1));
    QVERIFY(page != nullptr);
    auto *cliccaQui = page->findChild<QPushButton *>(u"cmdInizio"_s);
    QList<int> seen;
    for (qsizetype i = 0; i < withoutF.size() + 2; ++i) {
        QVERIFY(realClick(cliccaQui));
        seen << page->page().modello();
    }
    QCOMPARE(seen, withoutF + withoutF.first(2));
    keepShot(u"livello-1-clicca-qui"_s);

    page->openChooser();
    QTRY_VERIFY(page->chooser() && page->chooser()->isVisible());
    QVERIFY(paintedAnew(page->chooser()));
    keepShot(u"livello-1-scegli"_s);
    QListWidget *list = page->chooser()->list();
    QList<int> listed;
    for (int row = 0; row < list->count(); ++row)
        listed << list->item(row)->data(Qt::UserRole).toInt();
    QCOMPARE(listed, withoutF);
    // The entry shows the model's number in the catalogue, and choosing it shows that one.
    QVERIFY(list->item(7)->text().startsWith(u"14. "_s));
    QVERIFY(realClick(list->viewport(), list->visualItemRect(list->item(7)).center()));
    QTRY_COMPARE(page->page().modello(), 14);
    QCOMPARE(page->page().shownProgram(), modelText(14));
}

void LevelScreenTest::drawingOfLevelThreeOpensAtOne()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"tutto.png"_s);
    ui::Shell shell;
    auto *page = static_cast<ui::ModelWindow *>(startOn(shell, false, 3));
    QVERIFY(page != nullptr);
    // Model 5 has f; the drawing uses f and C.
    page->page().choose(5);
    for (const char *command : {"Command1", "Command2", "Command1", "cmdCancella", "Command1"})
        QVERIFY(realClick(page->findChild<QPushButton *>(QString::fromLatin1(command))));
    const QString code = page->codeBox()->toPlainText();
    QCOMPARE(code, u"FfFCF"_s);
    const QImage lower = page->board()->board().image().copy();
    QVERIFY(page->saveTo(path));

    chooseLevel(page, 1);
    QVERIFY(realClick(page->findChild<QPushButton *>(u"cmdInizio"_s)));
    QCOMPARE(page->page().modello(), 6);
    QVERIFY(shell.openFile(path));
    QCOMPARE(page->page().shownProgram(), modelText(5));
    QCOMPARE(page->codeBox()->toPlainText(), code);
    QCOMPARE(page->board()->board().image(), lower);
    QVERIFY(!page->codeBox()->isVisible());
    // HELP replays the model with its f to the end.
    auto *help = page->findChild<QPushButton *>(u"cmdPasso"_s);
    QVERIFY(help->isVisible());
    QVERIFY(realClick(help));
    QVERIFY(page->page().replaying());
    keepShot(u"livello-1-help"_s);
    QTRY_VERIFY_WITH_TIMEOUT(!page->page().replaying(), 20000);
    QCOMPARE(page->codeBox()->toPlainText(), modelText(5));
}

void LevelScreenTest::chosenInTheMenuAndKept()
{
    const QString userFile = settings::userFile();
    {
        ui::Shell shell;
        ui::PageWindow *page = startOn(shell, false, 3);
        QVERIFY(page != nullptr);
        // Through the board's menu, as the teacher opens it.
        QVERIFY(realClick(page->board()->canvas(), QPoint(200, 100), 3));
        QTRY_VERIFY(page->boardMenu()->isVisible());
        QMenu *levels = page->findChild<QMenu *>(u"livello"_s);
        QVERIFY(levels != nullptr);
        page->boardMenu()->setActiveAction(levels->menuAction());
        QTRY_VERIFY(levels->isVisible());
        QVERIFY(paintedAnew(levels));
        keepShot(u"livello-menu"_s);
        QAction *two = page->findChild<QAction *>(u"livello-2"_s);
        // Chosen from the keyboard, as a teacher may: a pointer moved onto a submenu just
        // opened is not taken the same way by every Qt.
        levels->setActiveAction(two);
        QTRY_COMPARE(QApplication::activePopupWidget(), levels);
        QVERIFY(realKey(u"Return"_s));
        QTRY_VERIFY(!shown(page, "txtVai"));
        QVERIFY(shown(page, "Command2"));
        QVERIFY(two->isChecked());
        QTRY_VERIFY(QFile::exists(userFile));
        QFile file(userFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("livello=2"));
    }
    // Locked by the administrator: greyed, and nothing changes.
    ui::Shell shell;
    settings::Settings s = atLevel(2);
    s.bloccate = QStringList {u"livello"_s};
    shell.start(s);
    ui::PageWindow *page = shell.modelWindow();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QMenu *levels = page->findChild<QMenu *>(u"livello"_s);
    QVERIFY(!levels->menuAction()->isEnabled());
    QVERIFY(page->findChild<QAction *>(u"livello-2"_s)->isChecked());
    page->findChild<QAction *>(u"livello-3"_s)->trigger();
    QVERIFY(!shown(page, "txtVai"));
}

GUSCINO_TEST_MAIN(LevelScreenTest)
#include "levelscreen_test.moc"
