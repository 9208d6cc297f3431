#include "platform/window/WindowShape.h"

#include "platform/window/Win32_win.h"

#include <QWindow>
#include <vector>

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

} // namespace

// The corner is RoundRectRegion's, as on Linux, not CreateRoundRectRgn's: that one leaves out
// the last column and row and rounds the corners by other pixels, so the window would not be
// the Linux build's.
void SetDeviceShape(QWindow* window, const QRegion& device) {
    const HWND hwnd = Win32Window(window);
    if (!hwnd) return;
    const HRGN region = SystemRegion(device);
    // Once taken, the region is the system's; one it refused is still ours.
    if (region && !SetWindowRgn(hwnd, region, TRUE)) DeleteObject(region);
}
