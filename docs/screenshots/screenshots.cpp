// The pictures of the teachers' guide (docs/guida.md), taken from the real windows: each
// page is opened, driven with clicks and keys as a child would, and grabbed. Run by
// docs/screenshots/make, on an X server of its own; the pictures are written into the
// folder given on the command line.

#include "files/safefile.h"
#include "files/xdg.h"
#include "models/modelcatalogue.h"
#include "models/stars.h"
#include "models/timing.h"
#include "ui/application.h"
#include "ui/classwindow.h"
#include "ui/freewindow.h"
#include "ui/modelchooser.h"
#include "ui/modelsavedialog.h"
#include "ui/modelwindow.h"
#include "ui/printing.h"
#include "ui/whoareyou.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace guscino;

namespace {

// The guided replay's time, moved on by hand, so that the picture of HELP shows the same
// step every time.
struct HandClock final : models::Clock {
    double time = 1000.0;
    double now() override { return time; }
};

struct HandTimer final : models::Timer {
    void start(double, std::function<void()> due) override { pending = std::move(due); }
    void stop() override { pending = nullptr; }
    // Runs what is due, after a wait long enough for any speed; false when nothing is.
    bool fire(HandClock &clock)
    {
        if (!pending)
            return false;
        clock.time += 60.0;
        const auto due = std::move(pending);
        pending = nullptr;
        due();
        return true;
    }
    std::function<void()> pending;
};

using PagePainterFn = ui::PagePainter;

QString outFolder;
int failures = 0;

// Writes `widget` as it stands as `name`.png, whole or not at all.
void shoot(QWidget *widget, const char *name)
{
    QTest::qWait(150);
    const QPixmap picture = widget->grab();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QString path = outFolder + u'/' + QString::fromLatin1(name) + QStringLiteral(".png");
    if (picture.isNull() || !picture.save(&buffer, "PNG")
        || files::writeWhole(path, bytes) != files::WriteError::None) {
        std::fprintf(stderr, "screenshots: %s not written\n", qPrintable(path));
        ++failures;
        return;
    }
    std::printf("%s\n", qPrintable(path));
}

void click(QWidget &window, const char *name)
{
    auto *button = window.findChild<QPushButton *>(QString::fromLatin1(name));
    if (button == nullptr) {
        std::fprintf(stderr, "screenshots: no button %s\n", name);
        ++failures;
        return;
    }
    button->click();
}

// The command letters given with the page's buttons, as a child presses them; "+" and
// "-" choose the sign first, then RUOTA.
void press(ui::PageWindow &window, QStringView commands)
{
    for (const QChar c : commands) {
        if (c == u'F')
            click(window, "Command1");
        else if (c == u'f')
            click(window, "Command2");
        else if (c == u'C')
            click(window, "cmdCancella");
        else {
            const int index = c == u'+' ? 0 : 1;
            window.selector()->setCurrentIndex(index);
            Q_EMIT window.selector()->activated(index);
            click(window, "cmdRuota");
        }
    }
}

template <typename Window> bool showWindow(Window &window)
{
    window.load();
    window.centreOnScreen();
    window.show();
    const bool exposed = QTest::qWaitForWindowExposed(&window);
    QTest::qWait(300);
    if (!exposed) {
        std::fprintf(stderr, "screenshots: a window never showed\n");
        ++failures;
    }
    return exposed;
}

template <typename Dialog> Dialog *openDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<Dialog *>(widget); dialog != nullptr && dialog->isVisible())
            return dialog;
    }
    std::fprintf(stderr, "screenshots: a dialog did not open\n");
    ++failures;
    return nullptr;
}

// A teacher's model, as the guide's example writes it.
void placeTeachersModel()
{
    const QString folder = files::programFolder(files::dataHome()) + QStringLiteral("/modelli");
    if (!QDir().mkpath(folder)
        || files::writeWhole(folder + QStringLiteral("/casetta.modello"),
               "guscino-modello 1\nnome: La casetta\ncodice: FFFF-FFFF-FFFF-FFFF+ff\n")
            != files::WriteError::None) {
        std::fprintf(stderr, "screenshots: the teacher's model not written\n");
        ++failures;
    }
}

