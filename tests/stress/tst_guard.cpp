// The single-instance guard after a crash, through real processes: starts at
// the same moment racing to take over from a killed instance, and an instance
// that is alive but does not answer.
#include "support/ProbeProcess.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

class TestGuardStress : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FRuntime;

    // Starts count probes at once; the one that became the first instance,
    // after checking that every other one handed over and ended.
    std::unique_ptr<ProbeProcess> StartAtOnce(int count) {
        std::vector<std::unique_ptr<ProbeProcess>> probes;
        for (int i = 0; i < count; ++i) probes.push_back(std::make_unique<ProbeProcess>());
        std::unique_ptr<ProbeProcess> first;
        for (auto& probe : probes) {
            const QString verdict = probe->WaitLine(QString());
            if (verdict == QLatin1String("first") && !first) {
                first = std::move(probe);
                continue;
            }
            if (verdict != QLatin1String("second") || !probe->WaitFinished()) return nullptr;
        }
        return first;
    }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Pentolo")); }

    void init() {
        FRuntime = UsePrivateRuntimeDir();
        QVERIFY(FRuntime);
    }

    // Each round kills the first instance and starts three at once: one takes
    // over and is reachable.
    void simultaneousStartsAfterACrash() {
        auto first = std::make_unique<ProbeProcess>();
        QCOMPARE(first->WaitLine(QString()), QStringLiteral("first"));
        for (int round = 0; round < 5; ++round) {
            first->Kill();

            first = StartAtOnce(3);
            QVERIFY2(first, qPrintable(QStringLiteral("round %1").arg(round)));
            ProbeProcess later;
            QVERIFY(later.WaitFinished());
            QCOMPARE(later.Lines(), QStringList{QStringLiteral("second")});
            QCOMPARE(first->WaitLine(QStringLiteral("activated")),
                     QStringLiteral("activated normal"));
        }
    }

    // An instance that is alive but deaf (here stopped; hung, or a reused
    // process number, alike) does not keep the next start from showing its
    // window, and the next start does not wait on it for ever.
    void silentInstanceDoesNotBlockTheNext() {
        ProbeProcess deaf;
        QCOMPARE(deaf.WaitLine(QString()), QStringLiteral("first"));
        deaf.Stop();

        ProbeProcess next;
        QCOMPARE(next.WaitLine(QString()), QStringLiteral("first"));
        QVERIFY(!next.WaitLine(QStringLiteral("window ")).isEmpty());

        // Woken, the old one still answers the starts that find it.
        deaf.Continue();
        ProbeProcess later;
        QVERIFY(later.WaitFinished());
        QCOMPARE(later.Lines(), QStringList{QStringLiteral("second")});
        QCOMPARE(deaf.WaitLine(QStringLiteral("activated")), QStringLiteral("activated normal"));
    }
};

QTEST_GUILESS_MAIN(TestGuardStress)
#include "tst_guard.moc"
