#include "platform/WindowShape.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <vector>

#include <windows.h>

namespace {

// The system's region of the same rectangles as a QRegion.
HRGN SystemRegion(const QRegion& region) {
    std::vector<char> buffer(sizeof(RGNDATAHEADER) +
                             sizeof(RECT) * std::size_t(region.rectCount()));
    auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
    const QRect bounds = region.boundingRect();
    data->rdh.dwSize = sizeof(RGNDATAHEADER);
    data->rdh.iType = RDH_RECTANGLES;
    data->rdh.nCount = DWORD(region.rectCount());
    data->rdh.nRgnSize = DWORD(sizeof(RECT) * std::size_t(region.rectCount()));
    data->rdh.rcBound = {bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1};
    auto* rects = reinterpret_cast<RECT*>(data->Buffer);
    for (const QRect& r : region) *rects++ = {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    return ExtCreateRegion(nullptr, DWORD(buffer.size()), data);
}

// Qt gives the system its mask in the window's own pixels, so on a denser screen a round
// corner comes in steps of several device pixels. The window gets the corner worked out at
// device pixels once the native window is shown, and again when it moves to a screen of
// another density. The corner is RoundRectRegion's, as on Linux, not CreateRoundRectRgn's:
// that one leaves out the last column and row and rounds the corners by other pixels, so
// the window would not be the Linux build's.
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
                const HRGN region = SystemRegion(
                    RoundRectRegion(0, 0, qRound(FWidth * ratio), qRound(FHeight * ratio),
                                    qRound(FW3 * ratio), qRound(FH3 * ratio)));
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
    // Qt's own mask decides which widget a click reaches; the system's region (SetWindowRgn)
    // what shows.
    SetWindowRgn(w, RoundRectRegion(0, 0, width, height, w3, h3));
    new TRoundShape(w, width, height, w3, h3);
}
