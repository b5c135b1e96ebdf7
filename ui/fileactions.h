#pragma once

#include "files/safefile.h"
#include "models/page.h"
#include "ui/texts.h"

#include <QObject>
#include <QString>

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
    // How a save at `path` treats a link standing there: followed, except in the class folder.
    files::Links linksAt(const QString &path) const;

    QWidget *m_window;
    models::Page &m_page;
    BoardWidget *m_board;
    std::unique_ptr<QPrinter> m_printer;
    QString m_folder;
};

} // namespace guscino::ui
