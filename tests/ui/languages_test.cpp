/*
 * Checks that both pages of the program read, fit and behave properly in Italian and in five
 * translated languages. initTestCase() records the Italian texts and pixels once as a reference;
 * later tests pick a language, build a fresh shell through showBothPages() and compare what they
 * find with that reference or with the rows of a data table. The language and the environment
 * variables belong to the whole process, so cleanup() puts them back after each row. The language
 * is picked before the pages are made, except where the menu test changes it under open pages.
 */
#include "tests/support/catalogue.h"
#include "tests/support/ownhome.h"
#include "tests/support/widgets.h"
#include "ui/application.h"
#include "ui/freewindow.h"
#include "ui/language.h"
#include "ui/modelwindow.h"
#include "ui/shell.h"
#include "ui/texts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace guscino;
using namespace guscino::test;

namespace {

// Italian is left out because it is the reference the others are compared with; the data function
// that walks this list adds its own "it" row first.
const QStringList translatedLanguages {QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de"),
    QStringLiteral("es"), QStringLiteral("uk")};

// Every text a page shows or says, by where it stands: "object/role".
using Texts = std::map<QString, QString>;

// Builds the path from the outermost parent inwards by prepending, so "b" inside "a" gives "a/b".
// An object without a name still adds its slash. The result depends on object names and not on
// shown text, which is what lets the same control be found again in another language.
QString placeOf(const QObject *object)
{
    QString place = object->objectName();
    for (const QObject *p = object->parent(); p != nullptr; p = p->parent())
        place.prepend(p->objectName() + u'/');
    return place;
}

Texts textsOf(QWidget *page)
{
    // Two objects with the same path and role share one key, and the later one wins. That happens
    // alike in each language, so the maps stay comparable.
    Texts texts;
    const auto add = [&texts](const QObject *o, const char *role, const QString &text) {
        // Empty texts get no entry, so a caption that comes out empty in one language makes its
        // map smaller than the Italian one.
        if (!text.isEmpty())
            texts[placeOf(o) + u'#' + QLatin1StringView(role)] = text;
    };
    add(page, "title", page->windowTitle());
    QList<QObject *> objects = page->findChildren<QObject *>();
    for (QObject *o : objects) {
        if (auto *w = qobject_cast<QWidget *>(o)) {
            add(w, "tip", w->toolTip());
            add(w, "name", w->accessibleName());
            if (auto *b = qobject_cast<QPushButton *>(w))
                add(w, "text", b->text());
            if (auto *l = qobject_cast<QLabel *>(w))
                add(w, "text", l->text());
            if (auto *m = qobject_cast<QMenu *>(w))
                add(w, "menu", m->title());
        }
        // A QAction is a QObject but not a QWidget, so it has to be tested outside the widget
        // branch or menu entries would be missed.
        if (auto *a = qobject_cast<QAction *>(o))
            add(a, "text", a->text());
    }
    return texts;
}

// How much room `text` takes inside `box` with `font`, laid out as the control lays it.
QSize needed(const QFont &font, const QRect &box, int flags, const QString &text)
{
    return QFontMetrics(font).boundingRect(box, flags, text).size();
}

// Whether it shows whole: no wider than the control, and, when it takes more than one
// line, no taller either (a single line of a sign may touch a small button's edges, as
// it always has).
bool fits(const QFont &font, const QRect &box, int flags, const QString &text)
{
    // Say a line is 15 high and the box 60x12. A caption 40 wide on one line passes, since 15 is
    // no more than one line's height. If it wraps to two lines it is 30 high, more than one line
    // and more than the box, and fails. A single word wider than the box cannot wrap and fails on
    // width.
    const QSize size = needed(font, box, flags, text);
    const int oneLine = needed(font, box, flags & ~Qt::TextWordWrap, text).height();
    return size.width() <= box.width() && (size.height() <= oneLine || size.height() <= box.height());
}

// The controls whose text does not fit, each with its text; and the characters the
// control's own font has no glyph for.
QStringList faults(QWidget *page)
{
    QStringList found;
    // Collects every fault instead of stopping at the first, so one run names all the captions of
    // a page that need a shorter translation. The sizes in the message are measured with the same
    // flags as the check itself.
    const auto check = [&found](QWidget *w, const QRect &box, int flags, const QString &text) {
        if (text.isEmpty())
            return;
        if (!fits(w->font(), box, flags, text))
            found << QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6")
                         .arg(w->objectName(), text)
                         .arg(needed(w->font(), box, flags, text).width())
                         .arg(needed(w->font(), box, flags, text).height())
                         .arg(box.width())
                         .arg(box.height());
        const QFontMetrics metrics(w->font());
        for (const QChar c : text) {
            if (!c.isSpace() && !metrics.inFont(c))
                found << QStringLiteral("%1 \"%2\" has no glyph for %3").arg(w->objectName(), text, c);
        }
    };
    // The box is smaller than the button by four pixels each way: a 60x30 button leaves 56x26 for
    // its caption.
    for (QPushButton *b : page->findChildren<QPushButton *>()) {
        // The caption is painted centred and wrapped inside a two-pixel edge.
        check(b, b->rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, b->text());
    }
    for (QLabel *l : page->findChildren<QLabel *>()) {
        if (l->text().isEmpty())
            continue; // a picture
        // A label is measured with wrapping only if it wraps on screen; otherwise a long text
        // would seem to fit on several lines while the label really cuts it off.
        const int wrap = l->wordWrap() ? Qt::TextWordWrap : 0;
        check(l, l->contentsRect(), static_cast<int>(l->alignment()) | wrap, l->text());
    }
    return found;
}

// Texts that are the same in every language: the command letters and signs, the
// grid sizes, the address of the link, and the words a language shares with Italian.
bool sameEverywhere(const QString &language, const QString &place, const QString &text)
{
    // Signs are compared as whole texts, but places by a part of the path, so children of a
    // matching object are exempt too. "lingua-" matches the entries of the language menu, each
    // written in its own language, but not the menu "lingua" itself, whose title must be
    // translated.
    static const QStringList letters {QStringLiteral("F"), QStringLiteral("f"), QStringLiteral("C"),
        QStringLiteral("+"), QStringLiteral("-")};
    if (letters.contains(text) || place.contains(u"lblsito") || place.contains(u"lingua-"))
        return true;
    // These words count only for the language they are listed under: "STOP" is accepted in French,
    // while the same text left in German would be reported. A language without an entry shares
    // nothing.
    static const std::map<QString, QStringList> shared {
        {QStringLiteral("en"), {QStringLiteral("HELP"), QStringLiteral("STOP")}},
        {QStringLiteral("fr"), {QStringLiteral("STOP")}},
    };
    const auto at = shared.find(language);
    return at != shared.end() && at->second.contains(text);
}

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void choice_data();
    void choice();
    void everyLanguageShownWholeOnBothPages_data();
    void everyLanguageShownWholeOnBothPages();
    // Has to run before menuChangesTheLanguageAtOnce(), and Qt Test runs the slots in the order
    // declared here. That test leaves "it" in the settings file, and a saved setting comes before
    // the locale, so the German and French rows here would then show Italian.
    void plainLocaleIsTodaysItalian_data();
    void plainLocaleIsTodaysItalian();
    void drawingOpensInAnotherLanguage_data();
    void drawingOpensInAnotherLanguage();
    void lettersAreTheSameInEveryLanguage_data();
    void lettersAreTheSameInEveryLanguage();
    void menuChangesTheLanguageAtOnce();
    void lockedLanguageStays();
    void proposedNameAndDateFollow_data();
    void proposedNameAndDateFollow();
    void qtsOwnTextsFollow_data();
    void qtsOwnTextsFollow();
    void builtInModelNamesAreTexts();

private:
    // Both pages made and shown in the language of the moment.
    void showBothPages()
    {
        // The earlier shell is already gone when this is called: initTestCase(), cleanup() and the
        // drawing test reset m_shell first. The model page is shown last, so a test that wants the
        // free page in front has to call showFreePage() again.
        m_shell = std::make_unique<ui::Shell>();
        m_shell->start();
        m_shell->showFreePage();
        m_shell->showModelPage();
        settle();
    }
    // The reference, filled once by initTestCase() and only read afterwards. The texts of both
    // pages lie in one map, while the pictures are kept under "frmbase1" for the model page and
    // "frmbase2" for the free one.
    Texts m_italian;
    std::map<QString, QImage> m_italianPixels;
    std::unique_ptr<ui::Shell> m_shell;
};

