#pragma once

#include "platform/paint/Canvas.h"

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <QWindow>
#include <functional>

// A box its owner draws on at any time, inside or outside a paint request. The drawing
// goes into a retained surface and the screen is refreshed from it; when the window
// system itself asks for the box to be painted (first showing, a resize, a hide and
// show, a grab, the window restored or uncovered), OnPaint runs first and draws afresh,
// limited to what is asked.
class TPaintBox : public QWidget {
    Q_OBJECT

public:
    explicit TPaintBox(QWidget* parent = nullptr);

    TCanvas& Canvas() { return FCanvas; }
    // What the box shows, at the screen's device pixels (its devicePixelRatio says how
    // many to a window pixel).
    QImage Surface() const { return FSurface; }

    std::function<void()> OnPaint;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Changed(const QRect& r);
    // Gives the surface the box's size at the screen's density; true when it had to be
    // made anew.
    bool FitSurface();
    // A paint request of the window system that Qt would answer from its own copy.
    void Repaint(const QRegion& r);

    QImage FSurface;
    TCanvas FCanvas;
    // What the box's own drawing asked to be refreshed and has not been painted yet.
    QRegion FPending;
    // The region of the paint event that is running OnPaint.
    QRegion FPainting;
    // The window whose exposures reach the box.
    QPointer<QWindow> FWatched;
    bool FWasOffScreen = false;
};
