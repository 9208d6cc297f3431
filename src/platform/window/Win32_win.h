#pragma once
// The system window behind a Qt window, on Windows.
#include <windows.h>

class QWidget;
class QWindow;

// The window's HWND once Qt has made it; null before, and null on a platform plugin that makes
// no system windows (offscreen, in the tests): its window ids are numbers of its own, which
// the system would take for some other program's window.
HWND Win32Window(QWindow* window);
// The same for the window a widget is in.
HWND Win32Window(QWidget* widget);
