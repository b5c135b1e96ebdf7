#pragma once

#include "engine/moves.h"
#include "models/level.h"
#include "models/modellibrary.h"
#include "models/stars.h"
#include "settings/settings.h"
#include "ui/classwindow.h"
#include "ui/layout.h"
#include "voice/speaker.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace guscino::settings {
class Writer;
}

namespace guscino::voice {
class PluginVoices;
}

namespace guscino::models {
class Clock;
class Timer;
} // namespace guscino::models

namespace guscino::ui {

class FreeWindow;
class ModelWindow;
class PageWindow;
class WhoAreYou;
class WhiteboardMenu;

// The program's two pages and the way between them. The model page exists from the start;
// the free drawing page is made, and loaded, at its first showing, and from then on both
// are only hidden and shown, keeping all they hold. FINE on either page, or closing either
// by its frame, ends the program at once, also in the middle of a guided replay. In the
// whiteboard mode (`schermo-intero`) FINE is not there, the frame closes nothing, and
// only Ctrl+Alt+Q held for a second, "Esci" held in the question of the whiteboard menu's
// "Esci da Guscino…" (or the end of the session) ends the program; for the first ten
// seconds a line beside the page says so.
class Shell final : public QObject {
    Q_OBJECT

public:
    // The model page's clock and the timers of its replay and its step run are the real
    // ones unless a test gives its own; the free page's are always the real ones.
    explicit Shell(models::Clock *clock = nullptr, models::Timer *replayTimer = nullptr,
        models::Timer *stepTimer = nullptr);
    ~Shell() override;

    // load(), then the first display, centred, which prepares both boards. The settings
    // choose the page shown first and whether the pages can print.
    void start(const settings::Settings &settings = {});
    void showFreePage(); // DISEGNO DA SOLO
    void showModelPage(); // INDIETRO
    // Ends the program at once: nothing more runs, not even a replay waiting between two
    // steps. First each page's last work is kept (see keepLastWork), whatever becomes of
    // that. FINE, a page closed by its frame, the end of the desktop session and SIGTERM
    // all come here; anything else that ends the program should too.
    void end();
    // Keeps each page's last work now, once only: the end of the session may come before
    // end() or without it.
    void keepWork();
    // Opens a saved drawing onto the page it came from, and shows that page. A file that
    // is no drawing of this program changes nothing, and the child is told. True when
    // the drawing was opened.
    bool openFile(const QString &path);

    // Ctrl++ (+1), Ctrl+- (-1) and Ctrl+0 (0) on either page: both pages a step larger or
    // smaller, from 1× up to the largest step that fits the screen, or back to 1×, at
    // once and keeping all they hold. The size is kept in the user's settings for the
    // next start; while another copy of the program writes the settings file, it is
    // written a moment later, and the pages never wait. Nothing changes while the
    // administrator has locked `scala`.
    void stepScale(int step);
    Scale scale() const { return m_scale; }
    // The largest step at which both pages fit the screen: its free area with the
    // window's frame, or the whole screen in the whiteboard mode.
    Scale largestScale() const;

    // With a class list: "Chi sei?" is shown at the start and after "Cambia bambino", and
    // the pages are made afresh for each child, null while it is shown.
    WhoAreYou *whoAreYou() const { return m_who.get(); }
    // A name of the class list chosen: the child's stars, the start page as the settings
    // say. Nothing while no "Chi sei?" is shown.
    void chooseChild(const QString &name);
    // "Cambia bambino": the leaving child's last works kept, as FINE keeps them, then
    // "Chi sei?" again.
    void changeChild();
    // "La classe", open now; null when not.
    ClassWindow *classWindow() const { return m_classWindow; }
    // "Voce" and "Suoni" from the board's menu, kept in the user's settings: the plugin is
    // loaded at the first switching on. Nothing while the administrator locked the key.
    void switchVoice(bool on);
    void switchSounds(bool on);
    // For the tests: the voice and the sound player used in place of the plugin's, given
    // before start(). Not owned.
    void useVoices(voice::Voice *voice, voice::SoundPlayer *sounds);
    voice::Speaker &speaker() { return m_speaker; }

