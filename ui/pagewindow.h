#pragma once

#include "engine/engine.h"
#include "files/safefile.h"
#include "models/page.h"
#include "ui/boardwidget.h"
#include "ui/layout.h"
#include "ui/pagecontrols.h"
#include "ui/texts.h"

#include <QWidget>

#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QMenu;
class QPrinter;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace guscino::voice {
class Speaker;
}

namespace guscino::ui {

class BoardMenu;
class CodeEdit;
struct DrawingFile;
class FileActions;
class OffBoardArrow;
class PageKeys;
class PageScaling;
class SignCombo;
class SpokenControls;

// Where a page puts the controls that both pages have, in twips.
struct CommonLayout {
    QRect cmbRuota, imgAnti, imgOrario, cmdRuota, label7, label11;
    QRect command1, label2, command2, label3, cmdCancella, label4;
    QRect label1, txtVai, cmdVai, cmdCanc, command3, command4;
    QRect label10, image1, lblsito;
    Text label1Text, command4Caption, command4ToolTip, vaiToolTip, cancToolTip, txtVaiToolTip;
    bool label11RightAligned = false;
    Qt::Alignment label10Alignment;
    QPoint frameTopLeft, frameBottomLeft, frameBottomRight, frameTopRight; // the green frame, open at the top
};

// The controls that both pages have, as their builders made them.
struct CommonControls {
    QLabel *label11 = nullptr, *label7 = nullptr, *label2 = nullptr, *label3 = nullptr;
    QLabel *label4 = nullptr, *label1 = nullptr, *label10 = nullptr;
    QLabel *image1 = nullptr, *imgOrario = nullptr, *imgAnti = nullptr, *lblsito = nullptr;
    QWidget *line1 = nullptr, *line2 = nullptr, *line3 = nullptr;
    SignCombo *cmbRuota = nullptr;
    QPushButton *cmdRuota = nullptr, *command1 = nullptr, *command2 = nullptr, *cmdCancella = nullptr;
    QPushButton *cmdVai = nullptr, *cmdCanc = nullptr, *command3 = nullptr, *command4 = nullptr;
    CodeEdit *txtVai = nullptr;
};

// What the two page windows share: the light green window with a fixed client area, the
// rotation and drawing commands, the code box and its buttons, the footer with the link,
// and the engine that all of them drive. Each page builds its own boards and extras. The
// window composes the parts that have a job of their own: the board's menu, the file
// actions, the keys, the link (a label that handles itself) and the scaling.
class PageWindow : public QWidget {
    Q_OBJECT

public:
    ~PageWindow() override;

    // The page's logic, which owns its engine.
    virtual models::Page &page() = 0;
    const Engine &engine() { return page().engine(); }
    BoardWidget *board() const { return m_board; }
    // The arrow at the board's edge while the turtle stands off it.
    OffBoardArrow *offBoardArrow() const { return m_offBoard; }
    MarkerLayer *markers() const { return m_markers; }
    QComboBox *selector() const;
    QPlainTextEdit *codeBox() const;
    QLabel *link() const { return m_common.lblsito; }
    // Centres the window with its frame in the screen's free area. Called before the
    // first display, it centres again once the window manager has framed the window.
    void centreOnScreen();
    // Where a window whose frame has the size `frame` stands in a screen's free `area`.
    static QPoint placeIn(QSize frame, const QRect &area);

    // The board's menu: undo, redo, save, open, print.
    QMenu *boardMenu() const;
    // Saves the page's drawing as `path`, a path the user chose, telling the child when
    // it cannot. A link at `path` is followed to a regular file, except in the class
    // folder (see setDrawingsFolder), where it is refused. True when the file stands whole.
    bool saveTo(const QString &path);
    // Puts a drawing read from a file on this page, or says why the page refuses it
    // (nothing changed then; the caller tells the child).
    [[nodiscard]] models::OpenAnswer open(const DrawingFile &file);
    // Prints the page's drawing on `printer`.
    void printOn(QPrinter &printer);
    // Takes "Stampa…" out of the board's menu and Ctrl+P off the page, for a classroom
    // where children do not print.
    void removePrinting();
    // The administrator locked the language: "Lingua" is shown greyed.
    void lockLanguage();
    // The voice tells of the controls pointed at and of each message through `speaker`.
    void speakThrough(voice::Speaker &speaker);
    // "Voce" and "Suoni" in the board's menu, as BoardMenu shows them.
    void showVoice(bool on, bool enabled, const QString &why);
    void showSounds(bool on, bool enabled);

