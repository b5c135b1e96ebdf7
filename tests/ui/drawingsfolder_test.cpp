#include "settings/settings.h"
#include "tests/support/ownhome.h"
#include "tests/support/widgets.h"
#include "ui/drawingfile.h"
#include "ui/modelwindow.h"
#include "ui/savedialog.h"
#include "ui/shell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace guscino;
using namespace guscino::test;

namespace {

bool makeFile(const QString &path, const QByteArray &bytes = QByteArray("un disegno"))
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The page's open dialog of the kind `name` names ("saveDialog", "openDialog"), once shown.
QFileDialog *shownDialog(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        if (dialog != nullptr && dialog->objectName() == QLatin1StringView(name) && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

// The folder proposed for saving and opening drawings (the `cartella` setting), and the
// name proposed there: never one a classmate's drawing has already, so that answering
// "Sì" to "… esiste già. Vuoi sostituirlo?" cannot happen to a proposal taken as it is.
class DrawingsFolderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void proposedName_data();
    void proposedName();
    void theFolderProposed_data();
    void theFolderProposed();
    void aClassmateTakesTheName();

private:
    void startWith(const QString &cartella);
    QFileDialog *open(const char *name, Qt::Key key);

    std::unique_ptr<ui::Shell> m_shell;
};

void DrawingsFolderTest::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QFileDialog *>(w))
            dialog->reject();
    }
    m_shell.reset();
}

void DrawingsFolderTest::startWith(const QString &cartella)
{
    settings::Settings chosen;
    chosen.cartella = cartella;
    m_shell = std::make_unique<ui::Shell>();
    m_shell->start(chosen);
    QVERIFY(QTest::qWaitForWindowExposed(m_shell->modelWindow()));
    settle();
}

QFileDialog *DrawingsFolderTest::open(const char *name, Qt::Key key)
{
    ui::ModelWindow *page = m_shell->modelWindow();
    page->activateWindow();
    if (!QTest::qWaitForWindowActive(page))
        return nullptr;
    page->board()->canvas()->setFocus();
    QTest::keyClick(page->board()->canvas(), key, Qt::ControlModifier);
    // Opened with open(): shown once the event loop comes round.
    if (!QTest::qWaitFor([&name] { return shownDialog(name) != nullptr; }, 2000))
        return nullptr;
    return shownDialog(name);
}

void DrawingsFolderTest::proposedName_data()
{
    QTest::addColumn<QStringList>("there"); // files already in the folder
    QTest::addColumn<QString>("proposed");

    const QString at = QStringLiteral("disegno-2027-01-04-1130");
    QTest::newRow("an empty folder") << QStringList() << at + QStringLiteral(".png");
    QTest::newRow("after the first") << QStringList {at + QStringLiteral(".png")}
                                     << at + QStringLiteral("-2.png");
    QTest::newRow("after the first and the second") << QStringList {at + QStringLiteral(".png"),
        at + QStringLiteral("-2.png")} << at + QStringLiteral("-3.png");
    QTest::newRow("the first free one") << QStringList {at + QStringLiteral(".png"),
        at + QStringLiteral("-3.png")} << at + QStringLiteral("-2.png");
    QTest::newRow("another minute's drawing")
        << QStringList {QStringLiteral("disegno-2027-01-04-1129.png")} << at + QStringLiteral(".png");
    QTest::newRow("a folder of that name")
        << QStringList {at + QStringLiteral(".png/")} << at + QStringLiteral("-2.png");
}

void DrawingsFolderTest::proposedName()
{
    QFETCH(QStringList, there);
    QFETCH(QString, proposed);
    QTemporaryDir folder;
    for (const QString &name : there) {
        if (name.endsWith(u'/'))
            QVERIFY(QDir().mkpath(folder.filePath(name)));
        else
            QVERIFY(makeFile(folder.filePath(name)));
    }
    const QDateTime when(QDate(2027, 1, 4), QTime(11, 30, 42));
    QCOMPARE(ui::SaveDialog::unusedName(folder.path(), when), proposed);
}