void modelPage()
{
    HandClock clock;
    HandTimer replay;
    HandTimer step;
    ui::ModelWindow window(&clock, &replay, &step);
    if (!showWindow(window))
        return;
    // The first model, and the child halfway through copying it.
    click(window, "cmdInizio");
    press(window, u"FFFFFFFFF-FFFFF");
    shoot(&window, "pagina-modelli");

    // The copy finished without HELP: "Bravo!", and a star for the model.
    press(window, u"FFFF-FFFFFFFFF-FFFFFFFFF");
    QTest::qWait(400);
    shoot(&window, "bravo");
    QTest::qWait(3500);

    // HELP: the model's program in blue at once, then again in red step by step.
    click(window, "cmdGriglia");
    click(window, "cmdCanc");
    click(window, "cmdPasso");
    for (int i = 0; i < 14 && replay.fire(clock); ++i) { }
    shoot(&window, "help");
    click(window, "cmdFerma");
    while (replay.fire(clock)) { }

    // The lower board's menu, opened by a right click.
    QMenu *menu = window.boardMenu();
    menu->popup(window.board()->mapToGlobal(QPoint(60, 40)));
    shoot(menu, "menu-lavagna");
    menu->hide();
    QMenu *upper = window.upperMenu();
    upper->popup(window.upperBoard()->mapToGlobal(QPoint(60, 40)));
    shoot(upper, "menu-modello");
    upper->hide();

    window.openChooser();
    if (auto *chooser = openDialog<ui::ModelChooser>()) {
        shoot(chooser, "scegli-modello");
        // At the end of the list, after the 25: the teacher's model.
        if (auto *list = chooser->findChild<QAbstractItemView *>(QStringLiteral("models")))
            list->scrollToBottom();
        shoot(chooser, "scegli-modello-fine");
        chooser->close();
    }

    // A new model from the child's program: "Salva come modello…".
    click(window, "cmdGriglia");
    click(window, "cmdCanc");
    press(window, u"FFFF-FFFF-FFFF-FFFF");
    window.askSaveModel();
    if (auto *dialog = openDialog<ui::ModelSaveDialog>()) {
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("modelName")))
            name->setText(QStringLiteral("Il quadrato piccolo"));
        // The folder as a teacher's account shows it, not this run's own temporary home.
        if (auto *folder = dialog->findChild<QLineEdit *>(QStringLiteral("modelFolder")))
            folder->setText(QStringLiteral("/home/maestra/.local/share/guscino/modelli"));
        shoot(dialog, "salva-modello");
        dialog->close();
    }
    window.hide();
}

void freePage()
{
    ui::FreeWindow window;
    if (!showWindow(window))
        return;
    // A house on squares of 30: the grid chosen, GRIGLIA, the program typed and run.
    auto *grid = window.findChild<QComboBox *>(QStringLiteral("cmbGriglia"));
    if (grid != nullptr) {
        grid->setCurrentIndex(2);
        Q_EMIT grid->activated(2);
    }
    click(window, "cmdGriglia");
    window.codeBox()->setPlainText(
        QStringLiteral("-fffff+ffff\n4(FFFFFF-)\n3(+F-F)3(F-F+)\n-ffffff-ff-FFF+FF+FFF"));
    click(window, "cmdVai");
    shoot(&window, "pagina-libera");
    window.hide();
}

// A print's first page as a picture, A4 at `dpi`, on white.
void shootPrint(const char *name, int dpi, const PagePainterFn &pages)
{
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12));
    const QRect paper = layout.fullRectPixels(dpi);
    QImage picture(paper.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setDotsPerMeterX(qRound(dpi / 0.0254));
    picture.setDotsPerMeterY(qRound(dpi / 0.0254));
    QPainter painter(&picture);
    const QRect page = layout.paintRectPixels(dpi);
    painter.translate(page.topLeft());
    pages(painter, QRect(QPoint(0, 0), page.size()), [] { return false; });
    painter.end();
    QLabel label;
    label.setPixmap(QPixmap::fromImage(picture));
    label.resize(picture.size());
    shoot(&label, name);
}