    ModelWindow *modelWindow() const { return m_model.get(); }
    // Null until the free page is first shown.
    FreeWindow *freeWindow() const { return m_free.get(); }
    bool ending() const { return m_ending; }

private:
    void askOpen();
    // Shows the program in `code` and keeps the choice in the user's settings.
    void chooseLanguage(const QString &code);
    // Both pages at the lesson's `level`, kept in the user's settings.
    void chooseLevel(models::Level level);
    // Keeps `key` of `chosen`, the one member set, in the user's settings file.
    void keepSetting(QStringView key, const settings::Settings &chosen);
    void connectPage(PageWindow *page);
    void makeModelPage();
    void makeFreePage();
    void prepareModelPage();
    void addClassEntries(PageWindow *page);
    models::StarsMode starsMode() const;
    void showStartPage();
    void askWho();
    void openClassWindow();
    // What the settings read at start change in a page window: the one place for both.
    void applySettings(PageWindow *page);
    PageWindow *shownPage() const;
    // The voice and the sounds as the switches want them, and the menu entries that show them.
    void applyVoices();
    void showVoiceEntries();
    voice::Voice *voiceKnown();
    void present(PageWindow *page);
    void showScale();
    void refit();
    bool eventFilter(QObject *watched, QEvent *event) override;

    models::Clock *m_clock;
    models::Timer *m_replayTimer;
    models::Timer *m_stepTimer;
    settings::Settings m_settings; // as start() was given them
    // Before the windows, so that the speaker outlives what they tell it; the plugin's objects outlive it.
    std::unique_ptr<voice::PluginVoices> m_plugin; // made at the first switching on
    voice::Speaker m_speaker;
    // Where the model page's catalogue is read from; it outlives the windows.
    models::ModelLibrary m_library;
    std::unique_ptr<WhoAreYou> m_who;
    // With `stelle=sessione`, each child's stars of this run, while others use the pages.
    std::map<QString, std::set<QString>> m_sessionStars;
    QPointer<ClassWindow> m_classWindow;
    std::unique_ptr<ModelWindow> m_model;
    std::unique_ptr<FreeWindow> m_free;
    bool m_ending = false;
    bool m_kept = false;
    bool m_printing = true;
    bool m_languageLocked = false;
    models::Level m_level = models::highestLevel;
    bool m_levelLocked = false;
    Scale m_scale;
    bool m_scaleLocked = false;
    bool m_wholeScreen = false;
    // Each its page's; a page made afresh for the next child takes its own with it.
    std::vector<QPointer<WhiteboardMenu>> m_whiteboardMenus;
    QDeadlineTimer m_hintUntil; // the line on how to leave the whiteboard mode
    QString m_folder;
    // Ctrl+Alt+Q held for chordMs ends the whiteboard mode's program; a release not
    // followed by a press within chordRepeatMs lets the chord go.
    static constexpr int chordMs = 1000;
    static constexpr int chordRepeatMs = 100;
    static constexpr int hintMs = 10000;
    void chordHeld();
    bool m_chordDown = false;
    QTimer m_chordHeld;
    QTimer m_chordLetGo;
    std::unique_ptr<settings::Writer> m_settingsWriter; // from start()
    voice::Voice *m_givenVoice = nullptr;
    voice::SoundPlayer *m_givenSounds = nullptr;
    bool m_voicesGiven = false;
    bool m_pluginMissingTold = false;
    bool m_languagesAsked = false; // the plugin's voice tells when its languages are known
    bool m_languagesHeard = false;
    bool m_voce = false;
    bool m_suoni = false;
    bool m_voiceLocked = false;
    bool m_soundsLocked = false;
};

} // namespace guscino::ui
