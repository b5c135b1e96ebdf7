#include "ui/shell.h"

#include "ui/language.h"
#include "ui/texts.h"

#include "ui/freewindow.h"
#include "ui/modelwindow.h"

#include "models/classlist.h"
#include "settings/writer.h"
#include "ui/classroom.h"
#include "ui/classwindow.h"
#include "ui/drawingfile.h"
#include "ui/interfacescale.h"
#include "ui/lastwork.h"
#include "ui/pagecontrols.h"
#include "ui/spokencontrols.h"
#include "ui/whiteboardmenu.h"
#include "ui/whoareyou.h"
#include "voice/loader.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QStandardPaths>
#include <QToolButton>

#include <algorithm>
#include <cstdio>

namespace guscino::ui {

namespace {

// A choice the child or the teacher made stays for this run only: no reason to trouble
// a child with it, a line for whoever looks.
void settingsNotSaved()
{
    std::fprintf(stderr, "guscino: le impostazioni non si sono potute salvare\n");
    std::fflush(stderr);
}

} // namespace

Shell::Shell(models::Clock *clock, models::Timer *replayTimer, models::Timer *stepTimer)
    : m_clock(clock)
    , m_replayTimer(replayTimer)
    , m_stepTimer(stepTimer)
{
    makeModelPage();
    // A logout asks before it ends the program; the work is kept at that question.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &Shell::keepWork);
    m_chordHeld.setSingleShot(true);
    connect(&m_chordHeld, &QTimer::timeout, this, &Shell::chordHeld);
    m_chordLetGo.setSingleShot(true);
    m_chordLetGo.setInterval(chordRepeatMs);
    connect(&m_chordLetGo, &QTimer::timeout, this, [this] {
        m_chordDown = false;
        m_chordHeld.stop();
    });
}

void Shell::makeModelPage()
{
    m_model = std::make_unique<ModelWindow>(m_clock, m_replayTimer, m_stepTimer);
    connectPage(m_model.get());
    m_speaker.watch(m_model->page());
    connect(m_model.get(), &PageWindow::switchRequested, this, &Shell::showFreePage);
}

void Shell::connectPage(PageWindow *page)
{
    connect(page, &PageWindow::endRequested, this, &Shell::end);
    connect(page, &PageWindow::openRequested, this, &Shell::askOpen);
    connect(page, &PageWindow::resumeRequested, this, [this](const QString &path) { (void)openFile(path); });
    connect(page, &PageWindow::languageRequested, this, &Shell::chooseLanguage);
    connect(page, &PageWindow::levelRequested, this, &Shell::chooseLevel);
    connect(page, &PageWindow::scaleRequested, this, &Shell::stepScale);
    connect(page, &PageWindow::framed, this, &Shell::refit);
    connect(page, &PageWindow::voiceRequested, this, &Shell::switchVoice);
    connect(page, &PageWindow::soundsRequested, this, &Shell::switchSounds);
    page->speakThrough(m_speaker);
}

void Shell::useVoices(voice::Voice *voice, voice::SoundPlayer *sounds)
{
    m_voicesGiven = true;
    m_givenVoice = voice;
    m_givenSounds = sounds;
}

voice::Voice *Shell::voiceKnown()
{
    if (m_voicesGiven)
        return m_givenVoice;
    return m_plugin && m_plugin->loaded() ? m_plugin->voice() : nullptr;
}

void Shell::applyVoices()
{
    voice::Voice *voice = nullptr;
    voice::SoundPlayer *sounds = nullptr;
    if ((m_voce || m_suoni) && !m_voicesGiven && !m_plugin)
        m_plugin = std::make_unique<voice::PluginVoices>(voice::PluginVoices::programFolders());
    // Each made only when it is first wanted: the sounds alone ask no speech engine.
    if (m_voce)
        voice = m_voicesGiven ? m_givenVoice : m_plugin->voice();
    if (m_suoni)
        sounds = m_voicesGiven ? m_givenSounds : m_plugin->sounds();
    if (m_plugin && !m_plugin->loaded() && !m_pluginMissingTold) {
        m_pluginMissingTold = true;
        std::fprintf(stderr, "guscino: niente voce né suoni: %s\n", qPrintable(m_plugin->error()));
        std::fflush(stderr);
    }
    if (voice != nullptr && !m_languagesAsked) {
        m_languagesAsked = true;
        voice->setLanguagesListener([this] {
            m_languagesHeard = true;
            showVoiceEntries();
            m_speaker.languagesKnown();
        });
    }
    m_speaker.setVoice(voice);
    m_speaker.setSounds(sounds);
    showVoiceEntries();
}

void Shell::showVoiceEntries()
{
    // A voice that was never switched on is not asked: it would load the plugin.
    QString why;
    if (voice::Voice *known = voiceKnown(); known != nullptr || (m_voce && !m_voicesGiven)) {
        const QStringList languages = known != nullptr ? known->languages() : QStringList();
        // While the engine starts, the entry stays as chosen: it greys only once the
        // engine has told that it has no voice.
        const bool starting = known != nullptr && !m_voicesGiven && !m_languagesHeard;
        if (!starting && languages.isEmpty())
            why = voice::noVoiceText();
        else if (!starting && !languages.contains(m_speaker.language()))
            why = voice::noVoiceInLanguageText();
    } else if (m_voicesGiven && m_voce) {
        why = voice::noVoiceText();
    }
    for (PageWindow *page :
        {static_cast<PageWindow *>(m_model.get()), static_cast<PageWindow *>(m_free.get())}) {
        if (page == nullptr)
            continue;
        page->showVoice(m_voce && why.isEmpty(), !m_voiceLocked && why.isEmpty(), why);
        page->showSounds(m_suoni, !m_soundsLocked);
    }
}

void Shell::switchVoice(bool on)
{
    if (m_ending || m_voiceLocked || on == m_voce)
        return;
    m_voce = on;
    applyVoices();
    settings::Settings chosen;
    chosen.voce = on;
    keepSetting(u"voce", chosen);
}

void Shell::switchSounds(bool on)
{
    if (m_ending || m_soundsLocked || on == m_suoni)
        return;
    m_suoni = on;
    applyVoices();
    settings::Settings chosen;
    chosen.suoni = on;
    keepSetting(u"suoni", chosen);
}

void Shell::chooseLanguage(const QString &code)
{
    if (m_languageLocked || m_ending)
        return;
    showLanguage(code);
    m_speaker.setLanguage(languageShown());
    showVoiceEntries();
    settings::Settings chosen;
    chosen.lingua = languageShown();
    keepSetting(u"lingua", chosen);
}

void Shell::chooseLevel(models::Level level)
{
    if (m_levelLocked || m_ending || level == m_level)
        return;
    m_level = level;
    for (PageWindow *page :
        {static_cast<PageWindow *>(m_model.get()), static_cast<PageWindow *>(m_free.get())}) {
        if (page != nullptr)
            page->setLevel(level);
    }
    settings::Settings chosen;
    chosen.livello = static_cast<quint8>(level);
    keepSetting(u"livello", chosen);
}

void Shell::keepSetting(QStringView key, const settings::Settings &chosen)
{
    // Written now, or, while another copy of the program writes the file, a moment later:
    // the pages never wait for it. The value is written as the table of keys writes it.
    if (!m_settingsWriter)
        return;
    const settings::Key *row = settings::findKey(key);
    Q_ASSERT(row != nullptr);
    const settings::SaveResult result = m_settingsWriter->set(key.toString(), row->format(chosen));
    if (result != settings::SaveResult::Saved && result != settings::SaveResult::Busy)
        settingsNotSaved();
}

Shell::~Shell()
{
    if (m_wholeScreen)
        qApp->removeEventFilter(this);
}

void Shell::start(const settings::Settings &settings)
{
    m_settings = settings;
    setClassList(models::readClassList(settings.cartella), settings.cartella);
    m_printing = settings.stampa;
    m_languageLocked = settings.bloccate.contains(QStringLiteral("lingua"));
    m_level = static_cast<models::Level>(std::clamp<int>(settings.livello, 1, 3));
    m_levelLocked = settings.bloccate.contains(QStringLiteral("livello"));
    m_folder = settings.cartella;
    m_wholeScreen = settings.schermoIntero;
    m_voce = settings.voce;
    m_suoni = settings.suoni;
    m_voiceLocked = settings.bloccate.contains(QStringLiteral("voce"));
    m_soundsLocked = settings.bloccate.contains(QStringLiteral("suoni"));
    m_speaker.setLanguage(languageShown());
    m_hintUntil = QDeadlineTimer(hintMs);
    if (m_wholeScreen)
        qApp->installEventFilter(this);
    m_scaleLocked = settings.bloccate.contains(QStringLiteral("scala"));
    m_settingsWriter = std::make_unique<settings::Writer>(settings);
    connect(m_settingsWriter.get(), &settings::Writer::written, this, [](settings::SaveResult result) {
        if (result != settings::SaveResult::Saved)
            settingsNotSaved();
    });
    // At the whiteboard the pages start as large as they fit; elsewhere at the size kept,
    // or the largest that fits when that one does not.
    const Scale largest = largestScale();
    m_scale = m_wholeScreen || settings.scala.fit
        ? largest
        : Scale {std::min<int>(settings.scala.quarters, largest.quarters)};
    m_library.setExtraFolder(settings.modelli);
    prepareModelPage();
    showScale();
    if (classroom().names.isEmpty())
        showStartPage();
    else
        askWho();
}

models::StarsMode Shell::starsMode() const
{
    static constexpr models::StarsMode starModes[] {
        models::StarsMode::Kept, models::StarsMode::Session, models::StarsMode::Off};
    return starModes[static_cast<int>(m_settings.stelle)];
}

void Shell::prepareModelPage()
{
    applySettings(m_model.get());
    m_model->setModelSettings(m_library, starsMode());
    m_model->load();
    applyVoices();
}

void Shell::showStartPage()
{
    // The model page is loaded in any case; shown later, its first display prepares its boards.
    if (m_settings.paginaIniziale == settings::StartPage::Free)
        showFreePage();
    else
        present(m_model.get());
    m_speaker.greet(
        m_settings.paginaIniziale == settings::StartPage::Free ? PageKind::Free : PageKind::Models);
}

void Shell::askWho()
{
    m_who = std::make_unique<WhoAreYou>(classroom().names, m_scale.factor());
    // With the voice on, each child hears their own name when pointing at it.
    auto *spoken = new SpokenControls(m_who.get(), m_speaker);
    for (QToolButton *button : m_who->buttons())
        spoken->add(button, button->accessibleName());
    m_who->setWholeScreen(m_wholeScreen);
    connect(m_who.get(), &WhoAreYou::chosen, this, &Shell::chooseChild);
    connect(m_who.get(), &WhoAreYou::closed, this, &Shell::end);
    m_who->present();
}

void Shell::chooseChild(const QString &name)
{
    if (!m_who || m_ending || !classroom().names.contains(name))
        return;
    setChosenChild(name);
    const Classroom &c = classroom();
    m_model->setModelSettings(m_library, starsMode(), models::childStarsFile(c.folder, c.child));
    if (starsMode() == models::StarsMode::Session) {
        for (const QString &program : m_sessionStars[name])
            m_model->giveStar(program);
    }
    m_model->setChildName(name);
    if (m_free)
        m_free->setChildName(name);
    // Chosen from one of its own buttons: the window goes once that click is over.
    m_who->hide();
    m_who.release()->deleteLater();
    showStartPage();
}

void Shell::changeChild()
{
    if (m_ending || classroom().child.isEmpty())
        return;
    m_model->page().end();
    if (m_free)
        m_free->page().end();
    // As at the end: a page that cannot be kept is not told, the child is leaving.
    (void)keepLastWork(*m_model);
    if (m_free)
        (void)keepLastWork(*m_free);
    if (starsMode() == models::StarsMode::Session)
        m_sessionStars[classroom().child] = m_model->stars()->all();
    setChosenChild(QString());
    // The next child starts on fresh pages, with nothing of the last one's to undo. The
    // pages go once the menu entry that asked for this is done.
    m_model->hide();
    m_model.release()->deleteLater();
    if (m_free) {
        m_free->hide();
        m_free.release()->deleteLater();
    }
    makeModelPage();
    prepareModelPage();
    showScale();
    askWho();
}

void Shell::openClassWindow()
{
    if (m_ending)
        return;
    if (m_classWindow) {
        m_classWindow->raise();
        m_classWindow->activateWindow();
        return;
    }
    m_classWindow
        = new ClassWindow(shownPage(), classroom().names, classroom().folder, m_model->page().catalogue());
    m_classWindow->show();
}

void Shell::addClassEntries(PageWindow *page)
{
    if (classroom().names.isEmpty())
        return;
    QMenu *menu = page->boardMenu();
    menu->addSeparator();
    auto *change = new QAction(page);
    change->setObjectName(QStringLiteral("cambiaBambino"));
    //: The board menu's entry that gives the machine to another child of the class list.
    showText(change, TextRole::Text, QT_TRANSLATE_NOOP("Guscino", "Cambia bambino"));
    menu->addAction(change);
    connect(change, &QAction::triggered, this, &Shell::changeChild);
    if (!m_settings.classe)
        return;
    auto *classWindow = new QAction(page);
    classWindow->setObjectName(QStringLiteral("laClasse"));
    //: The board menu's entry that shows the stars of every child of the class.
    showText(classWindow, TextRole::Text, QT_TRANSLATE_NOOP("Guscino", "La classe"));
    menu->addAction(classWindow);
    connect(classWindow, &QAction::triggered, this, &Shell::openClassWindow);
}

void Shell::applySettings(PageWindow *page)
{
    if (!m_printing)
        page->removePrinting();
    if (m_languageLocked)
        page->lockLanguage();
    if (m_levelLocked)
        page->lockLevel();
    if (m_level != models::highestLevel)
        page->setLevel(m_level);
    page->setDrawingsFolder(m_folder);
    page->setChildName(classroom().child);
    addClassEntries(page);
    if (!m_wholeScreen)
        return;
    page->setWholeScreen(true);
    auto *menu
        = new WhiteboardMenu(page, page == m_model.get() ? m_model->upperMenu() : nullptr, m_hintUntil);
    connect(menu, &WhiteboardMenu::leaveHeld, this, &Shell::end);
    std::erase_if(m_whiteboardMenus, [](const QPointer<WhiteboardMenu> &gone) { return gone.isNull(); });
    m_whiteboardMenus.push_back(menu);
}

Scale Shell::largestScale() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {};
    QSize frame;
    QSize area = screen->size();
    if (!m_wholeScreen) {
        // The frame of a page the window manager has framed; before that, a title bar's worth.
        frame = QSize(8, 32);
        for (const PageWindow *page :
            {static_cast<const PageWindow *>(m_model.get()), static_cast<const PageWindow *>(m_free.get())}) {
            if (page != nullptr && page->isVisible() && page->frameGeometry().size() != page->size())
                frame = page->frameGeometry().size() - page->size();
        }
        area = screen->availableGeometry().size();
    }
    const auto fitting = [&](QSize client) { return Scale::largestFitting(client, frame, area).quarters; };
    return Scale {std::min(fitting(ModelWindow::clientSize), fitting(FreeWindow::clientSize))};
}

