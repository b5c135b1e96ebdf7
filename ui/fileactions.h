#pragma once

#include "files/safefile.h"
#include "models/page.h"
#include "ui/printing.h"
#include "ui/texts.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace guscino::ui {

class BoardWidget;
struct DrawingFile;

// What the page does with files: saving its drawing, putting an opened one on it,
// printing it or making a PDF of it, and telling the child, in the page's messages, when
// one of these cannot be done.
class FileActions final : public QObject {
    Q_OBJECT

public:
    // `board` is the board the drawing is on; the printed title is `window`'s.
    FileActions(QWidget *window, models::Page &page, BoardWidget *board);
    ~FileActions() override;
    FileActions(const FileActions &) = delete;
    FileActions &operator=(const FileActions &) = delete;

    // See PageWindow: saveTo, open, printOn, setDrawingsFolder, drawingsFolder.
    void askSavePath();
    bool saveTo(const QString &path);
    [[nodiscard]] models::OpenAnswer open(const DrawingFile &file);
    void askPrint();
    void printOn(QPrinter &printer);
    // The printer dialog, as "Stampa…" opens it, for `pages`; see printPagesOn.
    void askPrintPages(const QString &title, const PagePainter &pages);
    // `pages` on `printer`, or as a PDF file written whole when the printer is one; the
    // child is told when it cannot be done.
    void printPagesOn(QPrinter &printer, const QString &title, const PagePainter &pages);
    // On the model page, the model's board printed beside the child's: its picture now,
    // null while no model is shown.
    void setModelPicture(std::function<QImage()> model) { m_model = std::move(model); }
    void setDrawingsFolder(const QString &folder) { m_folder = folder; }
    QString drawingsFolder() const;

private:
    // The message for a write that failed, one for a full disk and one for anything else
    // but a program too long to be saved, which has the same message for every file.
    struct WriteMessages {
        Text noSpace;
        Text elsewhere;
    };
    void tellWriteError(files::WriteError error, const WriteMessages &messages);
    PagePainter drawingPages() const;
    // How a save at `path` treats a link standing there: followed, except in the class folder.
    files::Links linksAt(const QString &path) const;

    QWidget *m_window;
    models::Page &m_page;
    BoardWidget *m_board;
    std::unique_ptr<QPrinter> m_printer;
    std::function<QImage()> m_model;
    QString m_folder;
};

} // namespace guscino::ui
