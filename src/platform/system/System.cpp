/*
 * Answers from Qt what needs no code per platform, and holds the shared real system.
 */
#include "platform/system/System.h"

#include <QDateTime>

QDateTime TSystem::Now() const {
    return QDateTime::currentDateTime();
}

uint32_t TSystem::MillisecondsOfDayUtc() const {
    return static_cast<uint32_t>(QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay());
}

QLocale TSystem::Locale() const {
    return QLocale::system();
}

const TSystem& TSystem::Real() {
    // Built on the first call, then shared.
    static const TSystem system;
    return system;
}
