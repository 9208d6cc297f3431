#pragma once

#include "platform/Canvas.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>

// A box its owner draws on at any time, inside or outside a paint request. The drawing
// goes into a retained surface and the screen is refreshed from it; when the window
// system itself asks for the box to be painted (first showing, a resize, a hide and
// show, a grab), OnPaint runs first and draws afresh.
class TPaintBox : public QWidget {
    Q_OBJECT

public:
    explicit TPaintBox(QWidget* parent = nullptr);

    TCanvas& Canvas() { return FCanvas; }
    QImage Surface() const { return FSurface; }

    std::function<void()> OnPaint;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Changed(const QRect& r);

    QImage FSurface;
    TCanvas FCanvas;
    // What the box's own drawing asked to be refreshed and has not been painted yet.
    QRegion FPending;
    // The region of the paint event that is running OnPaint.
    QRegion FPainting;
};
