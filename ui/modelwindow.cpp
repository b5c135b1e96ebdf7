#include "ui/modelwindow.h"

#include "ui/codeedit.h"
#include "ui/layout.h"
#include "ui/modelchooser.h"
#include "ui/modelsavedialog.h"
#include "ui/shapewidget.h"
#include "ui/signcombo.h"
#include "ui/spokencontrols.h"
#include "ui/texts.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace guscino::ui {

namespace {

const QColor red(255, 0, 0), green(0, 255, 0), yellow(255, 255, 0);
constexpr Text aggiornaTip = QT_TRANSLATE_NOOP(
    "Guscino", "Cancella il disegno e lascia il codice; se premi il tasto VAI il disegno si riforma da solo");

} // namespace

QString ModelWindow::credit()
{
    return QStringLiteral("Officina Guscino");
}

ModelWindow::ModelWindow(models::Clock *clock, models::Timer *replayTimer, models::Timer *stepTimer)
    : PageWindow(PageKind::Models,
          //: The model page's title, printed too; %1 is the credit, a name. "Guscino" is the program's name.
          QT_TRANSLATE_NOOP("Guscino", "Guscino fa quello che comandi tu! - di %1"), credit(), clientSize)
{
    setObjectName(QStringLiteral("frmbase1"));
    buildModelArea();
    buildSpeedArea();
    auto *lower = new BoardWidget(this, "Picture1", twips(240, 4680, 7815, 3495),
        QT_TRANSLATE_NOOP("Guscino", "lavagna della tartaruga"));

    buildCommon(commonLayout(), lower);
    const CommonControls &common = PageWindow::common();
    const ModelControls &c = m_controls;
    setStacking({c.cmdMeno, c.cmdPiu, c.cmdGriglia, c.cmdFerma, c.cmdPasso, c.cmdInizio, common.command4,
        common.cmdCanc, m_upper, common.command3, common.cmdVai, common.txtVai, common.cmdCancella,
        common.command2, common.command1, common.cmdRuota, common.cmbRuota, lower, c.label6_1, c.label8,
        c.label6_2, common.lblsito, common.line3, common.line2, common.line1, common.label7, common.label11,
        c.label6_0, common.label10, common.image1, common.imgOrario, common.imgAnti, common.label3,
        common.label4, common.label2, common.label1, c.shape1});
    setFocusOrder({lower->canvas(), common.cmbRuota, common.cmdRuota, common.command1, common.command2,
        common.cmdCancella, common.txtVai, common.cmdVai, common.command3, m_upper->canvas(), common.cmdCanc,
        common.command4, c.cmdInizio, c.cmdPasso, c.cmdFerma, c.cmdGriglia, c.cmdPiu, c.cmdMeno});

    m_page = std::make_unique<models::ModelPage>(links(&m_upper->board()), clock ? *clock : m_qtClock,
        replayTimer ? *replayTimer : m_qtReplayTimer, stepTimer ? *stepTimer : m_qtStepTimer);
    models::ModelPage *p = m_page.get();
    connectCommon(*p);
    connect(c.cmdInizio, &QPushButton::clicked, this, [p] { p->cliccaQui(); });
    connect(c.cmdGriglia, &QPushButton::clicked, this, [p] { p->aggiorna(); });
    connect(c.cmdPasso, &QPushButton::clicked, this, [p] { p->help(); });
    connect(c.cmdFerma, &QPushButton::clicked, this, [p] { p->stop(); });
    connect(c.cmdPiu, &QPushButton::clicked, this, [p] { p->piu(); });
    connect(c.cmdMeno, &QPushButton::clicked, this, [p] { p->meno(); });
    connect(this, &PageWindow::endRequested, this, [p] { p->end(); });
    connect(p, &models::ModelPage::viewChanged, this, &ModelWindow::showView);
    m_bravo = new BravoWidget(board()->canvas());
    connect(p, &models::ModelPage::bravo, m_bravo, &BravoWidget::celebrate);
    connectModels();
}