void Shell::stepScale(int step)
{
    if (m_ending || m_scaleLocked)
        return;
    const Scale largest = largestScale();
    const Scale wanted {
        step == 0 ? Scale::smallest : std::clamp(m_scale.quarters + step, Scale::smallest, largest.quarters)};
    if (wanted == m_scale)
        return;
    m_scale = wanted;
    showScale();
    if (m_wholeScreen)
        return; // the whiteboard starts as large as it fits in any case
    settings::Settings chosen;
    chosen.scala = settings::Scale {.fit = false, .quarters = static_cast<qint16>(wanted.quarters)};
    keepSetting(u"scala", chosen);
}

void Shell::refit()
{
    // Until a page is framed its frame is a guess: a size that fitted the guess but not
    // the real frame comes down to the largest that does, and is not written.
    const Scale largest = largestScale();
    if (m_scale.quarters > largest.quarters)
        m_scale = largest;
    showScale();
}

void Shell::showScale()
{
    const Scale largest = largestScale();
    const bool larger = !m_scaleLocked && m_scale.quarters < largest.quarters;
    const bool smaller = !m_scaleLocked && m_scale.quarters > Scale::smallest;
    setInterfaceScale(m_scale);
    for (PageWindow *page :
        {static_cast<PageWindow *>(m_model.get()), static_cast<PageWindow *>(m_free.get())}) {
        if (page == nullptr)
            continue;
        page->setScale(m_scale);
        page->setScaleSteps(larger, smaller);
    }
    for (WhiteboardMenu *menu : m_whiteboardMenus) {
        if (menu != nullptr)
            menu->place();
    }
}

