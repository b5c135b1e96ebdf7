/*
 * Drives the real windows with keys, clicks and hand-sent events, then compares what a fake voice
 * and a fake sound player recorded with the words and sounds expected. init makes new fakes for
 * each run; tests that use them hand them to the shell with useVoices before start. Words go
 * through a speaker that has one word being said and at most one waiting, so tests call finishAll
 * to let the waiting word out before comparing. Sounds do not wait. startShell hears out and
 * forgets the greeting; tests about the start itself build the shell by hand.
 */
#include "tests/support/messages.h"
#include "tests/support/ownhome.h"
#include "tests/support/replayfakes.h"
#include "tests/support/voicefakes.h"
#include "tests/support/widgets.h"
#include "ui/freewindow.h"
#include "ui/language.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"
#include "ui/spokencontrols.h"
#include "ui/whoareyou.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace guscino;
using namespace guscino::test;
using namespace Qt::StringLiterals;

// What the program says and plays, through a fake voice and a fake sound player, for
// what the child does on the real windows: in Italian and in English, word for word.
class VoiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void commandsGiven_data();
    void commandsGiven();
    void pointedAt_data();
    void pointedAt();
    void pointedAtTooShortSaysNothing();
    void heldKeyLeavesOneWordWaiting();
    void vaiOfAWholeProgramSaysOneWord();
    void replaySaysEachStep();
    void replayFasterThanTheVoiceSkipsWords();
    void messageSaidAndCutWhenClosed_data();
    void messageSaidAndCutWhenClosed();
    void freePageMessageSaid();
    void modelShownAndBravo_data();
    void modelShownAndBravo();
    void bumpAtTheEdges();
    void undoAndRedo();
    void greeting_data();
    void greeting();
    void greetingWaitsForTheLanguages();
    void switchesAndTheirEntries();
    void noVoiceGreysTheEntry();
    void lockedKeysGreyTheirEntries();
    void nothingLoadedWhileBothOff();
    void namesOfTheClassSaid();
    // Ends the program; it comes last.
    void fineCutsAtOnce();

private:
    void startShell(settings::Settings settings, const QString &language);
    ui::ModelWindow *model() const { return m_shell->modelWindow(); }
    QPushButton *button(QWidget *page, const char *name) const
    {
        // The names are object names, such as "cmdVai". findChild gives null for a name the page
        // lacks, and callers click the result straight away, so the name must match exactly.
        return page->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    // A key pressed with the focus on the page's board, as a child does after a click there.
    static void press(ui::PageWindow *page, char c)
    {
        page->board()->setFocus();
        QTest::keyClick(page->board(), c);
    }

    // The clock is made once for the whole test object; init makes the timer and the fakes again.
    // Members are destroyed from the last up, so the shell, which is given bare pointers to the
    // others, goes first: keep it declared last.
    ClockFake m_clock;
    std::unique_ptr<TimerScript> m_timer;
    std::unique_ptr<VoiceFake> m_voice;
    std::unique_ptr<SoundsFake> m_sounds;
    std::unique_ptr<ui::Shell> m_shell;
};

namespace {

QStringList list(std::initializer_list<const char *> list)
{
    QStringList all;
    for (const char *word : list)
        all << QString::fromUtf8(word);
    return all;
}

settings::Settings voiceOn()
{
    settings::Settings s;
    s.voce = true;
    s.suoni = true;
    return s;
}

} // namespace

void VoiceTest::init()
{
    m_timer = std::make_unique<TimerScript>(m_clock);
    m_voice = std::make_unique<VoiceFake>();
    m_sounds = std::make_unique<SoundsFake>();
}

// The shell goes first, since it still points at the timer, the voice and the sounds. The language
// is set outside the shell, so it is put back to Italian for tests such as
// greetingWaitsForTheLanguages, which expect Italian words without choosing a language.
void VoiceTest::cleanup()
{
    m_shell.reset();
    m_timer.reset();
    m_voice.reset();
    m_sounds.reset();
    ui::showLanguage(QStringLiteral("it"));
}

