#include "platform/system/EndSignals.h"

// A page gets no signals: the browser ends it by hiding or closing it, which
// reaches the program as the application's state (system/Launch_wasm.cpp).
void WatchEndSignals(QObject*, std::function<void()>) {}
