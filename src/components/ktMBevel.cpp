/*
 * Paints a double edge along its parent's border and keeps to the parent's size by filtering its
 * resize events.
 */
#include "components/ktMBevel.h"

#include "platform/paint/Frame3D.h"

#include <QEvent>
#include <QPainter>

TktMultiBevel::TktMultiBevel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(parent->rect());
    lower();
    parent->installEventFilter(this);
}

void TktMultiBevel::SetBevelWidth(int width) {
    FBevelWidth = width;
    update();
}

bool TktMultiBevel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void TktMultiBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor light = palette().color(QPalette::Light), dark = palette().color(QPalette::Dark);
    // At a width of 3 the first frame takes the outer 3 pixels of each side, and the second, its
    // colours swapped, the next 3.
    const QRect inside = DrawFrame3D(painter, rect(), light, dark, FBevelWidth);
    DrawFrame3D(painter, inside, dark, light, FBevelWidth);
}
