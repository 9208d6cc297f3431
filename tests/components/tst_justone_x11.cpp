// The single-instance guard on a real X server with a window manager: a second
// start restores a minimised first instance, and finds it whatever its runtime
// directory. Reads the window manager's view with xprop and minimises with
// xdotool.
#include "support/ProbeProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>

namespace {

// The output of a short X tool, or empty if it fails or takes over 10 s.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Polls until the text that produce() gives contains expected; at most 5 s.
template <typename Produce> bool WaitFor(Produce produce, const QString& expected) {
    const QDeadlineTimer deadline(5000);
    for (;;) {
        if (produce().contains(expected)) return true;
        if (deadline.hasExpired()) return false;
        QThread::msleep(50);
    }
}

// Holds the window manager stopped while it lives: requests to it wait.
class StoppedWindowManager {
public:
    StoppedWindowManager() {
        QFile file(qEnvironmentVariable("PENTOLO_X11_STATE") + QStringLiteral("/openbox.pid"));
        if (file.open(QIODevice::ReadOnly)) FPid = file.readAll().trimmed().toInt();
        if (FPid > 0 && ::kill(FPid, SIGSTOP) != 0) FPid = 0;
    }
    ~StoppedWindowManager() { Resume(); }
    bool Stopped() const { return FPid > 0; }
    void Resume() {
        if (FPid > 0) ::kill(FPid, SIGCONT);
        FPid = 0;
    }

private:
    pid_t FPid = 0;
};

} // namespace

class TestJustOneX11 : public QObject {
    Q_OBJECT

    // Waits for the first instance and its window, and minimises the window: its id.
    void MinimiseFirst(ProbeProcess& first, QString& id) {
        QCOMPARE(first.WaitLine(QString()), QStringLiteral("first"));
        id = first.WaitLine(QStringLiteral("window ")).mid(7);
        QVERIFY(!id.isEmpty());
        const auto wmState = [&id] { return Run("xprop", {"-id", id, "WM_STATE"}); };
        QVERIFY2(WaitFor(wmState, "window state: Normal"), qPrintable(wmState()));
        Run("xdotool", {"windowminimize", "--sync", id});
        QVERIFY2(WaitFor(wmState, "window state: Iconic"), qPrintable(wmState()));
    }

private slots:
    void initTestCase() {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"),
                 "runs under tests/support/x11/with-display.sh");
        for (const char* tool : {"xprop", "xdotool"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);
    }

    void secondStartRestoresMinimisedFirst() {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

        ProbeProcess first;
        QString id;
        MinimiseFirst(first, id);
        if (QTest::currentTestFailed()) return;
        const auto wmState = [&id] { return Run("xprop", {"-id", id, "WM_STATE"}); };

        ProbeProcess second;
        QVERIFY(second.WaitFinished());
        QCOMPARE(second.ExitCode(), 0);
        QCOMPARE(second.Lines(), QStringList{QStringLiteral("second")});

        QVERIFY2(WaitFor(wmState, "window state: Normal"), qPrintable(wmState()));
        QCOMPARE(first.WaitLine(QStringLiteral("activated")), QStringLiteral("activated normal"));
        const QString hexId = QStringLiteral("0x%1").arg(id.toULongLong(), 0, 16);
        const auto active = [] { return Run("xprop", {"-root", "_NET_ACTIVE_WINDOW"}) + u'\n'; };
        QVERIFY2(WaitFor(active, "# " + hexId + '\n'), qPrintable(active()));
        QVERIFY(first.Running());
        QCOMPARE(first.WaitLine(QStringLiteral("focus")), QStringLiteral("focus main"));
    }

    // The focus comes when the window manager gets to it: a busy one is waited for.
    void busyWindowManagerIsWaitedFor() {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        ProbeProcess first;
        QString id;
        MinimiseFirst(first, id);
        if (QTest::currentTestFailed()) return;

        StoppedWindowManager busy;
        QVERIFY(busy.Stopped());
        ProbeProcess second;
        QVERIFY(second.WaitFinished());
        QCOMPARE(first.WaitLine(QStringLiteral("activated")), QStringLiteral("activated normal"));
        QThread::msleep(500);
        busy.Resume();
        QCOMPARE(first.WaitLine(QStringLiteral("focus")), QStringLiteral("focus main"));
    }

    // The display decides, not the runtime directory: starts under su, sudo or
    // a service have another one or none, and still find the instance.
    void runtimeDirectoryDoesNotMatter_data() {
        QTest::addColumn<QString>("laterRuntime"); // "none" unsets it
        QTest::addColumn<QString>("laterDisplay"); // "" keeps the display's own name
        QTest::newRow("another runtime directory") << "other"
                                                   << "";
        QTest::newRow("no runtime directory") << "none"
                                              << "";
        QTest::newRow("display named with its screen") << "none"
                                                       << ".0";
    }

    void runtimeDirectoryDoesNotMatter() {
        QFETCH(QString, laterRuntime);
        QFETCH(QString, laterDisplay);
        QTemporaryDir runtime, other;
        QVERIFY(runtime.isValid() && other.isValid());
        for (const QTemporaryDir* dir : {&runtime, &other})
            QVERIFY(QFile::setPermissions(dir->path(),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        ProbeProcess first({}, environment);
        QCOMPARE(first.WaitLine(QString()), QStringLiteral("first"));
        QVERIFY(!first.WaitLine(QStringLiteral("window ")).isEmpty());

        if (laterRuntime == QLatin1String("none"))
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        else
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), other.path());
        environment.insert(QStringLiteral("DISPLAY"),
                           qEnvironmentVariable("DISPLAY") + laterDisplay);
        ProbeProcess later({}, environment);
        QVERIFY(later.WaitFinished());
        QCOMPARE(later.Lines(), QStringList{QStringLiteral("second")});
        QCOMPARE(first.WaitLine(QStringLiteral("activated")), QStringLiteral("activated normal"));
    }
};

QTEST_GUILESS_MAIN(TestJustOneX11)
#include "tst_justone_x11.moc"
