/*
 * Drives the program through ui::Shell as a class would: a child is chosen in the "Chi sei?"
 * window, works on the model page, and "Cambia bambino" leads back to the names. After each step
 * the tests look at the title, the stars, the last works and the menu. The list is written once
 * into m_share, and what one test leaves there is seen by the later ones, so tests about stars
 * take children not used before or a folder of their own. Windows come and go with the choice of
 * child, so they are asked from m_shell again and waited for with QTRY.
 */
#include "files/xdg.h"
#include "models/classlist.h"
#include "pictures/pictures.h"
#include "tests/support/catalogue.h"
#include "tests/support/ownhome.h"
#include "tests/support/screen.h"
#include "ui/classroom.h"
#include "ui/classwindow.h"
#include "ui/freewindow.h"
#include "ui/lastwork.h"
#include "ui/modelwindow.h"
#include "ui/savedialog.h"
#include "ui/shell.h"
#include "ui/whoareyou.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace guscino;
using namespace Qt::StringLiterals;

namespace {

// The order matters: a child's place here is the index of its button and its row in the class
// window. The tests count on 0 Giulia, 1 Luca, 2 Sofia, 3 Marco and 4 Aurora. Accents and a space
// are among the names on purpose of coverage.
const QStringList twentyFive {u"Giulia"_s, u"Luca"_s, u"Sofia"_s, u"Marco"_s, u"Aurora"_s, u"Leonardo"_s,
    u"Alice"_s, u"Francesco"_s, u"Ginevra"_s, u"Tommaso"_s, u"Emma"_s, u"Edoardo"_s, u"Giorgia"_s,
    u"Riccardo"_s, u"Beatrice"_s, u"Lorenzo"_s, u"Anna"_s, u"Mattia"_s, u"Vittoria"_s, u"Gabriele"_s,
    u"Zoë"_s, u"Nicolò"_s, u"Maria Rosa"_s, u"Olena"_s, u"Ahmed"_s};

// Where a test run asked for them (GUSCINO_SHOTS), the windows as the screen shows them.
void shoot(QWidget *window, const QString &name)
{
    // With the variable unset nothing is written. The result of save() is ignored, so a picture
    // that cannot be stored fails no test.
    const QString folder = qEnvironmentVariable("GUSCINO_SHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        window->grab().save(QDir(folder).filePath(name + u".png"_s));
}

// Looks by object name through the top level of the board menu. Null means the menu has no such
// entry, and several tests use just that as proof that it is absent.
QAction *menuEntry(ui::PageWindow *page, const char *name)
{
    for (QAction *action : page->boardMenu()->actions())
        if (action->objectName() == QLatin1StringView(name))
            return action;
    return nullptr;
}

} // namespace

class ClassScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void aClassOnASharedAccount();
    void noListNoWindow();
    void wholeScreenAtTheWhiteboard();
    void starsOfTheRunPerChild();
    void growsWithTheScale();
    void listChangedBetweenStarts();

private:
    // The program started afresh on the class folder.
    ui::WhoAreYou *start(bool classWindow = true, settings::Stars stars = settings::Stars::Kept);
    // Model 1 copied without HELP, by the buttons.
    void earnFirstStar();

    // Declared before m_shell, so it is destroyed after it: the folder still exists while the
    // shell shuts down.
    QTemporaryDir m_share;
    std::unique_ptr<ui::Shell> m_shell;
};

void ClassScreenTest::initTestCase()
{
    // The tests depend on real exposure, focus and painting. A failure in initTestCase makes Qt
    // Test skip the test functions, so a run on another platform stops here.
    QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
    // The first line is a remark, not a name: 26 lines are written and the tests expect 25
    // buttons.
    QByteArray list("# Classe 2A, maestra Paola\n");
    for (const QString &name : twentyFive)
        list += name.toUtf8() + '\n';
    QFile file(m_share.filePath(u"classe.txt"_s));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(list) == list.size());
}

void ClassScreenTest::cleanup()
{
    // Runs after failed tests too, so no window of one test is left to take the focus or the
    // clicks of the next.
    m_shell.reset();
}

