#include "models/modelcatalogue.h"
#include "tests/support/ownhome.h"
#include "tests/support/screen.h"
#include "ui/classwindow.h"
#include "ui/whoareyou.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace guscino;
using namespace Qt::StringLiterals;

// "Chi sei?" on a netbook's screen of 1024 × 600 under a window manager: the largest
// class, long names and a larger factor all stay on the screen, every name in reach of
// a finger and of the keyboard.
class WhoScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void sixtyNamesOnASmallScreen_data();
    void sixtyNamesOnASmallScreen();
    void growsWithTheFactor_data();
    void growsWithTheFactor();
    void readableUnderADarkPalette();
    void classWindowOnASmallScreen();

private:
    QProcess m_wm;
};

namespace {

// 60 names: accents, names of 40 letters and more, names alike but for a letter.
QStringList sixty()
{
    QStringList names;
    for (int i = 1; i <= 52; ++i)
        names << u"Bambino %1"_s.arg(i);
    names << u"Maria Addolorata Concetta Immacolata Rossi"_s
          << u"Giovanni Battista Francesco Maria De Angelis"_s << u"Zoë"_s << u"Nicolò"_s << u"Ólafur"_s
          << u"Олена"_s << u"Anna"_s << u"Anne"_s;
    return names;
}

void keepShot(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("GUSCINO_SHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        test::screenShot().copy(window->frameGeometry()).save(QDir(folder).filePath(name + u".png"_s));
}

} // namespace

void WhoScreenTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1024, 600));
    QVERIFY(test::startWindowManager(m_wm));
}

void WhoScreenTest::cleanupTestCase()
{
    m_wm.terminate();
    m_wm.waitForFinished();
}

void WhoScreenTest::sixtyNamesOnASmallScreen_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("wholeScreen");
    QTest::newRow("1×") << 1.0 << false;
    QTest::newRow("2×") << 2.0 << false;
    QTest::newRow("whiteboard, 2×") << 2.0 << true;
}

void WhoScreenTest::sixtyNamesOnASmallScreen()
{
    QFETCH(qreal, scale);
    QFETCH(bool, wholeScreen);
    const QStringList names = sixty();
    ui::WhoAreYou who(names, scale);
    who.setWholeScreen(wholeScreen);
    QSignalSpy chosen(&who, &ui::WhoAreYou::chosen);
    who.present();
    QVERIFY(QTest::qWaitForWindowExposed(&who));
    QVERIFY(test::paintedAnew(&who));
    keepShot(&who, u"chi-sei-60-%1%2"_s.arg(scale).arg(wholeScreen ? u"-lavagna"_s : QString()));
    // The window, frame and all, on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY2(screen.contains(who.frameGeometry()),
        qPrintable(u"%1,%2 %3×%4"_s.arg(who.frameGeometry().x())
                .arg(who.frameGeometry().y())
                .arg(who.frameGeometry().width())
                .arg(who.frameGeometry().height())));
    QCOMPARE(who.buttons().size(), std::size_t(60));
    // "Chi sei?" in full, above the names.
    const auto *question = who.findChild<QLabel *>(u"domanda"_s);
    QVERIFY(question->isVisible());
    QVERIFY(question->width() >= question->sizeHint().width());
    // Each button wholly within the window's width; the last one brought into view by
    // the keyboard, and chosen by a real click where it then stands.
    const auto *scroll = who.findChild<QScrollArea *>(u"nomi"_s);
    QVERIFY(scroll != nullptr);
    for (const QToolButton *button : who.buttons()) {
        const QRect inWindow(button->mapTo(&who, QPoint()), button->size());
        QVERIFY2(
            inWindow.left() >= 0 && inWindow.right() < who.width(), qPrintable(button->accessibleName()));
        // Its text as the child sees it: the name, or its start and an ellipsis.
        const QString shown = button->text();
        QVERIFY(!shown.isEmpty());
        QVERIFY2(button->accessibleName() == shown || shown.endsWith(u'…'), qPrintable(shown));
        // The name's line below the picture, inside the button.
        const QFontMetrics metrics(button->font());
        QVERIFY2(button->iconSize().height() + metrics.height() + 8 <= button->height(),
            qPrintable(u"%1 + %2 in %3"_s.arg(button->iconSize().height())
                    .arg(metrics.height())
                    .arg(button->height())));
    }
    QToolButton *last = who.buttons().back();
    QTRY_VERIFY(test::keyboardOn(&who));
    QVERIFY(test::realKey(u"End"_s));
    QTRY_VERIFY(last->hasFocus());
    QVERIFY(test::serverEventsHandled());
    QTRY_VERIFY(QRect(last->mapTo(scroll->viewport(), QPoint()), last->size())
            .intersects(scroll->viewport()->rect()));
    const QRect seen = QRect(last->mapTo(scroll->viewport(), QPoint()), last->size())
                           .intersected(scroll->viewport()->rect());
    QVERIFY(test::realClick(scroll->viewport(), seen.center()));
    QTRY_COMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().first().toString(), names.last());
}

