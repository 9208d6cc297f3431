#include "platform/window/Win32_win.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

HWND Win32Window(QWindow* window) {
    // Qt's two plugins for the Windows desktop; their window ids are HWNDs.
    const QString platform = QGuiApplication::platformName();
    if (!window || !window->handle() || (platform != "windows" && platform != "direct2d"))
        return nullptr;
    return reinterpret_cast<HWND>(window->winId());
}

HWND Win32Window(QWidget* widget) {
    return widget ? Win32Window(widget->window()->windowHandle()) : nullptr;
}
