// The window manager's side on Windows: the system moves, frames and iconifies
// windows itself; the class icon is the window class's.
#include "platform/WindowManager.h"

#include "platform/Win32.h"

#include <QImage>
#include <QWidget>
#include <QWindow>

namespace {

// The icons last handed to the class, destroyed when the next ones replace them.
HICON ClassBig = nullptr;
HICON ClassSmall = nullptr;

HICON IconOfSize(const QIcon& icon, int metric) {
    const int side = GetSystemMetrics(metric);
    const QImage image = icon.pixmap(QSize(side, side)).toImage();
    return image.isNull() ? nullptr : image.toHICON();
}

} // namespace

Qt::WindowFlags BorderlessWindowFlags() {
    // The task bar minimises only a window with a minimise box (WS_MINIMIZEBOX); without a
    // frame the box does not show.
    return Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint;
}

bool StartSystemMove(QWidget* window, QPoint) {
    // Qt hands the press to the system's move loop, as a caption drag, which keeps the point
    // under the mouse and ends with the release. Only while the button is still down:
    // started after a quick click's release, the loop would move the window by the keys
    // instead, and swallow the next one.
    const int button = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    if (!(GetAsyncKeyState(button) & 0x8000)) return false;
    QWindow* handle = window->window()->windowHandle();
    return handle && handle->startSystemMove();
}

void CancelSystemMove(QWidget*) {
    // The system's move loop ends with the release it takes itself.
}

QMargins FrameExtentsToCome(QWidget*) {
    // Qt has the frame from the window's style as soon as the native window exists.
    return {};
}

QPoint ScreenOrigin(QWidget* window) {
    if (const HWND hwnd = Win32Window(window)) {
        POINT origin{0, 0};
        if (ClientToScreen(hwnd, &origin)) {
            const qreal ratio = window->window()->windowHandle()->devicePixelRatio();
            return QPoint(qRound(origin.x / ratio), qRound(origin.y / ratio));
        }
    }
    return window->window()->mapToGlobal(QPoint(0, 0));
}

bool WindowsGetIconified() {
    return true;
}

void KeepOldWindowNames() {}

QIcon WindowClassIcon(QWidget* w) {
    return w->windowIcon();
}

void SetWindowClassIcon(QWidget* w, const QIcon& icon) {
    // Qt gives each window the icon it is set; the class, shared by the program's windows,
    // gets it too, as the task bar and Alt+Tab take it from there for windows without one.
    w->setWindowIcon(icon);
    const HWND hwnd = Win32Window(w);
    if (!hwnd) return;
    HICON big = IconOfSize(icon, SM_CXICON), small = IconOfSize(icon, SM_CXSMICON);
    SetClassLongPtrW(hwnd, GCLP_HICON, reinterpret_cast<LONG_PTR>(big));
    SetClassLongPtrW(hwnd, GCLP_HICONSM, reinterpret_cast<LONG_PTR>(small));
    if (ClassBig) DestroyIcon(ClassBig);
    if (ClassSmall) DestroyIcon(ClassSmall);
    ClassBig = big;
    ClassSmall = small;
}
