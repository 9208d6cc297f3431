/*
 * Turns key presses into button clicks for a window, and keeps Alt combinations from typing text
 * into edit fields. A key counts as used only if a button was clicked, except the Esc that
 * FormKeyWithoutCancel swallows.
 */
#include "platform/system/Keyboard.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

bool FormKey(QWidget* form, QKeyEvent* event) {
    // Shift and the keypad flag are ignored, so a capital letter and the keypad's Enter work too;
    // Ctrl, Alt or Meta leave the key unused.
    const auto mods = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods != Qt::NoModifier) return false;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QAbstractButton*>(form->focusWidget());
        if (!focused || !focused->isEnabled()) return false;
        focused->click();
        return true;
    }
    const QString key = event->text().toUpper();
    if (key.size() != 1 || !key[0].isLetterOrNumber()) return false;
    for (auto* button : form->findChildren<QAbstractButton*>()) {
        const QString caption = button->text();
        const auto amp = caption.indexOf(QLatin1Char('&'));
        // For "E&xit", amp is 1 and the X after it matches x or X. The first enabled, visible
        // match wins.
        if (amp >= 0 && amp + 1 < caption.size() && caption[amp + 1].toUpper() == key[0] &&
            button->isEnabled() && button->isVisible()) {
            button->click();
            return true;
        }
    }
    return false;
}

bool FormKeyWithoutCancel(QWidget* form, QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) return true;
    return FormKey(form, event);
}

namespace {

class TAltTextFilter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+Alt is AltGr on some keyboards, and that does type.
        return (key->modifiers() & Qt::AltModifier) && !(key->modifiers() & Qt::ControlModifier) &&
               !key->text().isEmpty();
    }
};

} // namespace

void RefuseAltText(QWidget* edit) {
    // The filter holds no state, so one serves every field.
    static TAltTextFilter filter;
    edit->installEventFilter(&filter);
}