void ModelWindow::buildModelArea()
{
    ModelControls &c = m_controls;
    const LabelLook header {.fore = green, .back = red, .border = true, .alignment = Qt::AlignCenter};
    c.label6_2 = makeLabel(this, "Label6(2)", QT_TRANSLATE_NOOP("Guscino", "PER AVERE UN MODELLO"),
        twips(8280, 120, 3375, 255), verdana(8.25, true), header);
    //: Draws the next model on the upper board.
    c.cmdInizio = makeButton(this, "cmdInizio", QT_TRANSLATE_NOOP("Guscino", "CLICCA QUI"),
        twips(8640, 600, 2535, 735), red, verdana(12, true),
        QT_TRANSLATE_NOOP("Guscino", "Crea un modello nella lavagna in alto"));
    m_upper = new BoardWidget(
        this, "Picture2", twips(240, 120, 7815, 3495), QT_TRANSLATE_NOOP("Guscino", "lavagna del modello"));

    // Rotation and drawing-command headers.
    c.label6_0 = makeLabel(this, "Label6(0)", QT_TRANSLATE_NOOP("Guscino", "PER RUOTARE"),
        twips(8280, 1560, 3375, 255), verdana(8.25, true), header);
    c.label6_1 = makeLabel(this, "Label6(1)", QT_TRANSLATE_NOOP("Guscino", "PER DISEGNARE"),
        twips(8280, 2880, 3375, 255), verdana(8.25, true), header);
}

void ModelWindow::buildSpeedArea()
{
    ModelControls &c = m_controls;
    // Speed area, hidden until a model is asked for.
    c.shape1 = new ShapeWidget(
        this, "Shape1", twips(8280, 4560, 3495, 855), QColor(255, 255, 255), QColor(0, 192, 0), 2);
    c.shape1->hide();
    //: Over the speed buttons + (faster) and - (slower).
    c.label8 = makeLabel(this, "Label8", QT_TRANSLATE_NOOP("Guscino", "VARIA LA VELOCITA'"),
        twips(8400, 4680, 1875, 210), verdana(9), {});
    c.label8->hide();
    //: Replays the model step by step; the Italian page uses the English word. Keep it short.
    c.cmdPasso = makeButton(this, "cmdPasso", QT_TRANSLATE_NOOP("Guscino", "HELP"),
        twips(9120, 4800, 1935, 375), QColor(0, 192, 0), msSansSerif(8.25),
        QT_TRANSLATE_NOOP("Guscino", "Disegna il modello passo per passo"));
    c.cmdPasso->hide();
    // The speed buttons' captions are the signs, which here mean faster and slower, not turns.
    c.cmdPiu = makeFixedButton(
        this, "cmdPiu", QStringLiteral("+"), twips(10680, 4680, 375, 255), red, msSansSerif(9.75, true));
    //: Tool tip of the speed button "+": here + means faster, not a turn.
    showText(c.cmdPiu, TextRole::ToolTip, QT_TRANSLATE_NOOP("Guscino", "Aumenta la velocità"));
    //: Screen reader's name of the speed button "+"; it must sound different from the slower one.
    showText(c.cmdPiu, TextRole::AccessibleName, QT_TRANSLATE_NOOP("Guscino", "più veloce"));
    c.cmdPiu->hide();
    c.cmdMeno = makeFixedButton(
        this, "cmdMeno", QStringLiteral("-"), twips(11160, 4680, 375, 255), yellow, msSansSerif(12, true));
    //: Tool tip of the speed button "-": here - means slower, not a turn.
    showText(c.cmdMeno, TextRole::ToolTip, QT_TRANSLATE_NOOP("Guscino", "Diminuisci la velocità"));
    //: Screen reader's name of the speed button "-".
    showText(c.cmdMeno, TextRole::AccessibleName, QT_TRANSLATE_NOOP("Guscino", "più lento"));
    c.cmdMeno->hide();
    //: Ends the step-by-step replay of the model.
    c.cmdFerma
        = makeButton(this, "cmdFerma", QT_TRANSLATE_NOOP("Guscino", "STOP"), twips(9840, 5040, 615, 375), red,
            msSansSerif(8.25), QT_TRANSLATE_NOOP("Guscino", "Blocca il disegno automatico"));
    c.cmdFerma->hide();
    //: Clears the lower board and keeps the code, so that VAI draws it again.
    c.cmdGriglia = makeButton(this, "cmdGriglia", QT_TRANSLATE_NOOP("Guscino", "AGGIORNA"),
        twips(10200, 7680, 975, 495), yellow, msSansSerif(8.25), aggiornaTip);
}

