#pragma once

#include "files/safefile.h"

#include <QImage>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;
class QRect;

namespace guscino::ui {

// Turns to the next page and says whether it could.
using NewPage = std::function<bool()>;
// Paints a print onto `painter`, whose page is `page` in device pixels.
using PagePainter = std::function<void(QPainter &painter, const QRect &page, const NewPage &newPage)>;

// What a printed drawing shows: the page's title and the date above, the board as large
// as the page allows, pixel for pixel (every board pixel an equal square, never
// smoothed), and the code box's text below in a readable font, on further pages when it
// does not fit. On the model page the model's board stands beside the child's, at the
// same size.
struct PrintedDrawing {
    QString title;
    QString date;
    QImage board;
    QString code;
    QString child = {}; // the child's name under the title; empty: none chosen
    QImage model = QImage(); // null: no model shown
};

void paintDrawing(
    QPainter &painter, const QRect &page, const PrintedDrawing &drawing, const NewPage &newPage);

// A worksheet of a model for the class: the model's board large, an empty squared grid of
// the same size below it to copy the model on with a pencil, a line for the child's name,
// and the model's program as a row of pictures to follow with a finger (F an arrow, f a
// dashed one, the turns curved arrows, C its letter, the counts and brackets of a
// repeated group as written), wrapped over lines and pages as needed.
struct Worksheet {
    QString title; // the model's name
    QImage model;
    QImage grid; // the same board with nothing on it
    QString program;
};

void paintWorksheet(QPainter &painter, const QRect &page, const Worksheet &sheet, const NewPage &newPage);

// The heading every print starts with: the first line large and bold, the others below
// it; returns the height it takes. A line more on every print is a line more here.
int paintHeading(QPainter &painter, const QRect &page, const QStringList &lines);

// Where the board stands on a page: the largest whole number of device pixels per board
// pixel that fits the width and most of the height.
QRect boardPlace(const QRect &page, QSize board, int headerHeight);

// Writes the pages as a PDF file at `path`, on pages of `layout` at `resolution` dots per
// inch, only once the whole PDF is made: on failure the file that stood at `path` is left
// as it was. Says why it failed, or WriteError::None.
[[nodiscard]] files::WriteError printToPdf(const QString &path, const QPageLayout &layout, int resolution,
    const QString &title, const PagePainter &pages);
// The same for a drawing.
[[nodiscard]] files::WriteError printToPdf(
    const QString &path, const QPageLayout &layout, int resolution, const PrintedDrawing &drawing);

} // namespace guscino::ui
