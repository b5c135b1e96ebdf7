/*
 * Plays random presses, clicks and keys against a whole ui::Shell, first with its plain start and
 * then with a class folder and a chooser of children. Both tests have the same shape: a loop draws
 * a number below 100, picks a kind of action by its range and runs the event loop before the next
 * one; then dialogs are closed and a few exact presses show whether the pages still work. The
 * helpers look up the current windows at each call, because an action can change the page or open
 * a dialog. FINE is kept out of reach, since the shell must not end during the loop.
 */
#include "tests/support/catalogue.h"
#include "tests/support/messages.h"
#include "tests/support/ownhome.h"
#include "ui/freewindow.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"
#include "ui/whoareyou.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace guscino;

// The program under a child's hands on a real X screen: thousands of presses, clicks and
// keys in any order, on any control, with empty-clipboard pastes, HELP and STOP in a row,
// page changes, a chooser opened and closed, messages left open for a while. Afterwards
// both pages must still do exactly what a press says: nothing stuck, nothing lost.
class HammerScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hammered_data();
    void hammered();
    void classHammered_data();
    void classHammered();
};

namespace {

ui::PageWindow *shownPage(const ui::Shell &shell)
{
    // The free window may not exist yet, so it is tested for null first. When it is not visible
    // the model window is returned, even if that is hidden too.
    if (shell.freeWindow() != nullptr && shell.freeWindow()->isVisible())
        return shell.freeWindow();
    return shell.modelWindow();
}

QPushButton *button(QWidget *page, const char *name)
{
    // Gives null when the page has no button of that name; the loops that try several names test
    // for it.
    return page->findChild<QPushButton *>(QString::fromLatin1(name));
}

// What a child may press: every button of the page but FINE, which ends the program.
QList<QPushButton *> pressable(QWidget *page)
{
    QList<QPushButton *> buttons;
    for (QPushButton *b : page->findChildren<QPushButton *>()) {
        // On a hidden page no button counts as visible, so the list can be empty, and callers
        // check that before they draw an index from it.
        if (b->objectName() != QLatin1String("Command3") && b->isVisible() && b->isEnabled())
            buttons << b;
    }
    return buttons;
}

// Dialogs the hammering opened (the chooser, a question), closed as a child's Escape would.
void closeDialogs()
{
    // Closing one dialog can bring up another, so the windows are listed again in each round, with
    // pending events handled in between. Five rounds keep this finite even if a dialog keeps
    // coming back.
    for (int round = 0; round < 5; ++round) {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(w);
            if (dialog == nullptr || !dialog->isVisible())
                continue;
            // A message box is answered with its OK button if it has one; other dialogs, and boxes
            // without OK, are rejected.
            auto *box = qobject_cast<QMessageBox *>(dialog);
            if (box != nullptr && box->button(QMessageBox::Ok) != nullptr)
                box->button(QMessageBox::Ok)->click();
            else
                dialog->reject();
        }
        QTest::qWait(0);
    }
}

// A key and the modifiers the pages receive with it; the chooser in classHammered gets the key
// alone.
struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
};

const Key keys[] = {
    {Qt::Key_F, Qt::ShiftModifier},
    {Qt::Key_F, Qt::NoModifier},
    {Qt::Key_C, Qt::ShiftModifier},
    {Qt::Key_Plus, Qt::NoModifier},
    {Qt::Key_Minus, Qt::NoModifier},
    {Qt::Key_4, Qt::NoModifier},
    {Qt::Key_ParenLeft, Qt::ShiftModifier},
    {Qt::Key_ParenRight, Qt::ShiftModifier},
    {Qt::Key_Space, Qt::NoModifier},
    {Qt::Key_Backspace, Qt::NoModifier},
    {Qt::Key_Backspace, Qt::ShiftModifier},
    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_Y, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_Insert, Qt::ShiftModifier},
    {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_Escape, Qt::NoModifier},
    {Qt::Key_Return, Qt::NoModifier},
    {Qt::Key_Return, Qt::ShiftModifier},
    {Qt::Key_Tab, Qt::NoModifier},
    {Qt::Key_Backtab, Qt::ShiftModifier},
    {Qt::Key_Left, Qt::NoModifier},
    {Qt::Key_Right, Qt::NoModifier},
    {Qt::Key_Up, Qt::ShiftModifier},
    {Qt::Key_Down, Qt::NoModifier},
    {Qt::Key_M, Qt::ControlModifier},
    {Qt::Key_Delete, Qt::NoModifier},
};

} // namespace

void HammerScreenTest::hammered_data()
{
    QTest::addColumn<quint32>("seed");
    // A fixed seed repeats the same draws, though when a run or a message appears still depends on
    // timing.
    for (const quint32 seed : {1u, 2u, 3u})
        QTest::addRow("seed %u", seed) << seed;
}

