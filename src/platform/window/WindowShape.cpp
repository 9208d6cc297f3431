#include "platform/window/WindowShape.h"

#include <QEvent>
#include <QList>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

QRegion RoundRectRegion(int x1, int y1, int x2, int y2, int w3, int h3) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    const int width = x2 - x1, height = y2 - y1;
    w3 = std::clamp(w3, 0, width);
    h3 = std::clamp(h3, 0, height);
    const double a = w3 / 2.0, b = h3 / 2.0;

    // Pixels left out at each end of the k-th row from the top (and from the bottom).
    auto inset = [&](int k) {
        if (w3 == 0 || h3 == 0 || k >= h3 / 2) return 0;
        const double dy = (k + 0.5 - b) / b;
        int i = 0;
        for (; i < w3 / 2; ++i) {
            const double dx = (i + 0.5 - a) / a;
            if (dx * dx + dy * dy <= 1.0) break;
        }
        return i;
    };

    // Rows with the same inset make one band. The bands are handed over in one go, top to
    // bottom, as a region holds them: uniting row after row costs a merge of the whole
    // region for every row.
    QList<QRect> bands;
    for (int y = y1; y < y2; ++y) {
        const int d = inset(std::min(y - y1, y2 - 1 - y));
        if (width - 2 * d <= 0) continue;
        if (!bands.isEmpty() && bands.last().left() == x1 + d && bands.last().bottom() == y - 1)
            bands.last().setBottom(y);
        else
            bands.append(QRect(x1 + d, y, width - 2 * d, 1));
    }
    QRegion region;
    region.setRects(bands.constData(), int(bands.size()));
    return region;
}

void SetWindowRgn(QWidget* w, const QRegion& r) {
    w->setMask(r);
}

namespace {

// Qt shapes a window in its own pixels, so on a denser screen a round corner comes in steps
// of several device pixels. This hands the window system the corner worked out at device
// pixels once the native window is shown, and again when it moves to a screen of another
// density, a less dense one included.
class TRoundShape : public QObject {
public:
    TRoundShape(QWidget* w, int width, int height, int w3, int h3)
        : QObject(w), FWidth(width), FHeight(height), FW3(w3), FH3(h3) {
        w->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type == QEvent::Show || type == QEvent::ScreenChangeInternal) {
            if (QWindow* handle = static_cast<QWidget*>(watched)->windowHandle()) {
                const qreal ratio = handle->devicePixelRatio();
                SetDeviceShape(handle, RoundRectRegion(0, 0, qRound(FWidth * ratio),
                                                       qRound(FHeight * ratio), qRound(FW3 * ratio),
                                                       qRound(FH3 * ratio)));
            }
        }
        return false;
    }

private:
    int FWidth, FHeight, FW3, FH3;
};

} // namespace

void SetRoundWindowRgn(QWidget* w, int width, int height, int w3, int h3) {
    // Qt's own mask, in the window's pixels, decides which widget a click reaches; the window
    // system's shape, at device pixels, decides what shows.
    SetWindowRgn(w, RoundRectRegion(0, 0, width, height, w3, h3));
    new TRoundShape(w, width, height, w3, h3);
}