// Brings the program to a quiet state with the model page shown. Only the words and their
// languages are cleared. The sounds played and the counts of cuts and stops are not, and tests
// compare them with totals such as 0 or 1, so the start must add nothing to them.
void VoiceTest::startShell(settings::Settings settings, const QString &language)
{
    settings.lingua = language;
    ui::showLanguage(language);
    m_shell = std::make_unique<ui::Shell>(&m_clock, m_timer.get(), &m_timer->second);
    // The fakes have to be in place before start, because the greeting is already given there.
    m_shell->useVoices(m_voice.get(), m_sounds.get());
    m_shell->start(settings);
    QVERIFY(QTest::qWaitForWindowExposed(model()));
    settle();
    // The greeting heard, the test starts from silence.
    m_voice->finishAll();
    m_voice->said.clear();
    m_voice->languagesSaid.clear();
}

void VoiceTest::commandsGiven_data()
{
    // What "what" holds depends on "how": the object name of a button, the one character of a key,
    // or an arrow's name with "shift+" in front when Shift is held.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("how"); // button, key, arrow
    QTest::addColumn<QByteArray>("what");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("sounds");

    // The words come in a fixed order: step, jump, erase, left, right, so words[3] is the left
    // turn in either language. Sound names do not change with the language, so the rows write them
    // out.
    const auto rows = [](const char *language, QStringList words) {
        const QString l = QString::fromLatin1(language);
        // The turtle starts facing right, RUOTA's sign "+".
        QTest::addRow("%s F button", language) << l << QByteArray("button") << QByteArray("Command1")
                                               << QStringList {words[0]} << list({"passo"});
        QTest::addRow("%s f button", language) << l << QByteArray("button") << QByteArray("Command2")
                                               << QStringList {words[1]} << list({"salto"});
        QTest::addRow("%s C button", language) << l << QByteArray("button") << QByteArray("cmdCancella")
                                               << QStringList {words[2]} << list({"cancella"});
        QTest::addRow("%s RUOTA +", language) << l << QByteArray("button") << QByteArray("cmdRuota")
                                              << QStringList {words[3]} << list({"sinistra"});
        QTest::addRow("%s F key", language)
            << l << QByteArray("key") << QByteArray("F") << QStringList {words[0]} << list({"passo"});
        QTest::addRow("%s f key", language)
            << l << QByteArray("key") << QByteArray("f") << QStringList {words[1]} << list({"salto"});
        QTest::addRow("%s C key", language)
            << l << QByteArray("key") << QByteArray("C") << QStringList {words[2]} << list({"cancella"});
        QTest::addRow("%s + key", language)
            << l << QByteArray("key") << QByteArray("+") << QStringList {words[3]} << list({"sinistra"});
        QTest::addRow("%s - key", language)
            << l << QByteArray("key") << QByteArray("-") << QStringList {words[4]} << list({"destra"});
        QTest::addRow("%s right arrow", language)
            << l << QByteArray("arrow") << QByteArray("right") << QStringList {words[0]} << list({"passo"});
        // Up of a turtle facing right: a turn anticlockwise, then a step; both words, in turn.
        QTest::addRow("%s up arrow", language)
            << l << QByteArray("arrow") << QByteArray("up") << QStringList {words[3], words[0]}
            << list({"sinistra", "passo"});
        // Down from facing right is a clockwise turn, so the right word comes first; Shift then
        // makes the move a jump, giving words[4] and words[1].
        QTest::addRow("%s shift+down arrow", language)
            << l << QByteArray("arrow") << QByteArray("shift+down") << QStringList {words[4], words[1]}
            << list({"destra", "salto"});
    };
    rows("it", list({"avanti", "salto", "cancella", "sinistra", "destra"}));
    rows("en", list({"forward", "jump", "erase", "left", "right"}));
}

void VoiceTest::commandsGiven()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, how);
    QFETCH(QByteArray, what);
    QFETCH(QStringList, words);
    QFETCH(QStringList, sounds);
    startShell(voiceOn(), language);
    QWidget *board = model()->board();
    board->setFocus();
    if (how == "button") {
        button(model(), what.constData())->click();
    } else if (how == "key") {
        QTest::keyClick(board, what.at(0));
    } else {
        // The end of the text picks the key and its beginning the modifier: "shift+down" ends with
        // neither "up" nor "right", so it falls through to Key_Down, with Shift held.
        const Qt::Key arrow = what.endsWith("up") ? Qt::Key_Up
            : what.endsWith("right")              ? Qt::Key_Right
                                                  : Qt::Key_Down;
        QTest::keyClick(board, arrow, what.startsWith("shift") ? Qt::ShiftModifier : Qt::NoModifier);
    }
    // A turn and a step give two words at once, and the second is said only when the first ends;
    // without this, only the first would be on record.
    m_voice->finishAll();
    QCOMPARE(m_voice->said, words);
    QCOMPARE(m_voice->languagesSaid, QStringList(words.size(), language));
    QCOMPARE(m_sounds->played, sounds);
    QCOMPARE(m_voice->cuts, 0);
}

