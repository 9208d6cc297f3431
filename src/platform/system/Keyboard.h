#pragma once

class QKeyEvent;
class QWidget;

// The keys of a window as on the desktop the game was made for: Enter clicks the focused
// button, and a button's access key ("&" in its caption) works without Alt while no control
// that takes text has the focus (kept on purpose: docs/deliberate.md). For a window's
// keyPressEvent, which only sees keys its controls left alone; true when the key was used.
bool FormKey(QWidget* form, QKeyEvent* event);
// FormKey for a window without a cancel button, where Esc does nothing.
bool FormKeyWithoutCancel(QWidget* form, QKeyEvent* event);

// An edit field takes Alt with a key as a command (an access key), never as text.
void RefuseAltText(QWidget* edit);