void Shell::present(PageWindow *page)
{
    if (!m_wholeScreen)
        page->centreOnScreen();
    page->present();
}

bool Shell::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    // Ctrl+Alt+Q held down for a second. A key held down repeats as presses, each after a
    // release that the X server may send too and Qt does not always mark as a repeat: a
    // release counts only when no press follows it at once.
    const auto *key = static_cast<const QKeyEvent *>(event);
    constexpr Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::AltModifier;
    if (event->type() == QEvent::KeyPress) {
        if (key->key() != Qt::Key_Q || (key->modifiers() & both) != both)
            return QObject::eventFilter(watched, event);
        m_chordLetGo.stop();
        if (!m_chordDown) {
            m_chordDown = true;
            m_chordHeld.start(chordMs);
        }
        return true; // the chord does nothing else
    }
    if (m_chordDown
        && (key->key() == Qt::Key_Q || key->key() == Qt::Key_Control || key->key() == Qt::Key_Alt))
        m_chordLetGo.start();
    return QObject::eventFilter(watched, event);
}

void Shell::chordHeld()
{
    if (!m_chordDown)
        return;
    if (m_chordLetGo.isActive()) {
        // A release with no press after it yet: a repeat's, or the child letting go.
        m_chordHeld.start(chordRepeatMs);
        return;
    }
    // The keys' releases may have gone to another window: Ctrl and Alt as the keyboard
    // holds them now.
    constexpr Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::AltModifier;
    if ((QGuiApplication::queryKeyboardModifiers() & both) != both) {
        m_chordDown = false;
        return;
    }
    end();
}

