// The signals that ask the program to end (SIGTERM, SIGHUP) reach the message
// loop instead of ending the process, each as one call made from the loop, not
// from inside the signal handler.
#include "platform/system/EndSignals.h"

#include <QObject>
#include <QtTest>
#include <csignal>

class EndSignalsTest : public QObject {
    Q_OBJECT

private slots:
    void eachSignalIsOneCallFromTheLoop() {
        QObject owner;
        int calls = 0;
        WatchEndSignals(&owner, [&calls] { ++calls; });
        for (const int signal : {SIGTERM, SIGHUP}) {
            const int before = calls;
            QCOMPARE(raise(signal), 0); // with the default action the test would end here
            QCOMPARE(calls, before);
            QTRY_COMPARE(calls, before + 1);
        }
        QTest::qWait(20);
        QCOMPARE(calls, 2);
    }
};

QTEST_GUILESS_MAIN(EndSignalsTest)
#include "tst_endsignals.moc"