void LanguagesTest::initTestCase()
{
    ui::configureApplication();
    // Today's pages: Italian, as the source writes them, with no catalogue at all.
    ui::showLanguage(QStringLiteral("it"));
    showBothPages();
    // The model page's texts go in first and the free page's are merged in, which keeps the
    // existing entry if a key occurs twice. The language test merges in the same order, so the two
    // counts can be compared.
    m_italian = textsOf(m_shell->modelWindow());
    m_italian.merge(textsOf(m_shell->freeWindow()));
    m_italianPixels[QStringLiteral("frmbase1")] = m_shell->modelWindow()->grab().toImage();
    m_italianPixels[QStringLiteral("frmbase2")] = m_shell->freeWindow()->grab().toImage();
    m_shell.reset();
}

// Runs after each data row, also after a failed one. The shell goes first, so no page is open
// while the language changes back. Clearing the variables undoes what plainLocaleIsTodaysItalian()
// set, which would otherwise reach the tests after it.
void LanguagesTest::cleanup()
{
    m_shell.reset();
    ui::showLanguage(QStringLiteral("it"));
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
        qunsetenv(name);
}

void LanguagesTest::choice_data()
{
    // An empty cell stands for an unset variable. The rows expect this order: a setting with a
    // catalogue wins; then the first of LC_ALL, LC_MESSAGES and LANG gives the locale; an empty, C
    // or POSIX locale means Italian whatever LANGUAGE says; otherwise the first LANGUAGE entry
    // with a catalogue, then the locale's own language, then Italian.
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("chosen");
    const QString none;
    QTest::newRow("nothing set") << none << none << none << none << none << "it";
    QTest::newRow("the setting first") << "de"
                                       << "fr_FR.UTF-8" << none << none << "es"
                                       << "de";
    QTest::newRow("C, whatever LANGUAGE says") << none << none << none << "C"
                                               << "fr"
                                               << "it";
    QTest::newRow("C.UTF-8") << none << none << none << "C.UTF-8"
                             << "fr:en"
                             << "it";
    // LC_ALL outranks LANG even when it asks for the plain locale, so neither the French LANG nor
    // LANGUAGE counts.
    QTest::newRow("POSIX") << none << "POSIX" << none << "fr_FR.UTF-8"
                           << "fr"
                           << "it";
    QTest::newRow("unset locale, LANGUAGE alone") << none << none << none << none << "fr"
                                                  << "it";
    QTest::newRow("the locale") << none << none << none << "uk_UA.UTF-8" << none << "uk";
    QTest::newRow("LC_ALL over LANG") << none << "es_ES.UTF-8" << none << "de_DE.UTF-8" << none << "es";
    QTest::newRow("LC_MESSAGES over LANG") << none << none << "fr_CH.UTF-8"
                                           << "de_DE.UTF-8" << none << "fr";
    QTest::newRow("LANGUAGE over the locale") << none << none << none << "de_DE.UTF-8"
                                              << "fr:de"
                                              << "fr";
    // "pt_BR" has no catalogue and is passed over, so "es" is taken before the locale's German is
    // considered. This row and the next two rely on Portuguese having no catalogue: adding one
    // would change their expected results.
    QTest::newRow("first of LANGUAGE with a catalogue") << none << none << none << "de_AT.UTF-8"
                                                        << "pt_BR:es"
                                                        << "es";
    QTest::newRow("no catalogue in LANGUAGE, the locale's") << none << none << none << "de_DE.UTF-8"
                                                            << "xx:pt"
                                                            << "de";
    QTest::newRow("no catalogue anywhere") << none << none << none << "pt_PT.UTF-8"
                                           << "xx"
                                           << "it";
    // An Italian locale is not treated like C: LANGUAGE still applies and gives English, although
    // Italian is also the fallback.
    QTest::newRow("Italian locale") << none << none << none << "it_IT.UTF-8"
                                    << "en"
                                    << "en";
    QTest::newRow("English of another country") << none << none << none << "en_US.UTF-8" << none << "en";
    QTest::newRow("a setting with no catalogue falls through")
        << "xx" << none << none << "fr_FR.UTF-8" << none << "fr";
}

