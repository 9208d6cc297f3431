#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <functional>

class QPaintDevice;
class QPainter;

// The device pixels a box of window pixels covers on a device that shows ratio device
// pixels to a window pixel: its corners scaled and rounded.
QRect DevicePixels(const QRect& box, qreal ratio);

// Drawing with the pixel rules the windows were first drawn with: no antialiasing, a
// one-pixel pen, right and bottom edges of a box and the end point of a line left out,
// text placed by its advance width and ascent + descent, without kerning.
// Places and sizes are window pixels. On a device with more device pixels to a window
// pixel (a surface of devicePixelRatio 2), a pen pixel covers a whole window pixel,
// while ellipses and text are drawn at the device's own resolution.
class TCanvas {
public:
    struct TPen {
        QColor Color = Qt::black;
    };
    struct TBrush {
        QColor Color = Qt::white;
    };

    // device: a QImage, or a widget inside its paint event. changed: told of every
    // rectangle a call touched (may be empty).
    explicit TCanvas(QPaintDevice* device, std::function<void(const QRect&)> changed = {});

    TPen Pen;
    TBrush Brush;
    QFont Font;
    QColor FontColor = Qt::black;

    void Rectangle(int x1, int y1, int x2, int y2);
    void FillRect(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    QPoint PenPos() const { return FPenPos; }
    int TextWidth(const QString& s) const;
    int TextHeight(const QString& s) const;
    void TextOut(int x, int y, const QString& s);

    // Limits all drawing to the region, as a paint request of the window system limits
    // it to what needs painting; an empty region lifts the limit.
    void SetClip(const QRegion& r) { FClip = r; }

private:
    const QFont& DrawFont() const;
    void Touched(const QRect& r) const;
    void BeginPaint(QPainter& p) const;

    QPaintDevice* FDevice;
    QRegion FClip;
    std::function<void(const QRect&)> FChanged;
    QPoint FPenPos;
    // Font as text is drawn with, and the Font it was made from.
    mutable QFont FDrawFont;
    mutable QFont FDrawFontOf;
    mutable bool FDrawFontValid = false;
};
