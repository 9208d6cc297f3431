#include "platform/PaintBox.h"

#include <QPaintEvent>
#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent)
    : QWidget(parent), FSurface(1, 1, QImage::Format_RGB32),
      FCanvas(&FSurface, [this](const QRect& r) { Changed(r); }) {
    // Every pixel comes from the surface: the parent need not paint underneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FSurface.fill(Qt::white);
}

void TPaintBox::Changed(const QRect& r) {
    // A hidden box is painted whole when it shows, so requests made meanwhile do not count;
    // what OnPaint draws inside the region being painted reaches the screen right away.
    if (!isVisible() || !updatesEnabled()) return;
    const QRegion need = QRegion(r & rect()) - FPainting;
    if (need.isEmpty()) return;
    FPending += need;
    update(need);
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    const QRegion asked = event->region();
    if (!(asked - FPending).isEmpty() && OnPaint) {
        // The window system wants this painted: OnPaint draws afresh.
        FPainting = asked;
        OnPaint();
        FPainting = QRegion();
    }
    FPending -= asked;
    QPainter p(this);
    for (const QRect& r : asked) p.drawImage(r.topLeft(), FSurface, r);
}

void TPaintBox::resizeEvent(QResizeEvent* event) {
    if (size() != FSurface.size() && !size().isEmpty()) {
        QImage grown(size(), QImage::Format_RGB32);
        grown.fill(Qt::white);
        QPainter(&grown).drawImage(0, 0, FSurface);
        FSurface = grown;
    }
    FPending = QRegion();
    QWidget::resizeEvent(event);
}

void TPaintBox::hideEvent(QHideEvent* event) {
    FPending = QRegion();
    QWidget::hideEvent(event);
}
