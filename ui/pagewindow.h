#pragma once

#include "engine/engine.h"
#include "models/page.h"
#include "ui/boardwidget.h"
#include "ui/pagecontrols.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace guscino::ui {

class SignCombo;

// Where a page puts the controls that both pages have, in twips as the designs give them.
struct CommonDesign {
    QRect cmbRuota, imgAnti, imgOrario, cmdRuota, label7, label11;
    QRect command1, label2, command2, label3, cmdCancella, label4;
    QRect label1, txtVai, cmdVai, cmdCanc, command3, command4;
    QRect label10, image1, lblsito;
    QString label1Text, command4Caption, command4ToolTip, vaiToolTip, cancToolTip, txtVaiToolTip;
    bool label11RightAligned = false;
    Qt::Alignment label10Alignment;
    QPoint frameTopLeft, frameBottomLeft, frameBottomRight, frameTopRight; // the green frame, open at the top
};

// What the two page windows share: the light green window with a fixed client area, the
// rotation and drawing commands, the code box and its buttons, the footer with the link,
// and the engine that all of them drive. Each page builds its own boards and extras.
class PageWindow : public QWidget {
    Q_OBJECT

public:
    // The page's logic, which owns its engine.
    virtual models::Page &page() = 0;
    Engine &engine() { return page().engine(); }
    BoardWidget *board() const { return m_board; }
    MarkerLayer *markers() const { return m_markers; }
    QComboBox *selector() const;
    QPlainTextEdit *codeBox() const { return m_txtVai; }
    QLabel *link() const { return m_lblsito; }
    // Centres the window with its frame in the screen's free area. Called before the
    // first display, it centres again once the window manager has framed the window.
    void centreOnScreen();

Q_SIGNALS:
    void switchRequested(); // Command4: the other page
    void endRequested(); // FINE, or the window closed by its frame

protected:
    PageWindow(PageKind kind, const QString &title, QSize client);

    // Builds the shared controls; `board` is the board the turtle stands on.
    void buildCommon(const CommonDesign &design, BoardWidget *board);
    // What the page's engine acts on, once every control exists; `upper` only on the
    // model page.
    PageLinks links(Board *upper);
    // Connects each shared control to its page method.
    void connectCommon(models::Page &page);
    // Stacks the named controls, the first on top of all.
    void setStacking(const QStringList &topmostFirst);
    void setFocusOrder(const QList<QWidget *> &order);

    QWidget *child(const char *name) const;
    QPushButton *button(const char *name) const;

    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showLinkLook(bool pointedAt);
    bool boardKey(models::Page &page, QKeyEvent *event);

    PageKind m_kind;
    BoardWidget *m_board = nullptr;
    MarkerLayer *m_markers = nullptr;
    SignCombo *m_cmbRuota = nullptr;
    QPlainTextEdit *m_txtVai = nullptr;
    QLabel *m_imgAnti = nullptr;
    QLabel *m_imgOrario = nullptr;
    QLabel *m_lblsito = nullptr;
    std::unique_ptr<ComboSelector> m_selector;
    std::unique_ptr<PlainTextCodeBox> m_code;
    std::unique_ptr<PictureIndicators> m_indicators;
    std::unique_ptr<DialogMessageBox> m_messages;
    std::optional<bool> m_linkPointedAt; // none until the pointer first moves over the page
    bool m_centreWhenFramed = false;
};

} // namespace guscino::ui