CommonLayout ModelWindow::commonLayout()
{
    CommonLayout d;
    d.label11 = twips(8280, 1920, 2040, 435);
    d.label11RightAligned = true;
    d.cmbRuota = twips(10560, 1920, 495, 420);
    d.imgOrario = twips(11160, 1920, 450, 450);
    d.imgAnti = twips(11160, 1920, 450, 450);
    d.label7 = twips(9000, 2520, 975, 255);
    d.cmdRuota = twips(10080, 2400, 975, 375);
    d.command1 = twips(8760, 3240, 375, 375);
    d.label2 = twips(9240, 3360, 1755, 195);
    d.command2 = twips(8760, 3600, 375, 375);
    d.label3 = twips(9240, 3720, 2235, 195);
    d.cmdCancella = twips(8760, 3960, 375, 375);
    d.label4 = twips(9240, 4080, 1755, 195);
    d.frameTopLeft = QPoint(px(8160), px(120));
    d.frameBottomLeft = QPoint(px(8160), px(4440));
    d.frameBottomRight = QPoint(px(11880), px(4440));
    d.frameTopRight = QPoint(px(11880), px(120));
    d.label1 = twips(8160, 5520, 3615, 1080);
    d.label1Text = QT_TRANSLATE_NOOP("Guscino",
        "Qui si forma il codice mentre disegni, oppure puoi scrivere un tuo codice personale. "
        "Se premi il pulsante VAI la tartaruga esegue ");
    d.txtVai = twips(8160, 6600, 3615, 975);
    d.txtVaiToolTip = QT_TRANSLATE_NOOP("Guscino", "Questa è la casella di testo dove si forma il codice");
    d.cmdVai = twips(8160, 7680, 855, 495);
    d.vaiToolTip = QT_TRANSLATE_NOOP("Guscino",
        "La tartaruga esegue tutto il codice scritto nell'area di testo: prova a fare una cornicetta!");
    d.cmdCanc = twips(9000, 7680, 1215, 495);
    //: "lscia" is a slip for "lascia" (keeps).
    d.cancToolTip = QT_TRANSLATE_NOOP("Guscino", "Cancella l'area di testo ma lscia il disegno");
    d.command3 = twips(11160, 7680, 735, 495);
    d.command4 = twips(2880, 3720, 3135, 255);
    //: Opens the free drawing page: "I draw by myself".
    d.command4Caption = QT_TRANSLATE_NOOP("Guscino", "DISEGNO DA SOLO");
    d.command4ToolTip = QT_TRANSLATE_NOOP("Guscino", "Apre una nuova pagina dove puoi disegnare da solo");
    d.label10 = twips(0, 4080, 8130, 435);
    d.label10Alignment = Qt::AlignHCenter;
    d.image1 = twips(0, 4080, 540, 360);
    d.lblsito = twips(2040, 4320, 3750, 195);
    return d;
}

