/*
 * Passes the region's rectangles to the X server as a plain list.
 */
#include "platform/window/WindowShape.h"

#include "platform/window/X11_linux.h"

#include <QList>
#include <QWindow>

void SetDeviceShape(QWindow* window, const QRegion& device) {
    X11SetShape(window->winId(), QList<QRect>(device.begin(), device.end()));
}
