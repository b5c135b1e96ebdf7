/*
 * Drives a LinkLabel with simulated mouse events and checks its font, its colour and the URLs it
 * opens. Each test gets a freshly shown parent holding the link and one button, built in init()
 * and torn down in cleanup(). For clicks, a catcher object stands in for the desktop's https
 * handler, so the address is recorded and no browser starts.
 */
#include "tests/support/ownhome.h"
#include "ui/linklabel.h"

#include <QApplication>
#include <QDesktopServices>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace guscino;

namespace {

class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    // Has to stay a slot taking a QUrl: QDesktopServices calls it by the name "open".
    void open(const QUrl &url) { opened << url; }
};

const QString address = QStringLiteral("https://example.org/lentopoli");

} // namespace

// The link on a plain widget, with none of a page around it: what it does it does by itself.
class LinkLabelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void looksFollowThePointer();
    void click_data();
    void click();

private:
    std::unique_ptr<QWidget> m_parent;
    ui::LinkLabel *m_link = nullptr;
    QPushButton *m_other = nullptr;
};

void LinkLabelTest::init()
{
    m_parent = std::make_unique<QWidget>();
    m_parent->resize(300, 200);
    // Without tracking, a widget gets move events only while a button is held down.
    m_parent->setMouseTracking(true);
    m_link = new ui::LinkLabel(address, m_parent.get());
    m_link->setGeometry(10, 10, 200, 20);
    m_other = new QPushButton(QStringLiteral("F"), m_parent.get());
    m_other->setGeometry(10, 100, 40, 40);
    m_other->setMouseTracking(true);
    m_parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_parent.get()));
}

void LinkLabelTest::cleanup()
{
    // The parent deletes its children, so m_link and m_other dangle until the next init().
    m_parent.reset();
}

void LinkLabelTest::looksFollowThePointer()
{
    // Reads the Active group by name, so the result does not hang on whether the window has focus.
    const auto colour = [this] { return m_link->palette().color(QPalette::Active, QPalette::WindowText); };
    QVERIFY(!m_link->font().bold());
    QTest::mouseMove(m_link, QPoint(5, 5));
    QTRY_VERIFY(m_link->font().bold());
    QCOMPARE(colour(), QColor(255, 0, 0));
    // Over another control the look stays; only the bare background takes it back.
    QTest::mouseMove(m_other, QPoint(5, 5));
    QTest::mouseMove(m_parent.get(), QPoint(20, 100));
    // The button covers x 10 to 49 and y 100 to 139 of the parent, so (20, 100) is on it.
    QCOMPARE(m_parent->childAt(QPoint(20, 100)), m_other);
    QVERIFY(m_link->font().bold());
    QTest::mouseMove(m_parent.get(), QPoint(290, 190));
    QTRY_VERIFY(!m_link->font().bold());
    QCOMPARE(colour(), QColor(0, 0, 255));
}

void LinkLabelTest::click_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("opened");
    QTest::newRow("left click on the link") << Qt::LeftButton << QPoint(5, 5) << QPoint(5, 5) << 1;
    QTest::newRow("right click") << Qt::RightButton << QPoint(5, 5) << QPoint(5, 5) << 0;
    // Positions are the link's own: (250, 150) lies outside its 200 by 20.
    QTest::newRow("pressed on the link, released off it")
        << Qt::LeftButton << QPoint(5, 5) << QPoint(250, 150) << 0;
}

void LinkLabelTest::click()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, opened);
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QTest::mousePress(m_link, button, {}, pressAt);
    QTest::mouseRelease(m_link, button, {}, releaseAt);
    // Comes before the checks, since a failed QCOMPARE returns at once and would leave the handler
    // pointing at a destroyed catcher.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(catcher.opened.size(), opened);
    if (opened > 0)
        QCOMPARE(catcher.opened.first(), QUrl(address));
}

GUSCINO_TEST_MAIN(LinkLabelTest)
#include "linklabel_test.moc"
