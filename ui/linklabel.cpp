#include "ui/linklabel.h"

#include "ui/layout.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

namespace guscino::ui {

LinkLabel::LinkLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    if (parent != nullptr)
        parent->installEventFilter(this);
}

void LinkLabel::showLook(bool pointedAt)
{
    // Every pointer movement asks for a look; restyling only on a change keeps moves cheap.
    if (m_pointedAt == pointedAt)
        return;
    m_pointedAt = pointedAt;
    setLabelColour(this, pointedAt ? QColor(255, 0, 0) : QColor(0, 0, 255));
    QFont bold = font();
    bold.setBold(pointedAt);
    setFont(bold);
    adjustSize();
}

void LinkLabel::mouseMoveEvent(QMouseEvent *event)
{
    showLook(true);
    event->accept();
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept(); // so that the release, the click, comes back here
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // The address shown is the address opened; whether the desktop manages to open it
    // is the desktop's business.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        QDesktopServices::openUrl(QUrl(text()));
}

bool LinkLabel::eventFilter(QObject *watched, QEvent *event)
{
    // Moves over other controls reach the page too; only the bare background counts.
    if (watched == parent() && event->type() == QEvent::MouseMove
        && parentWidget()->childAt(static_cast<QMouseEvent *>(event)->position().toPoint()) == nullptr)
        showLook(false);
    return QLabel::eventFilter(watched, event);
}

} // namespace guscino::ui