ui::WhoAreYou *ClassScreenTest::start(bool classWindow, settings::Stars stars)
{
    // The old shell must be gone before the new one is built; assigning directly would have both
    // alive for a moment. It also makes a second call in one test a true restart that knows only
    // what the files hold.
    m_shell.reset();
    settings::Settings chosen;
    chosen.cartella = m_share.path();
    chosen.classe = classWindow;
    chosen.stelle = stars;
    m_shell = std::make_unique<ui::Shell>();
    m_shell->start(chosen);
    ui::WhoAreYou *who = m_shell->whoAreYou();
    // Returns null when the window is missing, not exposed or not painted in time, so callers
    // check the pointer before touching a button.
    if (who == nullptr || !QTest::qWaitForWindowExposed(who) || !test::paintedAnew(who))
        return nullptr;
    return who;
}

void ClassScreenTest::earnFirstStar()
{
    ui::ModelWindow *window = m_shell->modelWindow();
    // Buttons are found by object name and the result is used unchecked, so each name passed here
    // must exist on the page.
    auto click
        = [&](const char *name) { window->findChild<QPushButton *>(QString::fromLatin1(name))->click(); };
    click("cmdInizio");
    // Setting the index from code does not make a QComboBox emit activated(), which is the signal
    // of a user's choice, so it is emitted by hand below.
    window->selector()->setCurrentIndex(1);
    Q_EMIT window->selector()->activated(1);
    const QString square = test::modelText(1);
    // Every character but 'F' goes to the turn button, so this works only for a model whose
    // program consists of those two commands.
    for (const QChar c : square)
        click(c == u'F' ? "Command1" : "cmdRuota");
    QTRY_VERIFY(m_shell->modelWindow()->stars()->has(square));
}

