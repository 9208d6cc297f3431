// Qt's WebAssembly platform ignores window shapes: every window is drawn as its
// whole rectangle on the page. Outside the shape the window's corners are
// painted in the page's colour instead, over its own widgets, so that they look
// cut as on the desktop.
#include "platform/window/WindowShape.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtMath>

namespace {

// The colour Qt's compositor clears the page's canvas to, outside every window; the page
// around the canvas has it too (web/index.html).
const QColor PageColour(51, 51, 51);

// One corner of the window outside its shape, painted over the widgets there. Four small
// ones rather than one over the whole window: a repaint of one would repaint every widget
// under it, and the score sheet tells such repaints from its own.
class TOutsideCorner : public QWidget {
public:
    TOutsideCorner(QWidget* window, Qt::Corner corner) : QWidget(window), FCorner(corner) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    // The corner's box in the window, and what of it lies outside the shape, in device pixels.
    void SetShape(const QRegion& device, qreal ratio, QSize box) {
        const QWidget* window = parentWidget();
        const int x = FCorner == Qt::TopLeftCorner || FCorner == Qt::BottomLeftCorner
                          ? 0
                          : window->width() - box.width();
        const int y = FCorner == Qt::TopLeftCorner || FCorner == Qt::TopRightCorner
                          ? 0
                          : window->height() - box.height();
        setGeometry(QRect(QPoint(x, y), box));
        const QRect deviceBox(qRound(x * ratio), qRound(y * ratio), qRound(box.width() * ratio),
                              qRound(box.height() * ratio));
        FOutside = (QRegion(deviceBox) - device).translated(-deviceBox.topLeft());
        FRatio = ratio;
        raise();
        show();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // In device pixels, as the shape was worked out.
        painter.scale(1 / FRatio, 1 / FRatio);
        for (const QRect& r : FOutside) painter.fillRect(r, PageColour);
    }

private:
    Qt::Corner FCorner;
    QRegion FOutside;
    qreal FRatio = 1;
};

} // namespace

void SetDeviceShape(QWindow* window, const QRegion& device) {
    const qreal ratio = window->devicePixelRatio();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() != window) continue;
        // The corners' boxes: what the shape leaves out of the top and bottom rows' ends.
        const QRect whole(0, 0, qRound(w->width() * ratio), qRound(w->height() * ratio));
        const QRect cut = (QRegion(whole) - device).boundingRect();
        const QSize box(qMin(w->width(), qCeil(cut.width() / ratio / 2) + 1),
                        qMin(w->height(), qCeil(cut.height() / ratio / 2) + 1));
        QList<TOutsideCorner*> corners;
        // The class has no meta-object of its own: found by its C++ type.
        for (QObject* child : w->children())
            if (auto* corner = dynamic_cast<TOutsideCorner*>(child)) corners.append(corner);
        if (corners.isEmpty())
            for (Qt::Corner c : {Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomLeftCorner,
                                 Qt::BottomRightCorner})
                corners.append(new TOutsideCorner(w, c));
        for (TOutsideCorner* corner : corners) corner->SetShape(device, ratio, box);
    }
}
