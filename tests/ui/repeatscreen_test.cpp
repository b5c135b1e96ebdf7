#include "tests/support/modelseam.h"
#include "tests/support/ownhome.h"
#include "tests/support/screen.h"
#include "ui/modelwindow.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace guscino;
using namespace guscino::test;

// A program with a repeated group, on a real X screen: model 1's square as 4(FFFFFFFFF-),
// by VAI and by the step-by-step run.
class RepeatScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void vaiCelebrates();
    void stepByStepMarksInsideTheGroup();
};

namespace {

const QString square = QStringLiteral("4(FFFFFFFFF-)");

struct Shown {
    Shown()
    {
        window.load();
        window.show();
    }
    void click(const char *name, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(
            window.findChild<QPushButton *>(QString::fromLatin1(name)), Qt::LeftButton, modifiers);
    }
    ui::ModelWindow window;
};

} // namespace

void RepeatScreenTest::vaiCelebrates()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    Shown s;
    QVERIFY(QTest::qWaitForWindowExposed(&s.window));
    s.click("cmdInizio"); // model 1
    s.window.codeBox()->setPlainText(square);
    s.click("cmdVai");
    QTRY_VERIFY(s.window.bravo()->celebrating());
    QCOMPARE(s.window.codeBox()->toPlainText(), square);
    QCOMPARE(s.window.engine().posx(), 12);
    QCOMPARE(s.window.engine().posy(), 12);
    // Undo takes back the last command of the 40 it ran: the last turn.
    QCOMPARE(s.window.engine().heading(), std::optional<Heading>(Heading::Right));
    QVERIFY(s.window.page().undo());
    QCOMPARE(s.window.engine().heading(), std::optional<Heading>(Heading::Up));
    QCOMPARE(s.window.engine().posy(), 12);
}

void RepeatScreenTest::stepByStepMarksInsideTheGroup()
{
    Shown s;
    QVERIFY(QTest::qWaitForWindowExposed(&s.window));
    s.click("cmdInizio");
    QPlainTextEdit *code = s.window.codeBox();
    code->setPlainText(square);
    models::ModelPageSeam::setRitardo(s.window.page(), 0.01f);

    // Every mark the box shows while the run goes on, as the letter's place.
    QList<int> marked;
    connect(&s.window.page(), &models::ModelPage::viewChanged, this, [&] {
        const auto selections = code->extraSelections();
        if (selections.size() == 1)
            marked << selections.first().cursor.selectionStart();
    });
    bool celebrated = false;
    connect(&s.window.page(), &models::ModelPage::bravo, this, [&] { celebrated = true; });
    s.click("cmdVai", Qt::ShiftModifier);
    QVERIFY(s.window.page().state().codeReadOnly);
    QTRY_VERIFY_WITH_TIMEOUT(!s.window.page().state().codeReadOnly, 10000);

    // The letters of the group, 2 to 11, four times over.
    QList<int> expected;
    for (int round = 0; round < 4; ++round)
        for (int at = 2; at <= 11; ++at)
            expected << at;
    QCOMPARE(marked, expected);
    QVERIFY(celebrated);
    QVERIFY(code->extraSelections().isEmpty());
    QCOMPARE(code->toPlainText(), square);
}

GUSCINO_TEST_MAIN(RepeatScreenTest)
#include "repeatscreen_test.moc"
