/*
 * Builds, connects and serves the window that the concrete pages derive from. buildCommon makes
 * the shared controls and the adapters around them; links passes those adapters on for the page's
 * logic; connectCommon then takes that logic and wires clicks, menu choices, keys and text changes
 * to it. Both of the latter dereference what buildCommon made, so it has to run first. After that
 * most public methods hand their work to one part: menu, file actions, keys or scaling. Choices
 * that reach beyond one page, such as ending, switching or changing the language, leave the window
 * as signals.
 */
#include "ui/pagewindow.h"

#include "pictures/pictures.h"
#include "ui/boardmenu.h"
#include "ui/codeedit.h"
#include "ui/fileactions.h"
#include "ui/hints.h"
#include "ui/layout.h"
#include "ui/pagekeys.h"
#include "ui/pagescaling.h"
#include "ui/signcombo.h"
#include "ui/spokencontrols.h"
#include "voice/speaker.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#ifndef GUSCINO_SITO
#error "GUSCINO_SITO, the information page's address, is set by the build"
#endif

namespace guscino::ui {

namespace {

const QColor darkGreenText(0, 64, 0);
const QColor headerRed(255, 0, 0);
const QColor frameGreen(0, 192, 0);

// The nine constructor arguments fill WindowText, Button, Light, Dark, Mid, Text, BrightText, Base
// and Window, in that order and for every colour group. The last one, 192/255/192, is therefore
// the light green ground of the page.
QPalette pagePalette()
{
    // The pages' "system" colours are those of the classic desktop: black text, white
    // ground in text and combo boxes, grey 3D edges. Fixed here, so that a dark desktop
    // theme cannot turn the labels white on the light green page.
    // Every role is given, the frames' light and shadow included: a role left out would
    // come from the desktop theme.
    QPalette colours(Qt::black, QColor(240, 240, 240), Qt::white, QColor(160, 160, 160),
        QColor(200, 200, 200), Qt::black, Qt::white, Qt::white, QColor(192, 255, 192));
    colours.setColor(QPalette::Shadow, QColor(105, 105, 105));
    colours.setColor(QPalette::Midlight, QColor(227, 227, 227));
    colours.setColor(QPalette::AlternateBase, QColor(245, 245, 245));
    colours.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    colours.setColor(QPalette::ToolTipText, Qt::black);
    colours.setColor(QPalette::PlaceholderText, QColor(128, 128, 128));
    colours.setColor(QPalette::Link, QColor(0, 0, 255));
    colours.setColor(QPalette::LinkVisited, QColor(128, 0, 128));
    colours.setColor(QPalette::Highlight, QColor(0, 0, 128));
    colours.setColor(QPalette::HighlightedText, Qt::white);
    // setColor without a group writes the active, inactive and disabled colours alike. Naming
    // Disabled here greys disabled controls only and leaves the black given above to the other two
    // groups.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    return colours;
}

} // namespace

// CustomizeWindowHint switches off the default frame buttons, so the window gets just the hints
// listed here and has no maximise button. No control exists yet when this returns: the derived
// page has to call buildCommon before the window is shown, because move and resize events go
// straight to m_scaling.
PageWindow::PageWindow(PageKind kind, Text title, const QString &credit, QSize client)
    : QWidget(nullptr,
          Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_kind(kind)
    , m_client(client)
{
    showText(this, TextRole::WindowTitle, title, credit);
    setWindowIcon(pictures::windowIcon());
    // A fixed size, so that no window manager offers to maximise or resize a layout
    // that is measured in pixels.
    setFixedSize(client);
    setAutoFillBackground(true);
    setPalette(pagePalette());
    // The page's children share its font and colours; its dialogs are windows of their
    // own and follow the desktop's theme.
    setAttribute(Qt::WA_WindowPropagation);
    setFont(msSansSerif(8.25));
    // The link takes its look back when the pointer moves on the bare page.
    setMouseTracking(true);
}

// The adapters held by unique_ptr are destroyed first; QWidget's own destructor deletes the child
// controls afterwards. An adapter thus never outlives the control it was built around.
PageWindow::~PageWindow() = default;

// The four builders come before the adapters, whose constructors take pointers from m_common that
// are null until the builders have filled them.
void PageWindow::buildCommon(const CommonLayout &d, BoardWidget *board)
{
    m_board = board;
    m_markers = new MarkerLayer(board);
    buildRotation(d);
    buildDrawingCommands(d);
    buildCodeArea(d);
    buildFooter(d);
    CommonControls &c = m_common;
    m_selector = std::make_unique<ComboSelector>(c.cmbRuota);
    m_code = std::make_unique<PlainTextCodeBox>(c.txtVai);
    m_indicators = std::make_unique<PictureIndicators>(c.imgAnti, c.imgOrario);
    m_messages = std::make_unique<DialogMessageBox>(this);
    // Command3 and the link are the controls that disappear at the whiteboard. The link is passed
    // a second time because its size follows its text and is adjusted again after each layout.
    m_scaling = new PageScaling(this, m_client, {c.command3, c.lblsito}, c.lblsito);
    connect(m_scaling, &PageScaling::framed, this, &PageWindow::framed);
}

void PageWindow::buildRotation(const CommonLayout &d)
{
    CommonControls &c = m_common;
    c.label11 = makeLabel(this, "Label11(1)",
        QT_TRANSLATE_NOOP("Guscino", "PRIMA SCEGLI IL VERSO DI ROTAZIONE"), d.label11, verdana(8.25),
        {.alignment = d.label11RightAligned ? Qt::AlignRight | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop,
            .wrap = true});
    c.cmbRuota = new SignCombo(this);
    c.cmbRuota->setObjectName(QStringLiteral("cmbRuota"));
    // Has to come before the calls below: a combo box that is not editable ignores setEditText,
    // and its lineEdit(), used further down, is null.
    c.cmbRuota->setEditable(true);
    // Text typed by the user is not added to the list, which keeps its two items, + and -.
    c.cmbRuota->setInsertPolicy(QComboBox::NoInsert);
    c.cmbRuota->addItems({QStringLiteral("+"), QStringLiteral("-")});
    c.cmbRuota->setEditText(QStringLiteral("+"));
    c.cmbRuota->setGeometry(d.cmbRuota);
    c.cmbRuota->setFont(msSansSerif(12, true));
    //: Screen reader's name of the selector of the turning sign; its items + and - stay as they are.
    showText(c.cmbRuota, TextRole::AccessibleName, QT_TRANSLATE_NOOP("Guscino", "verso di rotazione"));
    // Only the text colour is changed, on a copy of the palette in force, so the page's other
    // colours stay. The line edit is a widget of its own and is given the same red explicitly.
    QPalette red = c.cmbRuota->palette();
    red.setColor(QPalette::Text, headerRed);
    c.cmbRuota->setPalette(red);
    c.cmbRuota->lineEdit()->setPalette(red);
    c.imgOrario = makePicture(this, "imgOrario", pictures::indicatorOrario(), d.imgOrario.topLeft());
    showText(
        c.imgOrario, TextRole::AccessibleName, QT_TRANSLATE_NOOP("Guscino", "rotazione in senso orario"));
    // The selector starts at + and the anticlockwise picture, made next, stays visible: only one
    // of the two pictures shows at the start.
    c.imgOrario->hide();
    c.imgAnti = makePicture(this, "imgAnti", pictures::indicatorAnti(), d.imgAnti.topLeft());
    showText(
        c.imgAnti, TextRole::AccessibleName, QT_TRANSLATE_NOOP("Guscino", "rotazione in senso antiorario"));
    //: Stands left of the button it points to; the room is as small as the Italian words.
    c.label7 = makeLabel(this, "Label7(1)", QT_TRANSLATE_NOOP("Guscino", "POI PREMI"), d.label7,
        verdana(8.25), {.fore = darkGreenText});
    const CommandRow &turn = rowOf(Command::TurnAnticlockwise);
    c.cmdRuota = makeButton(
        this, "cmdRuota", turn.caption, d.cmdRuota, QColor(255, 255, 0), verdana(8.25), turn.toolTip);
}

// The row of each command is split in two: its caption becomes the label beside the button, while
// its tip and accessible name go on the button, whose face is a single letter.
void PageWindow::buildDrawingCommands(const CommonLayout &d)
{
    CommonControls &c = m_common;
    // Each command with its instruction to the right.
    const LabelLook instruction {.fore = darkGreenText, .alignment = Qt::AlignRight | Qt::AlignTop};
    // The command letters are the same in every language: only their tips and names change.
    c.command1 = makeFixedButton(
        this, "Command1", QStringLiteral("F"), d.command1, QColor(128, 255, 128), verdana(8.25));
    showText(c.command1, TextRole::ToolTip, rowOf(Command::Draw).toolTip);
    showText(c.command1, TextRole::AccessibleName, rowOf(Command::Draw).accessibleName);
    c.label2 = makeLabel(this, "Label2", rowOf(Command::Draw).caption, d.label2, verdana(8.25), instruction);
    // "F" and "f" sound alike when spoken: the names tell them apart.
    c.command2 = makeFixedButton(
        this, "Command2", QStringLiteral("f"), d.command2, QColor(255, 255, 128), verdana(8.25));
    showText(c.command2, TextRole::ToolTip, rowOf(Command::Move).toolTip);
    showText(c.command2, TextRole::AccessibleName, rowOf(Command::Move).accessibleName);
    c.label3 = makeLabel(this, "Label3", rowOf(Command::Move).caption, d.label3, verdana(8.25), instruction);
    c.cmdCancella = makeFixedButton(
        this, "cmdCancella", QStringLiteral("C"), d.cmdCancella, QColor(255, 255, 255), verdana(8.25));
    showText(c.cmdCancella, TextRole::ToolTip, rowOf(Command::Erase).toolTip);
    showText(c.cmdCancella, TextRole::AccessibleName, rowOf(Command::Erase).accessibleName);
    c.label4 = makeLabel(this, "Label4", rowOf(Command::Erase).caption, d.label4, verdana(8.25), instruction);

    // Frame around the command areas, open at the top.
    c.line1 = makeFrameLine(this, "Line1", d.frameTopLeft, d.frameBottomLeft, 5, frameGreen);
    // The three lines share their corner points: left side and bottom meet at frameBottomLeft,
    // bottom and right side at frameBottomRight. Moving a corner in the layout moves both lines
    // that end there.
    c.line2 = makeFrameLine(this, "Line2", d.frameBottomLeft, d.frameBottomRight, 5, frameGreen);
    c.line3 = makeFrameLine(this, "Line3", d.frameTopRight, d.frameBottomRight, 5, frameGreen);
}

void PageWindow::buildCodeArea(const CommonLayout &d)
{
    CommonControls &c = m_common;
    c.label1 = makeLabel(
        this, "Label1", d.label1Text, d.label1, verdana(9.75), {.fore = darkGreenText, .wrap = true});
    c.txtVai = new CodeEdit(this);
    c.txtVai->setObjectName(QStringLiteral("txtVai"));
    c.txtVai->setGeometry(d.txtVai);
    c.txtVai->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.txtVai->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control instead of entering a tab character, so the keyboard alone
    // can leave the box and no tab gets into the code this way.
    c.txtVai->setTabChangesFocus(true);
    // A null source means that the page's layout has no tip for the code box.
    if (d.txtVaiToolTip.source != nullptr)
        showText(c.txtVai, TextRole::ToolTip, d.txtVaiToolTip);
    //: Screen reader's name of the code box.
    showText(c.txtVai, TextRole::AccessibleName, QT_TRANSLATE_NOOP("Guscino", "codice"));
    c.cmdVai = makeButton(
        //: Runs the code box; other texts name this caption.
        this, "cmdVai", QT_TRANSLATE_NOOP("Guscino", "VAI"), d.cmdVai, QColor(0, 255, 0), verdana(12, true),
        d.vaiToolTip);
    c.cmdCanc = makeButton(this, "cmdCanc", QT_TRANSLATE_NOOP("Guscino", "CANCELLA IL CODICE"), d.cmdCanc,
        QColor(0, 255, 0), verdana(8.25), d.cancToolTip);
    //: Ends the program.
    c.command3 = makeButton(this, "Command3", QT_TRANSLATE_NOOP("Guscino", "FINE"), d.command3,
        QColor(255, 0, 0), verdana(8.25),
        //: "programma" here is this software, not the child's program of letters.
        QT_TRANSLATE_NOOP("Guscino", "Esci dal programma"));
    // Caption and tip come from the layout because the button differs between the pages;
    // speakThrough makes the same distinction by m_kind.
    c.command4 = makeButton(this, "Command4", d.command4Caption, d.command4, QColor(255, 255, 0),
        verdana(8.25), d.command4ToolTip);
}

void PageWindow::buildFooter(const CommonLayout &d)
{
    // The small turtle, the information text and the link.
    CommonControls &c = m_common;
    c.label10 = makeLabel(this, "Label10",
        QT_TRANSLATE_NOOP(
            "Guscino", "Tutte le informazioni su LENTOPOLI, il mondo delle tartarughe matematiche!"),
        d.label10, verdana(8.25, false, true),
        {.alignment = d.label10Alignment | Qt::AlignTop, .wrap = true});
    c.image1 = makePicture(this, "Image1", pictures::turtleFrame(0), d.image1.topLeft());
    showText(c.image1, TextRole::AccessibleName, QT_TRANSLATE_NOOP("Guscino", "tartaruga"));
    c.lblsito = makeFixedLabel(
        this, "lblsito", QStringLiteral(GUSCINO_SITO), d.lblsito, verdana(8.25, false, true), {.link = true});
    // The label shrinks or grows to its text, so the size in the layout's rectangle does not last.
    // PageScaling repeats this after each layout for the same reason.
    c.lblsito->adjustSize();
    // The address is the same in every language, so the name is set directly, without a text to
    // translate.
    c.lblsito->setAccessibleName(c.lblsito->text());
}

// Valid only after buildCommon, since the board and each adapter are dereferenced here. `upper` is
// passed on as it is, null included.
PageLinks PageWindow::links(Board *upper)
{
    return PageLinks {
        {m_board->board(), upper, *m_markers, *m_indicators, *m_selector, *m_code}, *m_messages};
}

// To be called once, after buildCommon: a second call would connect the buttons again and one
// click would act twice. The lambdas keep a plain pointer to `page`, so it has to live as long as
// clicks, keys or edits can still arrive.
void PageWindow::connectCommon(models::Page &page)
{
    models::Page *p = &page;
    const CommonControls &c = m_common;
    connect(c.command1, &QPushButton::clicked, this, [p] { p->command(Command::Draw); });
    connect(c.command2, &QPushButton::clicked, this, [p] { p->command(Command::Move); });
    connect(c.cmdCancella, &QPushButton::clicked, this, [p] { p->command(Command::Erase); });
    connect(c.cmdRuota, &QPushButton::clicked, this, [p] { p->ruota(); });
    connect(c.cmbRuota, &SignCombo::chosenFromList, this, [p] { p->selectorChosen(); });
    // Shift+click on VAI runs the program step by step.
    connect(c.cmdVai, &QPushButton::clicked, this, [p] {
        // Only the Shift bit is tested, so Shift held together with another modifier also runs
        // step by step.
        if (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier)
            p->eseguiPassoPasso();
        else
            p->vai();
    });
    connect(c.cmdCanc, &QPushButton::clicked, this, [p] { p->cancellaCodice(); });
    // Ending and switching are only announced: the window neither quits the program nor shows the
    // other page itself.
    connect(c.command3, &QPushButton::clicked, this, &PageWindow::endRequested);
    connect(c.command4, &QPushButton::clicked, this, &PageWindow::switchRequested);
    connectCodeBox(page);
    describeBoard(page);

    // stopRun is virtual and is reached through the lambda, so the derived page's version runs
    // when the keys ask for it. addTypingControl needs this object too, and a page can therefore
    // call it only after connectCommon.
    m_keys = new PageKeys(this, page, [this] { stopRun(); });
    m_keys->addTypingControl(c.txtVai);
    m_keys->addTypingControl(c.cmbRuota);
    m_board->setKeyHandler([this](QKeyEvent *event) { return m_keys->boardKey(event); });

    // Made before the menu's connections, which name it as their receiver.
    m_files = new FileActions(this, page, m_board);
    m_menu = new BoardMenu(this, m_kind, page, m_board->canvas());
    // Saving and printing concern this page alone and go to its file actions. The choices
    // connected below them are relayed as the window's own signals.
    connect(m_menu, &BoardMenu::saveChosen, m_files, &FileActions::askSavePath);
    connect(m_menu, &BoardMenu::printChosen, m_files, &FileActions::askPrint);
    connect(m_menu, &BoardMenu::openChosen, this, &PageWindow::openRequested);
    connect(m_menu, &BoardMenu::resumeChosen, this, &PageWindow::resumeRequested);
    connect(m_menu, &BoardMenu::scaleChosen, this, &PageWindow::scaleRequested);
    connect(m_menu, &BoardMenu::languageChosen, this, &PageWindow::languageRequested);
    connect(m_menu, &BoardMenu::voiceChosen, this, &PageWindow::voiceRequested);
    connect(m_menu, &BoardMenu::soundsChosen, this, &PageWindow::soundsRequested);
}

void PageWindow::speakThrough(voice::Speaker &speaker)
{
    // The first speaker stays: a later call changes nothing, even with another one.
    if (m_spoken != nullptr)
        return;
    m_spoken = new SpokenControls(this, speaker);
    const CommonControls &c = m_common;
    m_spoken->add(c.command1, voice::Control::Draw);
    m_spoken->add(c.command2, voice::Control::Move);
    m_spoken->add(c.cmdCancella, voice::Control::Erase);
    m_spoken->add(c.cmdRuota, voice::Control::Ruota);
    m_spoken->add(c.cmbRuota, voice::Control::Selector);
    m_spoken->add(c.cmdVai, voice::Control::Vai);
    m_spoken->add(c.cmdCanc, voice::Control::CancellaCodice);
    m_spoken->add(c.txtVai, voice::Control::CodeBox);
    m_spoken->add(c.command3, voice::Control::Fine);
    m_spoken->add(
        c.command4, m_kind == PageKind::Models ? voice::Control::DisegnoDaSolo : voice::Control::Indietro);
    // A virtual call into the derived page, which adds its own controls after the shared ones.
    addSpokenControls(*m_spoken);
    // Both listeners hold `speaker` by reference, so it has to outlive the messages this window
    // can still open or close.
    m_messages->setListener([&speaker](const QString &text) { speaker.messageOpened(text); },
        [&speaker] { speaker.messageClosed(); });
}

void PageWindow::showVoice(bool on, bool enabled, const QString &why)
{
    m_menu->showVoice(on, enabled, why);
}

void PageWindow::showSounds(bool on, bool enabled)
{
    m_menu->showSounds(on, enabled);
}

void PageWindow::connectCodeBox(models::Page &page)
{
    models::Page *p = &page;
    CodeEdit *code = m_common.txtVai;
    // The question is put to the page's state each time it is asked, so the answer follows a run
    // that starts or ends later.
    code->setStepByStepAllowed([p] { return !p->state().busy; });
    // While the child's code runs step by step, the program shown stays as it is.
    const auto showReadOnly = [p, code] { code->setReadOnly(p->state().codeReadOnly); };
    connect(p, &models::Page::stateChanged, code, showReadOnly);
    // stateChanged reports only later changes; this call applies the state the page already has.
    showReadOnly();
    connect(code, &CodeEdit::stepByStepRequested, this, [p] { p->eseguiPassoPasso(); });
    // The figure is part of the text and is not taken from CodeEdit: if the limit changes, this
    // sentence and its translations have to change with it.
    connect(code, &CodeEdit::tooLong, this, [p] {
        p->tell(translated(
            QT_TRANSLATE_NOOP("Guscino", "Il programma è troppo lungo: al massimo 4.194.304 lettere.")));
    });
    // The document also reports text written by the program. Without the test on writing(), what
    // the page puts in the box through m_code would come back to it as an edit by the child.
    connect(code->document(), &QTextDocument::contentsChanged, this, [this, p] {
        if (!m_code->writing())
            p->codeEdited();
    });
}

void PageWindow::describeBoard(models::Page &page)
{
    models::Page *p = &page;
    // The turtle's point follows its markers: the arrow comes and goes as they move.
    m_offBoard = new OffBoardArrow(m_board->canvas());
    // Runs after the markers have been applied and reads the position from the engine at that
    // moment, so arrow and board description follow the same state.
    m_markers->setAppliedListener([this, p] {
        m_offBoard->follow(p->engine().posx(), p->engine().posy());
        m_board->noteChange();
    });
    // The text is put together at each request, with the engine's state and the language of that
    // moment. For x 120, y 80 and 5 lines, those numbers fill %1, %2 and %4.
    m_board->setDescriber([p] {
        // Indexed by the value of Heading, so the order here has to follow that enumeration.
        static const char *const headings[]
            = {QT_TRANSLATE_NOOP("Guscino", "verso l'alto"), QT_TRANSLATE_NOOP("Guscino", "verso il basso"),
                QT_TRANSLATE_NOOP("Guscino", "verso destra"), QT_TRANSLATE_NOOP("Guscino", "verso sinistra")};
        const Engine &e = p->engine();
        // An engine that gives no heading is described as facing right.
        const auto heading = e.heading().value_or(Heading::Right);
        //: Screen reader's description of a board; %3 is one of the four headings.
        return translated(QT_TRANSLATE_NOOP("Guscino", "tartaruga in x %1, y %2, %3; tratti disegnati: %4"))
            .arg(e.posx())
            .arg(e.posy())
            .arg(translated(headings[static_cast<int>(heading)]))
            .arg(e.linesDrawn());
    });
}

QComboBox *PageWindow::selector() const
{
    return m_common.cmbRuota;
}

QPlainTextEdit *PageWindow::codeBox() const
{
    return m_common.txtVai;
}

// Like the other methods that go to m_menu, m_files or m_keys, this requires connectCommon to have
// run. The scaling methods need only buildCommon.
QMenu *PageWindow::boardMenu() const
{
    return m_menu->menu();
}

void PageWindow::addToBoardMenu(QAction *action)
{
    m_menu->addAfterSave(action);
}

void PageWindow::addTypingControl(QWidget *control)
{
    m_keys->addTypingControl(control);
}

bool PageWindow::saveTo(const QString &path)
{
    return m_files->saveTo(path);
}

models::OpenAnswer PageWindow::open(const DrawingFile &file)
{
    return m_files->open(file);
}

void PageWindow::printOn(QPrinter &printer)
{
    m_files->printOn(printer);
}

void PageWindow::setDrawingsFolder(const QString &folder)
{
    m_files->setDrawingsFolder(folder);
}

QString PageWindow::drawingsFolder() const
{
    return m_files->drawingsFolder();
}

void PageWindow::removePrinting()
{
    m_menu->removePrinting();
}

void PageWindow::lockLanguage()
{
    m_menu->lockLanguage();
}

void PageWindow::setScaleSteps(bool larger, bool smaller)
{
    m_menu->setScaleSteps(larger, smaller);
}

void PageWindow::setScale(Scale scale)
{
    m_scaling->setScale(scale);
}

Scale PageWindow::scale() const
{
    return m_scaling->scale();
}

// Changes the layout, the size limits and the hidden controls, but not the window's state on the
// screen: present(), called afterwards, reads the new mode and shows the window accordingly.
void PageWindow::setWholeScreen(bool wholeScreen)
{
    m_scaling->setWholeScreen(wholeScreen);
}

bool PageWindow::wholeScreen() const
{
    return m_scaling->wholeScreen();
}

void PageWindow::centreOnScreen()
{
    m_scaling->centreOnScreen();
}

// A frame of 800×600 in a free area of 1920×1040 at (0, 0) gets its corner at (560, 220). With a
// height of 1100 centring would give a top of -30, which is raised to 0 so that the title bar
// stays reachable.
QPoint PageWindow::placeIn(QSize frame, const QRect &area)
{
    return PageScaling::placeIn(frame, area);
}

void PageWindow::present()
{
    if (wholeScreen())
        showFullScreen();
    else
        show();
}

// Until the frame is known, the window is centred by its bare size. The first move that finds a
// frame larger than the client area makes moved() centre it once more and emit framed. The flag is
// cleared before that second move, so the event it causes does not start the work again.
void PageWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    m_scaling->moved();
}

// Matters in the whiteboard mode only, where the page is laid out again around the new middle. A
// page shown at 800×600 in a window grown to 1920×1080 starts at (560, 240); in a window smaller
// than the page the offset is 0, never negative.
void PageWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_scaling->resized();
}

