#include "ui/pagewindow.h"

#include "ui/language.h"

#include "pictures/pictures.h"
#include "ui/codeedit.h"
#include "ui/drawingfile.h"
#include "ui/hints.h"
#include "ui/lastwork.h"
#include "ui/layout.h"
#include "ui/printing.h"
#include "ui/savedialog.h"
#include "ui/signcombo.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTextEdit>
#include <QUrl>

#ifndef GUSCINO_SITO
#error "GUSCINO_SITO, the information page's address, is set by the build"
#endif

namespace guscino::ui {

namespace {

const QColor darkGreenText(0, 64, 0);
const QColor headerRed(255, 0, 0);
const QColor frameGreen(0, 192, 0);

} // namespace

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
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    setPalette(colours);
    // The page's children share its font and colours; its dialogs are windows of their
    // own and follow the desktop's theme.
    setAttribute(Qt::WA_WindowPropagation);
    setFont(msSansSerif(8.25));
    setMouseTracking(true);
}

PageWindow::~PageWindow() = default;

QComboBox *PageWindow::selector() const
{
    return m_cmbRuota;
}

QWidget *PageWindow::child(const char *name) const
{
    auto *widget = findChild<QWidget *>(QString::fromLatin1(name));
    Q_ASSERT_X(widget, "PageWindow::child", name);
    return widget;
}

QPushButton *PageWindow::button(const char *name) const
{
    return qobject_cast<QPushButton *>(child(name));
}

