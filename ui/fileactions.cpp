/*
 * Saves, opens and prints the drawing of one page window, and tells the child in the page's
 * messages when a file cannot be written or a print cannot start. A save goes from the dialog to
 * saveTo(), which joins the page's state, the board's image and the child's name. Printing goes
 * through printPagesOn(), with or without a dialog before it, and there splits into a PDF file or
 * a printer. The dialogs do not block: their signals do the work later, on the drawing as it is by
 * then.
 */
#include "ui/fileactions.h"

#include "ui/boardwidget.h"
#include "ui/classroom.h"
#include "ui/drawingfile.h"
#include "ui/interfacescale.h"
#include "ui/printing.h"
#include "ui/savedialog.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QWidget>

namespace guscino::ui {

FileActions::FileActions(QWidget *window, models::Page &page, BoardWidget *board)
    : QObject(window)
    , m_window(window)
    , m_page(page)
    , m_board(board)
{ }

// Defined here because the header only declares QPrinter, and unique_ptr needs the whole type to
// delete it.
FileActions::~FileActions() = default;

QString FileActions::drawingsFolder() const
{
    // A chosen folder that has since been removed is passed over, not made again; the pictures
    // folder, then the home folder, stands in for it.
    if (!m_folder.isEmpty() && QDir(m_folder).exists())
        return m_folder;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return folder;
}

files::Links FileActions::linksAt(const QString &path) const
{
    // Every child of a class can write into its folder: a link planted there under a
    // drawing's name would make one child's save replace whatever of another's it points to.
    if (m_folder.isEmpty())
        return files::Links::FollowToRegularFile;
    const QString classFolder = QFileInfo(m_folder).canonicalFilePath();
    // The file's folder is resolved, not the file: the file may not exist yet, and a link standing
    // there would resolve to its target, perhaps outside the class folder.
    const QString folder = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    if (classFolder.isEmpty() || folder.isEmpty())
        return files::Links::FollowToRegularFile;
    // The slash keeps a sibling out: with the class folder /home/classe, /home/classe/disegni is
    // inside and /home/classe2 is not. A root folder already ends in one.
    const bool inClassFolder = folder == classFolder
        || folder.startsWith(classFolder.endsWith(u'/') ? classFolder : classFolder + u'/');
    return inClassFolder ? files::Links::Refuse : files::Links::FollowToRegularFile;
}

void FileActions::tellWriteError(files::WriteError error, const WriteMessages &messages)
{
    switch (error) {
    case files::WriteError::None: return;
    case files::WriteError::NoSpace: m_page.tell(translated(messages.noSpace)); return;
    case files::WriteError::TooLong:
        m_page.tell(
            translated(QT_TRANSLATE_NOOP("Guscino", "Il programma è troppo lungo per essere salvato.")));
        return;
    case files::WriteError::Denied:
    case files::WriteError::Other: m_page.tell(translated(messages.elsewhere)); return;
    }
}

void FileActions::askSavePath()
{
    auto *dialog
        = SaveDialog::proposing(m_window, drawingsFolder(), QDateTime::currentDateTime(), classroom().child);
    growDialog(dialog, fileDialogAtOne);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString &path) { saveTo(path); });
    dialog->open();
}

bool FileActions::saveTo(const QString &path)
{
    // False comes without a message here, unlike after a failed write, which has been told by the
    // time this returns.
    if (m_page.busy())
        return false;
    const DrawingFile file {m_page.drawing(), m_board->board().image(), classroom().child};
    const files::WriteError error = writeDrawing(path, file, linksAt(path));
    tellWriteError(error,
        {QT_TRANSLATE_NOOP("Guscino",
             "Il disco è pieno: il disegno non si può salvare. Libera spazio o scegli un'altra "
             "cartella."),
            QT_TRANSLATE_NOOP("Guscino", "Il disegno non si può salvare qui: scegli un'altra cartella.")});
    return error == files::WriteError::None;
}

models::OpenAnswer FileActions::open(const DrawingFile &file)
{
    const auto picture = m_board->board().pictureFrom(file.picture);
    return m_page.open(file.drawing, picture.get());
}

PagePainter FileActions::drawingPages() const
{
    // The drawing as it is when the pages are made, after the printer dialog.
    return [this](QPainter &painter, const QRect &page, const NewPage &newPage) {
        const PrintedDrawing drawing {m_window->windowTitle(),
            QLocale().toString(QDate::currentDate(), QLocale::LongFormat), m_board->board().image(),
            m_page.drawing().code, classroom().child, m_model ? m_model() : QImage()};
        paintDrawing(painter, page, drawing, newPage);
    };
}

void FileActions::askPrint()
{
    askPrintPages(m_window->windowTitle(), drawingPages());
}

void FileActions::askPrintPages(const QString &title, const PagePainter &pages)
{
    // Made at the first print and kept, so what was set in the dialog is still there the next
    // time.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    auto *dialog = new QPrintDialog(m_printer.get(), m_window);
    dialog->setObjectName(QStringLiteral("printDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // QPrintDialog adds an accepted(QPrinter *) of its own; the one wanted here is QDialog's,
    // without arguments. `title` and `pages` are copied because the caller's may be gone when the
    // dialog is accepted.
    connect(static_cast<QDialog *>(dialog), &QDialog::accepted, this,
        [this, title, pages] { printPagesOn(*m_printer, title, pages); });
    dialog->open();
}

void FileActions::printOn(QPrinter &printer)
{
    printPagesOn(printer, m_window->windowTitle(), drawingPages());
}

void FileActions::printPagesOn(QPrinter &printer, const QString &title, const PagePainter &pages)
{
    // A PDF is made whole in memory and then written as a drawing is saved, so that a
    // full disk leaves no half file and says so.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        tellWriteError(
            printToPdf(printer.outputFileName(), printer.pageLayout(), printer.resolution(), title, pages),
            {QT_TRANSLATE_NOOP("Guscino",
                 "Il disco è pieno: il PDF non si può salvare. Libera spazio o scegli un'altra "
                 "cartella."),
                QT_TRANSLATE_NOOP("Guscino", "Il PDF non si può salvare qui: scegli un'altra cartella.")});
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        m_page.tell(translated(QT_TRANSLATE_NOOP("Guscino", "Il disegno non si può stampare.")));
        return;
    }
    // Unless the printer is set to full page, the painter's origin is already the corner of the
    // printable area, so only the area's size is used. At 600 dots an inch, half-inch margins put
    // it at (300, 300); starting there would count the margins twice.
    const QRect page(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    pages(painter, page, [&printer] { return printer.newPage(); });
    painter.end();
}

} // namespace guscino::ui
