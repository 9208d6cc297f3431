#include "platform/window/WindowManager.h"

#include <QWidget>
#include <QWindow>

void SetOwner(QWidget* window, QWidget* owner) {
    QWindow* handle = window->windowHandle();
    QWindow* ownerHandle = owner ? owner->windowHandle() : nullptr;
    if (handle && ownerHandle && handle != ownerHandle) handle->setTransientParent(ownerHandle);
}

namespace {

// "[*]" in a widget's title marks where the modified flag goes; doubled, it stands for itself.
const QLatin1String Placeholder("[*]");
const QLatin1String EscapedPlaceholder("[*][*]");

} // namespace

QString WindowCaption(QWidget* w) {
    if (const QWindow* handle = w->windowHandle()) return handle->title();
    return w->windowTitle().replace(EscapedPlaceholder, Placeholder);
}

void SetWindowCaption(QWidget* w, const QString& s) {
    w->setWindowTitle(QString(s).replace(Placeholder, EscapedPlaceholder));
}
