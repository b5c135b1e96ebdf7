#include "tests/support/messages.h"
#include "tests/support/ownhome.h"
#include "ui/pagecontrols.h"

#include <QAccessible>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

using namespace guscino;

class MessageBoxTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void goesWithItsPage_data();
    void goesWithItsPage();
};

void MessageBoxTest::goesWithItsPage_data()
{
    QTest::addColumn<bool>("answered");
    QTest::newRow("still open") << false;
    QTest::newRow("answered") << true;
}

// A message, open or answered, leaves nothing of itself behind when its page goes: no call
// to the page, and no accessible interface in Qt's cache of them, which hears of an
// object's end through its destroyed() signal. An interface left there under the box's
// address would be handed, with no widget behind it, to the next object made at that
// address (Qt 6.8 asks for it as a message box sets its title): the program crashed so.
void MessageBoxTest::goesWithItsPage()
{
    QFETCH(bool, answered);
    QWidget owner;
    owner.show();
    QAccessible::Id id = 0;
    int closed = 0;
    {
        ui::DialogMessageBox messages(&owner);
        messages.show(QStringLiteral("Il disco è pieno."), [&closed] { ++closed; });
        QMessageBox *box = test::openMessage();
        QVERIFY(box != nullptr);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
        QVERIFY(accessible != nullptr);
        id = QAccessible::uniqueId(accessible);
        QCOMPARE(QAccessible::accessibleInterface(id), accessible);
        if (answered) {
            QCOMPARE(test::answerMessage(), QStringLiteral("Il disco è pieno."));
            QCOMPARE(closed, 1);
        }
    }
    QCOMPARE(closed, answered ? 1 : 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(QAccessible::accessibleInterface(id), nullptr);
    QCOMPARE(test::openMessage(), nullptr);
}

GUSCINO_TEST_MAIN(MessageBoxTest)
#include "messagebox_test.moc"
