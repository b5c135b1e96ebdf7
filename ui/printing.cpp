#include "ui/printing.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>

namespace guscino::ui {

namespace {

QFont printFont(const QPainter &painter, int points, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(points);
    font.setBold(bold);
    return QFont(font, painter.device());
}

} // namespace

QRect boardPlace(const QRect &page, QSize board, int headerHeight)
{
    // Two thirds of the height at most, so that the program has room below.
    const int room = std::max(1, (page.height() - headerHeight) * 2 / 3);
    const int scale = std::max(1, std::min(page.width() / board.width(), room / board.height()));
    const QSize size = board * scale;
    return QRect(QPoint(page.left() + (page.width() - size.width()) / 2, page.top() + headerHeight), size);
}

void paintDrawing(
    QPainter &painter, const QRect &page, const PrintedDrawing &drawing, const std::function<bool()> &newPage)
{
    painter.save();
    const QFont titleFont = printFont(painter, 14, true);
    const QFont textFont = printFont(painter, 11, false);
    const QFontMetrics titleMetrics(titleFont);
    const QFontMetrics textMetrics(textFont);

    painter.setPen(Qt::black);
    painter.setFont(titleFont);
    painter.drawText(QRect(page.left(), page.top(), page.width(), titleMetrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter, drawing.title);
    painter.drawText(
        QRect(page.left(), page.top() + titleMetrics.height(), page.width(), titleMetrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, drawing.child);
    painter.setFont(textFont);
    painter.drawText(
        QRect(page.left(), page.top() + titleMetrics.height(), page.width(), textMetrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter, drawing.date);
    const int header = titleMetrics.height() + textMetrics.height() * 2;

    // Whole device pixels per board pixel, drawn without smoothing: sharp on paper and
    // in a PDF viewer. The painter's transform does the scaling, so the board goes to the
    // device at its own size: a scaled copy at a printer's resolution would take hundreds
    // of megabytes. Lossless, or the PDF engine stores a JPEG that smears the few colours
    // of a board into thousands, with a fringe around every line.
    const QRect place = boardPlace(page, drawing.board.size(), header);
    const int scale = place.width() / std::max(1, drawing.board.width());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.translate(place.topLeft());
    painter.scale(scale, scale);
    painter.drawImage(QPoint(0, 0), drawing.board);
    painter.restore();

    // The program below, wrapped anywhere (a program of letters has no words), page
    // after page.
    QTextLayout layout(drawing.code, textFont, painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(page.width());
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    qreal y = place.bottom() + textMetrics.height();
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
    painter.restore();
}

files::WriteError printToPdf(
    const QString &path, const QPageLayout &layout, int resolution, const PrintedDrawing &drawing)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly))
            return files::WriteError::Other;
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Guscino"));
        writer.setTitle(drawing.title);
        writer.setResolution(resolution);
        if (!writer.setPageLayout(layout))
            return files::WriteError::Other;
        QPainter painter;
        if (!painter.begin(&writer))
            return files::WriteError::Other;
        const QRect page(QPoint(0, 0), writer.pageLayout().paintRectPixels(writer.resolution()).size());
        paintDrawing(painter, page, drawing, [&writer] { return writer.newPage(); });
        if (!painter.end())
            return files::WriteError::Other;
    }
    if (bytes.isEmpty())
        return files::WriteError::Other;
    return files::writeWhole(path, bytes);
}

} // namespace guscino::ui
