/*
 * Checks two settings that are handed to the shell at start: whether printing is offered and which
 * page comes first. Each test fills a Settings value, passes it to start() and then looks at the
 * pages as a user would, through the board's menu, the keyboard and the buttons. The shell is made
 * inside each test, not in a common init(), because the settings differ from row to row.
 */
#include "settings/settings.h"
#include "tests/support/ownhome.h"
#include "tests/support/widgets.h"
#include "ui/freewindow.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>

using namespace guscino;
using namespace guscino::test;

// What the settings change at start: the first page, and printing.
class StartSettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void printing_data();
    void printing();
    void startsOnTheFreePage();

private:
    // Top-level entries in menu order, without separators; a submenu counts once, by its title.
    static QStringList menuTexts(ui::PageWindow *page)
    {
        QStringList texts;
        for (const QAction *a : page->boardMenu()->actions()) {
            if (!a->isSeparator())
                texts << a->text();
        }
        return texts;
    }
    static bool printDialogShown()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<QPrintDialog *>(w) && w->isVisible())
                return true;
        }
        return false;
    }
    std::unique_ptr<ui::Shell> m_shell;
};

// Runs after each row, also after a failed one. A print dialog opened by Ctrl+P is rejected first,
// so that it is not left open while the shell and its pages are destroyed.
void StartSettingsTest::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QPrintDialog *>(w))
            dialog->reject();
    }
    m_shell.reset();
}

void StartSettingsTest::printing_data()
{
    QTest::addColumn<bool>("stampa");
    QTest::addColumn<bool>("free");
    QTest::newRow("printing, model page") << true << false;
    QTest::newRow("printing, free page") << true << true;
    QTest::newRow("no printing, model page") << false << false;
    QTest::newRow("no printing, free page") << false << true;
}

void StartSettingsTest::printing()
{
    QFETCH(bool, stampa);
    QFETCH(bool, free);
    settings::Settings chosen;
    chosen.stampa = stampa;
    m_shell = std::make_unique<ui::Shell>();
    m_shell->start(chosen);
    if (free)
        m_shell->showFreePage();
    ui::PageWindow *page = free ? static_cast<ui::PageWindow *>(m_shell->freeWindow())
                                : static_cast<ui::PageWindow *>(m_shell->modelWindow());
    QVERIFY(QTest::qWaitForWindowExposed(page));
    settle();

    // The list is built in menu order, so a moved entry fails as well as a missing one. The model
    // page with printing has 3 + 1 + 3 + 1 + 5 = 13 entries, the free page without it 3 + 3 + 5 =
    // 11.
    QStringList expected {
        QStringLiteral("Annulla"), QStringLiteral("Rifai"), QStringLiteral("Salva il disegno…")};
    if (!free)
        expected << QStringLiteral("Salva come modello…");
    expected << QStringLiteral("Apri un disegno…") << QStringLiteral("Riprendi l'ultimo disegno")
             << QStringLiteral("Disegni di prima");
    if (stampa)
        expected << QStringLiteral("Stampa…");
    expected << QStringLiteral("Finestra più grande") << QStringLiteral("Finestra più piccola")
             << QStringLiteral("Lingua") << QStringLiteral("Voce") << QStringLiteral("Suoni");
    QCOMPARE(menuTexts(page), expected);
    // Without printing the action must not exist at all; a hidden menu entry would not be enough.
    QCOMPARE(page->findChild<QAction *>(QStringLiteral("stampa")) != nullptr, stampa);

    // Ctrl+P on the page, as a child's fingers find it.
    page->activateWindow();
    // Shortcuts normally work only in the active window. Without this wait, the rows without
    // printing could pass just because the key never arrived.
    QVERIFY(QTest::qWaitForWindowActive(page));
    page->board()->canvas()->setFocus();
    QTest::keyClick(page->board()->canvas(), Qt::Key_P, Qt::ControlModifier);
    settle();
    QCOMPARE(printDialogShown(), stampa);
    // Ctrl+S still asks where to save.
    QVERIFY(page->findChild<QAction *>(QStringLiteral("salva")));
}

// With the free page first, the model page must still exist, hidden, and be ready for use when it
// is first shown.
void StartSettingsTest::startsOnTheFreePage()
{
    settings::Settings chosen;
    chosen.paginaIniziale = settings::StartPage::Free;
    m_shell = std::make_unique<ui::Shell>();
    m_shell->start(chosen);
    ui::FreeWindow *free = m_shell->freeWindow();
    QVERIFY(free);
    QVERIFY(QTest::qWaitForWindowExposed(free));
    settle();
    ui::ModelWindow *model = m_shell->modelWindow();
    QVERIFY(!model->isVisible());
    // INDIETRO shows the model page, loaded at start, its boards prepared at its first display.
    QTest::mouseClick(free->findChild<QPushButton *>(QStringLiteral("Command4")), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(model));
    settle();
    QVERIFY(!free->isVisible());
    QCOMPARE(model->engine().lato(), 12);
    QCOMPARE(model->engine().posx(), 12);
    QTest::mouseClick(model->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    // One F adds one side: 12 + 12 = 24, the same step as when the program starts on the model
    // page.
    QCOMPARE(model->engine().posx(), 24);
    QCOMPARE(model->codeBox()->toPlainText(), QStringLiteral("F"));
}

GUSCINO_TEST_MAIN(StartSettingsTest)
#include "startsettings_test.moc"
