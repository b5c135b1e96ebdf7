#include "files/xdg.h"
#include "models/modelfile.h"
#include "models/stars.h"
#include "settings/settings.h"
#include "tests/support/messages.h"
#include "tests/support/ownhome.h"
#include "tests/support/widgets.h"
#include "ui/drawingfile.h"
#include "ui/lastwork.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace guscino;
using namespace guscino::test;

namespace {

// The files the program writes, each by the way the program writes it.
// The time a last work is kept at in these tests, so that its name is known beforehand.
const QDateTime keptAt(QDate(2030, 1, 7), QTime(9, 30, 0));

enum class Written { Drawing, DrawingInClassFolder, Stars, Settings, LastWork, Model };

// What is planted at a file's path, or at the end of a link planted there.
enum class Node { Fifo, Device, RegularFile, Nothing };

// What stands at a path, without following a link: enough to tell that it is the same
// node, unchanged, and not a file put in its place.
struct Standing {
    bool exists = false;
    mode_t type = 0;
    ino_t inode = 0;
    dev_t device = 0; // the device a device node stands for
    QString link; // a link's target, as written
    QByteArray bytes; // a regular file's content

    static Standing at(const QString &path)
    {
        Standing s;
        struct stat info {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
            return s;
        s.exists = true;
        s.type = info.st_mode & S_IFMT;
        s.inode = info.st_ino;
        s.device = info.st_rdev;
        if (S_ISLNK(info.st_mode))
            s.link = QFile::symLinkTarget(path);
        if (S_ISREG(info.st_mode)) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                s.bytes = file.readAll();
        }
        return s;
    }
    friend bool operator==(const Standing &, const Standing &) = default;
};

// What a folder holds, but for the lock files the program keeps beside its own files.
QStringList entries(const QString &folder)
{
    QStringList names
        = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeIf([](const QString &name) { return name.endsWith(QStringLiteral(".lock")); });
    return names;
}

} // namespace

Q_DECLARE_METATYPE(Written)
Q_DECLARE_METATYPE(Node)

// A write never replaces anything but a regular file, and goes through a link only where
// the user chose the path outside the class folder: a FIFO or a device at a file's path,
// or at the end of a link there, stays the node it was, for every file the program writes.
class LinkedFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void nodesStayWhatTheyWere_data();
    void nodesStayWhatTheyWere();

private:
    // Writes the file `written` by the program's own way, at `path`; true when the
    // program says it wrote it.
    bool write(Written written, const QString &path);
    // Where the program writes `written`.
    QString pathOf(Written written) const;

    QTemporaryDir m_dir;
    std::unique_ptr<ui::Shell> m_shell;
};

void LinkedFilesTest::init()
{
    m_shell = std::make_unique<ui::Shell>();
    m_shell->start();
    QVERIFY(QTest::qWaitForWindowExposed(m_shell->modelWindow()));
    settle();
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("classe"))));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("mia"))));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("altrove"))));
    m_shell->modelWindow()->setDrawingsFolder(m_dir.filePath(QStringLiteral("classe")));
}

void LinkedFilesTest::cleanup()
{
    m_shell.reset();
    for (Written w : {Written::Stars, Written::Settings, Written::Model})
        QFile::remove(pathOf(w));
    QDir(ui::lastWorksFolder(PageKind::Models)).removeRecursively();
    for (const QString &folder : {QStringLiteral("classe"), QStringLiteral("mia"), QStringLiteral("altrove")})
        QDir(m_dir.filePath(folder)).removeRecursively();
}

QString LinkedFilesTest::pathOf(Written written) const
{
    switch (written) {
    case Written::Drawing: return m_dir.filePath(QStringLiteral("mia/disegno.png"));
    case Written::DrawingInClassFolder: return m_dir.filePath(QStringLiteral("classe/disegno.png"));
    case Written::Stars: return models::Stars::defaultFile();
    case Written::Settings: return settings::userFile();
    // The name a last work kept at `keptAt` takes in an empty folder.
    case Written::LastWork:
        return ui::lastWorksFolder(PageKind::Models) + QStringLiteral("/2030-01-07-093000.png");
    case Written::Model:
        return files::programFolder(files::dataHome()) + QStringLiteral("/modelli/casetta.modello");
    }
    return {};
}

bool LinkedFilesTest::write(Written written, const QString &path)
{
    ui::ModelWindow *page = m_shell->modelWindow();
    switch (written) {
    case Written::Drawing:
    case Written::DrawingInClassFolder: return page->saveTo(path);
    case Written::Stars: {
        models::Stars stars(models::StarsMode::Kept, path);
        return stars.add(QStringLiteral("FFFFFFFFF-FFFFFFFFF-FFFFFFFFF-FFFFFFFFF-"))
            == models::Stars::Saved::Done;
    }
    case Written::Settings:
        return settings::save(path, {}, QStringLiteral("lingua"), QStringLiteral("en"))
            == settings::SaveResult::Saved;
    case Written::LastWork:
        return ui::keepLastWork(
                   PageKind::Models, {page->page().drawing(), page->board()->board().image()}, keptAt)
            == files::WriteError::None;
    case Written::Model: {
        // As "Salva come modello…" writes it.
        models::ModelFile model;
        model.name = QStringLiteral("La casetta");
        model.program = QStringLiteral("FFFF-FFFF-FFFF-FFFF+ff");
        return models::writeModelFile(path, model).has_value();
    }
    }
    return false;
}