void VoiceTest::pointedAt_data()
{
    QTest::addColumn<QString>("language");
    // Some object names stand on both pages with different phrases, cmdGriglia and Command4 among
    // them, so the page is part of the case.
    QTest::addColumn<bool>("freePage");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("said");

    const auto it = [](bool free, const char *control, const char *said) {
        QTest::addRow("it %s", control)
            << u"it"_s << free << QString::fromLatin1(control) << QString::fromUtf8(said);
    };
    it(false, "Command1", "Avanza e disegna");
    it(false, "Command2", "Avanza senza disegnare");
    it(false, "cmdCancella", "Cancella la linea");
    it(false, "cmdRuota", "Gira");
    it(false, "cmbRuota", "Scegli da che parte girare: più a sinistra, meno a destra");
    it(false, "cmdVai", "Vai: la tartaruga esegue il codice");
    it(false, "cmdCanc", "Cancella il codice, il disegno resta");
    it(false, "txtVai", "Qui c'è il codice");
    it(false, "Command3", "Fine: chiudi il programma");
    it(false, "Command4", "Disegna da solo");
    it(false, "cmdInizio", "Per avere un modello, clicca qui");
    it(false, "cmdPasso", "Aiuto: la tartaruga disegna il modello un passo alla volta");
    it(false, "cmdPiu", "Più veloce");
    it(false, "cmdMeno", "Più lento");
    it(false, "cmdFerma", "Ferma il disegno");
    it(false, "cmdGriglia", "Aggiorna: la lavagna torna pulita");
    it(true, "cmdGriglia", "Griglia: disegna i quadretti");
    it(true, "cmbGriglia", "Scegli quanto sono grandi i quadretti");
    it(true, "Command4", "Torna ai modelli");
    const auto en = [](bool free, const char *control, const char *said) {
        QTest::addRow("en %s", control)
            << u"en"_s << free << QString::fromLatin1(control) << QString::fromUtf8(said);
    };
    en(false, "Command1", "Moves and draws"); // the button's tool tip too
    en(false, "cmdVai", "Go: the turtle does the code");
    en(false, "cmdInizio", "To get a model, click here");
    en(true, "cmdGriglia", "Grid: draw the squares");
}

// Checks three ways of reaching a control: the pointer resting on it speaks after a delay, Tab
// speaks at once, and the focus given by a mouse click says nothing.
void VoiceTest::pointedAt()
{
    QFETCH(QString, language);
    QFETCH(bool, freePage);
    QFETCH(QString, control);
    QFETCH(QString, said);
    startShell(voiceOn(), language);
    QWidget *page = model();
    if (freePage) {
        m_shell->showFreePage();
        page = m_shell->freeWindow();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        m_voice->finishAll();
        m_voice->said.clear();
    }
    auto *widget = page->findChild<QWidget *>(control);
    QVERIFY(widget);
    widget->show(); // the replay's buttons stand hidden until HELP
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &enter);
    // The pointing delay runs in real time, not on the fake timer, which is not run here; twice
    // pointMs leaves room for a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(m_voice->said, QStringList {said}, 2 * ui::SpokenControls::pointMs);
    QCOMPARE(m_voice->languagesSaid, QStringList {language});
    // Reached with Tab: said at once, cutting what was being said.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    // Nothing has finished the first phrase, so the voice is still speaking when Tab comes; that
    // is why the count of cuts goes from 0 to 1.
    QCoreApplication::sendEvent(widget, &focus);
    QCOMPARE(m_voice->said, QStringList({said, said}));
    QCOMPARE(m_voice->cuts, 1);
    // A click gives the focus too, and says nothing of its own.
    QFocusEvent clicked(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(widget, &clicked);
    QCOMPARE(m_voice->said.size(), 2);
}

