#pragma once

#include <functional>

class QWidget;

// Calls onActivate when `form` becomes the program's focus window after another window of
// the program was, or when none ever was; not when the player comes back from another
// application (the focus went from the form to no window of ours and back).
void WatchActivation(QWidget* form, std::function<void()> onActivate);
