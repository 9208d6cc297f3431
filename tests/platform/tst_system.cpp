// The real system's clocks, as the dice seed and the date label read them.
#include "platform/System.h"

#include <QtTest>
#include <ctime>

class SystemTest : public QObject {
    Q_OBJECT
private slots:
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