void LanguagesTest::choice()
{
    QFETCH(QString, setting);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QString, chosen);
    // The four values are given by position and are all strings, so a swapped pair would still
    // compile. Since the environment is passed in, the rows need not touch the real variables; the
    // catalogues asked about are the real ones.
    const ui::LanguageEnvironment environment {lcAll, lcMessages, lang, language};
    QCOMPARE(ui::chooseLanguage(setting, environment, ui::hasCatalogue), chosen);
}

void LanguagesTest::everyLanguageShownWholeOnBothPages_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("it") << QStringLiteral("it");
    for (const QString &language : translatedLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void LanguagesTest::everyLanguageShownWholeOnBothPages()
{
    QFETCH(QString, language);
    // Without this check, a missing catalogue would only show up later as a long list of
    // untranslated texts.
    QVERIFY(ui::hasCatalogue(language));
    ui::showLanguage(language);
    QCOMPARE(ui::languageShown(), language);
    showBothPages();
    // The faults of both pages are joined before the check, so a failure on one page doesn't hide
    // those on the other.
    const QStringList wrong = faults(m_shell->modelWindow()) + faults(m_shell->freeWindow());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));

    Texts shown = textsOf(m_shell->modelWindow());
    shown.merge(textsOf(m_shell->freeWindow()));
    // The places must be the same as in Italian, because each one is looked up with at() below. A
    // differing count means a text has vanished or appeared in this language.
    QCOMPARE(shown.size(), m_italian.size());
    // In the Italian row each text equals its reference, so the search for untranslated ones would
    // report nearly everything. In German, "LOS" differs from "VAI" and passes; an unchanged text
    // is listed unless sameEverywhere() accepts it.
    if (language != u"it") {
        QStringList italian;
        for (const auto &[place, text] : shown) {
            if (m_italian.at(place) == text && !sameEverywhere(language, place, text))
                italian << place + QStringLiteral(": ") + text;
        }
        QVERIFY2(italian.isEmpty(), qPrintable(italian.join(u'\n')));
    }
    // Pictures are saved only when the variable names a folder, for instance as frmbase1-de.png.
    // They have no part in the result, and a row that failed a check above has already returned
    // without saving any.
    if (const QString folder = qEnvironmentVariable("GUSCINO_SHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        m_shell->modelWindow()->grab().save(QStringLiteral("%1/frmbase1-%2.png").arg(folder, language));
        m_shell->freeWindow()->grab().save(QStringLiteral("%1/frmbase2-%2.png").arg(folder, language));
    }
}

