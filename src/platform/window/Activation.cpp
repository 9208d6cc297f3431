#include "platform/window/Activation.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// A message box is the system's, not a window of the program: the form that owns it stays
// the active one, and closing it activates nothing.
bool IsMessageBox(const QWindow* window) {
    const auto widgets = QApplication::topLevelWidgets();
    return std::any_of(widgets.begin(), widgets.end(), [window](QWidget* w) {
        return w->windowHandle() == window && qobject_cast<QMessageBox*>(w);
    });
}

} // namespace

void WatchActivation(QWidget* form, std::function<void()> onActivate) {
    // A flag, not the last window: a dialog that had the focus may be gone by now.
    QObject::connect(
        qGuiApp, &QGuiApplication::focusWindowChanged, form,
        [form, formWasLast = false, onActivate = std::move(onActivate)](QWindow* now) mutable {
            // No window of ours (another application has the focus), a
            // pop-up that does not take the place of a window, or a message box.
            if (!now || now->type() == Qt::Popup || now->type() == Qt::ToolTip ||
                IsMessageBox(now)) {
                return;
            }
            const bool isForm = now == form->window()->windowHandle();
            const bool activate = isForm && !formWasLast;
            formWasLast = isForm;
            if (activate && onActivate) onActivate();
        });
}
