/*
 * Builds the window of the free drawing page and ties its controls to a models::FreePage. The
 * constructor makes the board and the controls first, then sets their stacking and focus order,
 * and makes the page and its connections last. From then on the GRIGLIA button hands the grid
 * box's text to the page, and the page answers with signals that move the highlight or make the
 * two grid controls blink. Places are written in twips, the page's own in the builders and the
 * shared controls' in commonLayout().
 */
#include "ui/freewindow.h"

#include "ui/codeedit.h"
#include "ui/hints.h"
#include "ui/layout.h"
#include "ui/modelwindow.h"
#include "ui/signcombo.h"
#include "ui/spokencontrols.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace guscino::ui {

namespace {

const QColor red(255, 0, 0), green(0, 255, 0), yellow(255, 255, 0), darkGreen(0, 64, 0);

} // namespace

FreeWindow::FreeWindow(models::Clock *clock, models::Timer *timer)
    : PageWindow(PageKind::Free,
          //: The free page's title, printed too; %1 is the credit, a name.
          QT_TRANSLATE_NOOP("Guscino", "Disegna da solo - di %1"), ModelWindow::credit(), clientSize)
{
    setObjectName(QStringLiteral("frmbase2"));
    auto *board = new BoardWidget(
        this, "Picture1", twips(120, 240, 7815, 6735), QT_TRANSLATE_NOOP("Guscino", "lavagna"));

    buildGridArea();
    buildHint();
    buildCommon(commonLayout(), board);
    const CommonControls &common = PageWindow::common();
    const FreeControls &c = m_controls;
    // Both lists hold the pointers that the builders above fill in; set any earlier, they would
    // hold null ones. The stacking shows on screen, because some controls overlap: see
    // commonLayout().
    setStacking({common.command4, common.cmdCanc, common.command3, common.cmdVai, common.txtVai,
        common.cmdCancella, common.command2, common.command1, common.cmdRuota, common.cmbRuota, m_cmbGriglia,
        c.cmdGriglia, board, common.lblsito, common.line3, common.line2, common.line1, common.label7,
        common.label11, c.label6_1, c.label6_0, c.label11_0, c.label7_0, common.label10, c.label9,
        common.image1, c.label5, common.imgOrario, common.imgAnti, common.label3, common.label4,
        common.label2, common.label1});
    setFocusOrder({board->canvas(), c.cmdGriglia, m_cmbGriglia, common.cmbRuota, common.cmdRuota,
        common.command1, common.command2, common.cmdCancella, common.txtVai, common.cmdVai, common.command3,
        common.cmdCanc, common.command4});

    // The window's own clock and timer are members declared before m_page, so they are destroyed
    // after it. A clock or timer given by the caller is only referred to and has to outlive the
    // window.
    m_page = std::make_unique<models::FreePage>(
        links(nullptr), clock ? *clock : m_qtClock, timer ? *timer : m_qtTimer);
    models::FreePage *p = m_page.get();
    connectCommon(*p);
    // The highlight is read from the page's view when the signal comes, so it is the current one.
    connect(p, &models::FreePage::viewChanged, this, [this, p] { showHighlight(p->view().highlighted); });
    addTypingControl(m_cmbGriglia);
    // A command before the first GRIGLIA: the two controls that make the grid blink.
    auto *blinkBox = new Blink(m_cmbGriglia);
    auto *blinkButton = new Blink(c.cmdGriglia);
    // Each Blink is a child of its control and is deleted with it, so nothing else keeps or frees
    // the two. A signal during a blink starts the second afresh.
    connect(p, &models::FreePage::gridWanted, this, [blinkBox, blinkButton] {
        blinkBox->start();
        blinkButton->start();
    });
    // The text is read at the click and goes to the page as typed: the box is editable, so it need
    // not be one of the five sizes in the list.
    connect(
        c.cmdGriglia, &QPushButton::clicked, this, [this, p] { p->griglia(m_cmbGriglia->currentText()); });
}