void Shell::showFreePage()
{
    if (m_ending)
        return;
    m_model->hide();
    makeFreePage();
    present(m_free.get());
}

void Shell::makeFreePage()
{
    if (m_free)
        return;
    m_free = std::make_unique<FreeWindow>();
    applySettings(m_free.get());
    connectPage(m_free.get());
    m_speaker.watch(m_free->page(), PageKind::Free);
    connect(m_free.get(), &PageWindow::switchRequested, this, &Shell::showModelPage);
    m_free->load();
    showScale();
    showVoiceEntries();
    m_free->centreOnScreen();
}

// The model page is the answer whenever the free page is missing or hidden, so the result is never
// null.
PageWindow *Shell::shownPage() const
{
    if (m_free && m_free->isVisible())
        return m_free.get();
    return m_model.get();
}

void Shell::askOpen()
{
    if (m_ending)
        return;
    auto *dialog = new QFileDialog(shownPage(), translated(QT_TRANSLATE_NOOP("Guscino", "Apri un disegno")),
        shownPage()->drawingsFolder(), translated(QT_TRANSLATE_NOOP("Guscino", "Disegni (*.png)")));
    dialog->setObjectName(QStringLiteral("openDialog"));
    // Qt's own dialog, which the scaling style reaches, never a platform theme's.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    growDialog(dialog, fileDialogAtOne);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString &path) { openFile(path); });
    dialog->open();
}

