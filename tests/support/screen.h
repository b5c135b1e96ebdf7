#pragma once

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace guscino::test {

// The ids of the mapped windows whose title is `title`, as the X server has them.
inline QStringList visibleWindows(const QString &title)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
            QStringLiteral("^") + QRegularExpression::escape(title) + QStringLiteral("$")});
    search.waitForFinished();
    return QString::fromLatin1(search.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// True once `window` has painted itself anew and the paint reached the X server: it is
// asked to repaint, and the wait ends when a paint of it or of one of its widgets has been
// handled. The window system flushes a paint before the event loop comes back, so what a
// screenshot taken then shows is the window's own picture, not what was there before.
// What the window still has to do comes first: the markers follow the engine through a
// queued call, and a paint already due (the window manager's expose of a page just shown)
// may come before that call in the same pass of the event loop, painting the markers
// where they stood.
inline bool paintedAnew(QWidget *window, int timeoutMs = 5000)
{
    QCoreApplication::sendPostedEvents();
    struct PaintSeen : QObject {
        QWidget *window;
        bool seen = false;
        explicit PaintSeen(QWidget *w)
            : window(w)
        { }
        bool eventFilter(QObject *receiver, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                auto *widget = qobject_cast<QWidget *>(receiver);
                if (widget && widget->window() == window)
                    seen = true;
            }
            return false;
        }
    };
    if (!window || !window->isVisible())
        return false;
    PaintSeen filter(window);
    qApp->installEventFilter(&filter);
    window->update();
    const bool painted = QTest::qWaitFor([&filter] { return filter.seen; }, timeoutMs);
    qApp->removeEventFilter(&filter);
    return painted;
}

// Where and how large the X server shows `window`'s client area now, in the screen's
// pixels; an empty rectangle when it cannot say.
inline QRect placeOnServer(QWidget *window)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || window->windowHandle() == nullptr)
        return QRect();
    xcb_connection_t *connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_get_geometry_reply_t *geometry
        = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
    if (geometry == nullptr)
        return QRect();
    xcb_translate_coordinates_reply_t *at = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0), nullptr);
    const QRect place
        = at == nullptr ? QRect() : QRect(at->dst_x, at->dst_y, geometry->width, geometry->height);
    std::free(at);
    std::free(geometry);
    return place;
}

// True when the X server sends the keyboard to `window`: Qt takes a window for active from
// its own request, and a key typed before the server has moved its focus goes to the
// window that had it.
inline bool keyboardOn(QWidget *window)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || window == nullptr || window->windowHandle() == nullptr)
        return false;
    xcb_connection_t *connection = x11->connection();
    xcb_get_input_focus_reply_t *focus
        = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    if (focus == nullptr)
        return false;
    const bool on = focus->focus == static_cast<xcb_window_t>(window->winId());
    std::free(focus);
    return on;
}

// True once the X server shows `window` where and as large as Qt has it, painted anew
// there. A window manager moves and resizes a window in its own time, and the server
// keeps no picture of a window it resizes: a screenshot taken between Qt's paint and the
// window manager's resize shows the window blank, until Qt paints what the resize exposed.
inline bool paintedInPlace(QWidget *window, int timeoutMs = 5000)
{
    const auto inPlace = [window] {
        const qreal ratio = window->devicePixelRatioF();
        const QPoint at = window->mapToGlobal(QPoint(0, 0)) * ratio;
        return placeOnServer(window) == QRect(at, window->size() * ratio);
    };
    return QTest::qWaitFor(inPlace, timeoutMs) && paintedAnew(window, timeoutMs);
}

// A page window after its Load, centred and mapped on the real screen, painted; null
// when it never showed.
template <typename Window> std::unique_ptr<Window> shownOnScreen()
{
    auto window = std::make_unique<Window>();
    window->load();
    window->centreOnScreen();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()) || !paintedAnew(window.get()))
        return nullptr;
    return window;
}

// The window that `window`'s _NET_SUPPORTING_WM_CHECK names; empty when it names none or
// that window is gone.
inline QString supportingWmCheck(const QStringList &window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), window + QStringList {QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    xprop.waitForFinished();
    const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
    const qsizetype at = out.indexOf(QStringLiteral("window id # "));
    if (xprop.exitCode() != 0 || at < 0)
        return QString();
    return out.mid(at + 12).trimmed();
}