void PageWindow::buildCommon(const CommonLayout &d, BoardWidget *board)
{
    m_board = board;
    m_markers = new MarkerLayer(board);

    // Rotation.
    makeLabel(this, "Label11(1)", QT_TRANSLATE_NOOP("Guscino", "PRIMA SCEGLI IL VERSO DI ROTAZIONE"),
        d.label11, verdana(8.25),
        {.alignment = d.label11RightAligned ? Qt::AlignRight | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop,
            .wrap = true});
    m_cmbRuota = new SignCombo(this);
    m_cmbRuota->setObjectName(QStringLiteral("cmbRuota"));
    m_cmbRuota->setEditable(true);
    m_cmbRuota->setInsertPolicy(QComboBox::NoInsert);
    m_cmbRuota->addItems({QStringLiteral("+"), QStringLiteral("-")});
    m_cmbRuota->setEditText(QStringLiteral("+"));
    m_cmbRuota->setGeometry(d.cmbRuota);
    m_cmbRuota->setFont(msSansSerif(12, true));
    //: Screen reader's name of the selector of the turning sign; its items + and - stay as they are.
    showText(m_cmbRuota, TextRole::AccessibleName, QT_TRANSLATE_NOOP("Guscino", "verso di rotazione"));
    QPalette red = m_cmbRuota->palette();
    red.setColor(QPalette::Text, headerRed);
    m_cmbRuota->setPalette(red);
    m_cmbRuota->lineEdit()->setPalette(red);
    m_imgOrario = makePicture(this, "imgOrario", pictures::indicatorOrario(), d.imgOrario.topLeft());
    showText(
        m_imgOrario, TextRole::AccessibleName, QT_TRANSLATE_NOOP("Guscino", "rotazione in senso orario"));
    m_imgOrario->hide();
    m_imgAnti = makePicture(this, "imgAnti", pictures::indicatorAnti(), d.imgAnti.topLeft());
    showText(
        m_imgAnti, TextRole::AccessibleName, QT_TRANSLATE_NOOP("Guscino", "rotazione in senso antiorario"));
    //: Stands left of the button it points to; the room is as small as the Italian words.
    makeLabel(this, "Label7(1)", QT_TRANSLATE_NOOP("Guscino", "POI PREMI"), d.label7, verdana(8.25),
        {.fore = darkGreenText});
    const CommandRow &turn = rowOf(Command::TurnAnticlockwise);
    makeButton(this, "cmdRuota", turn.caption, d.cmdRuota, QColor(255, 255, 0), verdana(8.25), turn.toolTip);

    // Drawing commands, each with its instruction to the right.
    const LabelLook instruction {.fore = darkGreenText, .alignment = Qt::AlignRight | Qt::AlignTop};
    // The command letters are the same in every language: only their tips and names change.
    auto *commandF = makeFixedButton(
        this, "Command1", QStringLiteral("F"), d.command1, QColor(128, 255, 128), verdana(8.25));
    showText(commandF, TextRole::ToolTip, rowOf(Command::Draw).toolTip);
    showText(commandF, TextRole::AccessibleName, rowOf(Command::Draw).accessibleName);
    makeLabel(this, "Label2", rowOf(Command::Draw).caption, d.label2, verdana(8.25), instruction);
    // "F" and "f" sound alike when spoken: the names tell them apart.
    auto *commandf = makeFixedButton(
        this, "Command2", QStringLiteral("f"), d.command2, QColor(255, 255, 128), verdana(8.25));
    showText(commandf, TextRole::ToolTip, rowOf(Command::Move).toolTip);
    showText(commandf, TextRole::AccessibleName, rowOf(Command::Move).accessibleName);
    makeLabel(this, "Label3", rowOf(Command::Move).caption, d.label3, verdana(8.25), instruction);
    auto *commandC = makeFixedButton(
        this, "cmdCancella", QStringLiteral("C"), d.cmdCancella, QColor(255, 255, 255), verdana(8.25));
    showText(commandC, TextRole::ToolTip, rowOf(Command::Erase).toolTip);
    showText(commandC, TextRole::AccessibleName, rowOf(Command::Erase).accessibleName);
    makeLabel(this, "Label4", rowOf(Command::Erase).caption, d.label4, verdana(8.25), instruction);

    // Frame around the command areas, open at the top.
    makeFrameLine(this, "Line1", d.frameTopLeft, d.frameBottomLeft, 5, frameGreen);
    makeFrameLine(this, "Line2", d.frameBottomLeft, d.frameBottomRight, 5, frameGreen);
    makeFrameLine(this, "Line3", d.frameTopRight, d.frameBottomRight, 5, frameGreen);

    // Code area.
    makeLabel(this, "Label1", d.label1Text, d.label1, verdana(9.75), {.fore = darkGreenText, .wrap = true});
    m_txtVai = new CodeEdit(this);
    m_txtVai->setObjectName(QStringLiteral("txtVai"));
    m_txtVai->setGeometry(d.txtVai);
    m_txtVai->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtVai->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_txtVai->setTabChangesFocus(true);
    if (d.txtVaiToolTip.source != nullptr)
        showText(m_txtVai, TextRole::ToolTip, d.txtVaiToolTip);
    //: Screen reader's name of the code box.
    showText(m_txtVai, TextRole::AccessibleName, QT_TRANSLATE_NOOP("Guscino", "codice"));
    addTypingControl(m_txtVai);
    addTypingControl(m_cmbRuota);
    makeButton(
        //: Runs the code box; other texts name this caption.
        this, "cmdVai", QT_TRANSLATE_NOOP("Guscino", "VAI"), d.cmdVai, QColor(0, 255, 0), verdana(12, true),
        d.vaiToolTip);
    makeButton(this, "cmdCanc", QT_TRANSLATE_NOOP("Guscino", "CANCELLA IL CODICE"), d.cmdCanc,
        QColor(0, 255, 0), verdana(8.25), d.cancToolTip);
    //: Ends the program.
    makeButton(this, "Command3", QT_TRANSLATE_NOOP("Guscino", "FINE"), d.command3, QColor(255, 0, 0),
        verdana(8.25),
        //: "programma" here is this software, not the child's program of letters.
        QT_TRANSLATE_NOOP("Guscino", "Esci dal programma"));
    makeButton(this, "Command4", d.command4Caption, d.command4, QColor(255, 255, 0), verdana(8.25),
        d.command4ToolTip);

    // Footer: the small turtle, the information text and the link.
    makeLabel(this, "Label10",
        QT_TRANSLATE_NOOP(
            "Guscino", "Tutte le informazioni su LENTOPOLI, il mondo delle tartarughe matematiche!"),
        d.label10, verdana(8.25, false, true),
        {.alignment = d.label10Alignment | Qt::AlignTop, .wrap = true});
    auto *turtle = makePicture(this, "Image1", pictures::turtleFrame(0), d.image1.topLeft());
    showText(turtle, TextRole::AccessibleName, QT_TRANSLATE_NOOP("Guscino", "tartaruga"));
    m_lblsito = makeFixedLabel(
        this, "lblsito", QStringLiteral(GUSCINO_SITO), d.lblsito, verdana(8.25, false, true), {.link = true});
    m_lblsito->adjustSize();
    m_lblsito->setMouseTracking(true);
    m_lblsito->setCursor(Qt::ArrowCursor);
    m_lblsito->installEventFilter(this);
    m_lblsito->setAccessibleName(m_lblsito->text());

    m_selector = std::make_unique<ComboSelector>(m_cmbRuota);
    m_code = std::make_unique<PlainTextCodeBox>(m_txtVai);
    m_indicators = std::make_unique<PictureIndicators>(m_imgAnti, m_imgOrario);
    m_messages = std::make_unique<DialogMessageBox>(this);
}

