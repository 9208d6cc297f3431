/*
 * Hands the region's rectangles, already in device pixels, to X11 as the window's shape.
 */
#include "platform/WindowShape.h"

#include "platform/X11.h"

#include <QList>
#include <QWindow>

void SetDeviceShape(QWindow* window, const QRegion& device) {
    X11SetShape(window->winId(), QList<QRect>(device.begin(), device.end()));
}
