#include "files/xdg.h"
#include "tests/support/ownhome.h"
#include "tests/support/widgets.h"
#include "ui/drawingfile.h"
#include "ui/language.h"
#include "ui/lastwork.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>
#include <utime.h>

using namespace guscino;
using namespace guscino::test;

namespace {

// A model page's drawing whose code is `code`, on a white board.
ui::DrawingFile work(const QString &code)
{
    ui::DrawingFile file;
    file.drawing.page = PageKind::Models;
    file.drawing.lato = 12;
    file.drawing.x = file.drawing.y = 12;
    file.drawing.selector = QStringLiteral("+");
    file.drawing.code = code;
    file.picture = QImage(517, 229, QImage::Format_RGB32);
    file.picture.fill(Qt::white);
    return file;
}

QString stateFolder()
{
    return files::programFolder(files::stateHome());
}

QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QString codeOf(const QString &path)
{
    const auto file = ui::readDrawing(path);
    return file ? file->drawing.code : QStringLiteral("(not whole)");
}

QPushButton *button(QWidget *page, const char *name)
{
    return page->findChild<QPushButton *>(QString::fromLatin1(name));
}

const QDateTime noon(QDate(2026, 12, 22), QTime(12, 0, 0));

} // namespace

// The last works each page keeps when the program ends, and how they come back.
class LastWorkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void theLastTen();
    void clockPutBack();
    void nameTakenMeanwhile();
    void olderFileTakenIn_data();
    void olderFileTakenIn();
    void untouchedPageKeepsNothing_data();
    void untouchedPageKeepsNothing();
    void resumeAndEarlier();
    void undoAfterResume();

private:
    std::unique_ptr<ui::Shell> m_shell;
    ui::ModelWindow *model() const { return m_shell->modelWindow(); }
};

void LastWorkTest::init()
{
    QVERIFY(QDir(stateFolder()).removeRecursively());
    QFile::remove(files::programFolder(files::configHome()) + QStringLiteral("/guscino.conf"));
    m_shell = std::make_unique<ui::Shell>();
    m_shell->start();
    QVERIFY(QTest::qWaitForWindowExposed(model()));
    settle();
}

void LastWorkTest::cleanup()
{
    m_shell.reset();
    ui::showLanguage(QStringLiteral("it"));
}

// Twelve ends in the same second: each gets a name of its own, the next free second,
// and only the last ten stay, each whole, with nothing else beside them.
void LastWorkTest::theLastTen()
{
    for (int i = 0; i < 12; ++i)
        QCOMPARE(
            ui::keepLastWork(PageKind::Models, work(QString(i + 1, u'F')), noon), files::WriteError::None);
    const QString folder = stateFolder() + QStringLiteral("/ultimo/modelli");
    QCOMPARE(ui::lastWorksFolder(PageKind::Models), folder);
    QStringList expected;
    for (int second = 2; second < 12; ++second)
        expected << QStringLiteral("2026-12-22-1200%1.png").arg(second, 2, 10, QChar(u'0'));
    QCOMPARE(namesIn(folder), expected);
    const std::vector<ui::LastWork> works = ui::lastWorks(PageKind::Models);
    QCOMPARE(works.size(), std::size_t(10));
    for (std::size_t i = 0; i < works.size(); ++i) {
        // The newest first: the twelfth, then the eleventh …
        QCOMPARE(codeOf(works[i].path), QString(int(12 - i), u'F'));
        QCOMPARE(works[i].time, noon.addSecs(qint64(11 - i)));
    }
    // The other page's are its own.
    QVERIFY(ui::lastWorks(PageKind::Free).empty());
    QCOMPARE(ui::keepLastWork(PageKind::Free, work(QStringLiteral("f")), noon), files::WriteError::None);
    QCOMPARE(namesIn(stateFolder() + QStringLiteral("/ultimo/libera")),
        QStringList {QStringLiteral("2026-12-22-120000.png")});
    QCOMPARE(ui::lastWorks(PageKind::Models).size(), std::size_t(10));
}

