#include "platform/WindowShape.h"

#include <QList>
#include <QWidget>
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