bool Shell::openFile(const QString &path)
{
    if (m_ending)
        return false;
    PageWindow *from = shownPage();
    models::OpenAnswer answer = models::OpenAnswer::NotADrawing;
    if (const DrawingRead file = readDrawing(path); !file) {
        answer = file.reason();
    } else {
        const bool free = file->drawing.page == PageKind::Free;
        if (free)
            makeFreePage();
        PageWindow *to = free ? static_cast<PageWindow *>(m_free.get()) : m_model.get();
        answer = to->open(*file);
        if (answer == models::OpenAnswer::Opened && to != from) {
            from->hide();
            present(to);
        }
    }
    if (answer != models::OpenAnswer::Opened)
        from->page().tell(models::refusalText(answer));
    return answer == models::OpenAnswer::Opened;
}

void Shell::keepWork()
{
    if (m_kept)
        return;
    m_kept = true;
    // A page that cannot be kept is not told: the program is ending.
    (void)keepLastWork(*m_model);
    if (m_free)
        (void)keepLastWork(*m_free);
}

void Shell::showModelPage()
{
    // Between two children there may be no page at all, and the free page is made only
    // when first shown.
    if (m_ending || !m_model)
        return;
    if (m_free)
        m_free->hide();
    present(m_model.get());
}

void Shell::end()
{
    if (m_ending)
        return;
    m_ending = true;
    m_speaker.cut();
    if (m_who)
        m_who->hide();
    if (m_classWindow)
        m_classWindow->close();
    m_model->page().end();
    if (m_free)
        m_free->page().end();
    keepWork();
    m_model->hide();
    if (m_free)
        m_free->hide();
    // The replay's timer is stopped above, so nothing of the program runs any more.
    QCoreApplication::exit(0);
}

} // namespace guscino::ui