// A clock put back (a wrong clock set right, the end of summer time) still keeps the last
// end as the newest.
void LastWorkTest::clockPutBack()
{
    QCOMPARE(ui::keepLastWork(PageKind::Models, work(QStringLiteral("F")), noon), files::WriteError::None);
    QCOMPARE(ui::keepLastWork(PageKind::Models, work(QStringLiteral("FF")), noon.addSecs(-3600)),
        files::WriteError::None);
    const std::vector<ui::LastWork> works = ui::lastWorks(PageKind::Models);
    QCOMPARE(works.size(), std::size_t(2));
    QCOMPARE(codeOf(works[0].path), QStringLiteral("FF"));
    QCOMPARE(works[0].time, noon.addSecs(1));
}

// Another copy may take a name between the look at the folder and the naming: the name is
// never replaced, and the next second taken. Here what holds the name is a folder, which
// the look at the folder does not count as a last work.
void LastWorkTest::nameTakenMeanwhile()
{
    const QString folder = ui::lastWorksFolder(PageKind::Models);
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/2026-12-22-120000.png")));
    QCOMPARE(ui::keepLastWork(PageKind::Models, work(QStringLiteral("F")), noon), files::WriteError::None);
    QCOMPARE(namesIn(folder), QStringList {QStringLiteral("2026-12-22-120001.png")});
    QVERIFY(QFileInfo(folder + QStringLiteral("/2026-12-22-120000.png")).isDir());
}

void LastWorkTest::olderFileTakenIn_data()
{
    QTest::addColumn<int>("kept"); // last works already in the folder, from noon on
    QTest::addColumn<qint64>("age"); // the older file's time, in seconds from noon
    QTest::addColumn<QDateTime>("named");

    QTest::newRow("alone") << 0 << qint64(-86400) << noon.addSecs(-86400);
    QTest::newRow("older than those kept") << 3 << qint64(-60) << noon.addSecs(-60);
    // Written after them by an earlier version run since: still the oldest.
    QTest::newRow("newer than those kept") << 3 << qint64(3600) << noon.addSecs(-1);
    QTest::newRow("in the same second as the oldest") << 2 << qint64(0) << noon.addSecs(-1);
}

// The one last work an earlier version kept is taken in as the oldest, whole.
void LastWorkTest::olderFileTakenIn()
{
    QFETCH(int, kept);
    QFETCH(qint64, age);
    QFETCH(QDateTime, named);

    for (int i = 0; i < kept; ++i)
        QCOMPARE(
            ui::keepLastWork(PageKind::Models, work(QStringLiteral("F")), noon), files::WriteError::None);
    QVERIFY(QDir().mkpath(stateFolder()));
    const QString older = stateFolder() + QStringLiteral("/ultimo-modelli.png");
    QCOMPARE(ui::writeDrawing(older, work(QStringLiteral("ff"))), files::WriteError::None);
    const qint64 time = noon.addSecs(age).toSecsSinceEpoch();
    const utimbuf times {time, time};
    QCOMPARE(::utime(QFile::encodeName(older).constData(), &times), 0);
    // The other page's older file is not this page's.
    QCOMPARE(
        ui::writeDrawing(stateFolder() + QStringLiteral("/ultimo-libera.png"), work(QStringLiteral("f"))),
        files::WriteError::None);

    const std::vector<ui::LastWork> works = ui::lastWorks(PageKind::Models);
    QCOMPARE(works.size(), std::size_t(kept + 1));
    QCOMPARE(works.back().time, named);
    QCOMPARE(codeOf(works.back().path), QStringLiteral("ff"));
    QVERIFY(!QFileInfo::exists(older));
    QVERIFY(QFileInfo::exists(stateFolder() + QStringLiteral("/ultimo-libera.png")));
    // Once only.
    QCOMPARE(ui::lastWorks(PageKind::Models).size(), std::size_t(kept + 1));
}

