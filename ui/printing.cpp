#include "ui/printing.h"

#include "engine/commands.h"
#include "ui/texts.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

namespace guscino::ui {

namespace {

QFont printFont(const QPainter &painter, int points, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(points);
    font.setBold(bold);
    // Binding the font to the painter's device makes its point size resolve at that device's
    // resolution, so the metrics taken from it are in the same device pixels as the page
    // rectangle.
    return QFont(font, painter.device());
}

// Whole device pixels per board pixel, drawn without smoothing: sharp on paper and in a
// PDF viewer. The painter's transform does the scaling, so the board goes to the device
// at its own size: a scaled copy at a printer's resolution would take hundreds of
// megabytes. Lossless, or the PDF engine stores a JPEG that smears the few colours of a
// board into thousands, with a fringe around every line.
void paintBoard(QPainter &painter, QPoint at, int scale, const QImage &board)
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.translate(at);
    painter.scale(scale, scale);
    painter.drawImage(QPoint(0, 0), board);
    painter.restore();
}

// The text below `top`, wrapped anywhere (a program of letters has no words), page after
// page.
void paintProgramText(QPainter &painter, const QRect &page, qreal top, const QString &code, const QFont &font,
    const NewPage &newPage)
{
    QTextLayout layout(code, font, painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(page.width());
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    qreal y = top;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (y + line.height() > page.bottom()) {
            if (!newPage())
                break;
            y = page.top();
        }
        line.draw(&painter, QPointF(page.left(), y));
        y += line.height();
    }
}

// An arrowhead at `tip` pointing at `angle` degrees (0 right, counted anticlockwise on
// the page).
void paintArrowhead(QPainter &painter, QPointF tip, qreal angle, qreal size)
{
    const qreal a = qDegreesToRadians(angle);
    const QPointF back(-std::cos(a) * size, std::sin(a) * size);
    const QPointF side(std::sin(a) * size * 0.55, std::cos(a) * size * 0.55);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip + back + side);
    head.lineTo(tip + back - side);
    head.closeSubpath();
    painter.fillPath(head, painter.pen().color());
}

// One letter of a program in a square cell: what the child follows with a finger.
void paintSymbol(QPainter &painter, const QRectF &cell, QChar letter, const QFont &font)
{
    const qreal s = cell.width();
    const QRectF box = cell.adjusted(s * 0.15, s * 0.15, -s * 0.15, -s * 0.15);
    QPen pen(Qt::black, s * 0.08, Qt::SolidLine, Qt::FlatCap);
    const std::optional<Command> command = commandOf(letter);
    if (!command) {
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(cell, Qt::AlignCenter, QString(letter));
        return;
    }
    switch (*command) {
    case Command::Draw:
    case Command::Move: {
        if (*command == Command::Move)
            pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        const qreal y = box.center().y();
        painter.drawLine(QPointF(box.left(), y), QPointF(box.right() - s * 0.2, y));
        paintArrowhead(painter, QPointF(box.right(), y), 0, s * 0.28);
        return;
    }
    case Command::TurnAnticlockwise:
    case Command::TurnClockwise: {
        // Three quarters of a circle, the way the turtle turns, as the page's pictures show it.
        const bool anticlockwise = *command == Command::TurnAnticlockwise;
        painter.setPen(pen);
        const QRectF circle = box.adjusted(s * 0.06, s * 0.06, -s * 0.06, -s * 0.06);
        const qreal start = anticlockwise ? -60 : 240;
        const qreal span = anticlockwise ? 270 : -270;
        painter.drawArc(circle, qRound(start * 16), qRound(span * 16));
        const qreal end = qDegreesToRadians(start + span);
        const QPointF tip(circle.center().x() + std::cos(end) * circle.width() / 2,
            circle.center().y() - std::sin(end) * circle.height() / 2);
        paintArrowhead(painter, tip, start + span + (anticlockwise ? 90 : -90), s * 0.26);
        return;
    }
    case Command::Erase:
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(cell, Qt::AlignCenter, QStringLiteral("C"));
        return;
    }
}

} // namespace