// The pointer leaves at half the delay, then a full delay passes. By one and a half times pointMs
// the phrase would have been said, had leaving not called it off.
void VoiceTest::pointedAtTooShortSaysNothing()
{
    startShell(voiceOn(), u"it"_s);
    QWidget *vai = button(model(), "cmdVai");
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(vai, &enter);
    QTest::qWait(ui::SpokenControls::pointMs / 2);
    QCoreApplication::sendEvent(vai, &leave);
    QTest::qWait(ui::SpokenControls::pointMs);
    QCOMPARE(m_voice->said, QStringList());
}

// Steps and jumps alternate so that the waiting word changes with each key: "avanti" is said at i
// = 0, "salto" waits at i = 1, "avanti" replaces it at i = 2, and the last key, i = 29, leaves
// "salto".
void VoiceTest::heldKeyLeavesOneWordWaiting()
{
    startShell(voiceOn(), u"it"_s);
    // A held key repeats faster than a word is said: the first said, one waiting, no queue.
    for (int i = 0; i < 30; ++i) {
        press(model(), i % 2 == 0 ? 'F' : 'f');
        QVERIFY(m_shell->speaker().waiting().isEmpty() == (i == 0));
    }
    QCOMPARE(m_voice->said, QStringList {u"avanti"_s});
    QCOMPARE(m_shell->speaker().waiting(), u"salto"_s); // the newest
    QCOMPARE(m_sounds->played.size(), 30); // sounds are not held back
    m_voice->finishAll();
    QCOMPARE(m_voice->said, QStringList({u"avanti"_s, u"salto"_s}));
    QCOMPARE(m_voice->cuts, 0);
}

// A program run with VAI answers with a single word, however long it is: its commands give neither
// their words nor their sounds. The replay of a model is the other case, in replaySaysEachStep.
void VoiceTest::vaiOfAWholeProgramSaysOneWord()
{
    startShell(voiceOn(), u"it"_s);
    model()->codeBox()->setPlainText(QString(32767, u'F'));
    button(model(), "cmdVai")->click();
    m_voice->finishAll();
    QCOMPARE(m_voice->said, QStringList {u"Fatto"_s});
    QCOMPARE(m_sounds->played, QStringList());
}

void VoiceTest::replaySaysEachStep()
{
    startShell(voiceOn(), u"it"_s);
    button(model(), "cmdInizio")->click(); // model 1, "Il quadrato": FFFFFFFFF-FFFFFFFFF-…
    m_voice->finishAll();
    m_voice->said.clear();
    m_sounds->played.clear();
    // Each word ends before the next step: every step heard.
    connect(&model()->page(), &models::Page::commandGiven, this, [this] { m_voice->finish(); });
    button(model(), "cmdPasso")->click();
    m_timer->run();
    m_voice->finishAll();
    QStringList expected;
    // Four sides of 9 steps with 3 turns between them: 36 + 3 = 39 words, and as many sounds. No
    // turn follows the last side.
    for (int side = 0; side < 4; ++side) {
        expected << QStringList(9, u"avanti"_s);
        if (side < 3)
            expected << u"destra"_s;
    }
    QCOMPARE(m_voice->said, expected);
    QCOMPARE(m_sounds->played.size(), expected.size());
}

// The same replay with a voice that does not finish by itself: the 39 commands leave the first
// word on record and the last one waiting. Both are "forward", as the model begins and ends with a
// step, so two equal words come out in the end.
void VoiceTest::replayFasterThanTheVoiceSkipsWords()
{
    startShell(voiceOn(), u"en"_s);
    button(model(), "cmdInizio")->click();
    m_voice->finishAll();
    m_voice->said.clear();
    button(model(), "cmdPasso")->click();
    m_timer->run();
    // The voice never ended the first word: every later one replaced the one waiting.
    QCOMPARE(m_voice->said, QStringList {u"forward"_s});
    QCOMPARE(m_shell->speaker().waiting(), u"forward"_s);
    m_voice->finishAll();
    QCOMPARE(m_voice->said, QStringList({u"forward"_s, u"forward"_s}));
}

