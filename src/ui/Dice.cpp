#include "ui/Dice.h"

#include "platform/paint/Canvas.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

// The face is a 3 x 3 grid of cells numbered row by row from the top left;
// these are the cells of each face's pips, in drawing order.
const std::vector<int> FacePips[7] = {
    {}, {4}, {0, 8}, {0, 4, 8}, {0, 2, 6, 8}, {0, 2, 4, 6, 8}, {0, 2, 3, 5, 6, 8}};

} // namespace

TDice::TDice(QWidget* Owner) : QWidget(Owner) {
    resize(FSize, FSize);
}

void TDice::SetSize(uint16_t v) {
    if (v < 8 || v == FSize) return;
    FSize = v;
    resize(v, v);
    update();
}

void TDice::SetValue(uint16_t v) {
    if (v > 6) return;
    const bool changed = v != FValue;
    FValue = v;
    update();
    // A reader names the die by its face.
    if (changed) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TDice::SetHeld(bool held) {
    if (held == FHeld) return;
    FHeld = held;
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent event(this, checked);
    QAccessible::updateAccessibility(&event);
}

void TDice::SetBackColor(QColor c) {
    FBackColor = c;
    update();
}

void TDice::SetForeColor(QColor c) {
    FForeColor = c;
    update();
}

void TDice::paintEvent(QPaintEvent*) {
    // A die resized from outside squares itself first and paints on the
    // repaint that this asks for; one of Size 8 made smaller stays as it is,
    // its face cut off (docs/deliberate.md).
    auto s = static_cast<uint16_t>(std::min(width(), height()));
    if (s < 8) s = 8;
    if (s != FSize) {
        SetSize(s);
        return;
    }

    QPainter Canvas(this);
    Canvas.fillRect(0, 0, FSize, FSize, FBackColor);
    // The pips are placed in window pixels and drawn in device pixels: on a denser
    // screen they come out rounder, not as 1x pips enlarged.
    const qreal ratio = devicePixelRatioF();
    Canvas.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    QPen Pen(FForeColor, 1);
    Pen.setCosmetic(true);
    Canvas.setPen(Pen);
    Canvas.setBrush(FForeColor);
    DrawPips(Canvas, FacePips[FValue], ratio); // none for 0: a blank face
}

// a is the pitch of the grid and the size of a pip, b the grid's margin. A pip
// fills its cell's box (x, y)-(x + a - 1, y + a - 1), right and bottom edges
// excluded.
void TDice::DrawPips(QPainter& Canvas, const std::vector<int>& Cells, qreal Ratio) const {
    const int a = (2 * FSize) / 7;
    const int b = (FSize % a) / 2 + 1;
    for (int c : Cells) {
        const int x = (c % 3) * a + b;
        const int y = (c / 3) * a + b;
        const QRect box = DevicePixels(QRect(x, y, a - 1, a - 1), Ratio);
        // With pen and brush, QPainter covers the box exactly when given
        // one pixel less than its half-open extent. A one-pixel box (a = 2
        // at 1x) would come out empty that way, so its pip is that pixel.
        if (box.width() > 1)
            Canvas.drawEllipse(box.adjusted(0, 0, -1, -1));
        else
            Canvas.fillRect(box, FForeColor);
    }
}

void TDice::Press() {
    if (isVisible() && isEnabled()) emit Click(this);
}

void TDice::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) FClicked = true;
}

void TDice::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !FClicked) return;
    FClicked = false;
    if (rect().contains(event->position().toPoint())) emit Click(this);
}

void TDice::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    FClicked = false;
    emit DblClick(this);
}
