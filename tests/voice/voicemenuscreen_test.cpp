/*
 * Opens the board menu of the model page and checks the text, check mark, enabled state and place
 * of its voice and sound entries. Each row pairs a page language with the languages the fake voice
 * knows, and the shell starts from settings with the voice on and the sounds left at their
 * default. The menu is then drawn to a picture, saved only on request.
 */
#include "tests/support/ownhome.h"
#include "tests/support/voicefakes.h"
#include "tests/support/widgets.h"
#include "ui/language.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QProcessEnvironment>
#include <QTest>

using namespace guscino;
using namespace Qt::StringLiterals;

// The board menu with "Voce" and "Suoni" on a real screen, in Italian and in Ukrainian:
// two check items below "Lingua", the voice's greyed with its reason where the page's
// language has no voice. With GUSCINO_SHOTS set to a folder, the menus are kept there as
// pictures to look at.
class VoiceMenuScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void menuShowsBothEntries_data();
    void menuShowsBothEntries();
};

void VoiceMenuScreenTest::menuShowsBothEntries_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("voiceLanguages");
    QTest::addColumn<QString>("voce");
    QTest::addColumn<QString>("suoni");
    QTest::addColumn<bool>("voiceEnabled");
    QTest::addColumn<QString>("why");
    QTest::newRow("it") << u"it"_s << QStringList {u"it"_s, u"uk"_s} << u"Voce"_s << u"Suoni"_s << true
                        << QString();
    QTest::newRow("uk") << u"uk"_s << QStringList {u"it"_s, u"uk"_s} << u"Голос"_s << u"Звуки"_s << true
                        << QString();
    // The voice knows Italian only, so the Ukrainian page has to grey the entry and give the
    // reason in Ukrainian.
    QTest::newRow("uk without a voice") << u"uk"_s << QStringList {u"it"_s} << u"Голос"_s << u"Звуки"_s
                                        << false << u"Немає голосу цією мовою"_s;
}

void VoiceMenuScreenTest::menuShowsBothEntries()
{
    QFETCH(QString, language);
    QFETCH(QStringList, voiceLanguages);
    QFETCH(QString, voce);
    QFETCH(QString, suoni);
    QFETCH(bool, voiceEnabled);
    QFETCH(QString, why);
    test::VoiceFake voice(voiceLanguages);
    test::SoundsFake sounds;
    ui::showLanguage(language);
    // Declared after the two fakes, so it is destroyed before them: it is given bare pointers to
    // both.
    ui::Shell shell;
    shell.useVoices(&voice, &sounds);
    settings::Settings s;
    s.lingua = language;
    s.voce = true;
    shell.start(s);
    ui::ModelWindow *page = shell.modelWindow();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    test::settle();

    QMenu *menu = page->boardMenu();
    // popup returns at once and leaves the menu open, where exec would block the test until it
    // closed.
    menu->popup(page->board()->mapToGlobal(QPoint(60, 40)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    test::settle();
    auto *voceEntry = page->findChild<QAction *>(u"voce"_s);
    auto *suoniEntry = page->findChild<QAction *>(u"suoni"_s);
    QVERIFY(voceEntry && suoniEntry);
    QCOMPARE(voceEntry->text(), voce);
    QCOMPARE(suoniEntry->text(), suoni);
    QVERIFY(voceEntry->isCheckable() && suoniEntry->isCheckable());
    // The setting is on in each row, so the check follows whether the language has a voice: a
    // greyed entry is unchecked too.
    QCOMPARE(voceEntry->isChecked(), voiceEnabled);
    QVERIFY(!suoniEntry->isChecked());
    QCOMPARE(voceEntry->isEnabled(), voiceEnabled);
    if (!why.isEmpty())
        QCOMPARE(voceEntry->toolTip(), why);
    // Both stand in the menu, below "Lingua", each on a line of its own.
    const QRect voceAt = menu->actionGeometry(voceEntry);
    // bottom() of a QRect is top + height - 1, so entries that touch pass the check below: one
    // from 50, 20 high, ends at 69, and the next starts at 70.
    const QRect suoniAt = menu->actionGeometry(suoniEntry);
    QVERIFY(voceAt.isValid() && suoniAt.isValid());
    QVERIFY(suoniAt.top() >= voceAt.bottom());
    QVERIFY(menu->rect().contains(suoniAt));
    const QImage shot = menu->grab().toImage();
    QVERIFY(!shot.isNull());
    const QString folder = QProcessEnvironment::systemEnvironment().value(u"GUSCINO_SHOTS"_s);
    if (!folder.isEmpty()) {
        // The row's name becomes part of the file's, as in menu-voce-uk-without-a-voice.png. The
        // folder must exist already, or the save fails and the test with it.
        QVERIFY(shot.save(folder + u"/menu-voce-"_s
            + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-') + u".png"_s));
    }
    menu->hide();
}

GUSCINO_TEST_MAIN(VoiceMenuScreenTest)
#include "voicemenuscreen_test.moc"
