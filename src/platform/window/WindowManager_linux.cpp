// The window manager's side on X: the requests Qt does not make, through X11.cpp.
#include "platform/window/WindowManager.h"

#include "platform/window/X11_linux.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QObject>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace {

// The window manager's move request. Qt has one too, but it reports where the mouse was at
// the last event Qt read, which under load is already a step or two of the drag later than
// the press: the window then trails the mouse by those steps.
bool SendMoveResize(QWidget* window, QPoint global, TX11MoveResize action) {
    QWindow* handle = window->window()->windowHandle();
    if (!handle) return false;
    const qreal ratio = handle->devicePixelRatio();
    return X11MoveResize(handle->winId(), {qRound(global.x() * ratio), qRound(global.y() * ratio)},
                         action);
}

} // namespace

Qt::WindowFlags BorderlessWindowFlags() {
    // The window manager iconifies any window it manages.
    return Qt::Window | Qt::FramelessWindowHint;
}

bool StartSystemMove(QWidget* window, QPoint pressGlobal) {
    if (X11Present()) return SendMoveResize(window, pressGlobal, TX11MoveResize::Move);
    QWindow* handle = window->window()->windowHandle();
    return handle && handle->startSystemMove();
}

void CancelSystemMove(QWidget* window) {
    if (X11Present()) SendMoveResize(window, {}, TX11MoveResize::Cancel);
}

// Asks the window manager what frame it will put around the (not yet mapped) window.
QMargins FrameExtentsToCome(QWidget* w) {
    const QWindow* handle = w->windowHandle();
    if (!X11Present() || !handle) return {};
    const WId window = handle->winId();
    if (!X11CanAskFrameExtents(window)) return {};
    auto extents = X11FrameExtents(window);
    if (!extents) {
        X11AskFrameExtents(window);
        // The window manager answers at once; a silent one costs at most a tenth of a second.
        for (int tries = 0; tries < 50; ++tries) {
            if ((extents = X11FrameExtents(window))) break;
            QThread::msleep(2);
        }
    }
    // The window manager counts device pixels; the window is placed in Qt's.
    return extents ? *extents / handle->devicePixelRatio() : QMargins();
}

QPoint ScreenOrigin(QWidget* window) {
    QWidget* top = window->window();
    const QWindow* handle = top->windowHandle();
    if (handle && X11Present()) {
        if (const auto origin = X11ScreenPosition(handle->winId())) {
            const qreal ratio = handle->devicePixelRatio();
            return QPoint(qRound(origin->x() / ratio), qRound(origin->y() / ratio));
        }
    }
    return top->mapToGlobal(QPoint(0, 0));
}

bool WindowsGetIconified() {
    return X11WindowManagerRunning();
}

namespace {

class TOldWindowNames : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A title change comes after Qt has written the caption; the show event after the
        // native window was made (and named by Qt) and before it is mapped.
        if (event->type() != QEvent::WindowTitleChange && event->type() != QEvent::Show)
            return false;
        if (!watched->isWidgetType()) return false;
        const auto* w = static_cast<QWidget*>(watched);
        const QWindow* handle = w->isWindow() ? w->windowHandle() : nullptr;
        if (!handle || !handle->handle()) return false;
        const QString title = handle->title();
        X11SetWmName(handle->winId(),
                     title.isEmpty() ? QGuiApplication::applicationDisplayName() : title);
        return false;
    }
};

} // namespace

void KeepOldWindowNames() {
    if (!X11Present()) return;
    static TOldWindowNames names;
    qApp->installEventFilter(&names);
}

QIcon WindowClassIcon(QWidget* w) {
    return w->windowIcon();
}

void SetWindowClassIcon(QWidget* w, const QIcon& icon) {
    // X11 keeps no icon per window class: the window's own icon is the one shown.
    w->setWindowIcon(icon);
}
