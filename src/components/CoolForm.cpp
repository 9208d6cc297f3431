#include "components/CoolForm.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWindow>

#include "platform/Forms.h"

TCoolForm::TCoolForm(QWidget* form) : QWidget(form) {
    setGeometry(form->rect());
    lower();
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
}

void TCoolForm::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    FDragging = false;
    // Once the window manager has the mouse the release goes to it; one that reaches us came
    // too soon, and the window manager would go on moving the window with the button up.
    if (FSystemMove) CancelSystemMove(window());
    FSystemMove = false;
}
