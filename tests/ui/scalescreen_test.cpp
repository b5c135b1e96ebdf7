/*
 * Checks that parts of the model page, enlarged by Qt's scale factor, are exact enlargements of
 * the same parts at 1×. The test has child processes save pictures of the places in one table,
 * once at 1× and once at the row's factor, each run into its own folder. It then enlarges the
 * small pictures itself and compares. In main, "--shoot" with a folder selects the child's work
 * instead of the tests, and the place names, used as file names, join the two sides.
 */
#include "tests/support/ownhome.h"
#include "tests/support/screen.h"
#include "ui/modelwindow.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace guscino;
using namespace guscino::test;

namespace {

// The places looked at, each a part of the model page in layout pixels.
struct Place {
    const char *name;
    // Called only once the window is shown, as the answer is in global coordinates, still in
    // layout pixels.
    QRect (*area)(ui::ModelWindow &);
};

QRect widgetArea(QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

const Place places[] = {
    {"marker", [](ui::ModelWindow &w) { return widgetArea(w.markers()->picture(2)); }},
    {"indicator",
        [](ui::ModelWindow &w) { return widgetArea(w.findChild<QWidget *>(QStringLiteral("imgAnti"))); }},
    {"turtle",
        [](ui::ModelWindow &w) { return widgetArea(w.findChild<QWidget *>(QStringLiteral("Image1"))); }},
    {"board",
        [](ui::ModelWindow &w) {
            return QRect(w.board()->canvas()->mapToGlobal(QPoint(30, 30)), QSize(80, 60));
        }},
};

// In the child process: the model page after two F, and each place saved as it stands on
// the screen, in screen pixels.
int shoot(const QString &dir)
{
    ui::ModelWindow window;
    window.load();
    window.move(0, 0);
    window.show();
    // The exit code tells which step failed: 2 for a window not exposed, 4 for one not painted
    // anew, 3 for a picture not saved.
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    window.page().command(Command::Draw);
    window.page().command(Command::Draw);
    if (!paintedAnew(&window))
        return 4;
    const QImage shot = screenShot();
    const qreal scale = window.devicePixelRatioF();
    for (const Place &place : places) {
        const QRect area = place.area(window);
        // The screenshot is in screen pixels, so place and size are both multiplied: the board's
        // 80 × 60 part is 160 × 120 at 2×.
        const QRect pixels(QPoint(qRound(area.x() * scale), qRound(area.y() * scale)),
            QSize(qRound(area.width() * scale), qRound(area.height() * scale)));
        if (!shot.copy(pixels).save(dir + u'/' + QString::fromLatin1(place.name) + QStringLiteral(".png")))
            return 3;
    }
    return 0;
}

} // namespace

// The pictures and the boards on a high-density screen: every pixel a block of the same
// colour, never smoothed.
class ScaleScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void doubledExactly_data();
    void doubledExactly();
};

void ScaleScreenTest::doubledExactly_data()
{
    QTest::addColumn<int>("factor");
    QTest::newRow("2×") << 2;
    QTest::newRow("3×") << 3;
}

void ScaleScreenTest::doubledExactly()
{
    QFETCH(int, factor);
    QTemporaryDir one, many;
    auto run = [](const QString &dir, int scale) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Qt takes this factor when the application starts, so each scale needs a process of its
        // own.
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
        return shootInChild(dir, env);
    };
    QVERIFY(run(one.path(), 1));
    QVERIFY(run(many.path(), factor));
    for (const Place &place : places) {
        const QString file = QString::fromLatin1(place.name) + QStringLiteral(".png");
        // QImage's comparison looks at the format too, so both pictures are brought to the same
        // one.
        const QImage small = QImage(one.filePath(file)).convertToFormat(QImage::Format_RGB32);
        const QImage large = QImage(many.filePath(file)).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!small.isNull() && !large.isNull());
        // The fast transformation copies the nearest pixel without blending: at 2× each pixel
        // becomes a 2 × 2 block.
        const QImage expected
            = small.scaled(small.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (large != expected) {
            // Kept outside the two temporary folders, which are deleted when the test returns. For
            // the board at 2× the first is guscino-scale-2-board-expected.png.
            const QString kept = QDir::temp().filePath(QStringLiteral("guscino-scale-%1-").arg(factor));
            expected.save(kept + file.chopped(4) + QStringLiteral("-expected.png"));
            large.save(kept + file.chopped(4) + QStringLiteral("-shown.png"));
            QFAIL(qPrintable(QStringLiteral("%1 is not the 1× picture enlarged; see %2*").arg(file, kept)));
        }
    }
}

int main(int argc, char *argv[])
{
    const guscino::test::OwnHome ownHome;
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--shoot") == 0)
        return shoot(QString::fromLocal8Bit(argv[2]));
    ScaleScreenTest test;
    return QTest::qExec(&test, 1, argv);
}

#include "scalescreen_test.moc"