PageLinks PageWindow::links(Board *upper)
{
    return PageLinks {m_board->board(), upper, *m_markers, *m_indicators, *m_selector, *m_code, *m_messages};
}

void PageWindow::connectCommon(models::Page &page)
{
    models::Page *p = &page;
    connect(button("Command1"), &QPushButton::clicked, this, [p] { p->command(Command::Draw); });
    connect(button("Command2"), &QPushButton::clicked, this, [p] { p->command(Command::Move); });
    connect(button("cmdCancella"), &QPushButton::clicked, this, [p] { p->command(Command::Erase); });
    connect(button("cmdRuota"), &QPushButton::clicked, this, [p] { p->ruota(); });
    connect(m_cmbRuota, &SignCombo::chosenFromList, this, [p] { p->selectorChosen(); });
    // Shift+click on VAI runs the program step by step.
    connect(button("cmdVai"), &QPushButton::clicked, this, [p] {
        if (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier)
            p->eseguiPassoPasso();
        else
            p->vai();
    });
    auto *code = static_cast<CodeEdit *>(m_txtVai);
    code->setStepByStepAllowed([p] { return !p->state().busy; });
    connect(p, &models::Page::stateChanged, this, &PageWindow::showState);
    connect(code, &CodeEdit::stepByStepRequested, this, [p] { p->eseguiPassoPasso(); });
    connect(code, &CodeEdit::tooLong, this, [p] {
        p->tell(translated(
            QT_TRANSLATE_NOOP("Guscino", "Il programma è troppo lungo: al massimo 4.194.304 lettere.")));
    });
    connect(m_txtVai->document(), &QTextDocument::contentsChanged, this, [this, p] {
        if (!m_code->writing())
            p->codeEdited();
    });
    connect(button("cmdCanc"), &QPushButton::clicked, this, [p] { p->cancellaCodice(); });
    m_board->setKeyHandler([this, p](QKeyEvent *event) { return boardKey(*p, event); });
    // The turtle's point follows its markers: the arrow comes and goes as they move.
    m_offBoard = new OffBoardArrow(m_board->canvas());
    m_markers->setAppliedListener([this, p] {
        m_offBoard->follow(p->engine().posx(), p->engine().posy());
        m_board->noteChange();
    });
    m_board->setDescriber([p] {
        static const char *const headings[]
            = {QT_TRANSLATE_NOOP("Guscino", "verso l'alto"), QT_TRANSLATE_NOOP("Guscino", "verso il basso"),
                QT_TRANSLATE_NOOP("Guscino", "verso destra"), QT_TRANSLATE_NOOP("Guscino", "verso sinistra")};
        const Engine &e = p->engine();
        const auto heading = e.heading().value_or(Heading::Right);
        //: Screen reader's description of a board; %3 is one of the four headings.
        return translated(QT_TRANSLATE_NOOP("Guscino", "tartaruga in x %1, y %2, %3; tratti disegnati: %4"))
            .arg(e.posx())
            .arg(e.posy())
            .arg(translated(headings[static_cast<int>(heading)]))
            .arg(e.linesDrawn());
    });
    connect(button("Command3"), &QPushButton::clicked, this, &PageWindow::endRequested);
    connect(button("Command4"), &QPushButton::clicked, this, &PageWindow::switchRequested);
    buildFileActions(page);
}

