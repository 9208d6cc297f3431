#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// Draws a 3-D frame of `width` rings from the outside of `rect` inwards: the
// top and left lines in `topLeft`, the bottom and right lines in `bottomRight`;
// the top-right and bottom-left corner pixels go to the bottom-right colour.
// Returns the rectangle left inside the rings.
QRect DrawFrame3D(QPainter& painter, QRect rect, const QColor& topLeft, const QColor& bottomRight,
                  int width);
