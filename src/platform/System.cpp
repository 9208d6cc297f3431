/*
 * Asks Qt afresh at each call and keeps no state, so one shared const object can serve every
 * caller.
 */
#include "platform/System.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QGuiApplication>

QDateTime TSystem::Now() const {
    return QDateTime::currentDateTime();
}

uint32_t TSystem::MillisecondsOfDayUtc() const {
    return static_cast<uint32_t>(QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay());
}

// The cast keeps the low 32 bits, so the count starts again from 0 after about 49.7 days.
uint32_t TSystem::TickCount() const {
    // The monotonic clock counts from system start.
    return static_cast<uint32_t>(QDeadlineTimer::current().deadline());
}

bool TSystem::ShiftDown() const {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool TSystem::OpenUrl(const QUrl& url) const {
    return QDesktopServices::openUrl(url);
}

const TSystem& TSystem::Real() {
    static const TSystem system;
    return system;
}
