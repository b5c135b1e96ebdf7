#include "tests/support/ownhome.h"
#include "tests/support/screen.h"
#include "ui/freewindow.h"
#include "ui/hints.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <cmath>

using namespace guscino;
using namespace guscino::test;

namespace {

// The parts of a page whose pixels are pictures or board pixels, each as a widget.
QList<QWidget *> placesOf(ui::PageWindow &page)
{
    QList<QWidget *> places {page.board(), page.board()->canvas(), page.markers()->picture(2),
        page.findChild<QWidget *>(QStringLiteral("imgAnti")),
        page.findChild<QWidget *>(QStringLiteral("Image1"))};
    if (page.offBoardArrow()->isVisible())
        places += page.offBoardArrow();
    if (auto *model = qobject_cast<ui::ModelWindow *>(&page))
        places += {model->upperBoard(), model->upperBoard()->canvas()};
    return places;
}

// A widget's rectangle in its window's client area.
QRect inWindow(QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// The window's client area as the X server shows it.
QImage shotOf(QWidget *window)
{
    if (!paintedInPlace(window))
        return QImage();
    return screenShot().copy(QRect(window->mapToGlobal(QPoint(0, 0)), window->size()));
}

struct Shots {
    QImage page; // the whole client area
    QImage pictures; // the same with the texts that lie over a picture hidden
    QList<QRect> places; // in the client area, at 1×
};

// The texts that lie over a picture (the free page's "Hai fatto pasticci …" over the small
// turtle): drawn at the new size, they are no picture's pixels.
QList<QWidget *> textsOverPictures(ui::PageWindow &page)
{
    QList<QWidget *> texts;
    const QList<QWidget *> places = placesOf(page);
    for (QLabel *label : page.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->text().isEmpty() || !label->isVisible() || places.contains(label))
            continue;
        for (QWidget *place : places) {
            if (inWindow(label).intersects(inWindow(place)))
                texts.append(label);
        }
    }
    return texts;
}

// The client area with the texts over pictures hidden for the moment.
QImage picturesOf(ui::PageWindow &page)
{
    const QList<QWidget *> texts = textsOverPictures(page);
    for (QWidget *text : texts)
        text->hide();
    QImage shot = shotOf(&page);
    for (QWidget *text : texts)
        text->show();
    return shot;
}

// What nearest-neighbour enlargement by `factor` means, worked out here from its
// definition: layout pixel p starts at screen pixel ceil(p × factor), and screen pixel X
// shows layout pixel floor(X / factor), both counted from the client area's corner.
QString enlargedExactly(const QImage &small, QRect place, const QImage &large, double factor)
{
    const int left = static_cast<int>(std::ceil(place.left() * factor));
    const int top = static_cast<int>(std::ceil(place.top() * factor));
    const int right = static_cast<int>(std::ceil((place.left() + place.width()) * factor));
    const int bottom = static_cast<int>(std::ceil((place.top() + place.height()) * factor));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const int fromX = static_cast<int>(std::floor(x / factor));
            const int fromY = static_cast<int>(std::floor(y / factor));
            if (large.pixel(x, y) != small.pixel(fromX, fromY))
                return QStringLiteral("screen pixel (%1, %2) is %3, its 1× pixel (%4, %5) is %6")
                    .arg(x)
                    .arg(y)
                    .arg(large.pixel(x, y), 8, 16)
                    .arg(fromX)
                    .arg(fromY)
                    .arg(small.pixel(fromX, fromY), 8, 16);
        }
    }
    return QString();
}

// Empty when `a` and `b` are the same picture; else where they first differ, both kept
// in the temporary folder for a look.
QString difference(const QImage &a, const QImage &b, const QString &name)
{
    if (a == b)
        return QString();
    const QString kept = QDir::temp().filePath(QStringLiteral("guscino-pagescale-%1-").arg(name));
    a.save(kept + QStringLiteral("now.png"));
    b.save(kept + QStringLiteral("before.png"));
    screenShot().save(kept + QStringLiteral("screen.png"));
    if (a.size() != b.size())
        return QStringLiteral("%1 × %2, not %3 × %4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("pixel (%1, %2) is %3, not %4 (see %5*)")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16)
                    .arg(kept);
        }
    }
    return QStringLiteral("the formats differ");
}

} // namespace

// Both pages made larger with Ctrl++ and smaller again, on a real screen: every picture and
// board pixel a block of one colour, the places where the 1× layout puts them, and Ctrl+0
// the 1× pixels of both pages again, what they hold untouched.
class PageScaleScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void enlarged_data();
    void enlarged();
    void backToOne();
    void cleanupTestCase();

private:
    Shots shoot(ui::PageWindow *page);
    void showPage(bool free);

    QProcess m_wm;
    std::unique_ptr<ui::Shell> m_shell;
    Shots m_model, m_free;
};

void PageScaleScreenTest::cleanupTestCase()
{
    m_shell.reset();
    m_wm.terminate();
    m_wm.waitForFinished();
}

void PageScaleScreenTest::showPage(bool free)
{
    if (free)
        m_shell->showFreePage();
    else
        m_shell->showModelPage();
    ui::PageWindow *page
        = free ? static_cast<ui::PageWindow *>(m_shell->freeWindow()) : m_shell->modelWindow();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // Shown in front, as the child sees it: its board's frame says it has the keyboard
    // only once openbox has made it the active window.
    QVERIFY(QTest::qWaitForWindowActive(page));
}