void PageWindow::showHighlight(std::optional<qsizetype> position)
{
    QPlainTextEdit *code = m_common.txtVai;
    QTextCursor end(code->document());
    end.movePosition(QTextCursor::End);
    // characterCount also counts the closing paragraph mark, hence the 1 taken off: "FfC" gives 4
    // - 1 = 3, and an empty box gives 0.
    const qsizetype length = code->document()->characterCount() - 1;
    // A position at or past the end is handled like none. In "FfC", 2 marks the last letter and 3
    // clears the mark; in an empty box every position clears it.
    if (!position || *position >= length) {
        code->setExtraSelections({});
        code->setTextCursor(end);
        return;
    }
    // The command being carried out, in red on yellow, so that a child sees which one the
    // turtle is doing.
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(code->document());
    mark.cursor.setPosition(static_cast<int>(*position));
    // Moving on with the anchor kept selects exactly one character, the command at `position`.
    mark.cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    mark.format.setBackground(QColor(255, 230, 0));
    mark.format.setForeground(QColor(255, 0, 0));
    mark.format.setFontWeight(QFont::Black);
    code->setExtraSelections({mark});
    // The copy keeps its place just after the marked letter, at 2 for position 1. Without
    // clearSelection the letter would also become the box's selected text.
    QTextCursor at = mark.cursor;
    at.clearSelection();
    code->setTextCursor(*position + 1 == length ? end : at);
    code->ensureCursorVisible();
}

