#pragma once
// A system whose clocks, Shift key and browser a test sets: what the windows
// read from outside, handed to them instead of the real system.
#include "platform/system/System.h"

#include <QList>
#include <QMap>
#include <optional>

class TFixedSystem : public TSystem {
public:
    QDateTime FNow = QDateTime(QDate(2026, 12, 16), QTime(9, 5, 37));
    // Each Start reads the first of these and drops it; the last one stays.
    mutable QList<uint32_t> FTimesOfDay = {45296789}; // 12:34:56.789 UTC
    uint32_t FTickCount = 0;
    bool FShiftDown = false;
    mutable QList<QUrl> FOpened; // what the web link asked the browser to open
    // Where the program and the player's files are; the real ones until set.
    std::optional<QByteArray> FExePath;
    std::optional<QMap<QByteArray, QByteArray>> FEnvironment; // the whole environment when set
    std::optional<QByteArray> FHome;
    // The desktop's language: English (the C locale) unless a test sets one.
    QLocale FLocale = QLocale::c();

    QDateTime Now() const override { return FNow; }
    uint32_t MillisecondsOfDayUtc() const override {
        return FTimesOfDay.size() > 1 ? FTimesOfDay.takeFirst() : FTimesOfDay.last();
    }
    uint32_t TickCount() const override { return FTickCount; }
    bool ShiftDown() const override { return FShiftDown; }
    QByteArray ExePath() const override { return FExePath ? *FExePath : TSystem::ExePath(); }
    std::optional<QByteArray> Environment(const char* Name) const override {
        if (!FEnvironment) return TSystem::Environment(Name);
        if (!FEnvironment->contains(Name)) return std::nullopt;
        return FEnvironment->value(Name);
    }
    QLocale Locale() const override { return FLocale; }
    QByteArray HomeFolder() const override { return FHome ? *FHome : TSystem::HomeFolder(); }
    bool OpenUrl(const QUrl& url) const override {
        FOpened.append(url);
        return true;
    }
};
