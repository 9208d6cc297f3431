#pragma once
// What the windows read from the system around them: the clocks, the Shift
// key, the default browser, the program's own path, the desktop's language. Start-up hands the real
// system to the windows; a test hands in its own, overriding what it needs to
// fix.
#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QUrl>
#include <cstdint>
#include <optional>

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
    // An environment variable's value as the environment holds its bytes
    // (on Windows, its UTF-16 text as UTF-8); none when it is unset.
    virtual std::optional<QByteArray> Environment(const char* Name) const;
    // The player's home folder: HOME when it is an absolute path, else the
    // one the user database gives; empty when neither does. On Windows the
    // user's profile folder, in UTF-8.
    virtual QByteArray HomeFolder() const;
    // Opens a web address in the default browser (on Windows the shell's open action, in a
    // maximised window); false when it could not.
    virtual bool OpenUrl(const QUrl& url) const;
    // The full path of the running executable, as the file system's bytes: a folder or file
    // name need not be UTF-8 (a Latin-1 one has no QString that gives it back). On Windows,
    // whose names are UTF-16, the path in UTF-8.
    virtual QByteArray ExePath() const;
    // The desktop's locale, whose UI languages (from LANGUAGE, LC_ALL,
    // LC_MESSAGES and LANG) choose the program's language.
    virtual QLocale Locale() const;

    // The system the program runs on.
    static const TSystem& Real();
};
