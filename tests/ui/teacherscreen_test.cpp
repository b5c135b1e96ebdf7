#include "tests/support/ownhome.h"
#include "tests/support/screen.h"
#include "ui/modelchooser.h"
#include "ui/modelsavedialog.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace guscino;
using namespace guscino::test;

// A teacher's model on a real X screen with a window manager, as a teacher and a child
// make and use it: "Salva come modello…" of a child's program, the chooser opened in its
// three ways, the new model picked and copied to "Bravo!", its star after the program
// starts again, and a drawing made on it opened once its file has gone. Then the chooser
// under a dark desktop theme, and hammered as a child would.
class TeacherScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void saveChooseCopyAndStartAgain();
    void chooserUnderADarkTheme();
    void doubleClickOnAnEntry_data();
    void doubleClickOnAnEntry();
    void hammeredAsAChildWould();

private:
    QProcess m_wm;
};

namespace {

// The program a child typed: a little house drawn with a repeated group, which the model
// keeps as it is.
const QString house = QStringLiteral("3(FFFF-)FFFF");
const QString houseName = QStringLiteral("La casetta");
const QRgb modelGreen = qRgb(0, 200, 0);

QString modelFolder()
{
    return QFile::decodeName(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/guscino/modelli");
}

QString starFile()
{
    return QFile::decodeName(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/guscino/stelle.txt");
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Screenshots for a person to look at, when GUSCINO_SHOTS names a folder.
void keepShot(const QString &name)
{
    const QString folder = QFile::decodeName(qgetenv("GUSCINO_SHOTS"));
    if (!folder.isEmpty())
        screenShot().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

QPushButton *pushButton(QWidget *page, const char *name)
{
    return page->findChild<QPushButton *>(QString::fromLatin1(name));
}

// A real double click of the X server's pointer.
bool realDoubleClick(QWidget *widget, QPoint at)
{
    const QPoint global = widget->mapToGlobal(at);
    const int rc = QProcess::execute(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
            QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
            QStringLiteral("--delay"), QStringLiteral("150"), QStringLiteral("1")});
    return rc == 0 && serverEventsHandled();
}

bool clickMenuItem(QMenu *menu, const QString &objectName)
{
    for (QAction *action : menu->actions()) {
        if (action->objectName() == objectName)
            return realClick(menu, menu->actionGeometry(action).center());
    }
    return false;
}

bool chooserShown(ui::ModelWindow *page)
{
    return page->chooser() && page->chooser()->isVisible() && page->chooser()->isActiveWindow();
}

bool clickEntry(QListWidget *list, int row)
{
    list->scrollToItem(list->item(row));
    // The list scrolls in its own time: the click goes where the row then stands, shown.
    if (!QTest::qWaitFor(
            [list, row] { return list->viewport()->rect().contains(list->visualItemRect(list->item(row))); })
        || !paintedAnew(list->window()))
        return false;
    return realClick(list->viewport(), list->visualItemRect(list->item(row)).center());
}

QString spokenName(QListWidget *list, int row)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(list);
    int seen = 0;
    for (int i = 0; face && i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        if (child && child->role() == QAccessible::ListItem && seen++ == row)
            return child->text(QAccessible::Name);
    }
    return QString();
}

// The program's second start on the same account: the star is in the chooser.
int startAgain()
{
    ui::Shell shell;
    shell.start();
    ui::ModelWindow *page = shell.modelWindow();
    if (!QTest::qWaitForWindowExposed(page) || !paintedAnew(page))
        return 2;
    if (!realClick(page->board()->canvas(), QPoint(300, 150)) || !realKey(QStringLiteral("ctrl+m")))
        return 3;
    if (!QTest::qWaitFor([page] { return chooserShown(page); }) || !paintedAnew(page->chooser()))
        return 4;
    keepShot(QStringLiteral("star-after-restart"));
    QListWidget *list = page->chooser()->list();
    if (list->count() != 26 || list->item(25)->text() != QStringLiteral("26. La casetta ★"))
        return 5;
    if (spokenName(list, 25) != QStringLiteral("modello 26 di 26, La casetta, fatto"))
        return 6;
    if (list->item(0)->text() != QStringLiteral("1. Il quadrato"))
        return 7;
    return realKey(QStringLiteral("Escape")) ? 0 : 8;
}

// The program started once the model's file is gone: a drawing made on it shows it.
int openAfterRemoval(const QString &drawing, const QString &upperPicture)
{
    ui::Shell shell;
    shell.start();
    ui::ModelWindow *page = shell.modelWindow();
    if (!QTest::qWaitForWindowExposed(page) || !paintedAnew(page))
        return 2;
    if (!shell.openFile(drawing) || !paintedAnew(page))
        return 3;
    keepShot(QStringLiteral("opened-after-removal"));
    QWidget *upper = page->upperBoard()->canvas();
    if (upper->toolTip() != QStringLiteral("Modello fuori dal catalogo: La casetta"))
        return 4;
    const QImage expected(upperPicture);
    if (expected.isNull()
        || page->upperBoard()->board().image().convertToFormat(QImage::Format_RGB32)
            != expected.convertToFormat(QImage::Format_RGB32))
        return 5;
    // On the screen too: the house's first side, model green.
    if (screenShot().pixel(onScreen(upper, QPoint(30, 12))) != modelGreen)
        return 6;
    if (page->codeBox()->toPlainText() != house)
        return 7;
    // The chooser has the 25 and marks none; the next CLICCA QUI starts from model 1.
    page->openChooser();
    if (!QTest::qWaitFor([page] { return chooserShown(page); }))
        return 8;
    QListWidget *list = page->chooser()->list();
    if (list->count() != 25)
        return 9;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->font().bold())
            return 10;
    if (!realKey(QStringLiteral("Escape")) || !QTest::qWaitFor([page] { return !chooserShown(page); }))
        return 11;
    if (!realClick(pushButton(page, "cmdInizio")))
        return 12;
    return page->page().modello() == 1 && upper->toolTip() == QStringLiteral("Modello 1 di 25: Il quadrato")
        ? 0
        : 13;
}

// Under the desktop theme of this process's environment: the chooser is drawn in the
// theme's colours, its thumbnails as the board has them.
int chooserInTheme(bool dark)
{
    ui::Shell shell;
    shell.start();
    ui::ModelWindow *page = shell.modelWindow();
    if (!QTest::qWaitForWindowExposed(page) || !paintedAnew(page))
        return 2;
    page->page().choose(3);
    page->openChooser();
    if (!QTest::qWaitFor([page] { return chooserShown(page); }) || !paintedAnew(page->chooser()))
        return 3;
    ui::ModelChooser *chooser = page->chooser();
    keepShot(dark ? QStringLiteral("chooser-dark") : QStringLiteral("chooser-default"));
    const bool darkGround = chooser->list()->palette().color(QPalette::Base).lightness() < 128;
    if (darkGround != dark)
        return 4; // the theme did not take
    // The model shown is chosen, and its thumbnail is not tinted by the choice.
    QListWidget *list = chooser->list();
    const QImage shot = screenShot();
    const QRect place = list->visualItemRect(list->item(2));
    const QImage board = page->upperBoard()->board().image().convertToFormat(QImage::Format_RGB32);
    int greenSeen = 0, thumbnailAt = -1;
    // The thumbnail stands centred at the top of its entry: find its left column by the
    // first grid line.
    for (int x = place.left(); x < place.right() && thumbnailAt < 0; ++x) {
        const QPoint p = list->viewport()->mapToGlobal(QPoint(x, place.top() + 60));
        if (shot.pixel(p) == qRgb(200, 200, 200))
            thumbnailAt = x;
    }
    if (thumbnailAt < 0)
        return 5;
    int top = -1;
    for (int y = place.top(); y < place.bottom() && top < 0; ++y) {
        if (shot.pixel(list->viewport()->mapToGlobal(QPoint(thumbnailAt, y))) == qRgb(200, 200, 200))
            top = y;
    }
    for (int y = 0; y < 115; ++y) {
        for (int x = 0; x < 259; ++x) {
            const QRgb s = shot.pixel(list->viewport()->mapToGlobal(QPoint(thumbnailAt + x, top + y)));
            if (s != board.pixel(std::min(2 * x, 516), std::min(2 * y, 228)))
                return 6;
            greenSeen += s == modelGreen ? 1 : 0;
        }
    }
    return greenSeen > 0 ? 0 : 7;
}

} // namespace

void TeacherScreenTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY(startWindowManager(m_wm));
}

