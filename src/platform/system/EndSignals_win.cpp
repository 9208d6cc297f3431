#include "platform/system/EndSignals.h"

// A program of the window system has no console whose events could end it:
// Windows ends it through its windows (WM_CLOSE, WM_QUERYENDSESSION and
// WM_ENDSESSION), which Qt hands to the main window.
void WatchEndSignals(QObject*, std::function<void()>) {}
