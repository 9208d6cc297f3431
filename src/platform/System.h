#pragma once
// What the windows read from the system around them: the clocks, the Shift
// key, the default browser. Start-up hands the real system to the windows; a
// test hands in its own, overriding what it needs to fix.
#include <QDateTime>
#include <QUrl>
#include <cstdint>

class TSystem {
public:
    virtual ~TSystem() = default;

    // The local date and time now.
    virtual QDateTime Now() const;
    // Milliseconds since midnight UTC, 0..86399999: what seeds the dice.
    virtual uint32_t MillisecondsOfDayUtc() const;
    // Milliseconds since the system started, wrapping at 32 bits.
    virtual uint32_t TickCount() const;
    // Whether a Shift key is down right now (not as an event recorded it).
    virtual bool ShiftDown() const;
    // Opens a web address in the default browser; false when it could not.
    virtual bool OpenUrl(const QUrl& url) const;

    // The system the program runs on.
    static const TSystem& Real();
};
