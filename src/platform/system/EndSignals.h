#pragma once
// The system's requests that the program end, other than the window system's:
// on Linux the signals SIGTERM (kill's default, a service manager's stop, the
// system going down) and SIGHUP (the terminal or session gone). They are
// caught and handed to the message loop, so that the program can end in
// order, its files written. On Windows a program without a console gets no
// such request: the end of the session comes through the window system.
#include <functional>

class QObject;

// From now on, each such request calls OnEnd from the message loop (never from
// the signal handler itself), as long as Owner lives. One watch per program.
void WatchEndSignals(QObject* Owner, std::function<void()> OnEnd);
