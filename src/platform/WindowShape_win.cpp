#include "platform/WindowShape.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include <windows.h>

namespace {

// Qt turns its mask into a region of rectangles in the window's own pixels. The window gets
// the system's own rounded region instead, made at device pixels once the native window is
// shown and again when it moves to a screen of another density, as the old program had it.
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
            if (const QWindow* handle = w->windowHandle()) {
                const qreal ratio = handle->devicePixelRatio();
                const HRGN region = CreateRoundRectRgn(0, 0, qRound(FWidth * ratio),
                                                       qRound(FHeight * ratio), qRound(FW3 * ratio),
                                                       qRound(FH3 * ratio));
                // Once taken, the region is the system's; one it refused is still ours.
                if (region && !SetWindowRgn(reinterpret_cast<HWND>(handle->winId()), region, TRUE))
                    DeleteObject(region);
            }
        }
        return false;
    }

private:
    int FWidth, FHeight, FW3, FH3;
};

} // namespace

void SetRoundWindowRgn(QWidget* w, int width, int height, int w3, int h3) {
    // Qt's own mask decides which widget a click reaches; the system's region what shows.
    SetWindowRgn(w, RoundRectRegion(0, 0, width, height, w3, h3));
    new TRoundShape(w, width, height, w3, h3);
}
