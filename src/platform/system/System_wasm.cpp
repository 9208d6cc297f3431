// What the windows read of the browser around the page.
#include "platform/system/System.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QGuiApplication>
#include <cstdlib>

uint32_t TSystem::TickCount() const {
    // The page's monotonic clock counts from the page's start.
    return static_cast<uint32_t>(QDeadlineTimer::current().deadline());
}

bool TSystem::ShiftDown() const {
    // The page learns of keys from its events alone: the last one's modifiers.
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}

std::optional<QByteArray> TSystem::Environment(const char* Name) const {
    // emscripten's environment: its defaults (HOME, LANG from the browser's language) and
    // what start-up set (Launch_wasm.cpp).
    if (const char* value = std::getenv(Name)) return QByteArray(value);
    return std::nullopt;
}

QByteArray TSystem::HomeFolder() const {
    const char* home = std::getenv("HOME");
    return home && home[0] == '/' ? QByteArray(home) : QByteArray();
}

bool TSystem::OpenUrl(const QUrl& url) const {
    // Qt's WebAssembly platform opens the address in a new tab (window.open, "_blank").
    return QDesktopServices::openUrl(url);
}

QByteArray TSystem::ExePath() const {
    // The program stands in the folder the page keeps in the browser's storage
    // (web/pentolo-pre.js mounts it), so that the list beside it is kept there.
    return QByteArrayLiteral("/pentolo/pentolo");
}