int paintHeading(QPainter &painter, const QRect &page, const QStringList &lines)
{
    painter.save();
    const QFont titleFont = printFont(painter, 14, true);
    const QFont textFont = printFont(painter, 11, false);
    const QFontMetrics titleMetrics(titleFont);
    const QFontMetrics textMetrics(textFont);
    painter.setPen(Qt::black);
    int y = page.top();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QFontMetrics &metrics = i == 0 ? titleMetrics : textMetrics;
        painter.setFont(i == 0 ? titleFont : textFont);
        painter.drawText(QRect(page.left(), y, page.width(), metrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
        y += metrics.height();
    }
    painter.restore();
    return y - page.top() + textMetrics.height();
}

QRect boardPlace(const QRect &page, QSize board, int headerHeight)
{
    // Two thirds of the height at most, so that the program has room below.
    const int room = std::max(1, (page.height() - headerHeight) * 2 / 3);
    // Integer division rounds down to whole pixels. With a 4800 by 6800 page, a header of 200 and
    // a 400 by 300 board, room is 4400, the ratios are 12 and 14, and the scale is 12. Both sides
    // of the board must be nonzero, as they are divisors.
    const int scale = std::max(1, std::min(page.width() / board.width(), room / board.height()));
    const QSize size = board * scale;
    return QRect(QPoint(page.left() + (page.width() - size.width()) / 2, page.top() + headerHeight), size);
}

void paintDrawing(QPainter &painter, const QRect &page, const PrintedDrawing &drawing, const NewPage &newPage)
{
    painter.save();
    const QFont textFont = printFont(painter, 11, false);
    const QFontMetrics textMetrics(textFont);
    // The window's title leads with the child's name; on paper it stands once, at the
    // right, where a teacher sorting a pile of prints looks for it.
    QString title = drawing.title;
    const QString namePrefix = drawing.child + QStringLiteral(" \u2013 ");
    if (!drawing.child.isEmpty() && title.startsWith(namePrefix))
        title.remove(0, namePrefix.size());
    const int header = paintHeading(painter, page, {title, drawing.date});
    // The name at the right of the date's line, so that nothing else moves.
    if (!drawing.child.isEmpty()) {
        painter.save();
        const QFont nameFont = printFont(painter, 14, true);
        const int top = page.top() + QFontMetrics(nameFont).height();
        painter.setPen(Qt::black);
        painter.setFont(nameFont);
        painter.drawText(QRect(page.left(), top, page.width(), QFontMetrics(nameFont).height()),
            Qt::AlignRight | Qt::AlignVCenter, drawing.child);
        painter.restore();
    }

    QRect place = boardPlace(page, drawing.board.size(), header);
    if (!drawing.model.isNull()) {
        // The model and the child's copy at one size, side by side or one above the
        // other, whichever lets them be larger; the model first.
        const QSize board = drawing.board.size().expandedTo(drawing.model.size());
        const int gap = textMetrics.height();
        const int room = std::max(1, (page.height() - header) * 2 / 3);
        const int beside = std::min((page.width() - gap) / (2 * board.width()), room / board.height());
        const int below = std::min(page.width() / board.width(), (room - gap) / (2 * board.height()));
        const int scale = std::max(1, std::max(beside, below));
        const QSize size = board * scale;
        const bool sideBySide = beside >= below;
        const QSize both = sideBySide ? QSize(size.width() * 2 + gap, size.height())
                                      : QSize(size.width(), size.height() * 2 + gap);
        const QPoint first(page.left() + (page.width() - both.width()) / 2, page.top() + header);
        const QPoint second
            = first + (sideBySide ? QPoint(size.width() + gap, 0) : QPoint(0, size.height() + gap));
        paintBoard(painter, first, scale, drawing.model);
        paintBoard(painter, second, scale, drawing.board);
        place = QRect(first, both);
    } else {
        paintBoard(
            painter, place.topLeft(), place.width() / std::max(1, drawing.board.width()), drawing.board);
    }
    painter.setPen(Qt::black);
    paintProgramText(painter, page, place.bottom() + textMetrics.height(), drawing.code, textFont, newPage);
    painter.restore();
}

void paintWorksheet(QPainter &painter, const QRect &page, const Worksheet &sheet, const NewPage &newPage)
{
    painter.save();
    const QFont textFont = printFont(painter, 11, false);
    const QFontMetrics textMetrics(textFont);
    //: The start of a printed worksheet's line where the child writes their name.
    const QString nameLabel = translated(QT_TRANSLATE_NOOP("Guscino", "Nome:"));
    const int header = paintHeading(painter, page, {sheet.title, nameLabel});
    // One rule on the text's baseline, from just after the label to half the page: room
    // for a child's large letters.
    const int nameTop = page.top() + header - 2 * textMetrics.height();
    const int baseline = nameTop + (textMetrics.height() - textMetrics.ascent() - textMetrics.descent()) / 2
        + textMetrics.ascent();
    painter.setPen(QPen(Qt::black, std::max(1, textMetrics.height() / 16)));
    painter.drawLine(
        QPoint(page.left() + textMetrics.horizontalAdvance(nameLabel + QLatin1Char(' ')), baseline),
        QPoint(page.left() + page.width() / 2, baseline));

    // The two boards take most of the page; the program has a fifth of it at least.
    const QSize board = sheet.model.size();
    const int gap = textMetrics.height();
    const int room = std::max(1, (page.height() - header) * 4 / 5 - gap);
    const int scale = std::max(1,
        std::min(page.width() / std::max(1, board.width()), (room - gap) / std::max(1, 2 * board.height())));
    const QSize size = board * scale;
    const QPoint modelAt(page.left() + (page.width() - size.width()) / 2, page.top() + header);
    const QPoint gridAt = modelAt + QPoint(0, size.height() + gap);
    paintBoard(painter, modelAt, scale, sheet.model);
    paintBoard(painter, gridAt, scale, sheet.grid);

    // The program, a square cell a letter, as large as a fingertip on paper.
    const int cell = std::max(1, page.width() / 24);
    const int perLine = std::max(1, page.width() / cell);
    const QFont letterFont
        = printFont(painter, std::max(6, qRound(cell * 72.0 / painter.device()->logicalDpiY() * 0.6)), true);
    painter.setRenderHint(QPainter::Antialiasing, true);
    int y = gridAt.y() + size.height() + gap;
    int column = 0;
    for (const QChar c : sheet.program) {
        if (c.isSpace())
            continue;
        if (column == perLine) {
            column = 0;
            y += cell;
        }
        if (y + cell > page.bottom() + 1) {
            if (!newPage())
                break;
            y = page.top();
        }
        paintSymbol(painter, QRectF(page.left() + column * cell, y, cell, cell), c, letterFont);
        ++column;
    }
    painter.restore();
}

files::WriteError printToPdf(const QString &path, const QPageLayout &layout, int resolution,
    const QString &title, const PagePainter &pages)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly))
            return files::WriteError::Other;
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Guscino"));
        writer.setTitle(title);
        writer.setResolution(resolution);
        if (!writer.setPageLayout(layout))
            return files::WriteError::Other;
        QPainter painter;
        if (!painter.begin(&writer))
            return files::WriteError::Other;
        const QRect page(QPoint(0, 0), writer.pageLayout().paintRectPixels(writer.resolution()).size());
        pages(painter, page, [&writer] { return writer.newPage(); });
        if (!painter.end())
            return files::WriteError::Other;
    }
    if (bytes.isEmpty())
        return files::WriteError::Other;
    return files::writeWhole(path, bytes);
}

files::WriteError printToPdf(
    const QString &path, const QPageLayout &layout, int resolution, const PrintedDrawing &drawing)
{
    return printToPdf(path, layout, resolution, drawing.title,
        [&drawing](QPainter &painter, const QRect &page, const NewPage &newPage) {
            paintDrawing(painter, page, drawing, newPage);
        });
}

} // namespace guscino::ui
