#pragma once
// Requests to the X server and its window manager that Qt does not make, or makes too late.
// Windows are native window ids (QWindow::winId()); places and sizes are device pixels. Where
// Qt runs on no X server, nothing is asked and every request answers "no" (FindDisplay, which
// runs before Qt to choose its platform, opens a connection of its own).
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>
#include <qwindowdefs.h>

// Whether Qt runs on an X server.
bool X11Present();

// The window manager's requests to move a window with the mouse (_NET_WM_MOVERESIZE).
enum class TX11MoveResize : uint32_t { Move = 8, Cancel = 11 };
// Move: the window manager moves window with the mouse, whose left button went down at global
// on the screen, until the button is released; Cancel: it stops. False where the window
// manager does not carry the request out.
bool X11MoveResize(WId window, QPoint global, TX11MoveResize action);

// Whether the window manager says, on request, what frame it will put around a window
// (_NET_REQUEST_FRAME_EXTENTS).
bool X11CanAskFrameExtents(WId window);
// Asks it for the frame of a window it has not framed yet; it answers on the window.
void X11AskFrameExtents(WId window);
// The frame the window manager has put, or will put, around the window (_NET_FRAME_EXTENTS),
// if it has said.
std::optional<QMargins> X11FrameExtents(WId window);

// Where the server has the top-left of the window on its screen.
std::optional<QPoint> X11ScreenPosition(WId window);

// Where the program can show its windows, asked before Qt starts and in Qt's own way (DISPLAY
// names the X server, WAYLAND_DISPLAY or WAYLAND_SOCKET a Wayland compositor).
enum class TDisplayKind {
    X,            // an X server answers at DISPLAY: Qt's X platform runs there
    XUnreachable, // DISPLAY names an X server that does not answer, and no Wayland is there
    WaylandOnly,  // a Wayland compositor and no X server that answers
    None,         // neither is named
};
TDisplayKind FindDisplay();

// Sets the window's shape (the X Shape extension's bounding shape) to the rectangles, in device
// pixels: outside it the window shows what lies behind and takes no clicks. False without X.
bool X11SetShape(WId window, const QList<QRect>& rects);

// Whether a window manager runs on Qt's X server: its check window is there and names itself
// (_NET_SUPPORTING_WM_CHECK), so a window manager that died leaves no false answer behind.
bool X11WindowManagerRunning();
// The old name property of a window (WM_NAME), read by tools and panels that know no
// _NET_WM_NAME: Latin-1 text as STRING, any other as UTF8_STRING.
void X11SetWmName(WId window, const QString& name);