void HammerScreenTest::hammered()
{
    QFETCH(quint32, seed);
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QRandomGenerator random(seed);
    ui::Shell shell;
    shell.start();
    QVERIFY(QTest::qWaitForWindowExposed(shell.modelWindow()));
    // The hammering must reach the runs and the messages, or it proves little.
    int runs = 0;
    int messages = 0;
    connect(&shell.modelWindow()->page(), &models::Page::stateChanged, this, [&] {
        // Counts state changes that find the page busy, so one run can add more than one. The test
        // needs just a number above zero.
        const models::Page::State &state = shell.modelWindow()->page().state();
        runs += state.busy ? 1 : 0;
    });

    for (int action = 0; action < 1500 && !shell.ending(); ++action) {
        ui::PageWindow *page = shownPage(shell);
        // The ranges set the shares: 45 in 100 press a button, 5 play HELP and STOP, 30 send a
        // key, 8 click anywhere, 4 try a size or a double click, 4 wait and 4 close dialogs.
        const quint32 kind = random.bounded(100u);
        if (kind < 45) {
            const QList<QPushButton *> buttons = pressable(page);
            if (!buttons.isEmpty())
                QTest::mouseClick(buttons.at(int(random.bounded(quint32(buttons.size())))), Qt::LeftButton);
        } else if (kind < 50) {
            // HELP and STOP in a row, then CLICCA QUI.
            for (const char *name : {"cmdPasso", "cmdFerma", "cmdPasso", "cmdFerma", "cmdInizio"}) {
                // Looked up and tested again before each press, because the press before may have
                // hidden or disabled this button.
                if (QPushButton *b = button(page, name); b && b->isVisible() && b->isEnabled())
                    QTest::mouseClick(b, Qt::LeftButton);
            }
        } else if (kind < 80) {
            const Key &k = keys[random.bounded(quint32(std::size(keys)))];
            // The key goes to the widget with the focus, or to the page if there is none. When
            // FINE has the focus, the code box gets the key instead.
            QWidget *focus = QApplication::focusWidget();
            // Return or Space on FINE ends the program, as a press does.
            if (focus && focus->objectName() == QLatin1String("Command3"))
                focus = page->findChild<QPlainTextEdit *>();
            QTest::keyClick(focus ? focus : page, Qt::Key(k.key), k.modifiers);
        } else if (kind < 88) {
            // Anywhere on the page, a middle click (a paste of nothing) now and then.
            const QPoint at(
                int(random.bounded(quint32(page->width()))), int(random.bounded(quint32(page->height()))));
            QWidget *under = page->childAt(at);
            // childAt gives null where no child lies. Then, and over FINE, the page itself is
            // clicked. mapFrom turns the point into the target's own coordinates.
            QWidget *target = under && under->objectName() != QLatin1String("Command3") ? under : page;
            const Qt::MouseButton which = random.bounded(4u) == 0 ? Qt::MiddleButton : Qt::LeftButton;
            QTest::mouseClick(target, which, {}, target->mapFrom(page, at));
        } else if (kind < 92) {
            if (auto *free = shell.freeWindow(); free && free->isVisible()) {
                // Usable and refused sizes are mixed, so GRIGLIA can draw or bring its message: 0,
                // x and the empty text are refused, while 300 is within the limit of 444.
                static const char *const sizes[] = {"20", "0", "5", "x", "", "300", "12"};
                free->gridSelector()->setEditText(QString::fromLatin1(sizes[random.bounded(7u)]));
                QTest::mouseClick(button(free, "cmdGriglia"), Qt::LeftButton);
            } else {
                QTest::mouseDClick(shell.modelWindow()->upperBoard()->canvas(), Qt::LeftButton);
            }
        } else if (kind < 96) {
            QTest::qWait(int(random.bounded(30u))); // the runs and the replay go on meanwhile
        } else {
            closeDialogs();
        }
        QTest::qWait(0);
        // Looks once after each action, so a message left open over ten actions counts ten times.
        messages += test::openMessage() != nullptr ? 1 : 0;
    }
    QVERIFY(!shell.ending());
    QVERIFY(runs > 0);
    QVERIFY(messages > 0);
    qInfo("runs %d, messages %d", runs, messages);

    // Afterwards each page does exactly what a press says.
    closeDialogs();
    shell.showModelPage();
    ui::ModelWindow *model = shell.modelWindow();
    // STOP is pressed if it shows, and the page then gets up to ten seconds to come to rest,
    // because the exact checks below must not meet a run still going.
    if (button(model, "cmdFerma")->isVisible())
        QTest::mouseClick(button(model, "cmdFerma"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!model->page().busy(), 10000);
    QVERIFY(test::openMessage() == nullptr);
    // Whatever the loop left behind, this must empty the code box, so that the single F after it
    // has one possible result.
    QTest::mouseClick(button(model, "cmdInizio"), Qt::LeftButton);
    QCOMPARE(model->codeBox()->toPlainText(), QString());
    QTest::mouseClick(button(model, "Command1"), Qt::LeftButton);
    QCOMPARE(model->codeBox()->toPlainText(), QStringLiteral("F"));
    QCOMPARE(model->engine().posx(), 24);
    QCOMPARE(model->engine().posy(), 12);

    shell.showFreePage();
    ui::FreeWindow *free = shell.freeWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!free->page().busy(), 10000);
    // The loop may have left any side in force, or none, so a known one is set before the checks.
    free->gridSelector()->setEditText(QStringLiteral("20"));
    QTest::mouseClick(button(free, "cmdGriglia"), Qt::LeftButton);
    closeDialogs();
    // GRIGLIA keeps the code, so the box is emptied here; otherwise letters from the loop would
    // stand before the F.
    QTest::mouseClick(button(free, "cmdCanc"), Qt::LeftButton);
    QTest::mouseClick(button(free, "Command1"), Qt::LeftButton);
    QCOMPARE(free->codeBox()->toPlainText(), QStringLiteral("F"));
    QCOMPARE(free->engine().lato(), 20);
}