void TeacherScreenTest::cleanupTestCase()
{
    m_wm.terminate();
    m_wm.waitForFinished(3000);
}

void TeacherScreenTest::saveChooseCopyAndStartAgain()
{
    QTemporaryDir dir;
    QVERIFY(!QFile::exists(modelFolder()));
    auto shell = std::make_unique<ui::Shell>();
    shell->start();
    ui::ModelWindow *page = shell->modelWindow();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QVERIFY(paintedAnew(page));
    QWidget *lower = page->board()->canvas();
    QWidget *upper = page->upperBoard()->canvas();

    // The child's program, typed; then "Salva come modello…" from the lower board's menu.
    QVERIFY(realClick(page->codeBox()));
    QVERIFY(realKeys(house));
    QCOMPARE(page->codeBox()->toPlainText(), house);
    QVERIFY(realClick(lower, QPoint(200, 100), 3));
    QTRY_VERIFY(page->boardMenu()->isVisible());
    QVERIFY(clickMenuItem(page->boardMenu(), QStringLiteral("salvaModello")));
    QTRY_VERIFY(qobject_cast<ui::ModelSaveDialog *>(QApplication::activeModalWidget()));
    auto *dialog = qobject_cast<ui::ModelSaveDialog *>(QApplication::activeModalWidget());
    QCOMPARE(dialog->folderEdit()->text(), modelFolder());
    QTRY_VERIFY(keyboardOn(dialog));
    QVERIFY(realKeys(houseName));
    keepShot(QStringLiteral("save-as-model"));
    QVERIFY(realKey(QStringLiteral("Return")));
    const QString file = modelFolder() + QStringLiteral("/La casetta.modello");
    QTRY_VERIFY(QFile::exists(file));
    QCOMPARE(contents(file), QByteArray("guscino-modello 2\nnome: La casetta\ncodice: 3(FFFF-)FFFF\n"));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(page->page().catalogue().size(), 26);

    // Ctrl+M opens the chooser; Escape closes it with nothing changed.
    const QImage before = page->upperBoard()->board().image().copy();
    QVERIFY(realClick(lower, QPoint(300, 150)));
    QVERIFY(realKey(QStringLiteral("ctrl+m")));
    QTRY_VERIFY(chooserShown(page));
    QListWidget *list = page->chooser()->list();
    QCOMPARE(list->count(), 26);
    QCOMPARE(list->item(25)->text(), QStringLiteral("26. La casetta"));
    QVERIFY(realKey(QStringLiteral("Escape")));
    QTRY_VERIFY(!chooserShown(page));
    QCOMPARE(page->page().modello(), 0);
    QVERIFY(page->upperBoard()->board().image() == before);
    QCOMPARE(page->codeBox()->toPlainText(), house);

    // A double click on the upper board.
    QVERIFY(realDoubleClick(upper, QPoint(250, 110)));
    QTRY_VERIFY(chooserShown(page));
    QVERIFY(realKey(QStringLiteral("Escape")));
    QTRY_VERIFY(!chooserShown(page));

    // The upper board's menu, and a click on the new model.
    QVERIFY(realClick(upper, QPoint(250, 110), 3));
    QTRY_VERIFY(page->upperMenu()->isVisible());
    QVERIFY(clickMenuItem(page->upperMenu(), QStringLiteral("scegliModello")));
    QTRY_VERIFY(chooserShown(page));
    QVERIFY(paintedInPlace(page->chooser()));
    keepShot(QStringLiteral("chooser"));
    QVERIFY(clickEntry(page->chooser()->list(), 25));
    QTRY_VERIFY(!chooserShown(page));
    QCOMPARE(page->page().modello(), 26);
    QCOMPARE(upper->toolTip(), QStringLiteral("Modello 26 di 26: La casetta"));
    QVERIFY(page->codeBox()->toPlainText().isEmpty());
    QTRY_COMPARE(screenShot().pixel(onScreen(upper, QPoint(30, 12))), modelGreen);
    QCOMPARE(screenShot().pixel(onScreen(upper, QPoint(60, 30))), modelGreen);
    const QString upperPicture = dir.filePath(QStringLiteral("upper.png"));
    QVERIFY(page->upperBoard()->board().image().save(upperPicture));

    // The child copies it with the program: "Bravo!", and a star for the account.
    QVERIFY(!QFile::exists(starFile()));
    QVERIFY(realClick(page->codeBox()));
    QVERIFY(realKeys(house));
    QVERIFY(realClick(pushButton(page, "cmdVai")));
    QTRY_VERIFY(page->bravo()->celebrating());
    keepShot(QStringLiteral("bravo"));
    QCOMPARE(contents(starFile()), QByteArray("guscino-stelle 1\n3(FFFF-)FFFF\n"));
    const QString drawing = dir.filePath(QStringLiteral("casetta.png"));
    QVERIFY(page->saveTo(drawing));
    QTRY_VERIFY_WITH_TIMEOUT(!page->bravo()->celebrating(), 5000);
    shell.reset();

    // The program again, as after a restart: the star is there.
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    auto child = [&env](const QStringList &arguments) {
        QProcess run;
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QCoreApplication::applicationFilePath(), arguments);
        if (!run.waitForFinished(60000) || run.exitStatus() != QProcess::NormalExit)
            return -1;
        return run.exitCode();
    };
    QCOMPARE(child({QStringLiteral("--again")}), 0);

    // The model's file removed: the drawing still shows the model.
    QVERIFY(QFile::remove(file));
    QCOMPARE(child({QStringLiteral("--opened"), drawing, upperPicture}), 0);
}