// One long lesson in order: Giulia earns a star, Luca takes her place, then the program restarts.
// The later steps rest on the files the earlier ones left, so they cannot be reordered freely.
void ClassScreenTest::aClassOnASharedAccount()
{
    ui::WhoAreYou *who = start();
    QVERIFY(who);
    QCOMPARE(who->windowTitle(), u"Chi sei?"_s);
    // The model page already exists behind the names, but must not show before a child is chosen.
    QVERIFY(!m_shell->modelWindow()->isVisible());
    QCOMPARE(who->buttons().size(), std::size_t(25));
    // Every name its own picture, different on the screen too.
    QCOMPARE(QSet<int>(who->pictures().begin(), who->pictures().end()).size(), 25);
    // Different picture numbers could still paint alike, so the icons' pixels are compared too,
    // converted to one format to make the bytes comparable.
    QSet<QByteArray> shown;
    for (std::size_t i = 0; i < 25; ++i) {
        QToolButton *button = who->buttons()[i];
        QCOMPARE(button->accessibleName(), twentyFive[qsizetype(i)]);
        QVERIFY(button->isVisible() && who->rect().contains(button->geometry()));
        const QImage icon
            = button->icon().pixmap(button->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
        shown.insert(QByteArray(reinterpret_cast<const char *>(icon.constBits()), icon.sizeInBytes()));
    }
    QCOMPARE(shown.size(), 25);
    shoot(who, u"chi-sei"_s);

    // Giulia by a click: her page, her name in the title.
    QTest::mouseClick(who->buttons()[0], Qt::LeftButton);
    QTRY_VERIFY(m_shell->modelWindow()->isVisible());
    // The window of names goes away after the choice, not necessarily within the click, hence the
    // wait for null.
    QTRY_COMPARE(m_shell->whoAreYou(), nullptr);
    QVERIFY(m_shell->modelWindow()->windowTitle().startsWith(u"Giulia \u2013 "_s));
    QVERIFY(QTest::qWaitForWindowExposed(m_shell->modelWindow()));
    earnFirstStar();
    QVERIFY(QFile::exists(m_share.filePath(u"stelle/Giulia.txt"_s)));
    // The star belongs in the class folder alone; in the account's own file it would pass to every
    // child using that account.
    QVERIFY(!QFile::exists(files::programFolder(files::dataHome()) + u"/stelle.txt"_s));
    shoot(m_shell->modelWindow(), u"pagina-di-giulia"_s);

    // "Cambia bambino": her work kept under her name, and the list again.
    QAction *change = menuEntry(m_shell->modelWindow(), "cambiaBambino");
    QVERIFY(change);
    QVERIFY(menuEntry(m_shell->modelWindow(), "laClasse"));
    change->trigger();
    QTRY_VERIFY(m_shell->whoAreYou() && m_shell->whoAreYou()->isVisible());
    QCOMPARE(QDir(m_share.filePath(u"ultimo/Giulia/modelli"_s)).entryList(QDir::Files).size(), 1);
    who = m_shell->whoAreYou();
    QVERIFY(QTest::qWaitForWindowExposed(who));

    // Luca, seventh and second in a row of the grid… by the keyboard: right, down, Enter.
    QTRY_VERIFY(who->buttons()[0]->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QVERIFY(who->buttons()[1]->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // The grid's width is asked, not assumed. With six columns, Down from button 1 must reach
    // button 7.
    const int columns = who->columns();
    QVERIFY(who->buttons()[std::size_t(1 + columns)]->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left); // at the edge: stays
    QVERIFY(who->buttons()[0]->hasFocus());
    // Tab follows the order of the list, one name at a time, whatever the shape of the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(who->buttons()[1]->hasFocus());
    shoot(who, u"chi-sei-tastiera"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(m_shell->modelWindow()->isVisible());
    QVERIFY(m_shell->modelWindow()->windowTitle().startsWith(u"Luca \u2013 "_s));
    // A fresh page: nothing of Giulia's, not even her star.
    QCOMPARE(m_shell->modelWindow()->codeBox()->toPlainText(), QString());
    QVERIFY(!m_shell->modelWindow()->stars()->has(test::modelText(1)));

    // The name proposed for Luca's drawing in the class folder.
    QAction *save = menuEntry(m_shell->modelWindow(), "salva");
    QVERIFY(save);
    save->trigger();
    QTRY_VERIFY(m_shell->modelWindow()->findChild<ui::SaveDialog *>() != nullptr);
    auto *dialog = m_shell->modelWindow()->findChild<ui::SaveDialog *>();
    // The date is today's, so only its first digit is checked: "Luca-2" fits a name such as
    // "Luca-2027-01-04-0930.png".
    const QString proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
    QVERIFY2(proposed.startsWith(u"Luca-2"_s) && proposed.endsWith(u".png"_s), qPrintable(proposed));
    QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).absolutePath(),
        QFileInfo(m_share.path()).absoluteFilePath());
    // Closes the dialog without saving, so no drawing is added to the folder.
    dialog->reject();

    // "La classe": Giulia's star in the first column.
    menuEntry(m_shell->modelWindow(), "laClasse")->trigger();
    ui::ClassWindow *classWindow = m_shell->classWindow();
    QVERIFY(classWindow);
    QVERIFY(QTest::qWaitForWindowExposed(classWindow));
    QCOMPARE(classWindow->table()->item(0, 0)->text(), u"\u2605"_s);
    QCOMPARE(classWindow->table()->item(1, 0)->text(), QString());
    QVERIFY(test::paintedAnew(classWindow));
    shoot(classWindow, u"la-classe"_s);
    classWindow->close();

    // Started again, on the same account: each child's star is theirs alone.
    who = start(false);
    QVERIFY(who);
    QTest::mouseClick(who->buttons()[1], Qt::LeftButton);
    QTRY_VERIFY(m_shell->modelWindow()->isVisible());
    QVERIFY(!m_shell->modelWindow()->stars()->has(test::modelText(1)));
    QCOMPARE(menuEntry(m_shell->modelWindow(), "laClasse"), nullptr); // classe=false
    menuEntry(m_shell->modelWindow(), "cambiaBambino")->trigger();
    QTRY_VERIFY(m_shell->whoAreYou() && m_shell->whoAreYou()->isVisible());
    QTest::mouseClick(m_shell->whoAreYou()->buttons()[0], Qt::LeftButton);
    QTRY_VERIFY(m_shell->modelWindow()->isVisible());
    QVERIFY(m_shell->modelWindow()->stars()->has(test::modelText(1)));
    // Giulia's last work waits for her "Riprendi".
    QCOMPARE(ui::lastWorks(PageKind::Models).size(), std::size_t(1));
}

// A folder without classe.txt has no class: the program opens on the model page at once, with
// neither class entry in the menu.
void ClassScreenTest::noListNoWindow()
{
    QTemporaryDir plain;
    settings::Settings chosen;
    chosen.cartella = plain.path();
    m_shell = std::make_unique<ui::Shell>();
    m_shell->start(chosen);
    QCOMPARE(m_shell->whoAreYou(), nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(m_shell->modelWindow()));
    QCOMPARE(menuEntry(m_shell->modelWindow(), "cambiaBambino"), nullptr);
    QCOMPARE(menuEntry(m_shell->modelWindow(), "laClasse"), nullptr);
    // The en dash joins a child's name to the title, so a title without one carries no name.
    QVERIFY(!m_shell->modelWindow()->windowTitle().contains(u'\u2013'));
}

void ClassScreenTest::wholeScreenAtTheWhiteboard()
{
    settings::Settings chosen;
    chosen.cartella = m_share.path();
    chosen.schermoIntero = true;
    m_shell = std::make_unique<ui::Shell>();
    m_shell->start(chosen);
    ui::WhoAreYou *who = m_shell->whoAreYou();
    QVERIFY(who);
    QVERIFY(QTest::qWaitForWindowExposed(who));
    QVERIFY(who->isFullScreen());
    // The frame closes nothing at the whiteboard: a child leaning on the board cannot end it.
    who->close();
    // The refused close must leave both the window standing and the shell not ending.
    QVERIFY(who->isVisible());
    QVERIFY(!m_shell->ending());
    QTest::mouseClick(who->buttons()[2], Qt::LeftButton);
    QTRY_VERIFY(m_shell->modelWindow()->isVisible());
    QVERIFY(m_shell->modelWindow()->windowTitle().startsWith(u"Sofia \u2013 "_s));
    // One menu button and one "Cambia bambino" on each child's page, however often the
    // pages were set up; the next child's page brings its own, and the scale still steps.
    const auto once = [this] {
        ui::ModelWindow *page = m_shell->modelWindow();
        QCOMPARE(page->findChildren<QPushButton *>(u"menuLavagna"_s).size(), 1);
        qsizetype changes = 0;
        for (const QAction *a : page->boardMenu()->actions())
            changes += a->objectName() == u"cambiaBambino"_s ? 1 : 0;
        QCOMPARE(changes, 1);
    };
    once();
    menuEntry(m_shell->modelWindow(), "cambiaBambino")->trigger();
    QTRY_VERIFY(m_shell->whoAreYou() && m_shell->whoAreYou()->isVisible());
    QTest::mouseClick(m_shell->whoAreYou()->buttons()[1], Qt::LeftButton);
    // The page may be null while one child's is replaced by the next, so it is tested before use.
    QTRY_VERIFY(m_shell->modelWindow() && m_shell->modelWindow()->isVisible());
    once();
    // One step down and one up, back to the starting scale. Nothing is compared afterwards; the
    // check is that both steps run on the replaced page.
    m_shell->stepScale(-1);
    m_shell->stepScale(1);
}

// Marco earns a star, Aurora must not see it, and Marco must find it again, all within one shell:
// a restart in between would lose what the test looks for.
void ClassScreenTest::starsOfTheRunPerChild()
{
    // stelle=sessione: each child's stars stay while the program runs, theirs only.
    const QString sharePath = m_share.path();
    ui::WhoAreYou *who = start(true, settings::Stars::Session);
    QVERIFY(who);
    QTest::mouseClick(who->buttons()[3], Qt::LeftButton); // Marco
    QTRY_VERIFY(m_shell->modelWindow()->isVisible());
    earnFirstStar();
    QVERIFY(!QFile::exists(sharePath + u"/stelle/Marco.txt"_s));
    menuEntry(m_shell->modelWindow(), "cambiaBambino")->trigger();
    QTRY_VERIFY(m_shell->whoAreYou() && m_shell->whoAreYou()->isVisible());
    QTest::mouseClick(m_shell->whoAreYou()->buttons()[4], Qt::LeftButton); // Aurora
    QTRY_VERIFY(m_shell->modelWindow()->isVisible());
    QVERIFY(!m_shell->modelWindow()->stars()->has(test::modelText(1)));
    menuEntry(m_shell->modelWindow(), "cambiaBambino")->trigger();
    QTRY_VERIFY(m_shell->whoAreYou() && m_shell->whoAreYou()->isVisible());
    QTest::mouseClick(m_shell->whoAreYou()->buttons()[3], Qt::LeftButton); // Marco again
    QTRY_VERIFY(m_shell->modelWindow()->isVisible());
    // No stars file was there when Marco earned it, so the star has to come from the running
    // program.
    QVERIFY(m_shell->modelWindow()->stars()->has(test::modelText(1)));
}

void ClassScreenTest::growsWithTheScale()
{
    // At 1.5× the pages fit this screen; "Chi sei?" takes the same factor.
    settings::Settings chosen;
    chosen.cartella = m_share.path();
    // Quarters of the normal size: 6 / 4 = 1.5. With fit off, the screen does not choose the
    // factor.
    chosen.scala = settings::Scale {.fit = false, .quarters = 6};
    m_shell = std::make_unique<ui::Shell>();
    m_shell->start(chosen);
    ui::WhoAreYou *who = m_shell->whoAreYou();
    QVERIFY(who != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(who));
    // The question is set at 28 points at normal size, so 42 are expected here.
    QCOMPARE(who->findChild<QLabel *>(u"domanda"_s)->font().pointSizeF(), 28.0 * 1.5);
    QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(who->frameGeometry()));
    who->buttons().front()->click();
    QTRY_VERIFY(m_shell->modelWindow()->isVisible());
    // A page built on its own, outside the shell, gives the width at normal size. The temporary
    // lives until the end of the whole expression, long enough for its button to be measured.
    QCOMPARE(m_shell->modelWindow()->findChild<QPushButton *>(u"Command1"_s)->width(),
        qRound(1.5 * ui::ModelWindow().findChild<QPushButton *>(u"Command1"_s)->width()));
}

void ClassScreenTest::listChangedBetweenStarts()
{
    // The teacher changes the list between two lessons: a child added first, one gone, the
    // others in another order. Each star stays with its child's name.
    QTemporaryDir share;
    const auto writeList = [&share](const QByteArray &list) {
        QFile file(share.filePath(u"classe.txt"_s));
        return file.open(QIODevice::WriteOnly) && file.write(list) == list.size();
    };
    // Ends the old shell before starting one that reads the list anew. Returns null if the names
    // do not appear, so each caller checks the result.
    const auto startOn = [&] {
        m_shell.reset();
        settings::Settings chosen;
        chosen.cartella = share.path();
        m_shell = std::make_unique<ui::Shell>();
        m_shell->start(chosen);
        ui::WhoAreYou *who = m_shell->whoAreYou();
        return who != nullptr && QTest::qWaitForWindowExposed(who) ? who : nullptr;
    };
    QVERIFY(writeList("Giulia\nLuca\nSofia\n"));
    ui::WhoAreYou *who = startOn();
    QVERIFY(who != nullptr);
    who->buttons()[0]->click();
    QTRY_VERIFY(m_shell->modelWindow()->isVisible());
    earnFirstStar();
    QVERIFY(writeList("# dopo Natale\nMarco\nSofia\nGiulia\n"));
    who = startOn();
    QVERIFY(who != nullptr);
    QCOMPARE(who->buttons().size(), std::size_t(3));
    // Giulia moves from place 0 to place 2, and Marco takes place 0. Stars kept by position would
    // now show hers on Marco's page, which is what the next checks rule out.
    QCOMPARE(who->buttons()[2]->accessibleName(), u"Giulia"_s);
    who->buttons()[0]->click(); // Marco, new
    QTRY_VERIFY(m_shell->modelWindow()->isVisible());
    QVERIFY(!m_shell->modelWindow()->stars()->has(test::modelText(1)));
    menuEntry(m_shell->modelWindow(), "cambiaBambino")->trigger();
    QTRY_VERIFY(m_shell->whoAreYou() != nullptr);
    m_shell->whoAreYou()->buttons()[2]->click(); // Giulia, third now
    QTRY_VERIFY(m_shell->modelWindow()->isVisible());
    QVERIFY(m_shell->modelWindow()->stars()->has(test::modelText(1)));
}

GUSCINO_TEST_MAIN(ClassScreenTest)
#include "classscreen_test.moc"
