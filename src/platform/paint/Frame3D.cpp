/*
 * Paints a bevel as nested one-pixel rings, shrinking the rectangle after each.
 */
#include "platform/paint/Frame3D.h"

#include <QPainter>

QRect DrawFrame3D(QPainter& painter, QRect rect, const QColor& topLeft, const QColor& bottomRight,
                  int width) {
    for (int ring = 0; ring < width && !rect.isEmpty(); ++ring) {
        const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
        // QRect's right() is the last column inside, so with l = 0 and r = 9 this covers 0..8 and
        // leaves column 9 to bottomRight.
        painter.fillRect(l, t, r - l, 1, topLeft);
        painter.fillRect(l, t, 1, b - t, topLeft);
        painter.fillRect(r, t, 1, b - t + 1, bottomRight);
        painter.fillRect(l, b, r - l + 1, 1, bottomRight);
        rect.adjust(1, 1, -1, -1);
    }
    return rect;
}
