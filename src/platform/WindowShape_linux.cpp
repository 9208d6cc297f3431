#include "platform/WindowShape.h"

#include "platform/X11.h"

#include <QEvent>
#include <QList>
#include <QObject>
#include <QWidget>
#include <QWindow>

namespace {

// Qt shapes a window in its own pixels, so on a denser screen a round corner comes in steps of
// several device pixels. This gives the X server the corner worked out at device pixels once the
// window is shown, and again when it moves to another screen, a less dense one included.
class TRoundShape : public QObject {
public:
    TRoundShape(QWidget* w, int width, int height, int w3, int h3)
        : QObject(w), FWidth(width), FHeight(height), FW3(w3), FH3(h3) {
        w->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type == QEvent::Show || type == QEvent::ScreenChangeInternal) {
            auto* w = static_cast<QWidget*>(watched);
            const QWindow* handle = w->windowHandle();
            if (handle) {
                const qreal ratio = handle->devicePixelRatio();
                const QRegion device =
                    RoundRectRegion(0, 0, qRound(FWidth * ratio), qRound(FHeight * ratio),
                                    qRound(FW3 * ratio), qRound(FH3 * ratio));
                X11SetShape(handle->winId(), QList<QRect>(device.begin(), device.end()));
            }
        }
        return false;
    }

private:
    int FWidth, FHeight, FW3, FH3;
};

} // namespace

void SetRoundWindowRgn(QWidget* w, int width, int height, int w3, int h3) {
    // Qt's own mask, in the window's pixels, decides which widget a click reaches; the X
    // server's shape decides what shows.
    SetWindowRgn(w, RoundRectRegion(0, 0, width, height, w3, h3));
    new TRoundShape(w, width, height, w3, h3);
}