void LanguagesTest::plainLocaleIsTodaysItalian_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    // Says whether the pages must equal the Italian reference pixel for pixel; false means that at
    // least one of the two must differ.
    QTest::addColumn<bool>("italian");
    const QString none;
    QTest::newRow("LANG=C") << "C" << none << true;
    QTest::newRow("LANG=C.UTF-8, LANGUAGE=fr") << "C.UTF-8"
                                               << "fr" << true;
    QTest::newRow("nothing set, no settings") << none << none << true;
    QTest::newRow("LANGUAGE=xx alone") << none << "xx" << true;
    QTest::newRow("LANGUAGE=xx, a locale of no catalogue") << "xx_XX.UTF-8"
                                                           << "xx" << true;
    QTest::newRow("LANGUAGE=xx, LANG=it_IT") << "it_IT.UTF-8"
                                             << "xx" << true;
    // The comparison can tell a language apart: German, French from the locale.
    QTest::newRow("LANGUAGE=xx, LANG=de_DE") << "de_DE.UTF-8"
                                             << "xx" << false;
    QTest::newRow("LANG=fr_FR") << "fr_FR.UTF-8" << none << false;
}

void LanguagesTest::plainLocaleIsTodaysItalian()
{
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(bool, italian);
    // These two outrank LANG, so a value inherited from whoever runs the test would decide the
    // language in place of the row's.
    for (const char *name : {"LC_ALL", "LC_MESSAGES"})
        qunsetenv(name);
    // An empty cell removes the variable instead of setting it to an empty string, so that the row
    // really tests an unset one.
    if (lang.isEmpty())
        qunsetenv("LANG");
    else
        qputenv("LANG", lang.toUtf8());
    if (language.isEmpty())
        qunsetenv("LANGUAGE");
    else
        qputenv("LANGUAGE", language.toUtf8());
    // No settings file: the isolated home has none.
    ui::showStartLanguage(settings::readAtStart().lingua);
    showBothPages();
    // Images are equal only if size and pixels agree, so this relies on the pages being built by
    // the same steps as the reference. With LANG=fr_FR.UTF-8 the captions are French, the images
    // differ, and `same` is false as the row expects.
    const bool same
        = m_shell->modelWindow()->grab().toImage() == m_italianPixels.at(QStringLiteral("frmbase1"))
        && m_shell->freeWindow()->grab().toImage() == m_italianPixels.at(QStringLiteral("frmbase2"));
    QCOMPARE(same, italian);
}

