#pragma once

class QWidget;

// Centres the window on its screen, each coordinate raised to 0 if negative.
void CenterOnScreen(QWidget* w);
// Left (screen - window) div divX, top (screen - window) div divY, as dialogs place themselves.
// The sizes are those of the whole window, frame included.
void PlaceOnScreen(QWidget* w, int divX, int divY);
// The same for a dialog placed once, when it is made: its frame is known only when it is first
// shown, so it is placed again then.
void PlaceOnScreenOnce(QWidget* w, int divX, int divY);
