#pragma once

#include "files/safefile.h"

#include <QImage>
#include <QPageLayout>
#include <QString>

#include <functional>

class QPainter;
class QRect;

namespace guscino::ui {

// What a printed drawing shows: the page's title and the date above, the board as large
// as the page allows, pixel for pixel (every board pixel an equal square, never
// smoothed), and the code box's text below in a readable font, on further pages when it
// does not fit.
struct PrintedDrawing {
    QString title;
    QString date;
    QImage board;
    QString code;
    QString child = {}; // the child's name, at the right of the title; empty: none
};

// Paints onto `painter`, whose page is `page` in device pixels; `newPage` turns to the
// next page and says whether it could.
void paintDrawing(QPainter &painter, const QRect &page, const PrintedDrawing &drawing,
    const std::function<bool()> &newPage);

// Where the board stands on a page: the largest whole number of device pixels per board
// pixel that fits the width and most of the height.
QRect boardPlace(const QRect &page, QSize board, int headerHeight);

// Writes the drawing as a PDF file at `path`, on pages of `layout` at `resolution` dots
// per inch, only once the whole PDF is made: on failure the file that stood at `path`
// is left as it was. Says why it failed, or WriteError::None.
[[nodiscard]] files::WriteError printToPdf(
    const QString &path, const QPageLayout &layout, int resolution, const PrintedDrawing &drawing);

} // namespace guscino::ui