void LanguagesTest::drawingOpensInAnotherLanguage_data()
{
    QTest::addColumn<QString>("savedIn");
    QTest::addColumn<QString>("openedIn");
    QTest::addColumn<bool>("free");
    QTest::newRow("fr to uk, model page") << "fr"
                                          << "uk" << false;
    QTest::newRow("uk to it, free page") << "uk"
                                         << "it" << true;
    QTest::newRow("it to de, model page") << "it"
                                          << "de" << false;
    QTest::newRow("es to en, free page") << "es"
                                         << "en" << true;
}

// Saves a drawing under one language and opens it under another: neither the code nor the pixels
// may depend on the language of the page.
void LanguagesTest::drawingOpensInAnotherLanguage()
{
    QFETCH(QString, savedIn);
    QFETCH(QString, openedIn);
    QFETCH(bool, free);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("disegno.png"));
    const QString program = QStringLiteral("FF+Ff-FC2(F+)");

    ui::showLanguage(savedIn);
    showBothPages();
    // showBothPages() leaves the model page in front, so the free page is brought back before it
    // is clicked.
    if (free)
        m_shell->showFreePage();
    // The casts give both branches the common base type; two pointers to different window classes
    // would have no type in common for the conditional.
    ui::PageWindow *saving = free ? static_cast<ui::PageWindow *>(m_shell->freeWindow())
                                  : static_cast<ui::PageWindow *>(m_shell->modelWindow());
    saving->codeBox()->setPlainText(program);
    QTest::mouseClick(saving->findChild<QPushButton *>(QStringLiteral("cmdVai")), Qt::LeftButton);
    settle();
    // Taken after the code has run and before the shell is destroyed, since the board goes with
    // its page.
    const QImage drawn = saving->board()->board().image();
    QVERIFY(saving->saveTo(path));
    // Opening starts from newly made pages, so a drawing still standing on the old board cannot
    // make the comparison pass.
    m_shell.reset();

    ui::showLanguage(openedIn);
    showBothPages();
    // No page is brought forward here, even in the rows for the free page: the file itself has to
    // lead to the page it was saved from.
    QVERIFY(m_shell->openFile(path));
    settle();
    ui::PageWindow *opened = free ? static_cast<ui::PageWindow *>(m_shell->freeWindow())
                                  : static_cast<ui::PageWindow *>(m_shell->modelWindow());
    QCOMPARE(opened->codeBox()->toPlainText(), program);
    QCOMPARE(opened->board()->board().image(), drawn);
}

void LanguagesTest::lettersAreTheSameInEveryLanguage_data()
{
    everyLanguageShownWholeOnBothPages_data();
}

void LanguagesTest::lettersAreTheSameInEveryLanguage()
{
    QFETCH(QString, language);
    ui::showLanguage(language);
    showBothPages();
    for (ui::PageWindow *page : {static_cast<ui::PageWindow *>(m_shell->modelWindow()),
             static_cast<ui::PageWindow *>(m_shell->freeWindow())}) {
        const auto press = [page](const char *name) {
            QTest::mouseClick(page->findChild<QPushButton *>(QString::fromLatin1(name)), Qt::LeftButton);
        };
        // From an empty box the four buttons write "Ff+C" and the four keys add "Ff-C", which
        // gives the "Ff+CFf-C" expected below.
        page->codeBox()->clear();
        press("Command1");
        press("Command2");
        press("cmdRuota");
        press("cmdCancella");
        // The keys go to the canvas and not to the code box, so the letters arrive through the
        // page's own handling of keys and not by plain typing.
        QWidget *canvas = page->board()->canvas();
        for (const char key : {'F', 'f', '-', 'C'})
            QTest::keyClicks(canvas, QString(QChar::fromLatin1(key)));
        QCOMPARE(page->codeBox()->toPlainText(), QStringLiteral("Ff+CFf-C"));
        for (const char *name : {"Command1", "Command2", "cmdCancella"}) {
            // The captions must stay letters as well. The name is compared through a string_view
            // because == between two char pointers would compare addresses and not the characters.
            const QString caption = page->findChild<QPushButton *>(QString::fromLatin1(name))->text();
            QCOMPARE(caption,
                QString::fromLatin1(name == std::string_view("Command1") ? "F"
                        : name == std::string_view("Command2")           ? "f"
                                                                         : "C"));
        }
    }
}

