#include "ui/boardwidget.h"

#include "pictures/pictures.h"
#include "ui/layout.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleHints>

namespace guscino::ui {

namespace {

// Whether an open message (or any modal window) keeps input from `widget`'s window, as
// it keeps the right button's menu from opening there.
bool blockedByModal(const QWidget *widget)
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal->window() == widget->window())
        return false;
    if (modal->windowModality() == Qt::ApplicationModal)
        return true;
    const QWidget *owner = modal->parentWidget();
    return owner != nullptr && owner->window() == widget->window();
}

} // namespace

class BoardWidget::Canvas final : public QWidget {
public:
    Canvas(BoardWidget *owner, ImageBoard &board)
        : QWidget(owner)
        , m_owner(owner)
        , m_board(board)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_StaticContents);
        setFocusPolicy(Qt::StrongFocus);
        m_hold.setSingleShot(true);
        m_hold.setInterval(longPressMs);
        connect(&m_hold, &QTimer::timeout, this, &Canvas::held);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        // Board pixels stay squares on a high-density screen.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QImage &image = m_board.image();
        if (m_owner->m_scale.one())
            painter.drawImage(event->rect(), image, event->rect());
        else
            drawScaled(painter, image, m_owner->m_canvasOrigin, m_owner->m_scale, event->rect());
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        // With no handler set, or for a key it does not use, QWidget's version leaves the event
        // ignored and Qt offers it to the parent.
        if (m_owner->m_keys && m_owner->m_keys(event))
            event->accept();
        else
            QWidget::keyPressEvent(event);
    }

    // A touch reaches the board only as the mouse events Qt makes of it, so a finger and
    // the left button are one and the same here, and a touch is handled once.
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && event->buttons() == Qt::LeftButton) {
            m_pressedAt = event->position().toPoint();
            m_hold.start();
        } else {
            m_hold.stop();
        }
        QWidget::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        // A few of the page's pixels, as far as the desktop lets a press wander before it
        // becomes a drag: a finger is never quite still.
        const int still = static_cast<int>(
            QGuiApplication::styleHints()->startDragDistance() * m_owner->m_scale.factor());
        if (m_hold.isActive() && (event->position().toPoint() - m_pressedAt).manhattanLength() > still)
            m_hold.stop();
        QWidget::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        m_hold.stop();
        QWidget::mouseReleaseEvent(event);
    }
    void hideEvent(QHideEvent *event) override
    {
        m_hold.stop();
        QWidget::hideEvent(event);
    }

    // The frame around shows where the keyboard is.
    void focusInEvent(QFocusEvent *event) override
    {
        QWidget::focusInEvent(event);
        m_owner->update();
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QWidget::focusOutEvent(event);
        m_owner->update();
    }

private:
    // Held long enough: the board's menu, through the very event the right button sends,
    // so that whoever opens it for the right button opens it here, at the press.
    void held()
    {
        if (blockedByModal(this))
            return;
        QContextMenuEvent menu(QContextMenuEvent::Mouse, m_pressedAt, mapToGlobal(m_pressedAt));
        QCoreApplication::sendEvent(this, &menu);
    }

    BoardWidget *m_owner;
    ImageBoard &m_board;
    QTimer m_hold;
    QPoint m_pressedAt;
};

BoardWidget::BoardWidget(QWidget *parent, const char *name, QRect outer, Text accessibleName)
    : QFrame(parent)
    , m_board(outer.width() - 4, outer.height() - 4)
    , m_canvas(new Canvas(this, m_board))
{
    setObjectName(QString::fromLatin1(name));
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWidth(2);
    setGeometry(outer);
    m_canvas->setGeometry(2, 2, outer.width() - 4, outer.height() - 4);
    m_canvas->setObjectName(QString::fromLatin1(name) + QStringLiteral("-area"));
    showText(m_canvas, TextRole::AccessibleName, accessibleName);
    showText(this, TextRole::AccessibleName, accessibleName);
    // One repaint of just the pixels that changed, however many segments a command or a
    // VAI draws: the changes are collected until the event loop comes round.
    m_board.setChangedListener([this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_canvas->update(onCanvas(m_board.takeChanged()));
                noteChange();
            },
            Qt::QueuedConnection);
    });
    m_settle.setSingleShot(true);
    m_settle.setInterval(150);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        const QString now = description();
        if (now == m_told)
            return;
        m_told = now;
        QAccessibleEvent changed(m_canvas, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    });
    m_origin = outer.topLeft();
    m_canvasOrigin = outer.topLeft() + QPoint(2, 2);
}

QRect BoardWidget::onCanvas(QRect boardRect) const
{
    if (m_scale.one() || boardRect.isEmpty())
        return boardRect;
    const QPoint at(m_scale.screen(m_canvasOrigin.x()), m_scale.screen(m_canvasOrigin.y()));
    return m_scale.screen(boardRect.translated(m_canvasOrigin)).translated(-at);
}

void BoardWidget::setScale(Scale scale, QRect place)
{
    m_scale = scale;
    m_origin = place.topLeft();
    m_canvasOrigin = place.topLeft() + QPoint(2, 2);
    const QRect canvas(m_canvasOrigin, place.size() - QSize(4, 4));
    const QRect shown = scale.screen(place);
    m_canvas->setGeometry(scale.screen(canvas).translated(-shown.topLeft()));
    for (QObject *object : m_canvas->children()) {
        if (auto *scaled = dynamic_cast<Scaled *>(object))
            scaled->setScale(scale, canvas);
    }
    if (auto *markers = findChild<MarkerLayer *>(QString(), Qt::FindDirectChildrenOnly))
        markers->setScale(scale, m_canvasOrigin);
    m_canvas->update();
    update();
}

