// The single-instance guard of the Windows build, through real processes under
// a window system: the first start takes the lock, a second finds the running
// instance by its application window, brings it back from minimised and ends;
// once the first has ended, a new start is the first again.
#include <QProcess>
#include <QtTest>

namespace {

// One probe, its output read line by line; ended by the destructor.
class TProbe {
public:
    explicit TProbe(const QStringList& arguments = {}) {
        FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FProcess.start(QStringLiteral(JUSTONE_PROBE_PATH), arguments);
    }
    ~TProbe() {
        FProcess.closeWriteChannel();
        if (!FProcess.waitForFinished(10000)) FProcess.kill();
        FProcess.waitForFinished(5000);
    }
    // The next line of its output; empty if none comes within 20 s.
    QString Line() {
        QDeadlineTimer deadline(20000);
        while (!FProcess.canReadLine() && !deadline.hasExpired()) {
            if (!FProcess.waitForReadyRead(int(deadline.remainingTime()))) {
                if (FProcess.state() == QProcess::NotRunning) break;
            }
        }
        return QString::fromUtf8(FProcess.readLine()).trimmed();
    }
    bool Ends() { return FProcess.waitForFinished(20000) && FProcess.exitCode() == 0; }
    void Quit() { FProcess.closeWriteChannel(); }

private:
    QProcess FProcess;
};

} // namespace

class TestJustOneWindows : public QObject {
    Q_OBJECT
private slots:
    void secondStartBringsBackTheMinimisedFirst() {
        TProbe first({QStringLiteral("minimized")});
        QCOMPARE(first.Line(), QStringLiteral("first"));
        QElapsedTimer clock;
        clock.start();
        {
            TProbe second;
            QCOMPARE(second.Line(), QStringLiteral("second"));
            QVERIFY(second.Ends());
        }
        qInfo("the second start ended after %lld ms", clock.elapsed());
        QCOMPARE(first.Line(), QStringLiteral("activated normal"));
        // A later start is told so too.
        {
            TProbe third;
            QCOMPARE(third.Line(), QStringLiteral("second"));
        }
        QCOMPARE(first.Line(), QStringLiteral("activated normal"));
        first.Quit();
        QVERIFY(first.Ends());
        // The lock went with the instance.
        TProbe after;
        QCOMPARE(after.Line(), QStringLiteral("first"));
    }
};

QTEST_MAIN(TestJustOneWindows)
#include "tst_justone_win.moc"
