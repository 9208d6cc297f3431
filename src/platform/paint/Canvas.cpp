#include "platform/paint/Canvas.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// The half-open box x1..x2-1 by y1..y2-1, whichever way round the corners are given.
QRect HalfOpenBox(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

} // namespace

QRect DevicePixels(const QRect& box, qreal ratio) {
    if (ratio == 1.0) return box;
    const int left = qRound(box.x() * ratio), top = qRound(box.y() * ratio);
    return QRect(left, top, qRound((box.x() + box.width()) * ratio) - left,
                 qRound((box.y() + box.height()) * ratio) - top);
}

TCanvas::TCanvas(QPaintDevice* device, std::function<void(const QRect&)> changed)
    : FDevice(device), FChanged(std::move(changed)) {}

const QFont& TCanvas::DrawFont() const {
    // Kept while Font stays the same: a font made anew for every call has its engine
    // looked up again for every measurement and every text drawn.
    if (!FDrawFontValid || FDrawFontOf != Font) {
        FDrawFontOf = Font;
        FDrawFont = Font;
        FDrawFont.setKerning(false);
        // Whole-pixel advances: the windows' text places were laid out with them.
        FDrawFont.setHintingPreference(QFont::PreferFullHinting);
        FDrawFont.setStyleStrategy(
            QFont::StyleStrategy(FDrawFont.styleStrategy() | QFont::NoAntialias));
        FDrawFontValid = true;
    }
    return FDrawFont;
}

void TCanvas::Touched(const QRect& r) const {
    if (!FChanged || r.isEmpty()) return;
    if (FClip.isEmpty()) {
        FChanged(r);
        return;
    }
    for (const QRect& part : FClip& r) FChanged(part);
}

void TCanvas::BeginPaint(QPainter& p) const {
    p.begin(FDevice);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing, false);
    if (!FClip.isEmpty()) p.setClipRegion(FClip);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const QRect box = HalfOpenBox(x1, y1, x2, y2);
    if (box.isEmpty()) return;
    QPainter p;
    BeginPaint(p);
    if (box.width() <= 2 || box.height() <= 2 ||
        (Pen.Color == Brush.Color && Pen.Color.alpha() == 255)) {
        // No inside left, the outline is all there is; or outline and inside in one
        // opaque colour, the same pixels as a plain fill, which costs far less.
        p.fillRect(box, Pen.Color);
    } else {
        // The inside, then the outline as four one-pixel strips: a pixel of the pen is a
        // pixel of the box also where a window pixel is more than one device pixel.
        p.fillRect(box.adjusted(1, 1, -1, -1), Brush.Color);
        p.fillRect(box.x(), box.y(), box.width(), 1, Pen.Color);
        p.fillRect(box.x(), box.bottom(), box.width(), 1, Pen.Color);
        p.fillRect(box.x(), box.y() + 1, 1, box.height() - 2, Pen.Color);
        p.fillRect(box.right(), box.y() + 1, 1, box.height() - 2, Pen.Color);
    }
    p.end();
    Touched(box);
}

void TCanvas::FillRect(int x1, int y1, int x2, int y2) {
    const QRect box = HalfOpenBox(x1, y1, x2, y2);
    if (box.isEmpty()) return;
    QPainter p;
    BeginPaint(p);
    p.fillRect(box, Brush.Color);
    p.end();
    Touched(box);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const QRect box = HalfOpenBox(x1, y1, x2, y2);
    if (box.isEmpty()) return;
    QPainter p;
    BeginPaint(p);
    // With a pen, the reduced rectangle covers exactly the half-open box; a brush-only
    // ellipse comes out a row short, so the pen is always drawn. The box is taken in
    // device pixels, so that a denser screen gets a rounder ellipse, not a 1x one enlarged.
    const QRect device = DevicePixels(box, FDevice->devicePixelRatioF());
    p.setWorldTransform(
        QTransform::fromScale(1 / FDevice->devicePixelRatioF(), 1 / FDevice->devicePixelRatioF()));
    p.setPen(QPen(Pen.Color, 0));
    p.setBrush(Brush.Color);
    p.drawEllipse(device.x(), device.y(), device.width() - 1, device.height() - 1);
    p.end();
    Touched(box);
}

void TCanvas::MoveTo(int x, int y) {
    FPenPos = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y) {
    const QPoint from = FPenPos;
    const QPoint to(x, y);
    FPenPos = to;
    if (from == to) return;

    QRect touched;
    QPainter p;
    BeginPaint(p);
    if (from.y() == to.y() || from.x() == to.x()) {
        // Every pixel from the start up to, not including, the end point.
        const QPoint last = from.y() == to.y()
                                ? QPoint(to.x() + (to.x() > from.x() ? -1 : 1), to.y())
                                : QPoint(to.x(), to.y() + (to.y() > from.y() ? -1 : 1));
        touched = QRect(QPoint(std::min(from.x(), last.x()), std::min(from.y(), last.y())),
                        QPoint(std::max(from.x(), last.x()), std::max(from.y(), last.y())));
        p.fillRect(touched, Pen.Color);
    } else {
        // Bresenham from the start, stopping before the end point: Qt's own lines draw
        // both ends, or drop whichever end lies further right.
        QPolygon points;
        const int dx = std::abs(to.x() - from.x()), sx = to.x() > from.x() ? 1 : -1;
        const int dy = -std::abs(to.y() - from.y()), sy = to.y() > from.y() ? 1 : -1;
        int err = dx + dy;
        for (QPoint pt = from; pt != to;) {
            points << pt;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                pt.rx() += sx;
            }
            if (e2 <= dx) {
                err += dx;
                pt.ry() += sy;
            }
        }
        // Whole window pixels, however many device pixels each is.
        for (const QPoint& pt : points) p.fillRect(pt.x(), pt.y(), 1, 1, Pen.Color);
        touched = points.boundingRect();
    }
    p.end();
    Touched(touched);
}

int TCanvas::TextWidth(const QString& s) const {
    return QFontMetrics(DrawFont(), FDevice).horizontalAdvance(s);
}

int TCanvas::TextHeight(const QString&) const {
    return QFontMetrics(DrawFont(), FDevice).height();
}

void TCanvas::TextOut(int x, int y, const QString& s) {
    const QFont& font = DrawFont();
    const QFontMetrics fm(font, FDevice);
    const QRect box(x, y, fm.horizontalAdvance(s), fm.height());
    QPainter p;
    BeginPaint(p);
    p.fillRect(box, Brush.Color);
    p.setFont(font);
    p.setPen(FontColor);
    p.drawText(x, y + fm.ascent(), s);
    p.end();
    // A slanted script font inks beyond its advance; the screen must get that too.
    Touched(box | fm.boundingRect(s).translated(x, y + fm.ascent()).adjusted(-2, -2, 2, 2));
}