void WhoScreenTest::growsWithTheFactor_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1.5×") << 1.5;
    QTest::newRow("2×") << 2.0;
}

void WhoScreenTest::growsWithTheFactor()
{
    QFETCH(qreal, scale);
    // Two names: room enough on this screen for each size, so nothing but the factor
    // sets them.
    const QStringList names {u"Anna"_s, u"Luca"_s};
    ui::WhoAreYou one(names, 1.0);
    ui::WhoAreYou larger(names, scale);
    for (ui::WhoAreYou *who : {&one, &larger}) {
        who->present();
        QVERIFY(QTest::qWaitForWindowExposed(who));
        QVERIFY(test::paintedAnew(who));
    }
    keepShot(&larger, u"chi-sei-%1"_s.arg(scale));
    // At 1× the buttons are 170 pixels, their pictures 48 × 48 twice, the question 28
    // points, the names 14: each grows by the factor (the picture by whole pixels).
    QCOMPARE(one.buttonSide(), 170);
    QCOMPARE(larger.buttonSide(), qRound(170 * scale));
    const QToolButton *small = one.buttons().front();
    const QToolButton *big = larger.buttons().front();
    QCOMPARE(small->iconSize(), QSize(96, 96));
    const int pictureFactor = qRound(2 * scale);
    QCOMPARE(big->iconSize(), QSize(48, 48) * pictureFactor);
    QCOMPARE(big->size(), small->size() * scale);
    QCOMPARE(small->font().pointSizeF(), 14.0);
    QCOMPARE(big->font().pointSizeF(), 14.0 * scale);
    QCOMPARE(larger.findChild<QLabel *>(u"domanda"_s)->font().pointSizeF(), 28.0 * scale);
    QCOMPARE(big->text(), u"Anna"_s);
}

void WhoScreenTest::readableUnderADarkPalette()
{
    // A desktop's dark theme as the style hands it to the program: light text on dark.
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
    dark.setColor(QPalette::ButtonText, Qt::white);
    QApplication::setPalette(dark);
    QStringList names = sixty();
    names.resize(25);
    ui::WhoAreYou who(names, 1.0);
    who.present();
    QVERIFY(QTest::qWaitForWindowExposed(&who));
    QVERIFY(test::paintedAnew(&who));
    const QImage picture = who.grab().toImage();
    keepShot(&who, u"chi-sei-scuro"_s);
    QApplication::setPalette(before);
    // The page's green between the buttons and around the question, black letters on it,
    // white buttons.
    const QToolButton *first = who.buttons()[0];
    const QPoint between = first->mapTo(&who, QPoint(first->width() + 2, first->height() / 2));
    QCOMPARE(picture.pixelColor(between), QColor(0xCC, 0xFF, 0xCC));
    QCOMPARE(
        picture.pixelColor(who.width() / 2, first->mapTo(&who, QPoint()).y() - 3), QColor(0xCC, 0xFF, 0xCC));
    QCOMPARE(picture.pixelColor(first->mapTo(&who, QPoint(first->width() / 2, 14))), QColor(Qt::white));
    const auto *question = who.findChild<QLabel *>(u"domanda"_s);
    const QRect q(question->mapTo(&who, QPoint()), question->size());
    int black = 0;
    for (int y = q.top(); y <= q.bottom(); ++y)
        for (int x = q.left(); x <= q.right(); ++x)
            black += picture.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
    QVERIFY(black > 100);
}

void WhoScreenTest::classWindowOnASmallScreen()
{
    // La classe of 60 on this screen: on it, frame and all, the table scrolling within.
    QTemporaryDir share;
    ui::ClassWindow window(nullptr, sixty(), share.path(), models::ModelCatalogue::builtIn());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(test::paintedAnew(&window));
    keepShot(&window, u"la-classe-60"_s);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY2(screen.contains(window.frameGeometry()),
        qPrintable(u"%1,%2 %3×%4"_s.arg(window.frameGeometry().x())
                .arg(window.frameGeometry().y())
                .arg(window.frameGeometry().width())
                .arg(window.frameGeometry().height())));
}

GUSCINO_TEST_MAIN(WhoScreenTest)
#include "whoscreen_test.moc"