    // The page laid out at `scale`: the window grows or shrinks and stands in the middle of
    // the screen's free area again, or, in the whiteboard mode, the page stands at that
    // size in the middle of the screen.
    void setScale(Scale scale);
    Scale scale() const;
    // The page's size at 1×, without its frame.
    QSize clientAtOne() const { return m_client; }
    // Whether "Finestra più grande" and "Finestra più piccola" can act now.
    void setScaleSteps(bool larger, bool smaller);
    // The whiteboard mode: the page fills the screen, FINE and the information link are
    // gone, and closing the window by its frame does nothing.
    void setWholeScreen(bool wholeScreen);
    bool wholeScreen() const;
    // Shows the page, full screen in the whiteboard mode.
    void present();
    // The folder proposed for saving and opening drawings, when it exists; empty: the
    // user's Pictures folder.
    void setDrawingsFolder(const QString &folder);
    QString drawingsFolder() const;

Q_SIGNALS:
    // Ctrl++ or "Finestra più grande" (+1), Ctrl+- or "Finestra più piccola" (-1), Ctrl+0 (0).
    void scaleRequested(int step);
    void openRequested(); // the board's menu or Ctrl+O: a drawing to open
    // The board's menu: one of the page's last works, kept at the end ("Riprendi l'ultimo
    // disegno", "Disegni di prima").
    void resumeRequested(const QString &path);
    void switchRequested(); // Command4: the other page
    void endRequested(); // FINE, or the window closed by its frame
    // The window manager's frame is known now: the largest size that fits may be another.
    void framed();
    void languageRequested(const QString &code); // a language chosen under "Lingua"
    void voiceRequested(bool on); // "Voce" in the board's menu
    void soundsRequested(bool on); // "Suoni" in the board's menu

protected:
    // `title` has the credit as %1.
    PageWindow(PageKind kind, Text title, const QString &credit, QSize client);

    // Builds the shared controls; `board` is the board the turtle stands on.
    void buildCommon(const CommonLayout &d, BoardWidget *board);
    const CommonControls &common() const { return m_common; }
    // What the page's engine acts on, once every control exists; `upper` only on the
    // model page.
    PageLinks links(Board *upper);
    // Connects each shared control to its page method, and makes the parts that act on
    // the page.
    void connectCommon(models::Page &page);
    // `action` stands after "Salva il disegno…" in the board's menu.
    void addToBoardMenu(QAction *action);
    // Stacks the controls, the first on top of all.
    void setStacking(const QList<QWidget *> &topmostFirst);
    void setFocusOrder(const QList<QWidget *> &order);
    // A control where typing is typing: keys pressed there are its own, not commands.
    void addTypingControl(QWidget *control);
    // The page's own controls that the voice describes, beside the common ones.
    virtual void addSpokenControls(SpokenControls &controls) = 0;
    // Escape: the page's run under way stops.
    virtual void stopRun() = 0;
    // Marks the command at `position` of the code box as the one being carried out, and
    // scrolls to it; none takes the mark away and puts the caret at the end.
    void showHighlight(std::optional<qsizetype> position);

    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildRotation(const CommonLayout &d);
    void buildDrawingCommands(const CommonLayout &d);
    void buildCodeArea(const CommonLayout &d);
    void buildFooter(const CommonLayout &d);
    void connectCodeBox(models::Page &page);
    void describeBoard(models::Page &page);

    PageKind m_kind;
    QSize m_client;
    BoardWidget *m_board = nullptr;
    MarkerLayer *m_markers = nullptr;
    OffBoardArrow *m_offBoard = nullptr;
    CommonControls m_common;
    std::unique_ptr<ComboSelector> m_selector;
    std::unique_ptr<PlainTextCodeBox> m_code;
    std::unique_ptr<PictureIndicators> m_indicators;
    std::unique_ptr<DialogMessageBox> m_messages;
    // The parts: the scaling made with the controls (buildCommon), the others once the
    // page exists (connectCommon).
    BoardMenu *m_menu = nullptr;
    FileActions *m_files = nullptr;
    PageKeys *m_keys = nullptr;
    PageScaling *m_scaling = nullptr;
    SpokenControls *m_spoken = nullptr;
};

} // namespace guscino::ui
