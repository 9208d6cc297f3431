#include "components/CoolForm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWindow>

#include "platform/window/WindowManager.h"

TCoolForm::TCoolForm(QWidget* form) : QWidget(form) {
    setGeometry(form->rect());
    lower();
    // Moves without a button tell when the window manager has finished a move.
    setMouseTracking(true);
    form->installEventFilter(this);
}

bool TCoolForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void TCoolForm::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    QWidget* form = window();
    QWindow* handle = form->windowHandle();
    FDragging = FSystemMove = false;
    // Just after the window is mapped Qt may still hold a stale position of
    // it: the press itself tells where the window is.
    const QPoint origin =
        event->globalPosition().toPoint() - mapTo(form, event->position().toPoint());
    if (handle && handle->position() != origin) handle->setPosition(origin);
    // The window manager moves the window with the mouse until the button is
    // released; without one we follow the mouse ourselves.
    if (StartSystemMove(form, event->globalPosition().toPoint())) {
        FSystemMove = true;
        return;
    }
    FDragging = true;
    FPressGlobal = event->globalPosition().toPoint();
    FFormStart = form->pos();
}

void TCoolForm::mouseMoveEvent(QMouseEvent* event) {
    if (FDragging) window()->move(FFormStart + event->globalPosition().toPoint() - FPressGlobal);
    // The window manager took the release with the mouse, so Qt still holds the press that
    // began the move and sends every move here, over whatever control the mouse is on: its
    // hint would never show. The first move with the button up ends that press.
    if (FSystemMove && event->buttons() == Qt::NoButton) {
        FSystemMove = false;
        if (QWindow* handle = window()->windowHandle()) {
            // Sent to the window: its positions are the window's.
            QMouseEvent release(QEvent::MouseButtonRelease, event->scenePosition(),
                                event->scenePosition(), event->globalPosition(), Qt::LeftButton,
                                Qt::NoButton, event->modifiers());
            QCoreApplication::sendEvent(handle, &release);
        }
    }
}

void TCoolForm::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    FDragging = false;
    // Once the window manager has the mouse the release goes to it; one that reaches us came
    // too soon, and the window manager would go on moving the window with the button up.
    if (FSystemMove) CancelSystemMove(window());
    FSystemMove = false;
}
