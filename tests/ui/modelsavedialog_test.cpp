/*
 * Drives the save dialog through a model window and checks what lands on disk. Before each test
 * init() points the user's data path at a fresh temporary folder and loads a window there; ask()
 * then fills the code box, triggers the window's action and hands back the dialog. The tests fill
 * in its fields, accept it, and compare the written file, the message box or the page's catalogue
 * with what they expect. Accepting and clicking are followed by settle() before the result is
 * looked at.
 */
#include "tests/support/ownhome.h"
#include "tests/support/widgets.h"
#include "ui/modelsavedialog.h"
#include "ui/modelwindow.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace guscino;
using namespace guscino::test;

// "Salva come modello…" from the model page: the child's program written as a model file
// in the user's model folder, its groups kept; a name already taken asks first; every
// refusal is told and leaves the dialog open.
class ModelSaveDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void savesTheProgramAsAModel();
    void takenNameAsksFirst();
    void refusals_data();
    void refusals();
    void noModelNoDialog();

private:
    // Null when the action is missing, disabled or labelled otherwise, and also when triggering it
    // brought up no dialog. The dialog belongs to the window, so callers must not delete it.
    ui::ModelSaveDialog *ask(const QString &code);
    QString folder() const { return m_data->filePath(QStringLiteral("guscino/modelli")); }

    // Declared before the window so that it is destroyed after it: the folder outlives the window
    // that reads it.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<ui::ModelWindow> m_window;
};

namespace {

QByteArray contents(const QString &path)
{
    // A file that cannot be opened reads as empty, so comparing with non-empty bytes also fails
    // when the file is missing.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The message the dialog shows now, if any, with its text.
QMessageBox *message(QWidget *over)
{
    const auto boxes = over->findChildren<QMessageBox *>();
    // Boxes already answered may still be children of the dialog for a while; the visible one is
    // the question now being asked.
    for (QMessageBox *box : boxes)
        if (box->isVisible())
            return box;
    return nullptr;
}

} // namespace

void ModelSaveDialogTest::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid());
    // Both variables must be set before the window is made and loaded, or it could read the real
    // user's models. The second names a folder that init() never creates, so no system-wide models
    // join in.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->path()));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_data->filePath(QStringLiteral("none"))));
    m_window = std::make_unique<ui::ModelWindow>();
    m_window->load();
    m_window->show();
    settle();
}

void ModelSaveDialogTest::cleanup()
{
    m_window.reset();
}

ui::ModelSaveDialog *ModelSaveDialogTest::ask(const QString &code)
{
    m_window->codeBox()->setPlainText(code);
    auto *action = m_window->findChild<QAction *>(QStringLiteral("salvaModello"));
    if (!action || action->text() != QStringLiteral("Salva come modello…") || !action->isEnabled())
        return nullptr;
    action->trigger();
    settle();
    // The first dialog found is returned, so one left over from an earlier save would be mistaken
    // for the new one; savesTheProgramAsAModel() checks that none remains before asking again.
    return m_window->findChild<ui::ModelSaveDialog *>();
}

void ModelSaveDialogTest::savesTheProgramAsAModel()
{
    // The group makes the file version 2, and the space after it is dropped from the saved code.
    // The blanks around the name go too, both in the file's name and in its "nome" line.
    ui::ModelSaveDialog *dialog = ask(QStringLiteral("3(FFFF-) FFFF"));
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->folderEdit()->text(), folder());
    // Counted on an empty data folder, so the step from 25 to 26 below comes from this save alone.
    QCOMPARE(m_window->page().catalogue().size(), 25);
    dialog->nameEdit()->setText(QStringLiteral("  La casetta "));
    dialog->accept();
    settle();
    QCOMPARE(contents(folder() + QStringLiteral("/La casetta.modello")),
        QByteArray("guscino-modello 2\nnome: La casetta\ncodice: 3(FFFF-)FFFF\n"));
    QCOMPARE(m_window->findChildren<ui::ModelSaveDialog *>().size(), 0);
    // In turn at once: the catalogue has it as model 26.
    QCOMPARE(m_window->page().catalogue().size(), 26);
    QCOMPARE(m_window->page().catalogue().model(26).name, QStringLiteral("La casetta"));

    // Without a group the file stays in the first version.
    dialog = ask(QStringLiteral("FF-FF"));
    QVERIFY(dialog);
    dialog->nameEdit()->setText(QStringLiteral("L'angolo"));
    dialog->accept();
    settle();
    QCOMPARE(contents(folder() + QStringLiteral("/L'angolo.modello")),
        QByteArray("guscino-modello 1\nnome: L'angolo\ncodice: FF-FF\n"));
}