void VoiceTest::messageSaidAndCutWhenClosed_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("selector"); // RUOTA's text
    QTest::addColumn<QString>("program"); // else VAI's
    QTest::addColumn<QString>("said");
    QTest::newRow("it RUOTA with no sign")
        << u"it"_s << u"x"_s << QString() << u"si può inserire solo + o -"_s;
    QTest::newRow("en RUOTA with no sign") << u"en"_s << u"x"_s << QString() << u"you can only put + or -"_s;
    QTest::newRow("it a program repeating too much")
        << u"it"_s << QString() << u"999(999(999(F)))"_s
        << u"Il programma ripete troppe volte: al massimo un milione di comandi."_s;
}

// Nothing finishes the voice before the message is answered, so the silence afterwards has to come
// from closing the message.
void VoiceTest::messageSaidAndCutWhenClosed()
{
    QFETCH(QString, language);
    QFETCH(QString, selector);
    QFETCH(QString, program);
    QFETCH(QString, said);
    startShell(voiceOn(), language);
    if (!selector.isEmpty()) {
        model()->selector()->setEditText(selector);
        button(model(), "cmdRuota")->click();
    } else {
        // The 16 characters of 999(999(999(F))) ask for 999 x 999 x 999 = 997,002,999 steps, far
        // over the million that the message names.
        model()->codeBox()->setPlainText(program);
        button(model(), "cmdVai")->click();
    }
    // The click returns while the message is still open, so it can be looked at here and answered
    // afterwards.
    QVERIFY(openMessage());
    QCOMPARE(m_voice->said, QStringList {said});
    QCOMPARE(answerMessage(), said);
    QVERIFY(!m_voice->speaking()); // cut as the message closed
    QCOMPARE(m_voice->stops, 1);
}

void VoiceTest::freePageMessageSaid()
{
    // This voice must replace the one from init before startShell, since the shell is given a bare
    // pointer to it. Ukrainian has to be listed, because nothing is said in a language the voice
    // lacks.
    m_voice = std::make_unique<VoiceFake>(QStringList {u"it"_s, u"uk"_s});
    startShell(voiceOn(), u"uk"_s);
    m_shell->showFreePage();
    ui::FreeWindow *free = m_shell->freeWindow();
    QVERIFY(QTest::qWaitForWindowExposed(free));
    m_voice->finishAll();
    m_voice->said.clear();
    // GRIGLIA with a side of 0: the largest side depends on the board, the words do not.
    free->gridSelector()->setEditText(u"0"_s);
    button(free, "cmdGriglia")->click();
    QVERIFY(openMessage());
    QCOMPARE(m_voice->said.size(), 1);
    QVERIFY2(m_voice->said.front().startsWith(u"розмір може бути лише числом від 1 до "_s),
        qPrintable(m_voice->said.front()));
    QCOMPARE(m_voice->languagesSaid, QStringList {u"uk"_s});
    QCOMPARE(answerMessage(), m_voice->said.front());
    QVERIFY(!m_voice->speaking());
}

void VoiceTest::modelShownAndBravo_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("shown"); // after CLICCA QUI
    QTest::addColumn<QString>("bravo");
    QTest::newRow("it") << u"it"_s << QStringList({u"Fatto"_s, u"Modello 1: Il quadrato"_s}) << u"Bravo!"_s;
    QTest::newRow("en") << u"en"_s << QStringList({u"Done"_s, u"Model 1: The square"_s}) << u"Well done!"_s;
}

void VoiceTest::modelShownAndBravo()
{
    QFETCH(QString, language);
    QFETCH(QStringList, shown);
    QFETCH(QString, bravo);
    startShell(voiceOn(), language);
    button(model(), "cmdInizio")->click();
    m_voice->finishAll();
    QCOMPARE(m_voice->said, shown);
    // The catalogue read again names no model.
    model()->page().setCatalogue(model()->page().catalogue());
    // The voice is idle here, so a word set off by the repeated catalogue would be said at once
    // and show up without finishAll.
    QCOMPARE(m_voice->said, shown);
    m_voice->said.clear();
    // Four sides of 9 steps with three right turns, the same drawing as model 1, so VAI completes
    // the model and earns the praise.
    model()->codeBox()->setPlainText(u"FFFFFFFFF-FFFFFFFFF-FFFFFFFFF-FFFFFFFFF"_s);
    button(model(), "cmdVai")->click();
    m_voice->finishAll();
    QCOMPARE(m_voice->said, QStringList({shown.front(), bravo}));
    // The list has not been cleared since the start, so this also checks that asking for the model
    // played nothing.
    QCOMPARE(m_sounds->played, QStringList {u"fanfara"_s});
}

