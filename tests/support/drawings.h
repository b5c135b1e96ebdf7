#pragma once

#include "ui/drawingfile.h"

#include <QImage>
#include <QString>

namespace guscino::test {

// A drawing that opens on `page` (its board's size, a white picture, the turtle one cell
// from home, "+" in the selector, no code), for a test or a benchmark to change or spoil.
inline ui::DrawingFile goodDrawing(PageKind page)
{
    const bool free = page == PageKind::Free;
    ui::DrawingFile good;
    good.drawing.page = page;
    good.drawing.lato = free ? 20 : 12;
    good.drawing.x = free ? 40 : 12;
    good.drawing.y = free ? 20 : 12;
    good.drawing.selector = QStringLiteral("+");
    good.picture = QImage(517, free ? 445 : 229, QImage::Format_RGB32);
    good.picture.fill(Qt::white);
    return good;
}

} // namespace guscino::test
