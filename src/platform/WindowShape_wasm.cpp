// Qt's WebAssembly platform ignores window shapes: every window is drawn as its
// whole rectangle on the page. Outside the shape the window is painted in the
// page's colour instead, over its own widgets, so that the corners look cut as
// on the desktop.
#include "platform/WindowShape.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// The colour Qt's compositor clears the page's canvas to, outside every window; the page
// around the canvas has it too (web/index.html).
const QColor PageColour(51, 51, 51);

class TOutsideShape : public QWidget {
public:
    explicit TOutsideShape(QWidget* window) : QWidget(window) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        window->installEventFilter(this);
        setGeometry(window->rect());
    }

    void SetShape(const QRegion& device, qreal ratio) {
        FOutside = QRegion(0, 0, qRound(width() * ratio), qRound(height() * ratio)) - device;
        FRatio = ratio;
        raise();
        show();
        update();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Above every widget of the window, at its size.
        if (event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::Show) raise();
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // In device pixels, as the shape was worked out.
        painter.scale(1 / FRatio, 1 / FRatio);
        for (const QRect& r : FOutside) painter.fillRect(r, PageColour);
    }

private:
    QRegion FOutside;
    qreal FRatio = 1;
};

} // namespace

void SetDeviceShape(QWindow* window, const QRegion& device) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() != window) continue;
        // The class has no meta-object of its own: found by its C++ type.
        TOutsideShape* outside = nullptr;
        for (QObject* child : w->children())
            if ((outside = dynamic_cast<TOutsideShape*>(child))) break;
        if (!outside) outside = new TOutsideShape(w);
        outside->SetShape(device, window->devicePixelRatio());
    }
}
