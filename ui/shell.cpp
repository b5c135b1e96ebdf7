#include "ui/shell.h"

#include "ui/language.h"
#include "ui/texts.h"

#include "ui/freewindow.h"
#include "ui/modelwindow.h"

#include "ui/drawingfile.h"
#include "ui/lastwork.h"
#include "ui/pagecontrols.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QStandardPaths>

namespace guscino::ui {

Shell::Shell(models::Clock *clock, models::Timer *replayTimer, models::Timer *stepTimer)
    : m_model(std::make_unique<ModelWindow>(clock, replayTimer, stepTimer))
{
    connectPage(m_model.get());
    connect(m_model.get(), &PageWindow::switchRequested, this, &Shell::showFreePage);
    connect(m_model.get(), &PageWindow::resumeRequested, this, [this] { resume(PageKind::Models); });
    // A logout asks before it ends the program; the work is kept at that question.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &Shell::keepWork);
}

void Shell::connectPage(PageWindow *page)
{
    connect(page, &PageWindow::endRequested, this, &Shell::end);
    connect(page, &PageWindow::openRequested, this, &Shell::askOpen);
    connect(page, &PageWindow::languageRequested, this, &Shell::chooseLanguage);
}

void Shell::chooseLanguage(const QString &code)
{
    if (m_languageLocked || m_ending)
        return;
    showLanguage(code);
    // Kept for the next start; a file that cannot be written leaves the choice for this
    // run only, which is no reason to trouble a child.
    settings::saveForUser(QStringLiteral("lingua"), languageShown());
}

Shell::~Shell() = default;

void Shell::start(const settings::Settings &settings)
{
    m_printing = settings.stampa;
    if (!m_printing)
        m_model->removePrinting();
    m_languageLocked = settings.bloccate.contains(QStringLiteral("lingua"));
    if (m_languageLocked)
        m_model->lockLanguage();
    static constexpr models::StarsMode starModes[] {
        models::StarsMode::Kept, models::StarsMode::Session, models::StarsMode::Off};
    m_model->setModelSettings(settings.modelli, starModes[static_cast<int>(settings.stelle)]);
    m_model->load();
    m_model->centreOnScreen();
    // The model page is loaded in any case; shown later, its first display prepares its boards.
    if (settings.paginaIniziale == settings::StartPage::Free)
        showFreePage();
    else
        m_model->show();
}

void Shell::showFreePage()
{
    if (m_ending)
        return;
    m_model->hide();
    makeFreePage();
    m_free->show();
}

void Shell::makeFreePage()
{
    if (m_free)
        return;
    m_free = std::make_unique<FreeWindow>();
    if (!m_printing)
        m_free->removePrinting();
    if (m_languageLocked)
        m_free->lockLanguage();
    connectPage(m_free.get());
    connect(m_free.get(), &PageWindow::switchRequested, this, &Shell::showModelPage);
    connect(m_free.get(), &PageWindow::resumeRequested, this, [this] { resume(PageKind::Free); });
    m_free->load();
    m_free->centreOnScreen();
}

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
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    auto *dialog = new QFileDialog(shownPage(), translated(QT_TRANSLATE_NOOP("Guscino", "Apri un disegno")),
        folder, translated(QT_TRANSLATE_NOOP("Guscino", "Disegni (*.png)")));
    dialog->setObjectName(QStringLiteral("openDialog"));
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
    if (const auto file = readDrawing(path, &answer)) {
        const bool free = file->drawing.page == PageKind::Free;
        if (free)
            makeFreePage();
        PageWindow *to = free ? static_cast<PageWindow *>(m_free.get()) : m_model.get();
        answer = to->open(*file);
        if (answer == models::OpenAnswer::Opened && to != from) {
            from->hide();
            to->show();
        }
    }
    if (answer != models::OpenAnswer::Opened)
        from->page().tell(models::refusalText(answer));
    return answer == models::OpenAnswer::Opened;
}

void Shell::resume(PageKind kind)
{
    (void)openFile(lastWorkPath(kind));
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
    if (m_ending)
        return;
    m_free->hide();
    m_model->show();
}

void Shell::end()
{
    if (m_ending)
        return;
    m_ending = true;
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