// The area reads from top to bottom: the header at 120, the size's row from 600 to 960, the button
// from 1080 to 1455. The second header, at 1680, is made here too, though the controls under it
// are the common ones, which commonLayout() places from 2160 down.
void FreeWindow::buildGridArea()
{
    FreeControls &c = m_controls;
    const LabelLook header {.fore = green, .back = red, .border = true, .alignment = Qt::AlignCenter};
    c.label6_1 = makeLabel(this, "Label6(1)", QT_TRANSLATE_NOOP("Guscino", "PER INIZIARE"),
        twips(8280, 120, 2775, 255), verdana(8.25, true), header);
    //: "lato" is the size of the squares, chosen in the box beside it.
    c.label11_0 = makeLabel(this, "Label11(0)", QT_TRANSLATE_NOOP("Guscino", "PRIMA SCEGLI IL LATO"),
        twips(8280, 720, 2010, 195), verdana(8.25), {});
    m_cmbGriglia = new QComboBox(this);
    m_cmbGriglia->setObjectName(QStringLiteral("cmbGriglia"));
    m_cmbGriglia->setEditable(true);
    m_cmbGriglia->setInsertPolicy(QComboBox::NoInsert);
    // With NoInsert, a size typed and confirmed with Enter is not added to these.
    m_cmbGriglia->addItems({QStringLiteral("12"), QStringLiteral("20"), QStringLiteral("30"),
        QStringLiteral("40"), QStringLiteral("50")});
    // Adding the items to the empty box made the first, 12, the current one. This changes only the
    // text, not the current index, so the chosen size has to be read with currentText().
    m_cmbGriglia->setEditText(QStringLiteral("20"));
    m_cmbGriglia->setGeometry(twips(10440, 600, 615, 360));
    m_cmbGriglia->setFont(msSansSerif(9.75, true));
    showText(m_cmbGriglia, TextRole::AccessibleName, QT_TRANSLATE_NOOP("Guscino", "lato dei quadretti"));
    //: Stands left of the button it points to; the room is as small as the Italian words.
    c.label7_0 = makeLabel(this, "Label7(0)", QT_TRANSLATE_NOOP("Guscino", "POI PREMI"),
        twips(8280, 1200, 975, 255), verdana(8.25), {.fore = darkGreen});
    //: The grid button, which draws the squares afresh; the blank before it belongs to the caption. Other
    //: texts name this caption.
    c.cmdGriglia = makeButton(this, "cmdGriglia", QT_TRANSLATE_NOOP("Guscino", " GRIGLIA"),
        twips(9480, 1080, 975, 375), yellow, verdana(8.25),
        QT_TRANSLATE_NOOP("Guscino", "Disegna i quadretti sulla lavagna"));
    c.label6_0 = makeLabel(this, "Label6(0)", QT_TRANSLATE_NOOP("Guscino", "PER DISEGNARE"),
        twips(8280, 1680, 2775, 255), verdana(8.25, true), header);
}

// Two lines, from 7200 to 7395 and from 7440 to 7635, fit between the board, which ends at 6975,
// and label10, which starts at 7680.
void FreeWindow::buildHint()
{
    // Below the board.
    FreeControls &c = m_controls;
    c.label5 = makeLabel(this, "Label5",
        QT_TRANSLATE_NOOP("Guscino", "Hai fatto pasticci e non riesci a cancellare?"),
        twips(480, 7200, 4215, 195), verdana(8.25, true), {.fore = darkGreen});
    c.label9 = makeLabel(this, "Label9",
        QT_TRANSLATE_NOOP("Guscino", "Clicca di nuovo su GRIGLIA: potrai iniziare il disegno daccapo"),
        twips(480, 7440, 6000, 195), verdana(8.25, true), {});
}

