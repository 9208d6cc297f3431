// The single-instance guard after a crash, through real processes: starts at
// the same moment racing to take over what a killed instance left, and a lock
// whose process number now belongs to another program.
#include "components/PBJustOne.h"
#include "support/ProbeProcess.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

class TestGuardStress : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FRuntime;
    QString FSocket;
    QString FLock;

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
        FSocket = TPBJustOne::ServerName();
        FLock = FSocket + QStringLiteral(".lock");
    }

    // Each round kills the first instance, leaving its lock and socket, and
    // starts three at once over them: one takes over and is reachable.
    void simultaneousStartsAfterACrash() {
        auto first = std::make_unique<ProbeProcess>();
        QCOMPARE(first->WaitLine(QString()), QStringLiteral("first"));
        for (int round = 0; round < 5; ++round) {
            first->Kill();
            QVERIFY(QFile::exists(FSocket) && QFile::exists(FLock));

            first = StartAtOnce(3);
            QVERIFY2(first, qPrintable(QStringLiteral("round %1").arg(round)));
            ProbeProcess later;
            QVERIFY(later.WaitFinished());
            QCOMPARE(later.Lines(), QStringList{QStringLiteral("second")});
            QCOMPARE(first->WaitLine(QStringLiteral("activated")),
                     QStringLiteral("activated normal"));
        }
    }

    // Process numbers are reused: a stale lock that names a live process of
    // another program does not keep the next start from being the first.
    void staleLockNamingAnotherLiveProcess() {
        {
            ProbeProcess killed;
            QCOMPARE(killed.WaitLine(QString()), QStringLiteral("first"));
            killed.Kill();
        }
        QFile lock(FLock);
        QVERIFY(lock.open(QIODevice::ReadOnly));
        QByteArray content = lock.readAll();
        lock.close();
        const auto newline = content.indexOf('\n');
        QVERIFY(newline > 0);
        content.replace(0, newline, QByteArray::number(QCoreApplication::applicationPid()));
        QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(lock.write(content), content.size());
        lock.close();

        ProbeProcess next;
        QCOMPARE(next.WaitLine(QString()), QStringLiteral("first"));
        ProbeProcess second;
        QVERIFY(second.WaitFinished());
        QCOMPARE(next.WaitLine(QStringLiteral("activated")), QStringLiteral("activated normal"));
    }
};

QTEST_GUILESS_MAIN(TestGuardStress)
#include "tst_guard_stress.moc"