void ModelWindow::connectModels()
{
    models::ModelPage *p = m_page.get();
    m_stars = std::make_unique<models::Stars>(models::StarsMode::Kept);
    connect(
        p, &models::ModelPage::starEarned, this, [this](const QString &program) { m_stars->give(program); });
    connect(p, &models::ModelPage::modelShown, this, &ModelWindow::showModelTip);
    // The model board says which model it shows.
    m_upper->setDescriber([p] {
        if (p->shownInCatalogue()) {
            //: What a screen reader says of the model board: model 3 of 25.
            return translated(QT_TRANSLATE_NOOP("Guscino", "modello %1 di %2"))
                .arg(p->modello())
                .arg(p->catalogue().size());
        }
        if (!p->shownProgram().isEmpty()) {
            //: What a screen reader says of the model board when its model is in no file now.
            return translated(QT_TRANSLATE_NOOP("Guscino", "modello fuori dal catalogo: %1"))
                .arg(modelName(p->shownName()));
        }
        return QString();
    });
    connect(p, &models::ModelPage::modelShown, m_upper, &BoardWidget::noteChange);

    auto *choose = new QAction(this);
    showText(choose, TextRole::Text, QT_TRANSLATE_NOOP("Guscino", "Scegli il modello…"));
    choose->setObjectName(QStringLiteral("scegliModello"));
    choose->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    choose->setShortcutVisibleInContextMenu(true);
    addAction(choose); // Ctrl+M while the page has the focus
    connect(choose, &QAction::triggered, this, &ModelWindow::openChooser);
    m_upperMenu = new QMenu(this);
    m_upperMenu->setObjectName(QStringLiteral("upperMenu"));
    showText(m_upperMenu, TextRole::AccessibleName,
        QT_TRANSLATE_NOOP("Guscino", "menu della lavagna del modello"));
    m_upperMenu->addAction(choose);
    m_worksheet = new QAction(this);
    //: Prints the model shown with an empty grid below it, for the children to copy on paper.
    showText(m_worksheet, TextRole::Text, QT_TRANSLATE_NOOP("Guscino", "Stampa una scheda…"));
    m_worksheet->setObjectName(QStringLiteral("stampaScheda"));
    m_upperMenu->addAction(m_worksheet);
    connect(m_worksheet, &QAction::triggered, this, &ModelWindow::askPrintWorksheet);
    // As "Stampa…" is greyed, and while no model is on the upper board.
    const auto enableWorksheet = [this, p] {
        if (m_worksheet != nullptr)
            m_worksheet->setEnabled(
                !p->shownProgram().isEmpty() && !p->state().busy && !p->state().messageOpen);
    };
    connect(p, &models::Page::stateChanged, this, enableWorksheet);
    connect(p, &models::ModelPage::modelShown, this, enableWorksheet);
    enableWorksheet();
    setPrintedModel(
        [this, p] { return p->shownProgram().isEmpty() ? QImage() : m_upper->board().image().copy(); });
    QWidget *canvas = m_upper->canvas();
    canvas->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(canvas, &QWidget::customContextMenuRequested, this,
        [this, canvas](const QPoint &at) { m_upperMenu->popup(canvas->mapToGlobal(at)); });
    canvas->installEventFilter(this);

    // After "Salva il disegno…" in the lower board's menu.
    auto *saveModel = new QAction(this);
    showText(saveModel, TextRole::Text, QT_TRANSLATE_NOOP("Guscino", "Salva come modello…"));
    saveModel->setObjectName(QStringLiteral("salvaModello"));
    addToBoardMenu(saveModel);
    connect(saveModel, &QAction::triggered, this, &ModelWindow::askSaveModel);
    // Greyed as "Salva il disegno…" is, while the page runs commands of its own.
    const auto enableSaveModel
        = [p, saveModel] { saveModel->setEnabled(!p->state().busy && !p->state().messageOpen); };
    connect(p, &models::Page::stateChanged, saveModel, enableSaveModel);
    enableSaveModel();
}

void ModelWindow::setModelSettings(
    const models::ModelLibrary &library, models::StarsMode stars, const QString &starsFile)
{
    m_library = &library;
    if (stars != m_stars->mode() || starsFile != m_stars->file())
        m_stars = std::make_unique<models::Stars>(stars, starsFile);
}

bool ModelWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_upper->canvas() && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        openChooser();
        return true;
    }
    return PageWindow::eventFilter(watched, event);
}

void ModelWindow::changeEvent(QEvent *event)
{
    PageWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_page)
        showModelTip();
}

void ModelWindow::openChooser()
{
    // One chooser at a time; one that has just closed, not yet deleted, counts as gone.
    if (m_page->state().messageOpen || (m_chooser && m_chooser->isVisible()))
        return;
    m_page->setCatalogue(m_library->read());
    m_stars->reload();
    const int shown = m_page->shownInCatalogue() ? m_page->modello() : 0;
    auto *chooser = new ModelChooser(this, m_page->catalogue(), shown,
        m_stars->mode() == models::StarsMode::Off ? nullptr : m_stars.get(), m_upper->board().image().size(),
        [p = m_page.get()](int number) { return p->offered(number); });
    models::ModelPage *p = m_page.get();
    connect(chooser, &ModelChooser::chosen, this, [p](int number) { p->choose(number); });
    m_chooser = chooser;
    chooser->open();
}

void ModelWindow::askSaveModel()
{
    const std::optional<QString> program = m_page->programToSave();
    if (!program)
        return;
    auto *dialog = new ModelSaveDialog(this, *program, m_library->folders().user);
    // The new model comes in turn at once.
    connect(dialog, &ModelSaveDialog::saved, this, [this] { m_page->setCatalogue(m_library->read()); });
    dialog->open();
}

