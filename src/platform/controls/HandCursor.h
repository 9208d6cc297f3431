#pragma once

class QWidget;

// The pointing hand over a control, as the windows' designs ask for.
void SetHandCursor(QWidget* control);
