#include "platform/window/SideForm.h"

#include "platform/controls/BitBtn.h"
#include "platform/system/Keyboard.h"
#include "platform/window/WindowManager.h"

#include <QKeyEvent>
#include <QShowEvent>

namespace {

Qt::WindowFlags FlagsFor(TSideForm::TFrame frame) {
    if (frame == TSideForm::TFrame::None) return Qt::Dialog | Qt::FramelessWindowHint;
    // The side windows keep their size: on Windows the thin border of such a dialog, which
    // offers no resizing (X knows the hint not).
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

} // namespace

TSideForm::TSideForm(QWidget* Owner, TFrame Frame, TEscape Escape)
    : QDialog(nullptr, FlagsFor(Frame)), FOwner(Owner), FEscape(Escape) {}

void TSideForm::BindOkButton(TBitBtn* Button, std::function<void()> Click) {
    if (Click)
        connect(Button, &QPushButton::clicked, this, std::move(Click));
    else
        connect(Button, &QPushButton::clicked, this, &QDialog::accept);
}

void TSideForm::showEvent(QShowEvent* event) {
    if (FOwner) SetOwner(this, FOwner);
    QDialog::showEvent(event);
    // A restore by the window system shows the window again without a new showing.
    if (!event->spontaneous()) FormActivate();
}

void TSideForm::keyPressEvent(QKeyEvent* event) {
    // Without a cancel button Esc does nothing, Enter clicks the focused button and a
    // letter alone works as an access key; a dialog with one keeps the usual keys.
    if (FEscape == TEscape::Ignored && FormKeyWithoutCancel(this, event)) return;
    QDialog::keyPressEvent(event);
}