void DrawingsFolderTest::theFolderProposed_data()
{
    QTest::addColumn<bool>("exists"); // whether the `cartella` folder is there

    QTest::newRow("the class folder") << true;
    QTest::newRow("a class folder that is not there") << false;
}

// Ctrl+S proposes a name in the class folder that no file there has (the current minute's
// first and second drawing are there already, and those of the next minute, so that the
// minute may turn while the test runs); Ctrl+O opens in it. A folder that is not there
// gives the Pictures folder.
void DrawingsFolderTest::theFolderProposed()
{
    QFETCH(bool, exists);
    QTemporaryDir root;
    const QString classe = root.filePath(QStringLiteral("3A"));
    if (exists)
        QVERIFY(QDir().mkpath(classe));
    const QDateTime now = QDateTime::currentDateTime();
    for (const QDateTime &when : {now, now.addSecs(60)}) {
        const QString stem = when.toString(QStringLiteral("'disegno-'yyyy-MM-dd-HHmm"));
        for (const QString &name : {stem + QStringLiteral(".png"), stem + QStringLiteral("-2.png")})
            QVERIFY(!exists || makeFile(QDir(classe).filePath(name)));
    }
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QVERIFY(QDir().mkpath(pictures));
    const QString expected = exists ? classe : pictures;
    startWith(classe);

    QFileDialog *save = open("saveDialog", Qt::Key_S);
    QVERIFY(save);
    QCOMPARE(save->directory().absolutePath(), QDir(expected).absolutePath());
    const QString name = save->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
    const QRegularExpression form(exists ? QStringLiteral("^disegno-\\d{4}-\\d\\d-\\d\\d-\\d{4}-3\\.png$")
                                         : QStringLiteral("^disegno-\\d{4}-\\d\\d-\\d\\d-\\d{4}\\.png$"));
    QVERIFY2(form.match(name).hasMatch(), qPrintable(name));
    QVERIFY(!QFileInfo::exists(QDir(expected).filePath(name)));
    save->reject();
    settle();

    QFileDialog *opening = open("openDialog", Qt::Key_O);
    QVERIFY(opening);
    QCOMPARE(opening->directory().absolutePath(), QDir(expected).absolutePath());
    opening->reject();
}

// A classmate saves under the very name proposed while the dialog is open: the drawing
// taken as proposed goes to the next free name, and the classmate's stays as it was.
void DrawingsFolderTest::aClassmateTakesTheName()
{
    QTemporaryDir classe;
    startWith(classe.path());
    ui::ModelWindow *page = m_shell->modelWindow();
    page->page().key(u'F');
    settle();
    // The page's dialog goes when it closes.
    QPointer<ui::SaveDialog> save = qobject_cast<ui::SaveDialog *>(open("saveDialog", Qt::Key_S));
    QVERIFY(save);
    save->setOption(QFileDialog::DontUseNativeDialog);
    const QString name = save->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
    QVERIFY(name.endsWith(QStringLiteral(".png")));
    const QString theirs = classe.filePath(name);
    QVERIFY(makeFile(theirs, QByteArray("il disegno di Leo")));
    // Were "… esiste già. Vuoi sostituirlo?" asked, the child would answer "Sì".
    bool asked = false;
    QTimer::singleShot(300, this, [&asked] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            asked = true;
            box->button(QMessageBox::Yes)->click();
        }
    });
    save->accept();
    QTest::qWait(500); // past the moment the question would have been answered
    QVERIFY(!asked);
    QVERIFY(save.isNull() || !save->isVisible());
    QFile kept(theirs);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("il disegno di Leo"));
    QStringList entries = QDir(classe.path()).entryList(QDir::Files);
    entries.removeOne(name);
    QCOMPARE(entries, QStringList {name.chopped(4) + QStringLiteral("-2.png")});
    const auto mine = ui::readDrawing(classe.filePath(entries.front()));
    if (!mine)
        QFAIL("the second drawing is not read back");
    QCOMPARE(mine->drawing.code, QStringLiteral("F"));
}

GUSCINO_TEST_MAIN(DrawingsFolderTest)
#include "drawingsfolder_test.moc"
