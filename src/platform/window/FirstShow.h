#pragma once

#include <functional>

class QWidget;

// Runs Work once, when the control is first shown: as its window is first
// shown, before the window is mapped and painted. A window made before it is
// opened lays out there what goes by its fonts' measures, so that those
// fonts are read only if a player opens it. (Qt polishes every new control on
// the next turn of the loop, shown or not, so polishing comes too soon.)
void WhenFirstShown(QWidget* control, std::function<void()> Work);