void LanguagesTest::menuChangesTheLanguageAtOnce()
{
    showBothPages();
    ui::ModelWindow *page = m_shell->modelWindow();
    // Looked up by object name, since the title is one of the texts that change.
    auto *menu = page->boardMenu()->findChild<QMenu *>(QStringLiteral("lingua"));
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->title(), QStringLiteral("Lingua"));
    QStringList names;
    for (const QAction *a : menu->actions())
        names << a->text();
    QCOMPARE(names,
        QStringList({QStringLiteral("Italiano"), QStringLiteral("English"), QStringLiteral("Français"),
            QStringLiteral("Deutsch"), QStringLiteral("Español"), QStringLiteral("Українська")}));
    // `page` and `menu` are used again after the change, so the open windows and menus must be
    // translated in place and not made anew. The free window has to follow too, although the entry
    // chosen belongs to the model page's menu.
    menu->findChild<QAction *>(QStringLiteral("lingua-de"))->trigger();
    settle();
    QCOMPARE(ui::languageShown(), QStringLiteral("de"));
    QCOMPARE(page->findChild<QPushButton *>(QStringLiteral("cmdVai"))->text(), QStringLiteral("LOS"));
    QCOMPARE(m_shell->freeWindow()->findChild<QPushButton *>(QStringLiteral("Command4"))->text(),
        QStringLiteral("ZURÜCK"));
    QCOMPARE(menu->title(), QStringLiteral("Sprache"));
    // Kept in the user's settings for the next start.
    QCOMPARE(settings::readAtStart().lingua, QStringLiteral("de"));
    menu->findChild<QAction *>(QStringLiteral("lingua-it"))->trigger();
    settle();
    QCOMPARE(page->findChild<QPushButton *>(QStringLiteral("cmdVai"))->text(), QStringLiteral("VAI"));
    QCOMPARE(settings::readAtStart().lingua, QStringLiteral("it"));
}

void LanguagesTest::lockedLanguageStays()
{
    settings::Settings locked;
    locked.lingua = QStringLiteral("es");
    // Locks the language by the name of its key. These settings are handed straight to the shell,
    // so the test writes no settings file.
    locked.bloccate = QStringList {QStringLiteral("lingua")};
    ui::showStartLanguage(locked.lingua);
    m_shell = std::make_unique<ui::Shell>();
    m_shell->start(locked);
    m_shell->showFreePage();
    settle();
    for (ui::PageWindow *page : {static_cast<ui::PageWindow *>(m_shell->modelWindow()),
             static_cast<ui::PageWindow *>(m_shell->freeWindow())}) {
        auto *menu = page->boardMenu()->findChild<QMenu *>(QStringLiteral("lingua"));
        QVERIFY(!menu->menuAction()->isEnabled());
        // Even when asked, by a shortcut or a menu left open, the language stays.
        menu->findChild<QAction *>(QStringLiteral("lingua-fr"))->trigger();
        settle();
        QCOMPARE(ui::languageShown(), QStringLiteral("es"));
    }
    // languageShown() alone would not prove what the page displays, so a real caption is checked
    // as well.
    QCOMPARE(m_shell->freeWindow()->findChild<QPushButton *>(QStringLiteral("Command4"))->text(),
        QStringLiteral("ATRÁS"));
}