void PageWindow::buildFileActions(models::Page &page)
{
    m_page = &page;
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("boardMenu"));
    showText(m_menu, TextRole::AccessibleName, QT_TRANSLATE_NOOP("Guscino", "menu della lavagna"));
    auto action = [this](const char *name, Text text, const QKeySequence &keys) {
        auto *a = new QAction(this);
        showText(a, TextRole::Text, text);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(keys);
        a->setShortcutVisibleInContextMenu(true);
        addAction(a); // the shortcut works while the page has the focus
        m_menu->addAction(a);
        return a;
    };
    //: Takes back the last command (undo).
    m_undo = action("annulla", QT_TRANSLATE_NOOP("Guscino", "Annulla"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    //: Does again the command just taken back (redo).
    m_redo = action(
        "ripeti", QT_TRANSLATE_NOOP("Guscino", "Rifai"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    m_menu->addSeparator();
    m_save = action(
        "salva", QT_TRANSLATE_NOOP("Guscino", "Salva il disegno…"), QKeySequence(Qt::CTRL | Qt::Key_S));
    m_open = action(
        "apri", QT_TRANSLATE_NOOP("Guscino", "Apri un disegno…"), QKeySequence(Qt::CTRL | Qt::Key_O));
    m_resume = new QAction(this);
    //: Opens again the work this page had when the program last ended.
    showText(m_resume, TextRole::Text, QT_TRANSLATE_NOOP("Guscino", "Riprendi l'ultimo disegno"));
    m_resume->setObjectName(QStringLiteral("riprendi"));
    m_menu->addAction(m_resume);
    m_earlier = m_menu->addMenu(QString());
    m_earlier->setObjectName(QStringLiteral("disegniDiPrima"));
    //: The board menu's entry that lists the page's earlier kept works by day and time.
    showText(m_earlier->menuAction(), TextRole::Text, QT_TRANSLATE_NOOP("Guscino", "Disegni di prima"));
    m_print = action("stampa", QT_TRANSLATE_NOOP("Guscino", "Stampa…"), QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(m_undo, &QAction::triggered, this, [this] { m_page->undo(); });
    connect(m_redo, &QAction::triggered, this, [this] { m_page->redo(); });
    connect(m_save, &QAction::triggered, this, &PageWindow::askSavePath);
    connect(m_open, &QAction::triggered, this, &PageWindow::openRequested);
    connect(m_print, &QAction::triggered, this, &PageWindow::askPrint);
    connect(m_resume, &QAction::triggered, this, [this] {
        const std::vector<LastWork> works = lastWorks(m_kind);
        if (!m_page->busy() && !works.empty())
            Q_EMIT resumeRequested(works.front().path);
    });
    m_menu->addSeparator();
    m_larger = action("piuGrande", QT_TRANSLATE_NOOP("Guscino", "Finestra più grande"),
        QKeySequence(Qt::CTRL | Qt::Key_Plus));
    m_larger->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m_smaller = action("piuPiccola", QT_TRANSLATE_NOOP("Guscino", "Finestra più piccola"),
        QKeySequence(Qt::CTRL | Qt::Key_Minus));
    m_smaller->setEnabled(false); // at 1×
    auto *normal = new QAction(this);
    normal->setObjectName(QStringLiteral("normale"));
    normal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    addAction(normal);
    connect(m_larger, &QAction::triggered, this, [this] { Q_EMIT scaleRequested(1); });
    connect(m_smaller, &QAction::triggered, this, [this] { Q_EMIT scaleRequested(-1); });
    connect(normal, &QAction::triggered, this, [this] { Q_EMIT scaleRequested(0); });
    buildLanguageMenu();
    // While the menu shows, what cannot act is greyed; the shortcuts look for themselves.
    connect(m_menu, &QMenu::aboutToShow, this, [this] { enableActions(true); });
    connect(m_menu, &QMenu::aboutToHide, this, [this] { enableActions(false); });
    showState();

    // The keys reach the page whatever control has the focus: a child who has clicked a
    // button goes on typing F. Only an application-wide filter sees them before a button
    // takes the arrows for moving the focus.
    QCoreApplication::instance()->installEventFilter(this);

    QWidget *canvas = m_board->canvas();
    canvas->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(canvas, &QWidget::customContextMenuRequested, this,
        [this, canvas](const QPoint &at) { m_menu->popup(canvas->mapToGlobal(at)); });
}

void PageWindow::buildLanguageMenu()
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
        connect(a, &QAction::triggered, this, [this, code] { Q_EMIT languageRequested(code); });
    }
    connect(m_languages, &QMenu::aboutToShow, this, [this] {
        const QString shown = QStringLiteral("lingua-") + languageShown();
        for (QAction *a : m_languages->actions())
            a->setChecked(a->objectName() == shown);
    });
}

void PageWindow::lockLanguage()
{
    if (m_languages != nullptr)
        m_languages->menuAction()->setEnabled(false);
}

void PageWindow::enableActions(bool onlyWhatCanAct)
{
    const models::Page::State &state = m_page->state();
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

void PageWindow::listEarlier(const std::vector<LastWork> &works)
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
            if (!m_page->busy() && QFileInfo::exists(path))
                Q_EMIT resumeRequested(path);
        });
    }
}

