#include "ui/pagescaling.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace guscino::ui {

PageScaling::PageScaling(QWidget *window, QSize client, QList<QWidget *> goneOnWhiteboard, QWidget *link)
    : QObject(window)
    , m_window(window)
    , m_goneOnWhiteboard(std::move(goneOnWhiteboard))
    , m_link(link)
    , m_client(client)
{ }

void PageScaling::setScale(Scale scale)
{
    if (scale == m_scale && !m_laidOut)
        return; // at 1× the page stays as it was built
    m_scale = scale;
    m_laidOut = true;
    layOutPage();
}

void PageScaling::layOutPage()
{
    const QSize shown = m_scale.screen(m_client);
    if (m_wholeScreen) {
        m_window->setMinimumSize(0, 0);
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const QSize around = m_window->size() - shown;
        layOut(m_window, m_scale, QPoint(std::max(0, around.width() / 2), std::max(0, around.height() / 2)));
    } else {
        layOut(m_window, m_scale);
        m_window->setFixedSize(shown);
        centreOnScreen();
    }
    m_link->adjustSize();
}

void PageScaling::setWholeScreen(bool wholeScreen)
{
    m_wholeScreen = wholeScreen;
    for (QWidget *control : std::as_const(m_goneOnWhiteboard))
        control->setVisible(!wholeScreen);
    m_laidOut = true;
    layOutPage();
}

void PageScaling::resized()
{
    if (m_wholeScreen)
        layOutPage();
}

void PageScaling::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    m_window->move(placeIn(m_window->frameGeometry().size(), screen->availableGeometry()));
    // Before the first display the window manager's frame is not known yet: the window
    // is centred again once it is.
    m_centreWhenFramed = !m_window->isVisible() || m_window->frameGeometry().size() == m_window->size();
}

QPoint PageScaling::placeIn(QSize frame, const QRect &area)
{
    // Centred in the area that panels leave free; a window taller or wider than that
    // area keeps its title bar and top-left corner inside it.
    QRect placed(QPoint(0, 0), frame);
    placed.moveCenter(area.center());
    placed.moveTop(std::max(placed.top(), area.top()));
    placed.moveLeft(std::max(placed.left(), area.left()));
    return placed.topLeft();
}

void PageScaling::moved()
{
    if (m_centreWhenFramed && m_window->isVisible() && m_window->frameGeometry().size() != m_window->size()) {
        m_centreWhenFramed = false;
        centreOnScreen();
        m_centreWhenFramed = false;
        Q_EMIT framed();
    }
}

} // namespace guscino::ui
