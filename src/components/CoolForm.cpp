#include "components/CoolForm.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWindow>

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
    // Just after the window is mapped Qt may still hold a stale position of
    // it, and the window manager would start the move from there: the press
    // itself tells where the window is.
    const QPoint origin =
        event->globalPosition().toPoint() - mapTo(form, event->position().toPoint());
    if (handle && handle->position() != origin) handle->setPosition(origin);
    // The window manager moves the window with the mouse until the button is
    // released; without one we follow the mouse ourselves.
    if (handle && handle->startSystemMove()) return;
    FDragging = true;
    FPressGlobal = event->globalPosition().toPoint();
    FFormStart = form->pos();
}

void TCoolForm::mouseMoveEvent(QMouseEvent* event) {
    if (FDragging) window()->move(FFormStart + event->globalPosition().toPoint() - FPressGlobal);
}

void TCoolForm::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) FDragging = false;
}
