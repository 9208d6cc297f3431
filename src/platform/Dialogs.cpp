/*
 * Runs a QMessageBox modally from the stack and turns the button that closed it into a
 * TModalResult.
 */
#include "platform/Dialogs.h"

#include <QMessageBox>
#include <QPushButton>

TModalResult MessageBox(QWidget* parent, const QString& Text, const QString& Caption, TMsgIcon Icon,
                        TMsgButtons Buttons) {
    const QMessageBox::Icon icon = Icon == TMsgIcon::Information ? QMessageBox::Information
                                   : Icon == TMsgIcon::Question  ? QMessageBox::Question
                                                                 : QMessageBox::NoIcon;
    QMessageBox box(icon, Caption, Text, QMessageBox::NoButton, parent);
    // Left to itself, QMessageBox guesses the format, and text that looks like HTML would lose its
    // tags.
    box.setTextFormat(Qt::PlainText);
    if (Buttons == TMsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    box.exec();
    // With no clicked button, standardButton gives NoButton, which the default branch answers like
    // Esc: No for YesNo, otherwise Ok.
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return TModalResult::Yes;
    case QMessageBox::Ok:
        return TModalResult::Ok;
    default:
        return Buttons == TMsgButtons::YesNo ? TModalResult::No : TModalResult::Ok;
    }
}
