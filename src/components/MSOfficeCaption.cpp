/*
 * Hands the object to its form as a QObject child, so the form deletes it.
 */
#include "components/MSOfficeCaption.h"

#include <QWidget>

TMSOfficeCaption::TMSOfficeCaption(QWidget* form) : QObject(form) {}