void LanguagesTest::proposedNameAndDateFollow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("january");
    QTest::newRow("it") << "it"
                        << "disegno-"
                        << "gennaio";
    QTest::newRow("en") << "en"
                        << "drawing-"
                        << "January";
    QTest::newRow("fr") << "fr"
                        << "dessin-"
                        << "janvier";
    QTest::newRow("de") << "de"
                        << "bild-"
                        << "Januar";
    QTest::newRow("es") << "es"
                        << "dibujo-"
                        << "enero";
    // Ukrainian puts the month in the genitive inside a date, so this is "січня" and not the
    // dictionary form "січень". The comparison is case-sensitive, which is why the other rows keep
    // each language's own capitals.
    QTest::newRow("uk") << "uk"
                        << "малюнок-"
                        << "січня";
}

void LanguagesTest::proposedNameAndDateFollow()
{
    QFETCH(QString, language);
    QFETCH(QString, prefix);
    QFETCH(QString, january);
    ui::showLanguage(language);
    showBothPages();
    ui::ModelWindow *page = m_shell->modelWindow();
    // trigger() must return while the dialog is still open, otherwise the lookup below could not
    // find it; a dialog that ran its own blocking loop would hang the test here.
    page->findChild<QAction *>(QStringLiteral("salva"))->trigger();
    auto *dialog = page->findChild<QFileDialog *>(QStringLiteral("saveDialog"));
    QVERIFY(dialog != nullptr);
    // Read before the dialog is rejected. If nothing is proposed, value(0) gives an empty string
    // and the prefix check fails cleanly. The part between prefix and ".png" is left open.
    const QString name = QFileInfo(dialog->selectedFiles().value(0)).fileName();
    dialog->reject();
    QVERIFY2(name.startsWith(prefix) && name.endsWith(u".png"), qPrintable(name));
    // The date printed above a drawing is the long date of the language's own locale.
    QVERIFY2(QLocale().toString(QDate(2027, 1, 4), QLocale::LongFormat).contains(january),
        qPrintable(QLocale().toString(QDate(2027, 1, 4), QLocale::LongFormat)));
}

void LanguagesTest::qtsOwnTextsFollow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    // Qt's own words, as Debian's qt6-translations-l10n has them.
    QTest::newRow("it") << "it"
                        << "Annulla";
    QTest::newRow("en") << "en"
                        << "Cancel";
    QTest::newRow("fr") << "fr"
                        << "Annuler";
    QTest::newRow("de") << "de"
                        << "Abbrechen";
    QTest::newRow("es") << "es"
                        << "Cancelar";
    QTest::newRow("uk") << "uk"
                        << "Скасувати";
}

void LanguagesTest::qtsOwnTextsFollow()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    ui::showLanguage(language);
    // Made after the language is chosen, because a standard button gets its text when it is
    // created. The "&" that marks a shortcut letter is removed before comparing, so "&Cancel" and
    // "Cancel" count as the same.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&'), cancel);
}

void LanguagesTest::builtInModelNamesAreTexts()
{
    // The names as the files write them, and each one translated: a name the catalogues
    // lack would stay Italian in every language.
    const QDir models(QStringLiteral(":/modelli"));
    // Sorted by name because position i is matched with test::modelName(i + 1): the file names
    // must sort into the order of that numbering, which starts at 1.
    const QStringList files = models.entryList({QStringLiteral("*.modello")}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), static_cast<qsizetype>(test::builtInModels));
    ui::showLanguage(QStringLiteral("en"));
    for (qsizetype i = 0; i < files.size(); ++i) {
        QFile file(models.filePath(files.at(i)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        const QString name = QString::fromUtf8(test::modelName(static_cast<int>(i) + 1));
        // The name stands on the second line of a model file. In a shorter file value(1) is empty,
        // so the comparison fails without reading past the end.
        QCOMPARE(QString::fromUtf8(lines.value(1)), QStringLiteral("nome: ") + name);
        QVERIFY2(ui::modelName(name) != name, qPrintable(name));
    }
    ui::showLanguage(QStringLiteral("fr"));
    // A known name is translated, while one without a translation, such as a model the user named,
    // comes back unchanged.
    QCOMPARE(ui::modelName(QStringLiteral("Il quadrato")), QStringLiteral("Le carré"));
    QCOMPARE(ui::modelName(QStringLiteral("La mia casa")), QStringLiteral("La mia casa"));
}

// The class with Q_OBJECT is defined in this source and not in a header, so the code moc generates
// for it has to be included after it.
GUSCINO_TEST_MAIN(LanguagesTest)
#include "languages_test.moc"