void PageWindow::showState()
{
    const models::Page::State &state = m_page->state();
    // While the child's code runs step by step, the program shown stays as it is.
    m_txtVai->setReadOnly(state.codeReadOnly);
    // Nothing is saved, opened or printed while a run goes on or a message waits: greyed
    // in the menu, and their shortcuts do nothing, so no handler needs a check of its own.
    const bool free = !state.busy && !state.messageOpen;
    for (QAction *a : {m_save, m_open, m_print}) {
        if (a != nullptr)
            a->setEnabled(free);
    }
}

void PageWindow::setScaleSteps(bool larger, bool smaller)
{
    // Greyed in the menu, and their shortcuts do nothing, where no step is left.
    m_larger->setEnabled(larger);
    m_smaller->setEnabled(smaller);
}

void PageWindow::setScale(Scale scale)
{
    if (scale == m_scale && !m_laidOut)
        return; // at 1× the page stays as it was built
    m_scale = scale;
    m_laidOut = true;
    layOutPage();
}

void PageWindow::layOutPage()
{
    const QSize shown = m_scale.screen(m_client);
    if (m_wholeScreen) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const QSize around = size() - shown;
        layOut(this, m_scale, QPoint(std::max(0, around.width() / 2), std::max(0, around.height() / 2)));
    } else {
        layOut(this, m_scale);
        setFixedSize(shown);
        centreOnScreen();
    }
    m_lblsito->adjustSize();
}

void PageWindow::setWholeScreen(bool wholeScreen)
{
    m_wholeScreen = wholeScreen;
    child("Command3")->setVisible(!wholeScreen);
    m_lblsito->setVisible(!wholeScreen);
    m_laidOut = true;
    layOutPage();
}

void PageWindow::present()
{
    if (m_wholeScreen)
        showFullScreen();
    else
        show();
}

void PageWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_wholeScreen)
        layOutPage();
}

QString PageWindow::drawingsFolder() const
{
    if (!m_folder.isEmpty() && QDir(m_folder).exists())
        return m_folder;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return folder;
}

files::Links PageWindow::linksAt(const QString &path) const
{
    // Every child of a class can write into its folder: a link planted there under a
    // drawing's name would make one child's save replace whatever of another's it points to.
    if (m_folder.isEmpty())
        return files::Links::FollowToRegularFile;
    const QString classFolder = QFileInfo(m_folder).canonicalFilePath();
    const QString folder = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    if (classFolder.isEmpty() || folder.isEmpty())
        return files::Links::FollowToRegularFile;
    const bool inClassFolder = folder == classFolder
        || folder.startsWith(classFolder.endsWith(u'/') ? classFolder : classFolder + u'/');
    return inClassFolder ? files::Links::Refuse : files::Links::FollowToRegularFile;
}

void PageWindow::askSavePath()
{
    auto *dialog = SaveDialog::proposing(this, drawingsFolder(), QDateTime::currentDateTime());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString &path) { saveTo(path); });
    dialog->open();
}

