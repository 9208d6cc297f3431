#include "platform/Forms.h"

#include "platform/X11.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <unistd.h>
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

QByteArray ExePath() {
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path);
    if (n > 0 && std::size_t(n) < sizeof path) return QByteArray(path, n);
    // No /proc: Qt finds the program by its command line, in names it can decode.
    if (QCoreApplication::instance())
        return QFile::encodeName(QCoreApplication::applicationFilePath());
    return {};
}

namespace {

QRect ScreenRect(QWidget* w) {
    const QScreen* screen = w->screen();
    return screen ? screen->geometry() : QRect();
}

QMargins FrameExtents(QWidget* w);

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
    return FrameExtents(w);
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

void SetOwner(QWidget* window, QWidget* owner) {
    QWindow* handle = window->windowHandle();
    QWindow* ownerHandle = owner ? owner->windowHandle() : nullptr;
    if (handle && ownerHandle && handle != ownerHandle) handle->setTransientParent(ownerHandle);
}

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

TFixedSizeGuard::TFixedSizeGuard(QWidget* window, std::function<void()> onResize)
    : QObject(window), FWindow(window), FSize(window->size()), FOnResize(std::move(onResize)) {
    // Equal minimum and maximum sizes: window managers then offer no resizing or maximising.
    window->setFixedSize(FSize);
    window->installEventFilter(this);
}

bool TFixedSizeGuard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FWindow) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Resize || type == QEvent::WindowStateChange) {
            const bool slipped =
                FWindow->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen) ||
                (type == QEvent::Resize && FWindow->size() != FSize);
            if (slipped && !FUndoQueued) {
                // Undone once the window system has finished the change it is making.
                FUndoQueued = true;
                QMetaObject::invokeMethod(this, &TFixedSizeGuard::Undo, Qt::QueuedConnection);
            }
            if (FOnResize) FOnResize();
        }
    }
    return QObject::eventFilter(watched, event);
}

void TFixedSizeGuard::Undo() {
    FUndoQueued = false;
    const Qt::WindowStates state = FWindow->windowState();
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        FWindow->setWindowState(state & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    }
    if (FWindow->size() != FSize) FWindow->resize(FSize);
}

namespace {

// The window manager's move request. Qt has one too, but it reports where the mouse was at
// the last event Qt read, which under load is already a step or two of the drag later than
// the press: the window then trails the mouse by those steps.
bool SendMoveResize(QWidget* window, QPoint global, TX11MoveResize action) {
    QWindow* handle = window->window()->windowHandle();
    if (!handle) return false;
    const qreal ratio = handle->devicePixelRatio();
    return X11MoveResize(handle->winId(), {qRound(global.x() * ratio), qRound(global.y() * ratio)},
                         action);
}

// Asks the window manager what frame it will put around the (not yet mapped) window.
QMargins FrameExtents(QWidget* w) {
    const QWindow* handle = w->windowHandle();
    if (!X11Present() || !handle) return {};
    const WId window = handle->winId();
    if (!X11CanAskFrameExtents(window)) return {};
    auto extents = X11FrameExtents(window);
    if (!extents) {
        X11AskFrameExtents(window);
        // The window manager answers at once; a silent one costs at most a tenth of a second.
        for (int tries = 0; tries < 50; ++tries) {
            if ((extents = X11FrameExtents(window))) break;
            QThread::msleep(2);
        }
    }
    // The window manager counts device pixels; the window is placed in Qt's.
    return extents ? *extents / handle->devicePixelRatio() : QMargins();
}

} // namespace

QPoint ScreenOrigin(QWidget* window) {
    QWidget* top = window->window();
    const QWindow* handle = top->windowHandle();
    if (handle && X11Present()) {
        if (const auto origin = X11ScreenPosition(handle->winId())) {
            const qreal ratio = handle->devicePixelRatio();
            return QPoint(qRound(origin->x() / ratio), qRound(origin->y() / ratio));
        }
    }
    return top->mapToGlobal(QPoint(0, 0));
}

bool StartSystemMove(QWidget* window, QPoint pressGlobal) {
    if (X11Present()) return SendMoveResize(window, pressGlobal, TX11MoveResize::Move);
    QWindow* handle = window->window()->windowHandle();
    return handle && handle->startSystemMove();
}

void CancelSystemMove(QWidget* window) {
    if (X11Present()) SendMoveResize(window, {}, TX11MoveResize::Cancel);
}

namespace {

// Where save-bits windows were when they were hidden, and when.
class TSaveBits : public QObject {
public:
    static TSaveBits& Instance() {
        static TSaveBits instance;
        return instance;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            Forget();
            FGone.append({static_cast<QWidget*>(watched)->frameGeometry(), Clock()});
        }
        return false;
    }

    QRegion Recent() {
        Forget();
        QRegion r;
        for (const auto& gone : FGone) r += gone.Rect;
        return r;
    }

private:
    struct TGone {
        QRect Rect;
        qint64 At;
    };
    static constexpr qint64 RecentMs = 1000;

    qint64 Clock() const { return FClock.elapsed(); }
    void Forget() {
        FGone.removeIf([this](const TGone& gone) { return Clock() - gone.At > RecentMs; });
    }

    TSaveBits() { FClock.start(); }
    QElapsedTimer FClock;
    QList<TGone> FGone;
};

} // namespace

void SetSaveBits(QWidget* window) {
    window->installEventFilter(&TSaveBits::Instance());
}

QRegion RecentlyUncoveredBySaveBits() {
    return TSaveBits::Instance().Recent();
}

namespace {

// "[*]" in a widget's title marks where the modified flag goes; doubled, it stands for itself.
const QLatin1String Placeholder("[*]");
const QLatin1String EscapedPlaceholder("[*][*]");

} // namespace

bool WindowsGetIconified() {
    return X11WindowManagerRunning();
}

namespace {

class TOldWindowNames : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A title change comes after Qt has written the caption; the show event after the
        // native window was made (and named by Qt) and before it is mapped.
        if (event->type() != QEvent::WindowTitleChange && event->type() != QEvent::Show)
            return false;
        if (!watched->isWidgetType()) return false;
        const auto* w = static_cast<QWidget*>(watched);
        const QWindow* handle = w->isWindow() ? w->windowHandle() : nullptr;
        if (!handle || !handle->handle()) return false;
        const QString title = handle->title();
        X11SetWmName(handle->winId(),
                     title.isEmpty() ? QGuiApplication::applicationDisplayName() : title);
        return false;
    }
};

} // namespace

void KeepOldWindowNames() {
    if (!X11Present()) return;
    static TOldWindowNames names;
    qApp->installEventFilter(&names);
}

QString WindowCaption(QWidget* w) {
    if (const QWindow* handle = w->windowHandle()) return handle->title();
    return w->windowTitle().replace(EscapedPlaceholder, Placeholder);
}

void SetWindowCaption(QWidget* w, const QString& s) {
    w->setWindowTitle(QString(s).replace(Placeholder, EscapedPlaceholder));
}

QIcon WindowClassIcon(QWidget* w) {
    return w->windowIcon();
}

void SetWindowClassIcon(QWidget* w, const QIcon& icon) {
    // X11 keeps no icon per window class: the window's own icon is the one shown.
    w->setWindowIcon(icon);
}
