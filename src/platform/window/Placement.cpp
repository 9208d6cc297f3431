#include "platform/window/Placement.h"

#include "platform/window/WindowManager.h"

#include <QEvent>
#include <QMargins>
#include <QObject>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

QRect ScreenRect(QWidget* w) {
    const QScreen* screen = w->screen();
    return screen ? screen->geometry() : QRect();
}

// Moves the window's whole, frame included, to the point. Until the window manager has framed
// the window, a move places its client area, and the frame is asked of the window manager.
void MoveWhole(QWidget* w, QPoint whole, QMargins frame) {
    w->move(whole + QPoint(frame.left(), frame.top()));
}

// The frame the window will have, if Qt does not know it yet (else none: Qt allows for it).
QMargins FrameToCome(QWidget* w) {
    if (w->frameGeometry().size() != w->size() || (w->windowFlags() & Qt::FramelessWindowHint) ||
        !w->windowHandle())
        return {};
    return FrameExtentsToCome(w);
}

// Places the window again at its first showing, when its frame can be known.
class TPlaceAtFirstShowing : public QObject {
public:
    TPlaceAtFirstShowing(QWidget* w, int divX, int divY) : QObject(w), FDivX(divX), FDivY(divY) {
        w->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            auto* w = static_cast<QWidget*>(watched);
            w->removeEventFilter(this);
            PlaceOnScreen(w, FDivX, FDivY);
            deleteLater();
        }
        return false;
    }

private:
    int FDivX, FDivY;
};

} // namespace

void CenterOnScreen(QWidget* w) {
    const QRect screen = ScreenRect(w);
    const QMargins frame = FrameToCome(w);
    const QSize window = w->frameGeometry().size().grownBy(frame);
    MoveWhole(w,
              {screen.x() + std::max(0, (screen.width() - window.width()) / 2),
               screen.y() + std::max(0, (screen.height() - window.height()) / 2)},
              frame);
}

void PlaceOnScreen(QWidget* w, int divX, int divY) {
    if (divX == 0 || divY == 0) return;
    const QRect screen = ScreenRect(w);
    const QMargins frame = FrameToCome(w);
    const QSize window = w->frameGeometry().size().grownBy(frame);
    MoveWhole(w,
              {screen.x() + (screen.width() - window.width()) / divX,
               screen.y() + (screen.height() - window.height()) / divY},
              frame);
}

void PlaceOnScreenOnce(QWidget* w, int divX, int divY) {
    PlaceOnScreen(w, divX, divY);
    if (!w->windowHandle()) new TPlaceAtFirstShowing(w, divX, divY);
}