void TeacherScreenTest::chooserUnderADarkTheme()
{
    auto run = [](bool dark) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
        env.remove(QStringLiteral("GTK_THEME"));
        if (dark) {
            env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("gtk3"));
            env.insert(QStringLiteral("GTK_THEME"), QStringLiteral("Adwaita:dark"));
        }
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--theme"), dark ? QStringLiteral("dark") : QStringLiteral("default")});
        if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit)
            return -1;
        return child.exitCode();
    };
    QCOMPARE(run(false), 0);
    QCOMPARE(run(true), 0);
}

void TeacherScreenTest::doubleClickOnAnEntry_data()
{
    QTest::addColumn<QString>("beneath"); // what of the page lies under the entry
    QTest::newRow("the upper board") << QStringLiteral("Picture2");
    QTest::newRow("CLICCA QUI") << QStringLiteral("cmdInizio");
}

// A child double-clicks a model: the first click chooses it, and the second, once the
// chooser has gone, must not reach what of the page lies beneath (the upper board would
// open the chooser again, CLICCA QUI would show the next model).
void TeacherScreenTest::doubleClickOnAnEntry()
{
    QFETCH(QString, beneath);
    ui::Shell shell;
    shell.start();
    ui::ModelWindow *page = shell.modelWindow();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QVERIFY(paintedAnew(page));
    QWidget *under = beneath == u"Picture2" ? page->upperBoard()->canvas() : pushButton(page, "cmdInizio");
    page->openChooser();
    QTRY_VERIFY(chooserShown(page));
    ui::ModelChooser *chooser = page->chooser();
    QListWidget *list = chooser->list();
    const QPoint entry = list->visualItemRect(list->item(3)).center();
    const QPoint target = under->mapToGlobal(QPoint(under->width() / 2, under->height() / 2));
    chooser->move(chooser->pos() + target - list->viewport()->mapToGlobal(entry));
    QTRY_COMPARE(list->viewport()->mapToGlobal(entry), target);
    QVERIFY(paintedInPlace(chooser));
    QVERIFY(realDoubleClick(list->viewport(), entry));
    // Nothing more may come of the double click: a third click, or a second choice, would
    // come within the double-click time.
    QTest::qWait(QApplication::doubleClickInterval());
    QCOMPARE(page->page().modello(), 4);
    QVERIFY(!chooserShown(page));
    for (const ui::ModelChooser *c : page->findChildren<ui::ModelChooser *>())
        QVERIFY(!c->isVisible());
}