void HammerScreenTest::classHammered_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<quint32>("seed");
    // Levels 1, 2 and 3 get the seeds 11, 12 and 13, so each level meets its own series of
    // actions.
    for (const int level : {1, 2, 3})
        QTest::addRow("level %d", level) << level << quint32(10 + level);
}

void HammerScreenTest::classHammered()
{
    QFETCH(int, level);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    // A class of 25 on a share: accents, a name of 45 letters, two names alike but for case
    // (one child: the share may not tell them apart).
    QTemporaryDir share;
    QStringList names;
    for (int i = 1; i <= 21; ++i)
        names << QStringLiteral("Bambino %1").arg(i);
    names << QStringLiteral("Zoë") << QStringLiteral("Nicolò")
          << QStringLiteral("Maria Addolorata Concetta Immacolata De Rossi") << QStringLiteral("Olena");
    // The last name differs from an earlier one only in case and must not become another child: 21
    // numbered names and 4 others make the 25 that choose expects, although the file lists 26. The
    // first line, with #, does not count as a name either.
    QByteArray list = "# 2A\n" + names.join(u'\n').toUtf8() + "\nzoË\n";
    {
        // The inner block closes the file, and so flushes it, before the shell starts. The size
        // compared is in bytes, as accented letters take more than one in UTF-8.
        QFile file(share.filePath(QStringLiteral("classe.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(list) == list.size());
    }
    settings::Settings chosen;
    chosen.cartella = share.path();
    chosen.livello = static_cast<quint8>(level);
    ui::Shell shell;
    shell.start(chosen);
    // Picks a child by the place of the button, 0 to 24. It gives false if no chooser is open or
    // if the chooser does not have exactly 25 buttons. After the click it asks the shell again
    // instead of using who, which may be gone by then.
    const auto choose = [&](int child) {
        ui::WhoAreYou *who = shell.whoAreYou();
        if (who == nullptr)
            return false;
        if (who->buttons().size() != std::size_t(25))
            return false;
        who->buttons()[std::size_t(child)]->click();
        return QTest::qWaitFor([&] { return shell.whoAreYou() == nullptr; }) && shownPage(shell)->isVisible();
    };
    // Looks for the action on the page shown now, and gives null if that page has none of this
    // name.
    const auto entry = [&](const char *name) -> QAction * {
        return shownPage(shell)->findChild<QAction *>(QString::fromLatin1(name));
    };
    QVERIFY(choose(0));
    // A path beside the share: renaming keeps the contents, so the folder can come back as it was.
    const QString gone = share.path() + QStringLiteral("-smontata");
    int changes = 0;
    for (int action = 0; action < 400 && !shell.ending(); ++action) {
        if (shell.whoAreYou() != nullptr) {
            // "Chi sei?" under a child's keys and clicks, and then a name.
            if (random.bounded(3u) == 0)
                QTest::keyClick(
                    shell.whoAreYou(), Qt::Key(keys[random.bounded(quint32(std::size(keys)))].key));
            // The key sent before, Escape included, must leave the chooser open, since choose
            // fails without one. The round ends here because the actions below are meant for a
            // page.
            QVERIFY(choose(int(random.bounded(25u))));
            continue;
        }
        ui::PageWindow *page = shownPage(shell);
        // Here 50 in 100 press a button, 20 send a key, 6 play HELP and STOP, 6 change the child,
        // 4 open the class, 4 disturb the share, 5 wait and 5 close dialogs.
        const quint32 kind = random.bounded(100u);
        if (kind < 50) {
            const QList<QPushButton *> buttons = pressable(page);
            if (!buttons.isEmpty())
                QTest::mouseClick(buttons.at(int(random.bounded(quint32(buttons.size())))), Qt::LeftButton);
        } else if (kind < 70) {
            const Key &k = keys[random.bounded(quint32(std::size(keys)))];
            QWidget *focus = QApplication::focusWidget();
            // As in hammered, FINE must not get the key, but here the page takes it rather than
            // the code box.
            if (focus && focus->objectName() == QLatin1String("Command3"))
                focus = page;
            QTest::keyClick(focus ? focus : page, Qt::Key(k.key), k.modifiers);
        } else if (kind < 76) {
            for (const char *name : {"cmdPasso", "cmdFerma", "cmdPasso"}) {
                if (QPushButton *b = button(page, name); b && b->isVisible() && b->isEnabled())
                    QTest::mouseClick(b, Qt::LeftButton);
            }
        } else if (kind < 82) {
            // Another child, whatever runs or replays now.
            if (QAction *change = entry("cambiaBambino")) {
                // Counted, so that the check after the loop can prove that children really were
                // changed amid the other actions.
                change->trigger();
                ++changes;
            }
        } else if (kind < 86) {
            if (QAction *classWindow = entry("laClasse"))
                classWindow->trigger();
        } else if (kind < 90) {
            // The share goes (unmounted) and comes back, or turns read-only for a while.
            if (random.bounded(2u) == 0) {
                // The wait runs the event loop while the folder is missing, so timers and events
                // can meet its absence. The folder is put back within the same action, and no
                // later action starts without it.
                QDir().rename(share.path(), gone);
                QTest::qWait(int(random.bounded(40u)));
                QDir().rename(gone, share.path());
            } else {
                // Without the write permission an ordinary user can still read the folder but
                // cannot create, rename or delete files in it.
                QFile::setPermissions(share.path(), QFile::ReadOwner | QFile::ExeOwner);
                QTest::qWait(int(random.bounded(40u)));
                QFile::setPermissions(share.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            }
        } else if (kind < 95) {
            QTest::qWait(int(random.bounded(30u)));
        } else {
            closeDialogs();
        }
        QTest::qWait(0);
    }
    // The temporary directory has to be writable again when it is removed at the end of the test.
    QFile::setPermissions(share.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!shell.ending());
    QVERIFY(changes > 0);
    closeDialogs();

    // Afterwards a star is still the child's who earned it, and only theirs.
    if (shell.whoAreYou() == nullptr) {
        // The loop can stop with the chooser open or closed, and choose needs it open.
        QVERIFY(entry("cambiaBambino") != nullptr);
        entry("cambiaBambino")->trigger();
    }
    QVERIFY(choose(22)); // the long name
    // choose accepts either page, but the model to copy and the stars belong to the model page.
    if (shell.freeWindow() != nullptr && shell.freeWindow()->isVisible())
        shell.showModelPage();
    ui::ModelWindow *model = shell.modelWindow();
    QTRY_VERIFY(model->isVisible());
    QTest::mouseClick(button(model, "cmdInizio"), Qt::LeftButton);
    model->selector()->setCurrentIndex(1);
    // Qt emits activated for a choice made by the user and not for setCurrentIndex, so the signal
    // is sent by hand.
    Q_EMIT model->selector()->activated(1);
    const QString square = test::modelText(1);
    // Every letter other than F becomes a press of cmdRuota, so the model's text may hold only F
    // and the turn at which the selector stands.
    for (const QChar c : square)
        QTest::mouseClick(button(model, c == u'F' ? "Command1" : "cmdRuota"), Qt::LeftButton);
    // The star need not be there when the last press returns, so the check is repeated for a while
    // before it fails.
    QTRY_VERIFY(shell.modelWindow()->stars()->has(square));
    entry("cambiaBambino")->trigger();
    QVERIFY(choose(21)); // Nicolò
    // Child 21 must lack the star, which shows that it is not shared; child 22 must have it again
    // below, which shows that it was not lost in the change.
    QVERIFY(!shell.modelWindow()->stars()->has(square));
    entry("cambiaBambino")->trigger();
    QVERIFY(choose(22));
    QVERIFY(shell.modelWindow()->stars()->has(square));
}

GUSCINO_TEST_MAIN(HammerScreenTest)
#include "hammerscreen_test.moc"
