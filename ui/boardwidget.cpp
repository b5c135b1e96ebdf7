#include "ui/boardwidget.h"

#include "pictures/pictures.h"
#include "ui/layout.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

namespace guscino::ui {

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
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        // Board pixels stay squares on a high-density screen.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QImage &image = m_board.image();
        painter.drawImage(event->rect(), image, event->rect());
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (m_owner->m_keys && m_owner->m_keys(event))
            event->accept();
        else
            QWidget::keyPressEvent(event);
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
    BoardWidget *m_owner;
    ImageBoard &m_board;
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
                m_canvas->update(m_board.takeChanged());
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
}

void BoardWidget::noteChange()
{
    if (QAccessible::isActive() && m_describe)
        m_settle.start();
}

void BoardWidget::paintEvent(QPaintEvent *event)
{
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
        m_wanted[static_cast<std::size_t>(i)].visible = i == 2;
        picture->setVisible(i == 2);
    }
    // img(3) lies on top, img(0) at the bottom.
    for (auto *picture : m_pictures)
        picture->raise();
}

void MarkerLayer::move(int index, std::int16_t left, std::int16_t top)
{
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
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &MarkerLayer::apply, Qt::QueuedConnection);
}

void MarkerLayer::apply()
{
    m_scheduled = false;
    for (std::size_t i = 0; i < 4; ++i) {
        m_pictures[i]->move(m_wanted[i].place);
        m_pictures[i]->setVisible(m_wanted[i].visible);
    }
    if (m_applied)
        m_applied();
}

} // namespace guscino::ui