void BoardWidget::noteChange()
{
    if (QAccessible::isActive() && m_describe)
        m_settle.start();
}

void BoardWidget::paintEvent(QPaintEvent *event)
{
    if (!m_scale.one()) {
        // The 1× frame, focus colour and all, each of its pixels a block.
        if (m_frameAtOne == nullptr) {
            // A hidden child, so that it takes this frame's palette and style as they are.
            m_frameAtOne = new QFrame(this);
            m_frameAtOne->hide();
            m_frameAtOne->setFrameStyle(frameStyle());
            m_frameAtOne->setLineWidth(lineWidth());
        }
        const QSize size = m_board.image().size() + QSize(4, 4);
        m_frameAtOne->resize(size);
        // Over the page's own colour, as at 1×: the style blends the frame's corners with
        // what lies beneath.
        QImage frame(size, QImage::Format_RGB32);
        const QWidget *page = parentWidget();
        frame.fill(page != nullptr ? page->palette().color(page->backgroundRole()) : QColor(Qt::white));
        m_frameAtOne->render(&frame, QPoint(), QRegion(), QWidget::RenderFlags());
        if (m_canvas->hasFocus()) {
            QPainter focus(&frame);
            focus.setCompositionMode(QPainter::CompositionMode_Source);
            const QRect all(QPoint(0, 0), size);
            const QRegion edges = QRegion(all).subtracted(QRegion(all.adjusted(2, 2, -2, -2)));
            for (const QRect &edge : edges)
                focus.fillRect(edge, focusColour());
        }
        QPainter painter(this);
        drawScaled(painter, frame, m_origin, m_scale, event->rect());
        return;
    }
    QFrame::paintEvent(event);
    if (!m_canvas->hasFocus())
        return;
    // The sunken frame drawn in the focus colour: only the 2 pixels around the drawing
    // area, never the board's picture.
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(focusColour());
    const QRect outer = rect();
    const QRect inner = m_canvas->geometry();
    painter.drawRect(QRect(outer.topLeft(), QPoint(outer.right(), inner.top() - 1)));
    painter.drawRect(QRect(QPoint(outer.left(), inner.bottom() + 1), outer.bottomRight()));
    painter.drawRect(QRect(QPoint(outer.left(), inner.top()), QPoint(inner.left() - 1, inner.bottom())));
    painter.drawRect(QRect(QPoint(inner.right() + 1, inner.top()), QPoint(outer.right(), inner.bottom())));
}

MarkerLayer::MarkerLayer(BoardWidget *board)
    : QObject(board)
{
    static const char *const names[] = {"img(0)", "img(1)", "img(2)", "img(3)"};
    static const char *const descriptions[] = {QT_TRANSLATE_NOOP("Guscino", "tartaruga verso l'alto"),
        QT_TRANSLATE_NOOP("Guscino", "tartaruga verso il basso"),
        QT_TRANSLATE_NOOP("Guscino", "tartaruga verso destra"),
        QT_TRANSLATE_NOOP("Guscino", "tartaruga verso sinistra")};
    for (int i = 0; i < 4; ++i) {
        auto *picture = makePicture(board->canvas(), names[i], pictures::marker(i), QPoint(0, 0));
        showText(picture, TextRole::AccessibleName, descriptions[i]);
        picture->setAttribute(Qt::WA_TranslucentBackground, false);
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_pictures[static_cast<std::size_t>(i)] = picture;
        m_size = picture->size();
        m_wanted[static_cast<std::size_t>(i)].visible = i == 2;
        picture->setVisible(i == 2);
    }
    // img(3) lies on top, img(0) at the bottom.
    for (auto *picture : m_pictures)
        picture->raise();
}

void MarkerLayer::move(int index, std::int16_t left, std::int16_t top)
{
    // at() throws std::out_of_range for an index outside 0 to 3. A negative one becomes a huge
    // std::size_t and throws as well.
    m_wanted.at(static_cast<std::size_t>(index)).place = QPoint(left, top);
    schedule();
}

void MarkerLayer::setVisible(int index, bool visible)
{
    m_wanted.at(static_cast<std::size_t>(index)).visible = visible;
    schedule();
}

void MarkerLayer::schedule()
{
    // One queued call serves all the moves made before it runs: after 10,000 moves the label is
    // moved once, to the last place.
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &MarkerLayer::apply, Qt::QueuedConnection);
}

void MarkerLayer::setScale(Scale scale, QPoint canvasOrigin)
{
    m_scale = scale;
    m_canvasOrigin = canvasOrigin;
    apply();
}

void MarkerLayer::apply()
{
    m_scheduled = false;
    for (std::size_t i = 0; i < 4; ++i) {
        QLabel *picture = m_pictures[i];
        if (m_scale.one() && picture->size() == m_size) {
            picture->move(m_wanted[i].place);
        } else {
            // On the board's own grid of blocks, so that a marker covers whole board pixels.
            const QRect place(m_canvasOrigin + m_wanted[i].place, m_size);
            const QRect shown = m_scale.screen(place);
            picture->setGeometry(shown.translated(
                -QPoint(m_scale.screen(m_canvasOrigin.x()), m_scale.screen(m_canvasOrigin.y()))));
            dynamic_cast<Scaled &>(*picture).setScale(m_scale, place);
        }
        picture->setVisible(m_wanted[i].visible);
    }
    if (m_applied)
        m_applied();
}

} // namespace guscino::ui
