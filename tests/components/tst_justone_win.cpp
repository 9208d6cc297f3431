// The single-instance guard of the Windows build, through real processes under
// a window system: the first start takes the lock, a second finds the running
// instance by its application window, brings it back from minimised and ends;
// once the first has ended, a new start is the first again. Asked to end
// through its application window (as the installer asks, or WM_CLOSE as
// taskkill sends it), the running instance closes its main window and ends.
#include <QProcess>
#include <QtTest>

#include <windows.h>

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

    void askedToEndTheMainWindowClosesAndTheProgramEnds_data() {
        QTest::addColumn<bool>("registered");
        QTest::newRow("the installer's request") << true;
        QTest::newRow("WM_CLOSE") << false;
    }
    void askedToEndTheMainWindowClosesAndTheProgramEnds() {
        QFETCH(bool, registered);
        TProbe first;
        QCOMPARE(first.Line(), QStringLiteral("first"));
        const HWND running = FindWindowW(L"TPentoloApplication", L"Pentolo");
        QVERIFY(running);
        const UINT message = registered ? RegisterWindowMessageW(L"Pentolo.Close") : WM_CLOSE;
        DWORD_PTR answer = 0;
        QVERIFY(SendMessageTimeoutW(running, message, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer));
        // The answer tells the installer that the program took the request.
        QCOMPARE(qulonglong(answer), registered ? qulonglong(0x50544F32) : qulonglong(0));
        QCOMPARE(first.Line(), QStringLiteral("closed"));
        QVERIFY(first.Ends());
        // Its lock went with it.
        TProbe after;
        QCOMPARE(after.Line(), QStringLiteral("first"));
    }
};

QTEST_MAIN(TestJustOneWindows)
#include "tst_justone_win.moc"
