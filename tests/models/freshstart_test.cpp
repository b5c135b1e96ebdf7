#include "tests/support/modelfixture.h"
#include "tests/support/modelseam.h"
#include "tests/support/ownhome.h"

#include <QTest>

using namespace guscino;
using namespace guscino::test;

// Undo after the model page's presses that start afresh: each gives back what it took
// away, also several in a row, also after commands given since.
class FreshStartTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void backThroughEveryPress_data();
    void backThroughEveryPress();
};

void FreshStartTest::backThroughEveryPress_data()
{
    // After the child's work "FF-F", the presses: A AGGIORNA, Q CLICCA QUI, K CANCELLA IL
    // CODICE, H HELP to its end, a command letter as its key, '<' undo. `code` is what the
    // code box holds at the end: the work given back whole is "FF-F".
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("workOnBoard");
    QTest::newRow("AGGIORNA") << QStringLiteral("A<") << QStringLiteral("FF-F") << true;
    QTest::newRow("AGGIORNA twice") << QStringLiteral("AA<<") << QStringLiteral("FF-F") << true;
    QTest::newRow("AGGIORNA twice, one undo") << QStringLiteral("AA<") << QStringLiteral("FF-F") << false;
    QTest::newRow("AGGIORNA, a command, two undos")
        << QStringLiteral("AF<<") << QStringLiteral("FF-F") << true;
    QTest::newRow("AGGIORNA, a command, one undo")
        << QStringLiteral("AF<") << QStringLiteral("FF-F") << false;
    QTest::newRow("CANCELLA, then AGGIORNA") << QStringLiteral("KA<<") << QStringLiteral("FF-F") << true;
    QTest::newRow("CANCELLA, then AGGIORNA, one undo") << QStringLiteral("KA<") << QString() << true;
    QTest::newRow("CLICCA QUI, then CANCELLA") << QStringLiteral("QK<<") << QStringLiteral("FF-F") << true;
    QTest::newRow("HELP, then AGGIORNA") << QStringLiteral("HA<<") << QStringLiteral("FF-F") << true;
    QTest::newRow("then on into the history") << QStringLiteral("QA<<<") << QStringLiteral("FF-") << false;
}

void FreshStartTest::backThroughEveryPress()
{
    QFETCH(QString, presses);
    QFETCH(QString, code);
    QFETCH(bool, workOnBoard);
    ModelFixture f;
    f.page.cliccaQui();
    models::ModelPageSeam::setRitardo(f.page, 0.0f);
    for (const QChar c : QStringLiteral("FF-F"))
        f.page.key(c);
    const Raster work = f.engineFixture.lower.image().copy();
    const int modello = f.page.modello();
    int requests = 0;
    for (const QChar c : presses) {
        switch (c.unicode()) {
        case u'A': f.page.aggiorna(); break;
        case u'Q':
            f.page.cliccaQui();
            ++requests;
            break;
        case u'K': f.page.cancellaCodice(); break;
        case u'H': f.replay(); break;
        case u'<': QVERIFY(f.page.undo()); break;
        default: f.page.key(c); break;
        }
    }
    QCOMPARE(f.code(), code);
    QCOMPARE(f.engineFixture.lower.image() == work, workOnBoard);
    // The model shown stays whatever undo gives back.
    QCOMPARE(f.page.modello(), modello + requests);
}

GUSCINO_TEST_GUILESS_MAIN(FreshStartTest)
#include "freshstart_test.moc"
