#pragma once

#include <QPoint>
#include <QWidget>

// The draggable background of a borderless window: an invisible child that
// covers the whole client area under every other control and turns a press
// of the left mouse button on it into a move of the window. It sets no region.
class TCoolForm : public QWidget {
    Q_OBJECT
public:
    explicit TCoolForm(QWidget* form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Set while the window is moved by hand (no window manager to do it).
    bool FDragging = false;
    // Set while the window manager has been asked to move the window.
    bool FSystemMove = false;
    QPoint FPressGlobal;
    QPoint FFormStart;
};
