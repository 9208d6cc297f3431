#pragma once

#include <QObject>
#include <QSize>
#include <functional>

class QWidget;

// Keeps a top-level window at the size it has when the guard is made: no resize, maximise or
// full screen; whatever slips past the size hints is undone. Calls onResize for every size
// change and every change of the window's state (minimising and restoring bring no resize
// event).
class TFixedSizeGuard : public QObject {
public:
    TFixedSizeGuard(QWidget* window, std::function<void()> onResize);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Undo();

    QWidget* FWindow;
    QSize FSize;
    std::function<void()> FOnResize;
    bool FUndoQueued = false;
};