Shots PageScaleScreenTest::shoot(ui::PageWindow *page)
{
    Shots shots {shotOf(page), picturesOf(*page), {}};
    for (QWidget *place : placesOf(*page))
        shots.places.append(inWindow(place));
    return shots;
}

void PageScaleScreenTest::initTestCase()
{
    // Under a window manager, as in a classroom: the keys go to the page in front.
    QVERIFY2(startWindowManager(m_wm), "openbox is needed for this test");
    m_shell = std::make_unique<ui::Shell>();
    m_shell->start();
    ui::ModelWindow *model = m_shell->modelWindow();
    QVERIFY(QTest::qWaitForWindowExposed(model));
    // A model, and a drawing whose turtle stands at an odd place for 1.25× and 1.5×, off
    // the top edge, so that the arrow that shows where it went is enlarged too.
    model->page().cliccaQui();
    for (const char c : QByteArray("FF+Ff-F"))
        model->page().key(QChar::fromLatin1(c));
    showPage(true);
    ui::FreeWindow *free = m_shell->freeWindow();
    free->page().griglia(QStringLiteral("30"));
    for (const char c : QByteArray("FFF-FF+f"))
        free->page().key(QChar::fromLatin1(c));
    m_free = shoot(free);
    showPage(false);
    m_model = shoot(model);
    QVERIFY(model->offBoardArrow()->isVisible());
    QVERIFY(!m_model.page.isNull() && !m_free.page.isNull());
}

void PageScaleScreenTest::enlarged_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<double>("factor");
    QTest::newRow("1.25×") << 1 << 1.25;
    QTest::newRow("1.5×") << 2 << 1.5;
    QTest::newRow("2×") << 4 << 2.0;
}

void PageScaleScreenTest::enlarged()
{
    QFETCH(int, presses);
    QFETCH(double, factor);
    ui::ModelWindow *model = m_shell->modelWindow();
    QVERIFY(realKey(QStringLiteral("ctrl+0")));
    for (int i = 0; i < presses; ++i)
        QVERIFY(realKey(QStringLiteral("ctrl+plus")));
    QCOMPARE(model->size(), QSize(qRound(std::ceil(792 * factor)), qRound(std::ceil(553 * factor))));
    for (const bool free : {false, true}) {
        showPage(free);
        ui::PageWindow *page = free ? static_cast<ui::PageWindow *>(m_shell->freeWindow()) : model;
        const Shots &small = free ? m_free : m_model;
        const QImage large = picturesOf(*page);
        const QList<QWidget *> places = placesOf(*page);
        for (qsizetype i = 0; i < places.size(); ++i) {
            const QRect at1 = small.places[i];
            const QRect expected(
                QPoint(qRound(std::ceil(at1.left() * factor)), qRound(std::ceil(at1.top() * factor))),
                QPoint(qRound(std::ceil((at1.left() + at1.width()) * factor)) - 1,
                    qRound(std::ceil((at1.top() + at1.height()) * factor)) - 1));
            QCOMPARE(inWindow(places[i]), expected);
            const QString wrong = enlargedExactly(small.pictures, at1, large, factor);
            if (!wrong.isEmpty()) {
                const QString kept = QDir::temp().filePath(QStringLiteral("guscino-pagescale-"));
                small.pictures.save(kept + QStringLiteral("1x.png"));
                large.save(kept + QStringLiteral("large.png"));
                QFAIL(qPrintable(QStringLiteral("%1 of %2: %3 (see %4*)")
                        .arg(places[i]->objectName(), page->objectName(), wrong, kept)));
            }
        }
    }
    showPage(false);
}

void PageScaleScreenTest::backToOne()
{
    ui::ModelWindow *model = m_shell->modelWindow();
    showPage(false);
    QVERIFY(realKey(QStringLiteral("ctrl+plus")));
    QVERIFY(realKey(QStringLiteral("ctrl+plus")));
    QVERIFY(model->size() != ui::ModelWindow::clientSize);
    QVERIFY(realKey(QStringLiteral("ctrl+0")));
    QCOMPARE(model->size(), ui::ModelWindow::clientSize);
    const QString model1 = difference(shotOf(model), m_model.page, QStringLiteral("model"));
    QVERIFY2(model1.isEmpty(), qPrintable(model1));
    showPage(true);
    QCOMPARE(m_shell->freeWindow()->size(), ui::FreeWindow::clientSize);
    const QString free1 = difference(shotOf(m_shell->freeWindow()), m_free.page, QStringLiteral("free"));
    QVERIFY2(free1.isEmpty(), qPrintable(free1));
    QCOMPARE(m_shell->freeWindow()->codeBox()->toPlainText(), QStringLiteral("FFF-FF+f"));
    showPage(false);
    QCOMPARE(model->codeBox()->toPlainText(), QStringLiteral("FF+Ff-F"));
}

int main(int argc, char *argv[])
{
    const guscino::test::OwnHome ownHome;
    QApplication app(argc, argv);
    PageScaleScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "pagescalescreen_test.moc"
