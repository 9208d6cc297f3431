/*
 * Gives a widget the pointing-hand cursor, replacing any set before.
 */
#include "platform/controls/HandCursor.h"

#include <QWidget>

void SetHandCursor(QWidget* control) {
    control->setCursor(Qt::PointingHandCursor);
}
