// The window manager's side on Windows: the system moves, frames and iconifies
// windows itself; the class icon is the window class's.
#include "platform/window/WindowManager.h"

#include "platform/window/Win32_win.h"

#include <QImage>
#include <QWidget>
#include <QWindow>

#include <windowsx.h>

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

bool StartSystemMove(QWidget* window, QPoint pressGlobal) {
    // Only while the button is still down: started after a quick click's release, the move
    // loop would move the window by the keys instead, and swallow the next one.
    const int button = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    if (!(GetAsyncKeyState(button) & 0x8000)) return false;
    QWidget* top = window->window();
    const HWND hwnd = Win32Window(top);
    if (!hwnd) return false;
    // The press, in the system's pixels.
    const qreal ratio = top->windowHandle()->devicePixelRatio();
    const QPoint local = top->mapFromGlobal(pressGlobal);
    POINT press{0, 0};
    RECT frame;
    if (!ClientToScreen(hwnd, &press) || !GetWindowRect(hwnd, &frame)) return false;
    press.x += qRound(local.x() * ratio);
    press.y += qRound(local.y() * ratio);
    // The system moves the window by the mouse's travel from where the last message read had
    // it, which under load is already a step or two of the drag past the press (Qt hands the
    // press on after reading on). The window first follows the mouse to there, so that the
    // point pressed stays under the mouse.
    const DWORD at = GetMessagePos();
    const POINT start{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    if (start.x != press.x || start.y != press.y)
        SetWindowPos(hwnd, nullptr, frame.left + start.x - press.x, frame.top + start.y - press.y,
                     0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // As a press on a caption: the capture let go, then the system's move (SC_MOVE with
    // HTCAPTION, $F012), sent at once so that the last message read is still the same.
    ReleaseCapture();
    SendMessageW(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, MAKELPARAM(start.x, start.y));
    return true;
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