// Starts openbox on the test's X server and waits until it manages the screen. The root
// window's mark alone proves nothing (a window manager that ran before leaves it behind):
// it must name a new window that is there and names itself, while openbox still runs.
inline bool startWindowManager(QProcess &wm)
{
    const QStringList root {QStringLiteral("-root")};
    const QString before = supportingWmCheck(root);
    wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!wm.waitForStarted())
        return false;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000 && wm.state() == QProcess::Running) {
        const QString check = supportingWmCheck(root);
        if (!check.isEmpty() && check != before && supportingWmCheck({QStringLiteral("-id"), check}) == check)
            return true;
        QTest::qWait(50); // openbox says nothing when it is ready: its mark is looked at again
    }
    return false;
}

// Runs this test executable again as a child, with `--shoot dir` and the environment
// given, so that settings read at start-up (a scale factor, a desktop theme) can differ
// from this process's. True when the child ended well.
inline bool shootInChild(const QString &dir, const QProcessEnvironment &env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--shoot"), dir});
    return child.waitForFinished(60000) && child.exitStatus() == QProcess::NormalExit
        && child.exitCode() == 0;
}

// What is really on the X server's screen: tests that look at it run under Xvfb.
inline QImage screenShot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// True once Qt has handled every event the X server sent this program before now, and
// what those events posted (a repaint among them) is done. xdotool ends only after the
// server has taken its fake presses (its connection's close waits for the server), so
// after it every event they caused is on its way here. A message this program sends
// itself through the server comes back behind them, since the server keeps the order of
// what it sends to one client: when Qt meets that message, it has met them all.
inline bool serverEventsHandled(int timeoutMs = 5000)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    QWindow *target = nullptr;
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (window->handle() != nullptr && (target == nullptr || window->isVisible()))
            target = window;
    if (x11 == nullptr || target == nullptr)
        return false;
    xcb_connection_t *connection = x11->connection();
    static const xcb_atom_t mark = [connection] {
        const char name[] = "GUSCINO_TEST_MARK";
        const xcb_intern_atom_cookie_t cookie
            = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(sizeof name - 1), name);
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }();
    static std::uint32_t marks = 0;
    const std::uint32_t number = ++marks;

    struct MarkSeen : QAbstractNativeEventFilter {
        xcb_atom_t mark;
        std::uint32_t number;
        bool seen = false;
        MarkSeen(xcb_atom_t m, std::uint32_t n)
            : mark(m)
            , number(n)
        { }
        bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
        {
            if (type != "xcb_generic_event_t")
                return false;
            const auto *event = static_cast<const xcb_generic_event_t *>(message);
            if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
                return false;
            const auto *client = static_cast<const xcb_client_message_event_t *>(message);
            if (client->type != mark || client->data.data32[0] != number)
                return false;
            seen = true;
            return true; // the test's own: Qt would only warn of a message it does not know
        }
    } filter(mark, number);
    QAbstractEventDispatcher::instance()->installNativeEventFilter(&filter);

    // An event sent with no mask goes to the client that made the window: this program.
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(target->winId());
    event.type = mark;
    event.data.data32[0] = number;
    xcb_send_event(
        connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    xcb_flush(connection);
    const bool seen = QTest::qWaitFor([&filter] { return filter.seen; }, timeoutMs);
    QAbstractEventDispatcher::instance()->removeNativeEventFilter(&filter);
    // The events handled posted their own work (a repaint, a queued call): done too.
    QCoreApplication::sendPostedEvents();
    return seen;
}

// A real click of the X server's pointer, as a child's mouse makes it: the event goes
// through the server, the window system and Qt's whole input path. True once Qt has
// handled it.
inline bool realClick(QWidget *widget, QPoint at = QPoint(-1, -1), int button = 1)
{
    const QPoint local = at.x() < 0 ? widget->rect().center() : at;
    const QPoint global = widget->mapToGlobal(local);
    const int rc = QProcess::execute(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
            QStringLiteral("click"), QString::number(button)});
    return rc == 0 && serverEventsHandled();
}

inline bool realKeys(const QString &text)
{
    const int rc = QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), text});
    return rc == 0 && serverEventsHandled();
}

inline bool realKey(const QString &key)
{
    const int rc = QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
    return rc == 0 && serverEventsHandled();
}

// The screen position of a board's drawing-area pixel.
inline QPoint onScreen(QWidget *canvas, QPoint boardPixel)
{
    return canvas->mapToGlobal(boardPixel);
}

} // namespace guscino::test
