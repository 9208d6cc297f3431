// The real system's day clock, as the dice seed reads it.
#include "platform/System.h"

#include <QtTest>
#include <ctime>

class SystemTest : public QObject {
    Q_OBJECT
private slots:
    // A zone fourteen hours from UTC, so that a clock read in local time
    // cannot pass for UTC on a machine that keeps UTC.
    void initTestCase() {
        qputenv("TZ", "<+14>-14");
        tzset();
    }

    void dayClockIsTheUtcTimeOfDay() {
        const uint32_t ms = TSystem::Real().MillisecondsOfDayUtc();
        const auto secs = static_cast<long>(std::time(nullptr) % 86400);
        QVERIFY(ms < 86400000u);
        // Read a moment apart, the two may differ by a second, also across midnight.
        const long diff = (static_cast<long>(ms / 1000) - secs + 86400) % 86400;
        QVERIFY2(diff <= 1 || diff >= 86399, qPrintable(QString("%1 vs %2").arg(ms).arg(secs)));
    }
};

QTEST_MAIN(SystemTest)
#include "tst_system.moc"