void LastWorkTest::untouchedPageKeepsNothing_data()
{
    QTest::addColumn<QString>("pressed"); // F a stroke, X CANCELLA IL CODICE, A AGGIORNA, t typed code
    QTest::addColumn<bool>("keeps");

    QTest::newRow("nothing") << QString() << false;
    QTest::newRow("a stroke and its code") << QStringLiteral("F") << true;
    QTest::newRow("a stroke, its code cleared") << QStringLiteral("FX") << true;
    QTest::newRow("code typed, no stroke") << QStringLiteral("t") << true;
    QTest::newRow("code that AGGIORNA leaves") << QStringLiteral("FA") << true;
    QTest::newRow("everything taken away again") << QStringLiteral("FXA") << false;
    // The newest kept work opened again: kept already, unless changed.
    QTest::newRow("the newest taken up again") << QStringLiteral("R") << false;
    QTest::newRow("the newest taken up again, a stroke more") << QStringLiteral("RF") << true;
    QTest::newRow("an earlier one taken up again") << QStringLiteral("E") << true;
}

// A page with nothing of the child's on it leaves the works kept before as they were:
// it neither adds one nor pushes the oldest out.
void LastWorkTest::untouchedPageKeepsNothing()
{
    QFETCH(QString, pressed);
    QFETCH(bool, keeps);

    for (int i = 0; i < int(ui::lastWorksKept); ++i)
        QCOMPARE(
            ui::keepLastWork(PageKind::Models, work(QString(i + 1, u'F')), noon), files::WriteError::None);
    const QStringList before = namesIn(ui::lastWorksFolder(PageKind::Models));
    for (const QChar c : pressed) {
        switch (c.unicode()) {
        case u'F': QTest::mouseClick(button(model(), "Command1"), Qt::LeftButton); break;
        case u'X': QTest::mouseClick(button(model(), "cmdCanc"), Qt::LeftButton); break;
        case u'A': QTest::mouseClick(button(model(), "cmdGriglia"), Qt::LeftButton); break;
        case u't': model()->codeBox()->setPlainText(QStringLiteral("FF")); break;
        case u'R': QVERIFY(m_shell->openFile(ui::lastWorks(PageKind::Models).front().path)); break;
        case u'E': QVERIFY(m_shell->openFile(ui::lastWorks(PageKind::Models).back().path)); break;
        default: QFAIL("an unknown press in the table");
        }
    }
    QVERIFY(ui::keepLastWork(*model()));
    const QStringList after = namesIn(ui::lastWorksFolder(PageKind::Models));
    if (keeps) {
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.mid(0, after.size() - 1), before.mid(1));
        QCOMPARE(codeOf(ui::lastWorks(PageKind::Models).front().path), model()->codeBox()->toPlainText());
    } else {
        QCOMPARE(after, before);
    }
}

