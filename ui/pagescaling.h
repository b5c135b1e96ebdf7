#pragma once

#include "ui/layout.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace guscino::ui {

// Where a page stands and how large: its scale, its place in the middle of the screen's
// free area, and the whiteboard mode, where it fills the screen.
class PageScaling final : public QObject {
    Q_OBJECT

public:
    // `client` is the page's size at 1×, without its frame; `goneOnWhiteboard` are the
    // controls the whiteboard mode hides; `link` is sized again after each layout.
    PageScaling(QWidget *window, QSize client, QList<QWidget *> goneOnWhiteboard, QWidget *link);

    // See PageWindow: setScale, setWholeScreen, centreOnScreen, placeIn.
    void setScale(Scale scale);
    Scale scale() const { return m_scale; }
    QSize clientAtOne() const { return m_client; }
    void setWholeScreen(bool wholeScreen);
    bool wholeScreen() const { return m_wholeScreen; }
    void centreOnScreen();
    static QPoint placeIn(QSize frame, const QRect &area);

    // The window's own moves and resizes, after Qt has handled them.
    void moved();
    void resized();

Q_SIGNALS:
    // The window manager's frame is known now: the largest size that fits may be another.
    void framed();

private:
    void layOutPage();

    QWidget *m_window;
    QList<QWidget *> m_goneOnWhiteboard;
    QWidget *m_link;
    QSize m_client;
    Scale m_scale;
    bool m_laidOut = false; // at another scale or in the whiteboard mode since the start
    bool m_wholeScreen = false;
    bool m_centreWhenFramed = false;
};

} // namespace guscino::ui
