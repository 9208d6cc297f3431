/*
 * Holds a window at one size by filtering its events and queuing a correction when a change gets
 * through. The window owns the guard.
 */
#include "platform/window/FixedSizeGuard.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <utility>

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
            // At a fixed 400x300, a resize to 800x600 counts as slipped; the one back to 400x300
            // does not, which ends the cycle.
            const bool slipped =
                FWindow->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen) ||
                (type == QEvent::Resize && FWindow->size() != FSize);
            if (slipped && !FUndoQueued) {
                // Undone once the window system has finished the change it is making.
                FUndoQueued = true;
                QMetaObject::invokeMethod(this, &TFixedSizeGuard::Undo, Qt::QueuedConnection);
            }
            // Called even for a size about to be undone.
            if (FOnResize) FOnResize();
        }
    }
    return QObject::eventFilter(watched, event);
}

void TFixedSizeGuard::Undo() {
    // Cleared first, so a slip during the undo can queue another.
    FUndoQueued = false;
    const Qt::WindowStates state = FWindow->windowState();
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        // Only these two flags go; a minimised window stays minimised.
        FWindow->setWindowState(state & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    }
    if (FWindow->size() != FSize) FWindow->resize(FSize);
}