// Random clicks on the chooser and the model board, keys, Escape and Return in a row, the
// chooser opened during a replay. Whatever happens, the program answers, one chooser at
// most is open, and the upper board shows the model the page says it shows.
void TeacherScreenTest::hammeredAsAChildWould()
{
    ui::Shell shell;
    shell.start();
    ui::ModelWindow *page = shell.modelWindow();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QVERIFY(paintedAnew(page));
    QWidget *upper = page->upperBoard()->canvas();
    QRandomGenerator random(21); // the same hammering at every run
    const QStringList keys {QStringLiteral("Escape"), QStringLiteral("Return"), QStringLiteral("Right"),
        QStringLiteral("Left"), QStringLiteral("Down"), QStringLiteral("Up"), QStringLiteral("ctrl+m"),
        QStringLiteral("space"), QStringLiteral("Home"), QStringLiteral("End"), QStringLiteral("F")};
    QPointer<ui::ModelChooser> seen;
    int opened = 0, chosen = 0;
    for (int step = 0; step < 200; ++step) {
        const int what = random.bounded(10);
        QPointer<ui::ModelChooser> chooser = page->chooser();
        if (what < 4) {
            QVERIFY(realKey(keys.at(random.bounded(keys.size()))));
        } else if (what < 6 && chooser && chooser->isVisible()) {
            const QPoint at(random.bounded(chooser->width()), random.bounded(chooser->height()));
            QVERIFY(realClick(chooser, at));
        } else if (what < 7) {
            QVERIFY(realDoubleClick(
                upper, QPoint(random.bounded(upper->width()), random.bounded(upper->height()))));
        } else if (what < 8) {
            const char *buttons[] {"cmdInizio", "cmdPasso", "cmdFerma", "cmdPiu", "cmdMeno", "Command1",
                "Command2", "cmdRuota", "cmdVai", "cmdCanc", "cmdGriglia"};
            QPushButton *b = pushButton(page, buttons[random.bounded(11)]);
            if (b->isVisible() && b->isEnabled() && !QApplication::activeModalWidget())
                QVERIFY(realClick(b));
        } else if (what < 9) {
            if (random.bounded(2) == 0) {
                QVERIFY(realKey(QStringLiteral("Escape")));
                QVERIFY(realKey(QStringLiteral("Return")));
            } else if (!QApplication::activeModalWidget()) {
                // The upper board's menu, then whatever key comes.
                QVERIFY(realClick(
                    upper, QPoint(random.bounded(upper->width()), random.bounded(upper->height())), 3));
                QVERIFY(realKey(keys.at(random.bounded(keys.size()))));
            }
        } else if (!QApplication::activeModalWidget()) {
            // HELP, then the chooser at once, while the replay waits between its steps.
            if (pushButton(page, "cmdPasso")->isVisible())
                QVERIFY(realClick(pushButton(page, "cmdPasso")));
            QVERIFY(realKey(QStringLiteral("ctrl+m")));
        }
        QVERIFY(page->findChildren<ui::ModelChooser *>().size() <= 2); // one open, one closing
        if (page->chooser() && page->chooser() != seen) {
            seen = page->chooser();
            ++opened;
            connect(seen, &ui::ModelChooser::chosen, this, [&chosen] { ++chosen; });
        }
        if (step % 40 == 39)
            keepShot(QStringLiteral("hammer-%1").arg(step));
    }
    // The hammering reached the chooser often, and chose from it.
    QVERIFY2(opened >= 5 && chosen >= 2, qPrintable(QStringLiteral("%1 %2").arg(opened).arg(chosen)));
    // Whatever is open is closed with Escape; the page is as a model request leaves it.
    for (int i = 0; i < 3 && QApplication::activeModalWidget(); ++i) {
        QVERIFY(realKey(QStringLiteral("Escape")));
    }
    QTRY_VERIFY(!QApplication::activeModalWidget());
    const models::ModelPage &p = page->page();
    QVERIFY(p.modello() >= 0 && p.modello() <= p.catalogue().size());
    if (!p.shownProgram().isEmpty()) {
        QVERIFY(p.shownInCatalogue());
        QCOMPARE(page->upperBoard()->board().image(),
            ui::modelPicture(p.shownProgram(), page->upperBoard()->board().image().size()));
        QCOMPARE(upper->toolTip(),
            QStringLiteral("Modello %1 di %2: %3")
                .arg(p.modello())
                .arg(p.catalogue().size())
                .arg(p.shownName()));
    }
    // Still answering: a model request by a real click.
    QTRY_VERIFY_WITH_TIMEOUT(!p.replaying(), 20000);
    const int next = p.catalogue().next(p.modello());
    QVERIFY(realClick(pushButton(page, "cmdInizio")));
    QCOMPARE(p.modello(), next);
}

int main(int argc, char *argv[])
{
    const guscino::test::OwnHome ownHome;
    QApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--again") == 0)
        return startAgain();
    if (argc == 4 && qstrcmp(argv[1], "--opened") == 0)
        return openAfterRemoval(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 3 && qstrcmp(argv[1], "--theme") == 0)
        return chooserInTheme(qstrcmp(argv[2], "dark") == 0);
    TeacherScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "teacherscreen_test.moc"
