#include "ui/boardmenu.h"

#include "models/page.h"
#include "ui/language.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QWidget>

namespace guscino::ui {

BoardMenu::BoardMenu(QWidget *window, PageKind kind, models::Page &page, QWidget *board)
    : QObject(window)
    , m_window(window)
    , m_kind(kind)
    , m_page(page)
{
    m_menu = new QMenu(window);
    m_menu->setObjectName(QStringLiteral("boardMenu"));
    showText(m_menu, TextRole::AccessibleName, QT_TRANSLATE_NOOP("Guscino", "menu della lavagna"));
    //: Takes back the last command (undo).
    m_undo
        = addAction("annulla", QT_TRANSLATE_NOOP("Guscino", "Annulla"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    //: Does again the command just taken back (redo).
    m_redo = addAction(
        "ripeti", QT_TRANSLATE_NOOP("Guscino", "Rifai"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    m_menu->addSeparator();
    m_save = addAction(
        "salva", QT_TRANSLATE_NOOP("Guscino", "Salva il disegno…"), QKeySequence(Qt::CTRL | Qt::Key_S));
    m_open = addAction(
        "apri", QT_TRANSLATE_NOOP("Guscino", "Apri un disegno…"), QKeySequence(Qt::CTRL | Qt::Key_O));
    m_resume = new QAction(window);
    //: Opens again the work this page had when the program last ended.
    showText(m_resume, TextRole::Text, QT_TRANSLATE_NOOP("Guscino", "Riprendi l'ultimo disegno"));
    m_resume->setObjectName(QStringLiteral("riprendi"));
    m_menu->addAction(m_resume);
    m_earlier = m_menu->addMenu(QString());
    m_earlier->setObjectName(QStringLiteral("disegniDiPrima"));
    //: The board menu's entry that lists the page's earlier kept works by day and time.
    showText(m_earlier->menuAction(), TextRole::Text, QT_TRANSLATE_NOOP("Guscino", "Disegni di prima"));
    m_print
        = addAction("stampa", QT_TRANSLATE_NOOP("Guscino", "Stampa…"), QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(m_undo, &QAction::triggered, this, [this] { m_page.undo(); });
    connect(m_redo, &QAction::triggered, this, [this] { m_page.redo(); });
    connect(m_save, &QAction::triggered, this, &BoardMenu::saveChosen);
    connect(m_open, &QAction::triggered, this, &BoardMenu::openChosen);
    connect(m_print, &QAction::triggered, this, &BoardMenu::printChosen);
    connect(m_resume, &QAction::triggered, this, [this] {
        const std::vector<LastWork> works = lastWorks(m_kind);
        if (!m_page.busy() && !works.empty())
            Q_EMIT resumeChosen(works.front().path);
    });
    m_menu->addSeparator();
    m_larger = addAction("piuGrande", QT_TRANSLATE_NOOP("Guscino", "Finestra più grande"),
        QKeySequence(Qt::CTRL | Qt::Key_Plus));
    m_larger->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m_smaller = addAction("piuPiccola", QT_TRANSLATE_NOOP("Guscino", "Finestra più piccola"),
        QKeySequence(Qt::CTRL | Qt::Key_Minus));
    m_smaller->setEnabled(false); // at 1×
    auto *normal = new QAction(window);
    normal->setObjectName(QStringLiteral("normale"));
    normal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    window->addAction(normal);
    connect(m_larger, &QAction::triggered, this, [this] { Q_EMIT scaleChosen(1); });
    connect(m_smaller, &QAction::triggered, this, [this] { Q_EMIT scaleChosen(-1); });
    connect(normal, &QAction::triggered, this, [this] { Q_EMIT scaleChosen(0); });
    addLanguages();
    addVoice();
    // While the menu shows, what cannot act is greyed; the shortcuts look for themselves.
    connect(m_menu, &QMenu::aboutToShow, this, [this] { enableActions(true); });
    connect(m_menu, &QMenu::aboutToHide, this, [this] { enableActions(false); });
    connect(&page, &models::Page::stateChanged, this, &BoardMenu::showState);
    showState();

    board->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(board, &QWidget::customContextMenuRequested, this,
        [this, board](const QPoint &at) { m_menu->popup(board->mapToGlobal(at)); });
}

QAction *BoardMenu::addAction(const char *name, Text text, const QKeySequence &keys)
{
    auto *a = new QAction(m_window);
    showText(a, TextRole::Text, text);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(keys);
    a->setShortcutVisibleInContextMenu(true);
    m_window->addAction(a); // the shortcut works while the page has the focus
    m_menu->addAction(a);
    return a;
}

void BoardMenu::addAfterSave(QAction *action)
{
    m_menu->insertAction(m_open, action);
}

void BoardMenu::addLanguages()
{
    m_menu->addSeparator();
    m_languages = m_menu->addMenu(QString());
    m_languages->setObjectName(QStringLiteral("lingua"));
    //: The board menu's entry that lists the languages, each in its own name.
    showText(m_languages->menuAction(), TextRole::Text, QT_TRANSLATE_NOOP("Guscino", "Lingua"));
    auto *group = new QActionGroup(m_languages);
    for (const Language &language : languages()) {
        const QString code = QString::fromLatin1(language.code);
        if (!hasCatalogue(code))
            continue;
        // Each language in its own name, so that a child finds theirs whatever is shown.
        QAction *a = m_languages->addAction(QString::fromUtf8(language.ownName));
        a->setObjectName(QStringLiteral("lingua-") + code);
        a->setCheckable(true);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, code] { Q_EMIT languageChosen(code); });
    }
    connect(m_languages, &QMenu::aboutToShow, this, [this] {
        const QString shown = QStringLiteral("lingua-") + languageShown();
        for (QAction *a : m_languages->actions())
            a->setChecked(a->objectName() == shown);
    });
}

void BoardMenu::addVoice()
{
    const auto checkItem = [this](const char *name, const char *text) {
        auto *a = new QAction(m_window);
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        showText(a, TextRole::Text, text);
        m_menu->addAction(a);
        return a;
    };
    //: The board menu's check item that switches the voice on and off.
    m_voice = checkItem("voce", QT_TRANSLATE_NOOP("Guscino", "Voce"));
    //: The board menu's check item that switches the sounds on and off.
    m_sounds = checkItem("suoni", QT_TRANSLATE_NOOP("Guscino", "Suoni"));
    connect(m_voice, &QAction::triggered, this, &BoardMenu::voiceChosen);
    connect(m_sounds, &QAction::triggered, this, &BoardMenu::soundsChosen);
}

void BoardMenu::showVoice(bool on, bool enabled, const QString &why)
{
    m_voice->setChecked(on);
    m_voice->setEnabled(enabled);
    m_voice->setToolTip(why);
    // The reason shows as the greyed entry's tool tip.
    m_menu->setToolTipsVisible(!why.isEmpty());
}

void BoardMenu::showSounds(bool on, bool enabled)
{
    m_sounds->setChecked(on);
    m_sounds->setEnabled(enabled);
}

void BoardMenu::lockLanguage()
{
    m_languages->menuAction()->setEnabled(false);
}

void BoardMenu::removePrinting()
{
    delete m_print; // leaves the menu and the page with it
    m_print = nullptr;
}

void BoardMenu::setScaleSteps(bool larger, bool smaller)
{
    // Greyed in the menu, and their shortcuts do nothing, where no step is left.
    m_larger->setEnabled(larger);
    m_smaller->setEnabled(smaller);
}

void BoardMenu::showState()
{
    // Greyed in the menu, and their shortcuts do nothing, so that no handler needs a
    // check of its own.
    const models::Page::State &state = m_page.state();
    const bool free = !state.busy && !state.messageOpen;
    for (QAction *a : {m_save, m_open, m_print}) {
        if (a != nullptr)
            a->setEnabled(free);
    }
}

void BoardMenu::enableActions(bool onlyWhatCanAct)
{
    const models::Page::State &state = m_page.state();
    m_undo->setEnabled(!onlyWhatCanAct || state.canUndo);
    m_redo->setEnabled(!onlyWhatCanAct || state.canRedo);
    // Whether there is a last work to take up again is the folder's to say, asked as the
    // menu opens.
    const bool free = !state.busy && !state.messageOpen;
    std::vector<LastWork> works;
    if (onlyWhatCanAct) {
        works = lastWorks(m_kind);
        listEarlier(works);
    }
    m_resume->setEnabled(!onlyWhatCanAct || (free && !works.empty()));
    m_earlier->menuAction()->setEnabled(!onlyWhatCanAct || (free && works.size() > 1));
}

void BoardMenu::listEarlier(const std::vector<LastWork> &works)
{
    m_earlier->clear();
    // By day and time in the page's language; the seconds only where two share a minute.
    const QLocale locale;
    const auto minute = [](const QDateTime &t) { return t.toString(QStringLiteral("yyyyMMddHHmm")); };
    for (std::size_t i = 1; i < works.size(); ++i) {
        const QDateTime &time = works[i].time;
        const bool shared = minute(works[i - 1].time) == minute(time)
            || (i + 1 < works.size() && minute(works[i + 1].time) == minute(time));
        const QString label = locale.toString(time.date(), QLocale::LongFormat) + QStringLiteral(", ")
            + (shared ? locale.toString(time.time(), QStringLiteral("HH:mm:ss"))
                      : locale.toString(time.time(), QLocale::ShortFormat));
        QAction *a = m_earlier->addAction(label);
        a->setObjectName(QStringLiteral("disegnoDiPrima-%1").arg(i));
        connect(a, &QAction::triggered, this, [this, path = works[i].path] {
            if (!m_page.busy() && QFileInfo::exists(path))
                Q_EMIT resumeChosen(path);
        });
    }
}

} // namespace guscino::ui
