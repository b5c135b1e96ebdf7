#pragma once

#include "ui/lastwork.h"
#include "ui/texts.h"

#include <QObject>

#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace guscino::models {
class Page;
}

namespace guscino::ui {

// The board's menu, opened on the board and, by their shortcuts, while the page has the
// focus: "Annulla", "Rifai", "Salva il disegno…", "Apri un disegno…", "Riprendi l'ultimo
// disegno" with "Disegni di prima", "Stampa…", "Finestra più grande" and "più piccola",
// "Lingua", "Voce" and "Suoni". It greys what cannot act and says what was chosen; the window acts.
class BoardMenu final : public QObject {
    Q_OBJECT

public:
    // The actions are `window`'s, the menu opens on `board`.
    BoardMenu(QWidget *window, PageKind kind, models::Page &page, QWidget *board);

    QMenu *menu() const { return m_menu; }
    // `action` stands after "Salva il disegno…".
    void addAfterSave(QAction *action);
    // See PageWindow: removePrinting, lockLanguage, setScaleSteps.
    void removePrinting();
    void lockLanguage();
    void setScaleSteps(bool larger, bool smaller);
    // "Voce" and "Suoni" as they stand: checked, greyed (locked, or no voice, with `why`
    // as the tool tip).
    void showVoice(bool on, bool enabled, const QString &why);
    void showSounds(bool on, bool enabled);

Q_SIGNALS:
    void saveChosen();
    void openChosen();
    void printChosen();
    void resumeChosen(const QString &path);
    void scaleChosen(int step);
    void languageChosen(const QString &code);
    void voiceChosen(bool on);
    void soundsChosen(bool on);

private:
    QAction *addAction(const char *name, Text text, const QKeySequence &keys);
    void addLanguages();
    void addVoice();
    void enableActions(bool onlyWhatCanAct);
    // "Disegni di prima": the last works after the newest, the newest first.
    void listEarlier(const std::vector<LastWork> &works);
    // Nothing is saved, opened or printed while a run goes on or a message waits.
    void showState();

    QWidget *m_window;
    PageKind m_kind;
    models::Page &m_page;
    QMenu *m_menu = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    QAction *m_save = nullptr;
    QAction *m_open = nullptr;
    QAction *m_resume = nullptr;
    QMenu *m_earlier = nullptr; // "Disegni di prima"
    QAction *m_print = nullptr;
    QAction *m_larger = nullptr;
    QAction *m_smaller = nullptr;
    QMenu *m_languages = nullptr;
    QAction *m_voice = nullptr;
    QAction *m_sounds = nullptr;
};

} // namespace guscino::ui
