/*
 * Paints a dark line with a light one beside it, along one edge or around the whole widget. The
 * Shape property's names and the enum are translated through one table, and a change of shape by
 * either setter asks for a repaint.
 */
#include "platform/controls/Bevel.h"

#include "platform/paint/Frame3D.h"

#include <QPainter>

TBevel::TBevel(QWidget* parent, TBevelShape shape) : QWidget(parent), FShape(shape) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::SetShape(TBevelShape shape) {
    FShape = shape;
    update();
}

namespace {
// In the order of TBevelShape, since the position here is cast to and from the enum.
const char* const ShapeNames[] = {"BottomLine", "TopLine", "LeftLine", "RightLine", "Box", "Frame"};
} // namespace

QString TBevel::ShapeName() const {
    return QLatin1String(ShapeNames[static_cast<int>(FShape)]);
}

// A name that matches nothing leaves the shape as it was.
void TBevel::SetShapeName(const QString& name) {
    for (int i = 0; i < 6; ++i)
        if (name == QLatin1String(ShapeNames[i])) SetShape(static_cast<TBevelShape>(i));
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor dark = palette().color(QPalette::Dark), light = palette().color(QPalette::Light);
    const int w = width(), h = height();
    switch (FShape) {
    case TBevelShape::BottomLine:
        // In a widget 20 pixels high, dark fills row 18 and light row 19, the last.
        painter.fillRect(0, h - 2, w, 1, dark);
        painter.fillRect(0, h - 1, w, 1, light);
        break;
    case TBevelShape::TopLine:
        painter.fillRect(0, 0, w, 1, dark);
        painter.fillRect(0, 1, w, 1, light);
        break;
    case TBevelShape::LeftLine:
        painter.fillRect(0, 0, 1, h, dark);
        painter.fillRect(1, 0, 1, h, light);
        break;
    case TBevelShape::RightLine:
        painter.fillRect(w - 2, 0, 1, h, dark);
        painter.fillRect(w - 1, 0, 1, h, light);
        break;
    case TBevelShape::Box:
        DrawFrame3D(painter, rect(), dark, light, 1);
        break;
    case TBevelShape::Frame: // etched: a lit outline one pixel down and right of the shadow
        DrawFrame3D(painter, rect().adjusted(1, 1, 0, 0), light, light, 1);
        // Drawn second, so dark wins where the outlines cross.
        DrawFrame3D(painter, rect().adjusted(0, 0, -1, -1), dark, dark, 1);
        break;
    }
}
