#include "platform/controls/PaintBox.h"

#include "platform/window/SaveBits.h"
#include "platform/window/WindowManager.h"

#include <QExposeEvent>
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

bool TPaintBox::FitSurface() {
    // The surface holds the box at the screen's device pixels, in window pixels for the
    // drawing: a denser screen gets sharper lines, pips and text, not 1x pixels enlarged.
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * ratio).toSize();
    if (size().isEmpty() || (FSurface.size() == device && FSurface.devicePixelRatio() == ratio))
        return false;
    QImage grown(device, QImage::Format_RGB32);
    grown.setDevicePixelRatio(ratio);
    grown.fill(Qt::white);
    // What was drawn stays where it was while the box only grows or shrinks.
    if (FSurface.devicePixelRatio() == ratio) QPainter(&grown).drawImage(0, 0, FSurface);
    FSurface = grown;
    return true;
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    // Moved to a screen of another density: nothing drawn so far fits.
    if (FitSurface()) FPending = QRegion();
    const QRegion asked = event->region();
    if (!(asked - FPending).isEmpty() && OnPaint) {
        // The window system wants this painted: OnPaint draws afresh.
        FPainting = asked;
        OnPaint();
        FPainting = QRegion();
    }
    FPending -= asked;
    QPainter p(this);
    const qreal ratio = FSurface.devicePixelRatio();
    for (const QRect& r : asked)
        p.drawImage(QRectF(r), FSurface,
                    QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
}

void TPaintBox::resizeEvent(QResizeEvent* event) {
    FitSurface();
    FPending = QRegion();
    QWidget::resizeEvent(event);
}

void TPaintBox::hideEvent(QHideEvent* event) {
    FPending = QRegion();
    QWidget::hideEvent(event);
}

void TPaintBox::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    QWindow* handle = window()->windowHandle();
    if (handle == FWatched) return;
    if (FWatched) FWatched->removeEventFilter(this);
    FWatched = handle;
    if (handle) handle->installEventFilter(this);
}

bool TPaintBox::eventFilter(QObject* watched, QEvent* event) {
    // An uncovered or restored part of the window is painted by the box's owner, not
    // refreshed from Qt's own copy: the sheet then shows the entered scores only, without
    // the grey potentials. Not for what a hint or message box uncovered: those give back
    // what lay beneath them.
    // A window that was off the screen (minimised, unmapped) meanwhile had nothing given
    // back to it: all of what comes back is painted.
    if (watched == FWatched && event->type() == QEvent::Expose && !FWatched->isExposed())
        FWasOffScreen = true;
    if (watched == FWatched && event->type() == QEvent::Expose && FWatched->isExposed() &&
        isVisible()) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        // The region the window system names; Qt keeps it only here.
        QRegion exposed = static_cast<QExposeEvent*>(event)->region();
        QT_WARNING_POP
        if (const QRegion saved = RecentlyUncoveredBySaveBits(); !saved.isEmpty() && !FWasOffScreen)
            exposed -= saved.translated(-ScreenOrigin(window()));
        FWasOffScreen = false;
        exposed.translate(-mapTo(window(), QPoint(0, 0)));
        exposed &= rect();
        if (!exposed.isEmpty()) Repaint(exposed);
    }
    return false;
}

void TPaintBox::Repaint(const QRegion& r) {
    // OnPaint draws at once, limited to the region, and the screen follows from the surface.
    if (OnPaint) {
        FCanvas.SetClip(r);
        OnPaint();
        FCanvas.SetClip(QRegion());
    }
    FPending += r;
    update(r);
}