// The lesson's level 1 on the model page, its menu, and the prints for the class.
void lessonPages()
{
    ui::ModelWindow window;
    if (!showWindow(window))
        return;
    window.setLevel(models::Level::One);
    click(window, "cmdInizio");
    press(window, u"FFFF-FFFF");
    shoot(&window, "livello-1");
    QMenu *menu = window.boardMenu();
    menu->popup(window.board()->mapToGlobal(QPoint(60, 20)));
    if (auto *levels = window.findChild<QMenu *>(QStringLiteral("livello"))) {
        menu->setActiveAction(levels->menuAction());
        levels->popup(menu->mapToGlobal(menu->actionGeometry(levels->menuAction()).topRight()));
        QTest::qWait(200);
        shoot(levels, "menu-livello");
        levels->hide();
    }
    menu->hide();

    shootPrint(
        "stampa-modello", 100, [&window](QPainter &painter, const QRect &page, const ui::NewPage &newPage) {
            ui::paintDrawing(painter, page,
                {window.windowTitle(), QStringLiteral("4 gennaio 2027"), window.board()->board().image(),
                    window.codeBox()->toPlainText(), QString(), window.upperBoard()->board().image()},
                newPage);
        });
    window.page().choose(12);
    shootPrint("scheda", 100, [&window](QPainter &painter, const QRect &page, const ui::NewPage &newPage) {
        ui::paintWorksheet(painter, page, window.worksheet(), newPage);
    });
}

// The class list of a class of twelve, as "Chi sei?" shows it, and "La classe" with the
// stars some of them have.
void classList()
{
    const QStringList names {QStringLiteral("Giulia"), QStringLiteral("Luca"), QStringLiteral("Sofia"),
        QStringLiteral("Marco"), QStringLiteral("Aurora"), QStringLiteral("Leonardo"),
        QStringLiteral("Alice"), QStringLiteral("Francesco"), QStringLiteral("Ginevra"),
        QStringLiteral("Tommaso"), QStringLiteral("Emma"), QStringLiteral("Nicolò")};
    ui::WhoAreYou who(names);
    who.present();
    if (!QTest::qWaitForWindowExposed(&who)) {
        std::fprintf(stderr, "screenshots: \"Chi sei?\" never showed\n");
        ++failures;
        return;
    }
    shoot(&who, "chi-sei");
    who.hide();

    QTemporaryDir share;
    const models::ModelCatalogue catalogue = models::ModelCatalogue::builtIn();
    // Giulia has done the first five, Luca the first two and the fourth, Sofia the first.
    const std::vector<std::vector<int>> done {{1, 2, 3, 4, 5}, {1, 2, 4}, {1}};
    for (std::size_t child = 0; child < done.size(); ++child) {
        std::set<QString> programs;
        for (const int number : done[child])
            programs.insert(catalogue.model(number).program);
        const QString path
            = share.filePath(QStringLiteral("stelle/") + names[qsizetype(child)] + QStringLiteral(".txt"));
        if (!QDir().mkpath(share.filePath(QStringLiteral("stelle")))
            || files::writeWhole(path, models::encodeStars(programs)) != files::WriteError::None)
            ++failures;
    }
    ui::ClassWindow window(nullptr, names, share.path(), catalogue);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        ++failures;
        return;
    }
    shoot(&window, "la-classe");
    window.hide();
}

} // namespace

int main(int argc, char *argv[])
{
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    ui::configureApplication();
    if (argc != 2) {
        std::fprintf(stderr, "usage: guide_screenshots FOLDER\n");
        return 2;
    }
    outFolder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(outFolder)) {
        std::fprintf(stderr, "screenshots: cannot make %s\n", argv[1]);
        return 1;
    }
    placeTeachersModel();
    modelPage();
    freePage();
    lessonPages();
    classList();
    return failures == 0 ? 0 : 1;
}