void LinkedFilesTest::nodesStayWhatTheyWere_data()
{
    QTest::addColumn<Written>("written");
    QTest::addColumn<Node>("node");
    QTest::addColumn<bool>("throughLink"); // a link at the path, or the node itself there
    QTest::addColumn<bool>("followed"); // the link's regular file is written
    const std::pair<const char *, Written> files[] {{"drawing", Written::Drawing},
        {"drawing in the class folder", Written::DrawingInClassFolder}, {"stars", Written::Stars},
        {"settings", Written::Settings}, {"last work", Written::LastWork}, {"model", Written::Model}};
    for (const auto &[name, written] : files) {
        QTest::addRow("%s, a link to a FIFO", name) << written << Node::Fifo << true << false;
        QTest::addRow("%s, a link to a device", name) << written << Node::Device << true << false;
        QTest::addRow("%s, a FIFO", name) << written << Node::Fifo << false << false;
        QTest::addRow("%s, a device", name) << written << Node::Device << false << false;
        QTest::addRow("%s, a link to nothing", name) << written << Node::Nothing << true << false;
        // As editors do, where the user chose the path; never for the program's own files
        // or in a folder where a classmate may have planted the link.
        QTest::addRow("%s, a link to a file", name)
            << written << Node::RegularFile << true << (written == Written::Drawing);
    }
}

void LinkedFilesTest::nodesStayWhatTheyWere()
{
    QFETCH(Written, written);
    QFETCH(Node, node);
    QFETCH(bool, throughLink);
    QFETCH(bool, followed);
    if (node == Node::Device && ::geteuid() != 0)
        QSKIP("only root makes a device node (CI runs as root)");

    // A page with the child's work on it, so that the last work is written at all.
    ui::ModelWindow *page = m_shell->modelWindow();
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);

    const QString path = pathOf(written);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(!QFileInfo(path).exists() && !QFileInfo(path).isSymLink());
    const QString nodePath = throughLink ? m_dir.filePath(QStringLiteral("altrove/nodo")) : path;
    const QByteArray native = QFile::encodeName(nodePath);
    switch (node) {
    case Node::Fifo: QCOMPARE(::mkfifo(native.constData(), 0600), 0); break;
    // The same device as /dev/null, in a folder of the test's own.
    case Node::Device: QCOMPARE(::mknod(native.constData(), S_IFCHR | 0600, makedev(1, 3)), 0); break;
    case Node::RegularFile: {
        QFile file(nodePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("di un compagno\n"), 15);
    } break;
    case Node::Nothing: break;
    }
    if (throughLink)
        QVERIFY(QFile::link(nodePath, path));
    const Standing atPath = Standing::at(path);
    const Standing atNode = Standing::at(nodePath);
    const QStringList folder = entries(QFileInfo(path).absolutePath());

    // A FIFO opened for writing with no reader would wait for good: the alarm ends the
    // test instead.
    ::alarm(20);
    const bool wrote = write(written, path);
    ::alarm(0);
    const QString told = answerMessage();

    // A last work never takes a name that stands already: it takes the next second's, and
    // what was planted stays as it was.
    if (written == Written::LastWork) {
        QVERIFY(wrote);
        QCOMPARE(Standing::at(path), atPath);
        QCOMPARE(Standing::at(nodePath), atNode);
        const std::vector<ui::LastWork> works = ui::lastWorks(PageKind::Models);
        QVERIFY(!works.empty());
        QCOMPARE_NE(works.front().path, path);
        const Standing kept = Standing::at(works.front().path);
        QCOMPARE(kept.type, mode_t(S_IFREG));
        QVERIFY(ui::readDrawing(works.front().path).has_value());
        QCOMPARE(told, QString());
        return;
    }
    QCOMPARE(wrote, followed);
    QCOMPARE(Standing::at(path), atPath);
    QCOMPARE(entries(QFileInfo(path).absolutePath()), folder);
    if (followed) {
        QVERIFY(ui::readDrawing(nodePath).has_value());
        QVERIFY(told.isEmpty());
        return;
    }
    QCOMPARE(Standing::at(nodePath), atNode);
    // The user is told of a drawing not saved; the program's own files fail without a word
    // on the page.
    if (written == Written::Drawing || written == Written::DrawingInClassFolder)
        QCOMPARE(told, QStringLiteral("Il disegno non si può salvare qui: scegli un'altra cartella."));
    else
        QCOMPARE(told, QString());
}

GUSCINO_TEST_MAIN(LinkedFilesTest)
#include "linkedfiles_test.moc"