void ModelSaveDialogTest::takenNameAsksFirst()
{
    QVERIFY(QDir().mkpath(folder()));
    const QString path = folder() + QStringLiteral("/La casetta.modello");
    // The old code, FFFF, differs from the FF-FF to be saved, so the bytes alone tell whether the
    // file was replaced.
    const QByteArray before("guscino-modello 1\nnome: La casetta\ncodice: FFFF\n");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    QCOMPARE(old.write(before), before.size());
    old.close();

    // Guarded, because an accepted dialog may be deleted while events settle; the pointer then
    // turns null instead of dangling.
    QPointer<ui::ModelSaveDialog> dialog = ask(QStringLiteral("FF-FF"));
    QVERIFY(dialog);
    dialog->nameEdit()->setText(QStringLiteral("La casetta"));
    dialog->accept();
    settle();
    QMessageBox *question = message(dialog);
    QVERIFY(question);
    QCOMPARE(question->text(),
        QStringLiteral("Un modello di nome La casetta.modello c'è già.\nVuoi sostituirlo?"));
    question->button(QMessageBox::No)->click();
    settle();
    QCOMPARE(contents(path), before);
    QVERIFY(dialog && dialog->isVisible()); // to try another name

    dialog->accept();
    settle();
    // Accepting again with the same name asks again: the earlier No is not remembered, and the new
    // box has to be looked up afresh.
    question = message(dialog);
    QVERIFY(question);
    question->button(QMessageBox::Yes)->click();
    settle();
    QCOMPARE(contents(path), QByteArray("guscino-modello 1\nnome: La casetta\ncodice: FF-FF\n"));
    QVERIFY(!dialog || !dialog->isVisible());
}

void ModelSaveDialogTest::refusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder"); // "-" : the proposed one; "file": a file where the folder should be
    QTest::addColumn<QString>("told");
    QTest::newRow("no name") << QStringLiteral("   ") << QStringLiteral("-")
                             << QStringLiteral("Scrivi il nome del modello.");
    // The home path is read here, before init() runs for the row. That is sound because init()
    // changes only the two data variables.
    QTest::newRow("a folder without its whole path")
        << QStringLiteral("Casa") << QStringLiteral("modelli")
        << QStringLiteral("Scrivi la cartella con tutto il percorso, per esempio %1.")
               .arg(QDir::toNativeSeparators(QDir::homePath()));
    QTest::newRow("a file where the folder should be")
        << QStringLiteral("Casa") << QStringLiteral("file")
        << QStringLiteral("Il modello non si può salvare qui: scegli un'altra cartella.");
}

void ModelSaveDialogTest::refusals()
{
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(QString, told);
    QPointer<ui::ModelSaveDialog> dialog = ask(QStringLiteral("FF"));
    QVERIFY(dialog);
    dialog->nameEdit()->setText(name);
    // A plain file in the folder's place makes saving fail whatever rights the user running the
    // test has, which a write-protected folder would not do.
    if (folder == u"file") {
        const QString path = m_data->filePath(QStringLiteral("occupato"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        dialog->folderEdit()->setText(path);
    } else if (folder != u"-") {
        dialog->folderEdit()->setText(folder);
    }
    dialog->accept();
    settle();
    QMessageBox *box = message(dialog);
    QVERIFY(box);
    QCOMPARE(box->text(), told);
    box->button(QMessageBox::Ok)->click();
    settle();
    QVERIFY(dialog && dialog->isVisible());
    // The local variable hides the method of the same name, hence "this". A refusal may leave an
    // empty folder behind, but no file.
    QVERIFY(!QDir(this->folder()).exists() || QDir(this->folder()).isEmpty());
}

// A program that is no model is told on the page, and no dialog opens.
void ModelSaveDialogTest::noModelNoDialog()
{
    QVERIFY(ask(QStringLiteral("FFCF")) == nullptr);
    // ask() returns null for a missing or disabled action too; the open message shows that the
    // code itself was turned down.
    QCOMPARE(m_window->page().state().messageOpen, true);
    QVERIFY(!QFile::exists(folder()));
}

GUSCINO_TEST_MAIN(ModelSaveDialogTest)
#include "modelsavedialog_test.moc"