bool PageWindow::saveTo(const QString &path)
{
    if (m_page->busy())
        return false;
    const DrawingFile file {m_page->drawing(), m_board->board().image()};
    if (file.drawing.code.size() > maxCodeLength) {
        m_page->tell(
            translated(QT_TRANSLATE_NOOP("Guscino", "Il programma è troppo lungo per essere salvato.")));
        return false;
    }
    const files::WriteError error = writeDrawing(path, file, linksAt(path));
    if (error == files::WriteError::None)
        return true;
    m_page->tell(error == files::WriteError::NoSpace
            ? translated(QT_TRANSLATE_NOOP("Guscino",
                  "Il disco è pieno: il disegno non si può salvare. Libera spazio o scegli un'altra "
                  "cartella."))
            : translated(QT_TRANSLATE_NOOP(
                  "Guscino", "Il disegno non si può salvare qui: scegli un'altra cartella.")));
    return false;
}

models::OpenAnswer PageWindow::open(const DrawingFile &file)
{
    const auto picture = m_board->board().pictureFrom(file.picture);
    return m_page->open(file.drawing, picture.get());
}

void PageWindow::removePrinting()
{
    delete m_print; // leaves the menu and the page with it
    m_print = nullptr;
}

void PageWindow::askPrint()
{
    if (m_print == nullptr || !m_print->isEnabled())
        return;
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    auto *dialog = new QPrintDialog(m_printer.get(), this);
    dialog->setObjectName(QStringLiteral("printDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(static_cast<QDialog *>(dialog), &QDialog::accepted, this, [this] { printOn(*m_printer); });
    dialog->open();
}

void PageWindow::printOn(QPrinter &printer)
{
    const PrintedDrawing drawing {windowTitle(),
        QLocale().toString(QDate::currentDate(), QLocale::LongFormat), m_board->board().image(),
        m_page->drawing().code};
    // A PDF is made whole in memory and then written as a drawing is saved, so that a
    // full disk leaves no half file and says so.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const files::WriteError error
            = printToPdf(printer.outputFileName(), printer.pageLayout(), printer.resolution(), drawing);
        if (error != files::WriteError::None)
            m_page->tell(error == files::WriteError::NoSpace
                    ? translated(QT_TRANSLATE_NOOP("Guscino",
                          "Il disco è pieno: il PDF non si può salvare. Libera spazio o scegli un'altra "
                          "cartella."))
                    : translated(QT_TRANSLATE_NOOP(
                          "Guscino", "Il PDF non si può salvare qui: scegli un'altra cartella.")));
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        m_page->tell(translated(QT_TRANSLATE_NOOP("Guscino", "Il disegno non si può stampare.")));
        return;
    }
    const QRect page(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    paintDrawing(painter, page, drawing, [&printer] { return printer.newPage(); });
    painter.end();
}

bool PageWindow::boardKey(models::Page &page, QKeyEvent *event)
{
    // The board is a keyboard for the commands too: F, f, C, + and - act as their
    // buttons do; Backspace and Ctrl+Z take the last command back, Shift+Backspace,
    // Ctrl+Shift+Z and Ctrl+Y give it back.
    const bool backspace = event->key() == Qt::Key_Backspace;
    if ((backspace && event->modifiers() == Qt::NoModifier) || event->matches(QKeySequence::Undo)) {
        page.undo();
        return true;
    }
    if ((backspace && event->modifiers() == Qt::ShiftModifier) || event->matches(QKeySequence::Redo)
        || event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
        page.redo();
        return true;
    }
    if ((event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0) {
        // The arrows, for a child who cannot read the letters yet: the direction on the
        // screen, drawing; with Shift without drawing.
        static constexpr std::pair<Qt::Key, Heading> arrows[] {{Qt::Key_Up, Heading::Up},
            {Qt::Key_Down, Heading::Down}, {Qt::Key_Right, Heading::Right}, {Qt::Key_Left, Heading::Left}};
        for (const auto &[key, heading] : arrows) {
            if (event->key() == key) {
                page.arrow(heading, !(event->modifiers() & Qt::ShiftModifier));
                return true;
            }
        }
    }
    const QString text = event->text();
    return text.size() == 1 && (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0
        && page.key(text.front());
}

void PageWindow::showHighlight(std::optional<qsizetype> position)
{
    QPlainTextEdit *code = m_txtVai;
    QTextCursor end(code->document());
    end.movePosition(QTextCursor::End);
    const qsizetype length = code->document()->characterCount() - 1;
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
    mark.cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    mark.format.setBackground(QColor(255, 230, 0));
    mark.format.setForeground(QColor(255, 0, 0));
    mark.format.setFontWeight(QFont::Black);
    code->setExtraSelections({mark});
    QTextCursor at = mark.cursor;
    at.clearSelection();
    code->setTextCursor(*position + 1 == length ? end : at);
    code->ensureCursorVisible();
}

void PageWindow::setStacking(const QStringList &topmostFirst)
{
    for (auto it = topmostFirst.crbegin(); it != topmostFirst.crend(); ++it) {
        if (auto *widget = findChild<QWidget *>(*it, Qt::FindDirectChildrenOnly))
            widget->raise();
    }
}

void PageWindow::setFocusOrder(const QList<QWidget *> &order)
{
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void PageWindow::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    move(placeIn(frameGeometry().size(), screen->availableGeometry()));
    // Before the first display the window manager's frame is not known yet: the window
    // is centred again once it is.
    m_centreWhenFramed = !isVisible() || frameGeometry().size() == size();
}

QPoint PageWindow::placeIn(QSize frame, const QRect &area)
{
    // Centred in the area that panels leave free; a window taller or wider than that
    // area keeps its title bar and top-left corner inside it.
    QRect placed(QPoint(0, 0), frame);
    placed.moveCenter(area.center());
    placed.moveTop(std::max(placed.top(), area.top()));
    placed.moveLeft(std::max(placed.left(), area.left()));
    return placed.topLeft();
}

void PageWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (m_centreWhenFramed && isVisible() && frameGeometry().size() != size()) {
        m_centreWhenFramed = false;
        centreOnScreen();
        m_centreWhenFramed = false;
        Q_EMIT framed();
    }
}

void PageWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate(this);
    QWidget::changeEvent(event);
}

void PageWindow::closeEvent(QCloseEvent *event)
{
    if (m_wholeScreen) {
        // At the whiteboard only the documented key chord ends the program.
        event->ignore();
        return;
    }
    // A page closed by its frame ends the program, as FINE does: no hidden page may keep
    // the program running with no window.
    event->accept();
    Q_EMIT endRequested();
}

void PageWindow::showLinkLook(bool pointedAt)
{
    // Every pointer movement asks for a look; restyling only on a change keeps moves cheap.
    if (m_linkPointedAt == pointedAt)
        return;
    m_linkPointedAt = pointedAt;
    setLabelColour(m_lblsito, pointedAt ? QColor(255, 0, 0) : QColor(0, 0, 255));
    QFont font = m_lblsito->font();
    font.setBold(pointedAt);
    m_lblsito->setFont(font);
    m_lblsito->adjustSize();
}

void PageWindow::mouseMoveEvent(QMouseEvent *event)
{
    // Moves over other controls reach the window too; only the bare background counts.
    if (childAt(event->position().toPoint()) == nullptr)
        showLinkLook(false);
    QWidget::mouseMoveEvent(event);
}

bool PageWindow::pageKey(QObject *receiver, QKeyEvent *event)
{
    // Once for each key, at the control that has the focus: a key it does not take goes
    // on to its parents, and comes by here again.
    QWidget *focus = QApplication::focusWidget();
    if (m_page == nullptr || focus == nullptr || receiver != focus || focus->window() != this)
        return false;
    // Escape stops a run from anywhere, the code box included: it is read-only then.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_page->busy()) {
        stopRun();
        return true;
    }
    for (QWidget *typing : std::as_const(m_typing)) {
        if (typing == focus || typing->isAncestorOf(focus))
            return false;
    }
    return boardKey(*m_page, event);
}

bool PageWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        return pageKey(watched, static_cast<QKeyEvent *>(event));
    if (watched == m_lblsito) {
        if (event->type() == QEvent::MouseMove) {
            showLinkLook(true);
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress)
            return true; // so that the release, the click, comes back here
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
            && m_lblsito->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
            // The address shown is the address opened; whether the desktop manages to
            // open it is the desktop's business.
            QDesktopServices::openUrl(QUrl(m_lblsito->text()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace guscino::ui