void PageWindow::setStacking(const QList<QWidget *> &topmostFirst)
{
    // Each raise() puts its control above all the others, so the list is walked backwards: with
    // three controls the third is raised first and the first last, which leaves the first on top.
    // Controls not listed end up below these.
    for (auto it = topmostFirst.crbegin(); it != topmostFirst.crend(); ++it)
        (*it)->raise();
}

void PageWindow::setFocusOrder(const QList<QWidget *> &order)
{
    // Links each control to the one before it, first with second, then second with third. The
    // pairs have to be set in this order to form one chain; a list with fewer than two controls
    // changes nothing.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void PageWindow::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed, and the texts are then set
    // again in the new language. Other changes, such as the font set in the constructor, only pass
    // to the base class.
    if (event->type() == QEvent::LanguageChange)
        retranslate(this);
    QWidget::changeEvent(event);
}

// close() called from code comes through here as well as the frame's button, so at the whiteboard
// it is refused too and the window stays open.
void PageWindow::closeEvent(QCloseEvent *event)
{
    if (wholeScreen()) {
        // At the whiteboard only the documented key chord ends the program.
        event->ignore();
        return;
    }
    // A page closed by its frame ends the program, as FINE does: no hidden page may keep
    // the program running with no window.
    event->accept();
    Q_EMIT endRequested();
}

} // namespace guscino::ui