void ModelWindow::setLevel(models::Level level)
{
    PageWindow::setLevel(level);
    m_page->setLevel(level);
    // Without VAI on the page its tool tip would send a child looking for a button not there.
    if (models::showsCode(level))
        showText(m_controls.cmdGriglia, TextRole::ToolTip, aggiornaTip);
    else
        //: Tool tip of AGGIORNA when the code box and VAI are hidden (the first lesson levels).
        showText(m_controls.cmdGriglia, TextRole::ToolTip,
            QT_TRANSLATE_NOOP("Guscino", "Cancella il disegno: puoi ricominciare"));
}

Worksheet ModelWindow::worksheet() const
{
    const models::ModelPage &p = *m_page;
    const QSize board = m_upper->board().image().size();
    return Worksheet {modelName(p.shownName()), modelPicture(p.shownProgram(), board),
        modelPicture(QString(), board), p.shownProgram()};
}

void ModelWindow::askPrintWorksheet()
{
    if (m_page->shownProgram().isEmpty() || m_page->busy())
        return;
    askPrintPages(
        modelName(m_page->shownName()), [this](QPainter &painter, const QRect &page, const NewPage &newPage) {
            paintWorksheet(painter, page, worksheet(), newPage);
        });
}

void ModelWindow::printWorksheetOn(QPrinter &printer)
{
    if (m_page->shownProgram().isEmpty())
        return;
    const Worksheet sheet = worksheet();
    printPagesOn(
        printer, sheet.title, [&sheet](QPainter &painter, const QRect &page, const NewPage &newPage) {
            paintWorksheet(painter, page, sheet, newPage);
        });
}

void ModelWindow::removePrinting()
{
    PageWindow::removePrinting();
    delete m_worksheet;
    m_worksheet = nullptr;
}

void ModelWindow::showModelTip()
{
    const models::ModelPage &p = *m_page;
    QString tip;
    if (p.shownInCatalogue())
        tip = translated(QT_TRANSLATE_NOOP("Guscino", "Modello %1 di %2: %3"))
                  .arg(p.modello())
                  .arg(p.catalogue().size())
                  .arg(modelName(p.shownName()));
    else if (!p.shownProgram().isEmpty())
        tip = translated(QT_TRANSLATE_NOOP("Guscino", "Modello fuori dal catalogo: %1"))
                  .arg(modelName(p.shownName()));
    m_upper->canvas()->setToolTip(tip);
}

void ModelWindow::stopRun()
{
    // As STOP does, while there is something to stop: HELP's replay or the child's code
    // run step by step.
    if (m_page->busy())
        m_page->stop();
}

void ModelWindow::load()
{
    m_page->setCatalogue(m_library->read());
    m_page->load();
}

// The base class handles the event first; the preparation then happens once, guarded by m_shown,
// since Qt sends a show event again when a hidden or minimised window comes back.
void ModelWindow::showEvent(QShowEvent *event)
{
    PageWindow::showEvent(event);
    if (!m_shown) {
        // The boards are prepared at the first display only: they have a fixed size, so a
        // later change of the window's size or state (a minimise by mistake) keeps the
        // model, the drawing and a replay under way.
        m_shown = true;
        m_page->firstDisplay();
        // With the focus on the lower board, the command keys work at once, before any click.
        board()->canvas()->setFocus();
    }
}

void ModelWindow::showView()
{
    const models::ModelPage::View &view = m_page->view();
    const ModelControls &c = m_controls;
    c.cmdPasso->setVisible(view.help);
    for (QWidget *w : {static_cast<QWidget *>(c.label8), static_cast<QWidget *>(c.cmdFerma),
             static_cast<QWidget *>(c.cmdPiu), static_cast<QWidget *>(c.cmdMeno)})
        w->setVisible(view.speedArea);
    c.shape1->setVisible(view.frame);
    c.cmdGriglia->setEnabled(view.aggiornaEnabled);

    showHighlight(view.highlighted);
}

void ModelWindow::addSpokenControls(SpokenControls &controls)
{
    controls.add(m_controls.cmdInizio, voice::Control::CliccaQui);
    controls.add(m_controls.cmdPasso, voice::Control::Help);
    controls.add(m_controls.cmdPiu, voice::Control::Faster);
    controls.add(m_controls.cmdMeno, voice::Control::Slower);
    controls.add(m_controls.cmdFerma, voice::Control::Stop);
    controls.add(m_controls.cmdGriglia, voice::Control::Aggiorna);
}

} // namespace guscino::ui
