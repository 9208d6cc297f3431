/*
 * Sets Qt's pointing-hand cursor on a widget, replacing any set before.
 */
#include "platform/HandCursor.h"

#include <QWidget>

void SetHandCursor(QWidget* control) {
    control->setCursor(Qt::PointingHandCursor);
}