// Only places and texts: buildCommon() gets them from the constructor. Moving one control means
// checking its neighbours, here and in the two builders above, since all share one set of
// coordinates.
CommonLayout FreeWindow::commonLayout()
{
    CommonLayout d;
    d.label11 = twips(8280, 2160, 1320, 675);
    d.cmbRuota = twips(9720, 2280, 495, 420);
    d.imgAnti = twips(10320, 2280, 450, 450);
    // Overlaps imgAnti, which reaches from 10320 to 10770, so the stacking order decides which of
    // the two lies on top.
    d.imgOrario = twips(10440, 2280, 450, 450);
    d.label7 = twips(8280, 3000, 975, 255);
    d.cmdRuota = twips(9480, 2880, 975, 375);
    d.command1 = twips(8280, 3480, 375, 375);
    d.label2 = twips(8760, 3600, 1755, 195);
    d.command2 = twips(8280, 3840, 375, 375);
    d.label3 = twips(8760, 3960, 2235, 195);
    d.cmdCancella = twips(8280, 4200, 375, 375);
    d.label4 = twips(8760, 4320, 1755, 195);
    // The frame is 3000 wide, from 8160 to 11160, and goes round both headers and their controls:
    // the widest end at 11055, and the lowest, cmdCancella, at 4575, above the frame's bottom at
    // 4680.
    d.frameTopLeft = QPoint(px(8160), px(120));
    d.frameBottomLeft = QPoint(px(8160), px(4680));
    d.frameBottomRight = QPoint(px(11160), px(4680));
    d.frameTopRight = QPoint(px(11160), px(120));
    d.label1 = twips(8160, 4800, 3015, 1080);
    d.label1Text = QT_TRANSLATE_NOOP("Guscino",
        "Qui si forma il codice mentre disegni, oppure puoi scrivere un tuo codice personale "
        "e quindi premere il pulsante VAI ");
    d.txtVai = twips(8160, 6000, 2775, 855);
    d.cmdVai = twips(8160, 6960, 855, 495);
    d.vaiToolTip = QT_TRANSLATE_NOOP("Guscino", "Esegue il codice scritto nell'area di testo");
    // The three buttons share their borders: cmdVai ends at 9015 and this one starts at 9000, then
    // ends at 10215 where command3 starts at 10200. The last ends at 10935, flush with the code
    // box.
    d.cmdCanc = twips(9000, 6960, 1215, 495);
    d.cancToolTip = QT_TRANSLATE_NOOP("Guscino", "Cancella il codice senza cancellare il disegno");
    d.command3 = twips(10200, 6960, 735, 495);
    d.command4 = twips(8400, 7560, 2055, 375);
    //: Back to the model page.
    d.command4Caption = QT_TRANSLATE_NOOP("Guscino", "INDIETRO");
    d.command4ToolTip = QT_TRANSLATE_NOOP("Guscino", "Torni alla pagina con i modelli");
    d.label10 = twips(480, 7680, 7890, 435);
    d.label10Alignment = Qt::AlignLeft;
    d.image1 = twips(0, 7080, 540, 360);
    // Lies within label10's rectangle, which spans 480 to 8370 across and 7680 to 8115 down.
    d.lblsito = twips(2040, 7920, 3750, 195);
    return d;
}

void FreeWindow::stopRun()
{
    // A step-by-step run ends after its wait; the page has no STOP button.
    m_page->stopCode();
}

// Kept out of the constructor: by the time this is called the page's signals are connected, so
// what loading changes can reach the controls.
void FreeWindow::load()
{
    m_page->load();
}

void FreeWindow::showEvent(QShowEvent *event)
{
    PageWindow::showEvent(event);
    // Show events come again whenever the window is hidden and shown; only the first moves the
    // focus, so later ones leave it where the child had it.
    if (!m_shown) {
        m_shown = true;
        board()->canvas()->setFocus();
    }
}

// Both controls come from buildGridArea(); before it has run the pointers are null.
void FreeWindow::addSpokenControls(SpokenControls &controls)
{
    controls.add(m_controls.cmdGriglia, voice::Control::Griglia);
    controls.add(m_cmbGriglia, voice::Control::GridSide);
}

} // namespace guscino::ui