// The two pages treat the edge differently: the model page's turtle crosses it with one bump, the
// free page's is stopped by it and bumps at each further try.
void VoiceTest::bumpAtTheEdges()
{
    startShell(voiceOn(), u"it"_s);
    // The model page's turtle walks off its board at the top, once; the steps beyond are steps.
    for (int i = 0; i < 100; ++i)
        press(model(), 'f');
    // The bump takes the place of that jump's own sound: 1 + 99 makes the 100 keys.
    QCOMPARE(m_sounds->played.count(u"urto"_s), 1);
    QCOMPARE(m_sounds->played.count(u"salto"_s), 99);
    // The free page holds its turtle inside: each move stopped at the edge bumps.
    m_shell->showFreePage();
    ui::FreeWindow *free = m_shell->freeWindow();
    QVERIFY(QTest::qWaitForWindowExposed(free));
    m_sounds->played.clear();
    for (int i = 0; i < 80; ++i)
        press(free, 'F');
    // How many bumps there are depends on the size of the board, so the number is read and not
    // fixed. The 80 keys must be enough to reach the edge; the checks are on the sum and the
    // order.
    const qsizetype bumps = m_sounds->played.count(u"urto"_s);
    QVERIFY2(bumps > 0 && m_sounds->played.last() == u"urto"_s, qPrintable(m_sounds->played.join(u' ')));
    QCOMPARE(m_sounds->played.count(u"passo"_s) + bumps, 80);
    // Once a bump is heard no step may follow, as the key is always F and the turtle stays at the
    // edge.
    QVERIFY(m_sounds->played.indexOf(u"urto"_s) > m_sounds->played.lastIndexOf(u"passo"_s));
}

// undo and redo are called on the page itself, so the words have to come from the change and not
// from a key or a button.
void VoiceTest::undoAndRedo()
{
    startShell(voiceOn(), u"it"_s);
    press(model(), 'F');
    m_voice->finishAll();
    m_voice->said.clear();
    QVERIFY(model()->page().undo());
    m_voice->finishAll();
    QVERIFY(model()->page().redo());
    m_voice->finishAll();
    QCOMPARE(m_voice->said, QStringList({u"annulla"_s, u"rifai"_s}));
}

void VoiceTest::greeting_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("freePage");
    QTest::addColumn<QString>("said");
    QTest::newRow("it model page") << u"it"_s << false << u"Ciao! Premi CLICCA QUI per avere un modello."_s;
    QTest::newRow("it free page") << u"it"_s << true << u"Ciao! Scegli la griglia e disegna."_s;
    QTest::newRow("en model page") << u"en"_s << false << u"Hello! Press CLICK HERE to get a model."_s;
    QTest::newRow("en free page") << u"en"_s << true << u"Hello! Choose the grid and draw."_s;
}

// Builds the shell without startShell, which would hear out the greeting and clear it.
void VoiceTest::greeting()
{
    QFETCH(QString, language);
    QFETCH(bool, freePage);
    QFETCH(QString, said);
    settings::Settings s = voiceOn();
    s.lingua = language;
    s.paginaIniziale = freePage ? settings::StartPage::Free : settings::StartPage::Models;
    ui::showLanguage(language);
    m_shell = std::make_unique<ui::Shell>(&m_clock, m_timer.get(), &m_timer->second);
    m_shell->useVoices(m_voice.get(), m_sounds.get());
    m_shell->start(s);
    m_voice->finishAll();
    QCOMPARE(m_voice->said, QStringList {said});
}

