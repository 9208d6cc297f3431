#include "platform/Activation.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

void WatchActivation(QWidget* form, std::function<void()> onActivate) {
    // A flag, not the last window: a dialog that had the focus may be gone by now.
    QObject::connect(
        qGuiApp, &QGuiApplication::focusWindowChanged, form,
        [form, formWasLast = false, onActivate = std::move(onActivate)](QWindow* now) mutable {
            // No window of ours (another application has the focus), or a
            // pop-up that does not take the place of a window.
            if (!now || now->type() == Qt::Popup || now->type() == Qt::ToolTip) {
                return;
            }
            const bool isForm = now == form->window()->windowHandle();
            const bool activate = isForm && !formWasLast;
            formWasLast = isForm;
            if (activate && onActivate) onActivate();
        });
}
