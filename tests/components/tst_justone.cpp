// The single-instance guard, driven through real processes (justone_probe) on
// the offscreen platform, in a runtime directory of the test's own.
#include "support/ProbeProcess.h"
#include "components/PBJustOne.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

namespace {

constexpr uid_t Nobody = 65534;

bool IsRoot() {
    return ::geteuid() == 0;
}

// The names and contents of everything in dir, to show that nothing changed.
QStringList Snapshot(const QString& dir) {
    QStringList entries;
    const QFileInfoList infos = QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                        QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : infos) {
        QFile file(info.filePath());
        const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        entries << info.fileName() + u'=' + QString::fromUtf8(content.toHex());
    }
    entries.sort();
    return entries;
}

// Runs as user nobody in a child process: connects to the socket at path,
// sends the request and waits until the other side closes. Exit code 0 when
// the connection was made and then closed by the server (before or after the
// request went out).
int RequestAsNobody(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(native.size()) >= sizeof address.sun_path) return -1;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));

    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(10); // never hang if the server keeps the connection open
        if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) ::_exit(3);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) ::_exit(4);
        // The server may already have closed the connection: no SIGPIPE.
        static const char request[] = "activate\n";
        ::send(fd, request, sizeof request - 1, MSG_NOSIGNAL);
        char buffer[16];
        while (::read(fd, buffer, sizeof buffer) > 0) {
        }
        ::_exit(0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

class TestJustOne : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FRuntime;
    QString FSocket;
    QString FLock;

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Pentolo")); }

    // Each test gets a fresh private runtime directory; the probes inherit it.
    void init() {
        FRuntime = UsePrivateRuntimeDir();
        QVERIFY(FRuntime);
        FSocket = TPBJustOne::ServerName();
        FLock = FSocket + QStringLiteral(".lock");
    }

    void serverNameIsInTheRuntimeDirectory() {
        QCOMPARE(QFileInfo(FSocket).absolutePath(), QFileInfo(FRuntime->path()).absoluteFilePath());
        QVERIFY(!QFileInfo(FSocket).fileName().isEmpty());
    }

    void secondStartBringsFirstForward_data() {
        QTest::addColumn<QString>("shownAs");
        QTest::addColumn<QString>("activated");
        QTest::addColumn<QString>("focus");
        QTest::newRow("normal") << ""
                                << "activated normal"
                                << "focus main";
        QTest::newRow("minimised is restored") << "minimized"
                                               << "activated normal"
                                               << "focus main";
        QTest::newRow("maximised keeps its state") << "maximized"
                                                   << "activated maximized"
                                                   << "focus main";
        // The most recently active window comes forward, not the main one.
        QTest::newRow("the help page was active") << "help"
                                                  << "activated normal"
                                                  << "focus help";
    }

    void secondStartBringsFirstForward() {
        QFETCH(QString, shownAs);
        QFETCH(QString, activated);
        QFETCH(QString, focus);

        ProbeProcess first(shownAs.isEmpty() ? QStringList() : QStringList{shownAs});
        QCOMPARE(first.WaitLine(QString()), QStringLiteral("first"));
        QVERIFY(!first.WaitLine(QStringLiteral("window ")).isEmpty());
        QVERIFY(QFile::exists(FSocket));
        QVERIFY(QFile::exists(FLock));
        const QStringList before = Snapshot(FRuntime->path());

        ProbeProcess second;
        QVERIFY(second.WaitFinished());
        QCOMPARE(second.ExitStatus(), QProcess::NormalExit);
        QCOMPARE(second.ExitCode(), 0);
        QCOMPARE(second.Lines(), QStringList{QStringLiteral("second")}); // no window shown

        QCOMPARE(first.WaitLine(QStringLiteral("activated")), activated);
        QCOMPARE(first.WaitLine(QStringLiteral("focus")), focus);
        QVERIFY(first.Running());
        QCOMPARE(Snapshot(FRuntime->path()), before); // the second one wrote nothing
    }

    // The lock is held for the whole run: its age never makes it stale.
    void longRunningInstanceKeepsItsLock() {
        ProbeProcess first;
        QCOMPARE(first.WaitLine(QString()), QStringLiteral("first"));
        const QDateTime dayAgo = QDateTime::currentDateTime().addDays(-1);
        QFile lock(FLock);
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(dayAgo, QFileDevice::FileModificationTime));
        lock.close();

        ProbeProcess second;
        QVERIFY(second.WaitFinished());
        QCOMPARE(second.Lines(), QStringList{QStringLiteral("second")});
        QCOMPARE(first.WaitLine(QStringLiteral("activated")), QStringLiteral("activated normal"));
    }

    void cleanEndFreesTheInstance() {
        {
            ProbeProcess first;
            QCOMPARE(first.WaitLine(QString()), QStringLiteral("first"));
            first.Quit();
            QVERIFY(first.WaitFinished());
            QCOMPARE(first.ExitCode(), 0);
        }
        QVERIFY(!QFile::exists(FSocket));
        QVERIFY(!QFile::exists(FLock));
        ProbeProcess next;
        QCOMPARE(next.WaitLine(QString()), QStringLiteral("first"));
    }

    void killedInstanceDoesNotBlockTheNext() {
        ProbeProcess killed;
        QCOMPARE(killed.WaitLine(QString()), QStringLiteral("first"));
        killed.Kill();
        QVERIFY(QFile::exists(FSocket)); // left behind, as after a crash
        QVERIFY(QFile::exists(FLock));

        ProbeProcess next;
        QCOMPARE(next.WaitLine(QString()), QStringLiteral("first"));
        // It listens on a working socket again: a further start reaches it.
        ProbeProcess third;
        QVERIFY(third.WaitFinished());
        QCOMPARE(third.Lines(), QStringList{QStringLiteral("second")});
        QCOMPARE(next.WaitLine(QStringLiteral("activated")), QStringLiteral("activated normal"));
    }

    void simultaneousStartsMakeOneFirst() {
        for (int round = 0; round < 5; ++round) {
            std::vector<std::unique_ptr<ProbeProcess>> probes;
            for (int i = 0; i < 3; ++i) probes.push_back(std::make_unique<ProbeProcess>());
            int firsts = 0;
            for (auto& probe : probes) {
                const QString verdict = probe->WaitLine(QString());
                QVERIFY2(verdict == "first" || verdict == "second", qPrintable(verdict));
                if (verdict == "first")
                    ++firsts;
                else
                    QVERIFY(probe->WaitFinished());
            }
            QCOMPARE(firsts, 1);
        }
    }

    void socketFileOwnership_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("own");
        QTest::newRow("our socket") << "socket" << true;
        QTest::newRow("missing") << "missing" << false;
        QTest::newRow("plain file") << "file" << false;
        QTest::newRow("link to our socket") << "link" << false;
        QTest::newRow("socket of another user") << "foreign" << false;
    }

    void socketFileOwnership() {
        QFETCH(QString, kind);
        QFETCH(bool, own);
        if (kind == "foreign" && !IsRoot()) QSKIP("needs root to give a file away");

        const QString dir = FRuntime->path();
        const QString path = dir + QStringLiteral("/probe");
        QLocalServer server;
        QVERIFY(server.listen(dir + QStringLiteral("/real")));
        if (kind == "socket" || kind == "foreign") {
            QVERIFY(QFile::rename(server.fullServerName(), path));
            if (kind == "foreign")
                QCOMPARE(::chown(QFile::encodeName(path).constData(), Nobody, Nobody), 0);
        } else if (kind == "file") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind == "link") {
            QVERIFY(QFile::link(server.fullServerName(), path));
        }
        QCOMPARE(TPBJustOne::IsOwnSocketFile(path), own);
    }

    void peerOwnership() {
        int pair[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        QVERIFY(TPBJustOne::IsOwnPeer(pair[0]));
        ::close(pair[0]);
        ::close(pair[1]);
        QVERIFY(!TPBJustOne::IsOwnPeer(-1));
        QFile file(FRuntime->path() + QStringLiteral("/plain"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(!TPBJustOne::IsOwnPeer(file.handle())); // not a socket
    }

    // A socket of the right name that another user owns never makes a start
    // the second one, and is never connected to.
    void foreignSocketIsNotTrusted_data() {
        QTest::addColumn<bool>("foreign");
        QTest::addColumn<bool>("reached");
        QTest::newRow("our own socket is used") << false << true;
        QTest::newRow("another user's socket is not") << true << false;
    }

    void foreignSocketIsNotTrusted() {
        QFETCH(bool, foreign);
        QFETCH(bool, reached);
        if (foreign && !IsRoot()) QSKIP("needs root to give a file away");

        ProbeProcess first;
        QCOMPARE(first.WaitLine(QString()), QStringLiteral("first"));

        // A listener of the test's own takes the place of the running
        // instance's socket file.
        QLocalServer impostor;
        QVERIFY(impostor.listen(FRuntime->path() + QStringLiteral("/impostor")));
        if (foreign)
            QCOMPARE(
                ::chown(QFile::encodeName(impostor.fullServerName()).constData(), Nobody, Nobody),
                0);
        QCOMPARE(::rename(QFile::encodeName(impostor.fullServerName()).constData(),
                          QFile::encodeName(FSocket).constData()),
                 0);

        ProbeProcess second;
        QVERIFY(second.WaitFinished());
        QCOMPARE(second.Lines(), QStringList{QStringLiteral("second")});
        // A connection made before the probe ended waits in the backlog.
        QCOMPARE(impostor.waitForNewConnection(0), reached);
    }

    void foreignSocketFileDoesNotBlockStart() {
        if (!IsRoot()) QSKIP("needs root to give a file away");
        QLocalServer impostor;
        QVERIFY(impostor.listen(FSocket));
        QCOMPARE(::chown(QFile::encodeName(FSocket).constData(), Nobody, Nobody), 0);

        ProbeProcess first;
        QCOMPARE(first.WaitLine(QString()), QStringLiteral("first"));
        QVERIFY(TPBJustOne::IsOwnSocketFile(FSocket));
        ProbeProcess second;
        QVERIFY(second.WaitFinished());
        QCOMPARE(first.WaitLine(QStringLiteral("activated")), QStringLiteral("activated normal"));
        QVERIFY(!impostor.hasPendingConnections());
    }

    // The running instance ignores a request from a process of another user.
    void foreignPeerIsRefused() {
        if (!IsRoot()) QSKIP("needs root to act as another user");
        ProbeProcess first;
        QCOMPARE(first.WaitLine(QString()), QStringLiteral("first"));

        // Let the other user reach the socket, for this request only.
        const QByteArray dir = QFile::encodeName(FRuntime->path());
        QCOMPARE(::chmod(dir.constData(), 0711), 0);
        QCOMPARE(::chmod(QFile::encodeName(FSocket).constData(), 0777), 0);
        const int result = RequestAsNobody(FSocket);
        QCOMPARE(::chmod(dir.constData(), 0700), 0);
        QCOMPARE(result, 0); // connected, then closed by the instance

        // A request of our own is served; it is the only activation.
        ProbeProcess second;
        QVERIFY(second.WaitFinished());
        QCOMPARE(first.WaitLine(QStringLiteral("activated")), QStringLiteral("activated normal"));
        QCOMPARE(first.Lines().filter(QStringLiteral("activated")).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestJustOne)
#include "tst_justone.moc"