void VoiceTest::greetingWaitsForTheLanguages()
{
    // The engine still starting when the page is shown: nothing waits for it, and the
    // greeting comes once it has told its languages.
    m_voice = std::make_unique<VoiceFake>(QStringList());
    m_shell = std::make_unique<ui::Shell>(&m_clock, m_timer.get(), &m_timer->second);
    m_shell->useVoices(m_voice.get(), m_sounds.get());
    m_shell->start(voiceOn());
    QVERIFY(QTest::qWaitForWindowExposed(model()));
    QCOMPARE(m_voice->said, QStringList());
    // Telling the languages sets the greeting off. It is compared straight after, without
    // finishAll, because an idle voice starts on it at once.
    m_voice->knowLanguages({u"it"_s});
    QCOMPARE(m_voice->said, QStringList {u"Ciao! Premi CLICCA QUI per avere un modello."_s});
    m_voice->finishAll();
    press(model(), 'F');
    // The greeting and the step's word: the greeting is not given a second time.
    QCOMPARE(m_voice->said.size(), 2);
}

// Takes the two switches from their default, both off: each works without the other, both are
// saved, and the entries of the two windows stay in step.
void VoiceTest::switchesAndTheirEntries()
{
    startShell(settings::Settings(), u"it"_s);
    auto *voce = model()->findChild<QAction *>(u"voce"_s);
    auto *suoni = model()->findChild<QAction *>(u"suoni"_s);
    QVERIFY(voce && suoni);
    QVERIFY(voce->isCheckable() && !voce->isChecked() && voce->isEnabled());
    QVERIFY(!suoni->isChecked() && suoni->isEnabled());
    press(model(), 'F');
    QCOMPARE(m_voice->said, QStringList());
    QCOMPARE(m_sounds->played, QStringList());

    voce->trigger();
    QVERIFY(voce->isChecked());
    press(model(), 'F');
    QCOMPARE(m_voice->said, QStringList {u"avanti"_s});
    QCOMPARE(m_sounds->played, QStringList());
    suoni->trigger();
    press(model(), 'f');
    QCOMPARE(m_sounds->played, QStringList {u"salto"_s});
    // Both kept for the next start, in the user's file.
    const auto userFile = [] {
        // A file that cannot be opened yet reads as empty, so QTRY_VERIFY below simply tries again
        // until the settings are written.
        QFile file(settings::userFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QTRY_VERIFY(userFile().contains("voce=true\nsuoni=true\n"));
    // The free page, made later, shows them as they are.
    m_shell->showFreePage();
    auto *freeVoce = m_shell->freeWindow()->findChild<QAction *>(u"voce"_s);
    QVERIFY(freeVoce && freeVoce->isChecked());
    freeVoce->trigger();
    QVERIFY(!voce->isChecked());
    QTRY_VERIFY(userFile().contains("voce=false\nsuoni=true\n"));
}

// An entry greyed for want of a voice does not lose the user's choice: when the page goes back to
// a language with a voice, the check returns too.
void VoiceTest::noVoiceGreysTheEntry()
{
    // A voice with Italian only: the English page has none.
    m_voice = std::make_unique<VoiceFake>(QStringList {u"it"_s});
    startShell(voiceOn(), u"it"_s);
    auto *voce = model()->findChild<QAction *>(u"voce"_s);
    QVERIFY(voce->isEnabled() && voce->isChecked());
    model()->findChild<QAction *>(u"lingua-en"_s)->trigger();
    QVERIFY(!voce->isEnabled());
    QCOMPARE(voce->toolTip(), u"No voice in this language"_s);
    press(model(), 'F');
    QCOMPARE(m_voice->said, QStringList());
    QCOMPARE(m_sounds->played, QStringList {u"passo"_s});
    model()->findChild<QAction *>(u"lingua-it"_s)->trigger();
    QVERIFY(voce->isEnabled() && voce->isChecked());

    // No speech engine at all.
    m_shell.reset();
    // The old shell had to go first, since it points at the fake that this assignment destroys.
    m_voice = std::make_unique<VoiceFake>(QStringList());
    startShell(voiceOn(), u"it"_s);
    voce = model()->findChild<QAction *>(u"voce"_s);
    // Unchecked although the settings ask for the voice.
    QVERIFY(!voce->isEnabled() && !voce->isChecked());
    QCOMPARE(voce->toolTip(), u"Nessuna voce installata"_s);
}

// The keys named in bloccate are locked: their entries show the value in force, but neither the
// menu nor a direct call can change it.
void VoiceTest::lockedKeysGreyTheirEntries()
{
    // The administrator set the voice on and the sounds off, and locked both.
    settings::Settings s = voiceOn();
    s.suoni = false;
    s.bloccate = QStringList({u"voce"_s, u"suoni"_s});
    startShell(s, u"it"_s);
    auto *voce = model()->findChild<QAction *>(u"voce"_s);
    auto *suoni = model()->findChild<QAction *>(u"suoni"_s);
    QVERIFY(voce->isChecked() && !voce->isEnabled());
    QVERIFY(!suoni->isChecked() && !suoni->isEnabled());
    // Even reached another way, the switches do nothing, and nothing is written.
    const auto userFile = [] {
        QFile file(settings::userFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = userFile();
    // Each call asks for the opposite of the present state: voice off while it is on, sounds on
    // while they are off.
    m_shell->switchVoice(false);
    m_shell->switchSounds(true);
    press(model(), 'F');
    QCOMPARE(m_voice->said, QStringList {u"avanti"_s});
    QCOMPARE(m_sounds->played, QStringList());
    QCOMPARE(userFile(), before);
}

// The fakes are left out: without useVoices the shell is left to its own voices, and with both
// switches off it must not load them. A key is pressed so that a command has gone through before
// the check.
void VoiceTest::nothingLoadedWhileBothOff()
{
    // The program's own start, with its plugin beside it: while both are off, neither Qt's
    // speech nor its multimedia library is in the process.
    m_shell = std::make_unique<ui::Shell>(&m_clock, m_timer.get(), &m_timer->second);
    m_shell->start(settings::Settings());
    QVERIFY(QTest::qWaitForWindowExposed(model()));
    press(model(), 'F');
    // Linux lists here the files mapped into the process, so a loaded library shows up by its file
    // name.
    QFile maps(u"/proc/self/maps"_s);
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(!mapped.contains("libQt6TextToSpeech"));
    QVERIFY(!mapped.contains("libQt6Multimedia"));
    QVERIFY(!mapped.contains("guscino_voice_plugin"));
}

void VoiceTest::namesOfTheClassSaid()
{
    // "Chi sei?" before any page: a child who cannot read hears each name pointed at.
    QTemporaryDir share;
    QFile list(share.filePath(u"classe.txt"_s));
    QVERIFY(list.open(QIODevice::WriteOnly));
    // The line with # gives no button: Giulia is at 0 and Nicolò at 1, in the order of the file.
    // The two escaped bytes are ò in UTF-8.
    QVERIFY(list.write("# 1A\nGiulia\nNicol\xC3\xB2\n") > 0);
    // Closed before the start, so that the names are on disk when the shell reads them.
    list.close();
    settings::Settings s = voiceOn();
    s.cartella = share.path();
    m_shell = std::make_unique<ui::Shell>(&m_clock, m_timer.get(), &m_timer->second);
    m_shell->useVoices(m_voice.get(), m_sounds.get());
    m_shell->start(s);
    ui::WhoAreYou *who = m_shell->whoAreYou();
    QVERIFY(who);
    QVERIFY(QTest::qWaitForWindowExposed(who));
    m_voice->finishAll();
    m_voice->said.clear();
    QToolButton *second = who->buttons().at(1);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(second, &enter);
    QTRY_COMPARE_WITH_TIMEOUT(m_voice->said, QStringList {u"Nicolò"_s}, 2 * ui::SpokenControls::pointMs);
    // The arrows move the focus as Tab does: the name comes at once.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(who->buttons().at(0), &focus);
    QCOMPARE(m_voice->said, QStringList({u"Nicolò"_s, u"Giulia"_s}));
    m_shell->chooseChild(u"Giulia"_s);
    // The temporary folder is deleted when this function returns, and cleanup runs only after
    // that, so the shell that was given the folder is ended here.
    m_shell.reset();
}

// Two steps leave one word being said and one waiting, so the click has to silence the first and
// drop the second.
void VoiceTest::fineCutsAtOnce()
{
    startShell(voiceOn(), u"it"_s);
    press(model(), 'F');
    press(model(), 'F');
    QVERIFY(m_voice->speaking());
    button(model(), "Command3")->click();
    QVERIFY(!m_voice->speaking());
    QCOMPARE(m_voice->stops, 1);
    m_voice->finishAll();
    QCOMPARE(m_voice->said, QStringList {u"avanti"_s}); // the word waiting is dropped
}

GUSCINO_TEST_MAIN(VoiceTest)
#include "voice_test.moc"
