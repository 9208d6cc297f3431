/*
 * Names and titles a widget without content and sets its initial size.
 */
#include "ui/Unit1.h"

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName("Form1");
    setWindowTitle("Form1");
    resize(870, 500);
}