// "Riprendi l'ultimo disegno" opens the newest; "Disegni di prima" lists the others by
// day and time, and opens the one chosen.
void LastWorkTest::resumeAndEarlier()
{
    QMenu *menu = model()->boardMenu();
    auto *resume = model()->findChild<QAction *>(QStringLiteral("riprendi"));
    auto *earlier = model()->findChild<QMenu *>(QStringLiteral("disegniDiPrima"));
    if (!menu || !resume || !earlier)
        QFAIL("the board menu lacks Riprendi or Disegni di prima");
    Q_EMIT menu->aboutToShow();
    QVERIFY(!resume->isEnabled());
    QVERIFY(!earlier->menuAction()->isEnabled());
    Q_EMIT menu->aboutToHide();

    QCOMPARE(ui::keepLastWork(PageKind::Models, work(QStringLiteral("F")), noon.addSecs(-86400 - 3600)),
        files::WriteError::None);
    Q_EMIT menu->aboutToShow();
    QVERIFY(resume->isEnabled());
    QVERIFY(!earlier->menuAction()->isEnabled()); // the newest is no earlier one
    Q_EMIT menu->aboutToHide();

    QCOMPARE(ui::keepLastWork(PageKind::Models, work(QStringLiteral("FF")), noon), files::WriteError::None);
    QCOMPARE(ui::keepLastWork(PageKind::Models, work(QStringLiteral("FFF")), noon.addSecs(5)),
        files::WriteError::None);
    QCOMPARE(ui::keepLastWork(PageKind::Models, work(QStringLiteral("FFFF")), noon.addSecs(90)),
        files::WriteError::None);
    Q_EMIT menu->aboutToShow();
    QVERIFY(earlier->menuAction()->isEnabled());
    QStringList labels;
    for (const QAction *a : earlier->actions())
        labels << a->text();
    // Two in the same minute show their seconds.
    QCOMPARE(labels,
        QStringList({QStringLiteral("martedì 22 dicembre 2026, 12:00:05"),
            QStringLiteral("martedì 22 dicembre 2026, 12:00:00"),
            QStringLiteral("lunedì 21 dicembre 2026, 11:00")}));
    Q_EMIT menu->aboutToHide();

    resume->trigger();
    QCOMPARE(model()->codeBox()->toPlainText(), QStringLiteral("FFFF"));
    Q_EMIT menu->aboutToShow();
    earlier->actions().at(2)->trigger();
    Q_EMIT menu->aboutToHide();
    QCOMPARE(model()->codeBox()->toPlainText(), QStringLiteral("F"));

    // In the page's language.
    menu->findChild<QAction *>(QStringLiteral("lingua-en"))->trigger();
    settle();
    Q_EMIT menu->aboutToShow();
    QCOMPARE(earlier->menuAction()->text(), QStringLiteral("Earlier drawings"));
    QCOMPARE(earlier->actions().at(2)->text(), QStringLiteral("Monday, 21 December 2026, 11:00"));
    Q_EMIT menu->aboutToHide();
}

// One Annulla right after "Riprendi" gives back the page from before: its pixels, its
// code, the turtle and the rotation.
void LastWorkTest::undoAfterResume()
{
    QCOMPARE(ui::keepLastWork(PageKind::Models, work(QStringLiteral("ff")), noon), files::WriteError::None);
    QTest::mouseClick(button(model(), "cmdInizio"), Qt::LeftButton);
    for (const char *name : {"Command1", "Command1", "cmdRuota", "Command2", "Command1"})
        QTest::mouseClick(button(model(), name), Qt::LeftButton);
    model()->selector()->setCurrentIndex(1);
    Q_EMIT model()->selector()->activated(1);
    settle();
    const QImage board = model()->board()->board().image().copy();
    const QString code = model()->codeBox()->toPlainText();
    const QPoint turtle(model()->engine().posx(), model()->engine().posy());
    const auto heading = model()->engine().heading();

    model()->findChild<QAction *>(QStringLiteral("riprendi"))->trigger();
    QCOMPARE(model()->codeBox()->toPlainText(), QStringLiteral("ff"));
    QVERIFY(model()->board()->board().image() != board);
    QVERIFY(model()->page().state().canUndo);
    QVERIFY(model()->page().undo());
    settle();
    QCOMPARE(model()->board()->board().image(), board);
    QCOMPARE(model()->codeBox()->toPlainText(), code);
    QCOMPARE(QPoint(model()->engine().posx(), model()->engine().posy()), turtle);
    QCOMPARE(model()->engine().heading(), heading);
    QCOMPARE(model()->selector()->currentText(), QStringLiteral("-"));
    QVERIFY(!model()->engine().anticlockwiseShown());
    // And the history from before goes on: the last F goes.
    QVERIFY(model()->page().undo());
    QCOMPARE(model()->codeBox()->toPlainText(), code.chopped(1));
}

int main(int argc, char *argv[])
{
    const guscino::test::OwnHome ownHome;
    QApplication app(argc, argv);
    LastWorkTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "lastwork_test.moc"
