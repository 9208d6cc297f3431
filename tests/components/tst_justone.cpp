// The single-instance guard, driven through real processes (justone_probe) on
// the offscreen platform, in a runtime directory of the test's own (which,
// with no desktop shared between offscreen processes, keeps the test's
// instances apart from any other run's).
//
// The checks that act as another user need root, as CI runs them; without it
// they fail rather than pass unseen.
#include "components/PBJustOne.h"
#include "support/ProbeProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

namespace {

constexpr uid_t Nobody = 65534;

#define REQUIRE_ROOT()                                                                             \
    do {                                                                                           \
        if (::geteuid() != 0)                                                                      \
            QFAIL("acting as another user needs root (CI runs the tests as root): not run");       \
    } while (false)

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

socklen_t AbstractAddress(const QByteArray& name, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
}

// In a forked child: become uid (and its group), without supplementary groups.
bool BecomeUser(uid_t uid) {
    if (uid == ::geteuid()) return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(gid_t(uid)) == 0 && ::setuid(uid) == 0;
}

// Runs as user nobody in a child process: connects to the instance's name,
// sends the request and waits until the other side closes. Exit code 0 when
// the connection was made and then closed by the server (before or after the
// request went out).
int RequestAsNobody(const QByteArray& name) {
    sockaddr_un address;
    const socklen_t length = AbstractAddress(name, address);
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(10); // never hang if the server keeps the connection open
        if (!BecomeUser(Nobody)) ::_exit(3);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), length) != 0) ::_exit(4);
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

// A process that holds the instance's name in place of an instance, as the
// test's user or another: it takes one connection, answers the request as an
// instance does or keeps silent, and reports what it was sent.
class NameHolder {
public:
    NameHolder(const QByteArray& name, uid_t uid, bool answers) {
        int report[2];
        if (::pipe(report) != 0) return;
        sockaddr_un address;
        const socklen_t length = AbstractAddress(name, address);
        FChild = ::fork();
        if (FChild == 0) {
            ::close(report[0]);
            ::alarm(30);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const bool ready = BecomeUser(uid) && fd >= 0 &&
                               ::bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                               ::listen(fd, 4) == 0;
            if (::write(report[1], ready ? "R" : "E", 1) != 1 || !ready) ::_exit(1);
            const int peer = ::accept(fd, nullptr, nullptr);
            char received[64];
            size_t size = 0;
            pollfd waiting{peer, POLLIN, 0};
            while (size<sizeof received&& ::poll(&waiting, 1, 5000)> 0) {
                const ssize_t got = ::read(peer, received + size, sizeof received - size);
                if (got <= 0) break;
                size += size_t(got);
                if (answers && size == 9 && std::memcmp(received, "activate\n", 9) == 0)
                    ::send(peer, "forward\n", 8, MSG_NOSIGNAL);
            }
            const unsigned char count = static_cast<unsigned char>(size);
            if (::write(report[1], &count, 1) != 1 || ::write(report[1], received, size) < 0)
                ::_exit(1);
            ::pause(); // keeps the name until the test ends
            ::_exit(0);
        }
        ::close(report[1]);
        FReport = report[0];
        char ready = 0;
        FReady = FChild > 0 && Read(&ready, 1) && ready == 'R';
    }
    ~NameHolder() {
        if (FChild > 0) {
            ::kill(FChild, SIGKILL);
            ::waitpid(FChild, nullptr, 0);
        }
        if (FReport >= 0) ::close(FReport);
    }
    bool Ready() const { return FReady; }
    // What its one connection sent before it closed; "?" if it had none within 10 s.
    QByteArray Received() {
        unsigned char count = 0;
        if (!Read(reinterpret_cast<char*>(&count), 1)) return "?";
        QByteArray data(count, '\0');
        if (count > 0 && !Read(data.data(), count)) return "?";
        return data;
    }

private:
    bool Read(char* data, size_t size) {
        while (size > 0) {
            pollfd waiting{FReport, POLLIN, 0};
            if (::poll(&waiting, 1, 10000) <= 0) return false;
            const ssize_t got = ::read(FReport, data, size);
            if (got <= 0) return false;
            data += got;
            size -= size_t(got);
        }
        return true;
    }

    pid_t FChild = -1;
    int FReport = -1;
    bool FReady = false;
};

QProcessEnvironment WithDisplay(const QString& display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    return environment;
}

} // namespace

class TestJustOne : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FRuntime;
    QByteArray FName;

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Pentolo")); }

    // Each test gets a fresh private runtime directory; the probes inherit it.
    void init() {
        FRuntime = UsePrivateRuntimeDir();
        QVERIFY(FRuntime);
        FName = TPBJustOne::ServerName(QStringLiteral("offscreen"));
    }

    // The instance's name: per user and X display, whatever the runtime
    // directory, and the same for every way of naming one display.
    void serverNameKeysUserAndDesktop() {
        const auto nameFor = [](const char* platform, const char* display, const char* runtime) {
            qputenv("DISPLAY", display);
            qputenv("XDG_RUNTIME_DIR", runtime);
            return TPBJustOne::ServerName(QString::fromLatin1(platform));
        };
        const QByteArray x1 = nameFor("xcb", ":1", "/run/user/0");
        QVERIFY(x1.contains('/' + QByteArray::number(::geteuid()) + '/'));
        QCOMPARE(nameFor("xcb", ":1", ""), x1);
        QCOMPARE(nameFor("xcb", ":1", "/tmp/runtime-root"), x1);
        QCOMPARE(nameFor("xcb", ":1.0", "/run/user/0"), x1);
        QCOMPARE(nameFor("xcb", "unix:1.1", "/run/user/0"), x1);
        QVERIFY(nameFor("xcb", ":2", "/run/user/0") != x1);
        QVERIFY(nameFor("xcb", "otherhost:1", "/run/user/0") != x1);
        QVERIFY(nameFor("offscreen", ":1", "/run/user/0") != x1);
        // Without a shared desktop the session stands for one.
        QVERIFY(nameFor("offscreen", ":1", "/a") != nameFor("offscreen", ":1", "/b"));
        // Wayland's display is its socket in the runtime directory.
        QVERIFY(nameFor("wayland", ":1", "/a") != nameFor("wayland", ":1", "/b"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(FRuntime->path()));
        qunsetenv("DISPLAY");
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

    // One instance per desktop: a start on another display is the first there.
    void eachDisplayHasItsInstance_data() {
        QTest::addColumn<QString>("firstDisplay");
        QTest::addColumn<QString>("laterDisplay");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("same display") << ":71"
                                      << ":71"
                                      << "second";
        QTest::newRow("same display, named with a screen") << ":71"
                                                           << "unix:71.0"
                                                           << "second";
        QTest::newRow("another display") << ":71"
                                         << ":72"
                                         << "first";
        QTest::newRow("same number on another host") << ":71"
                                                     << "far:71"
                                                     << "first";
    }

    void eachDisplayHasItsInstance() {
        QFETCH(QString, firstDisplay);
        QFETCH(QString, laterDisplay);
        QFETCH(QString, verdict);

        ProbeProcess first({}, WithDisplay(firstDisplay));
        QCOMPARE(first.WaitLine(QString()), QStringLiteral("first"));
        ProbeProcess later({}, WithDisplay(laterDisplay));
        QCOMPARE(later.WaitLine(QString()), verdict);
        if (verdict == QLatin1String("first")) {
            QVERIFY(!later.WaitLine(QStringLiteral("window ")).isEmpty());
            // Each is reached by a start on its own display.
            ProbeProcess again({}, WithDisplay(laterDisplay));
            QVERIFY(again.WaitFinished());
            QCOMPARE(later.WaitLine(QStringLiteral("activated")),
                     QStringLiteral("activated normal"));
            QCOMPARE(first.Lines().filter(QStringLiteral("activated")).size(), 0);
        } else {
            QVERIFY(later.WaitFinished());
            QCOMPARE(first.WaitLine(QStringLiteral("activated")),
                     QStringLiteral("activated normal"));
        }
    }

    void cleanEndFreesTheInstance() {
        {
            ProbeProcess first;
            QCOMPARE(first.WaitLine(QString()), QStringLiteral("first"));
            first.Quit();
            QVERIFY(first.WaitFinished());
            QCOMPARE(first.ExitCode(), 0);
        }
        ProbeProcess next;
        QCOMPARE(next.WaitLine(QString()), QStringLiteral("first"));
    }

    void killedInstanceDoesNotBlockTheNext() {
        ProbeProcess killed;
        QCOMPARE(killed.WaitLine(QString()), QStringLiteral("first"));
        killed.Kill();

        ProbeProcess next;
        QCOMPARE(next.WaitLine(QString()), QStringLiteral("first"));
        // It listens again: a further start reaches it.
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

    // Whoever holds the instance's name: a start hands over only to a holder of
    // its own user that answers; it tells another user nothing, and a silent
    // holder (hung, stopped) does not keep it from showing its window.
    void nameHeldByAnotherProcess_data() {
        QTest::addColumn<bool>("foreign");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QByteArray>("received");
        QTest::newRow("our own instance") << false << true << "second" << QByteArray("activate\n");
        QTest::newRow("our own, silent") << false << false << "first" << QByteArray("activate\n");
        QTest::newRow("another user's") << true << true << "first" << QByteArray();
    }

    void nameHeldByAnotherProcess() {
        QFETCH(bool, foreign);
        QFETCH(bool, answers);
        QFETCH(QString, verdict);
        QFETCH(QByteArray, received);
        if (foreign) REQUIRE_ROOT();

        NameHolder holder(FName, foreign ? Nobody : ::geteuid(), answers);
        QVERIFY(holder.Ready());
        ProbeProcess start;
        QCOMPARE(start.WaitLine(QString()), verdict);
        if (verdict == QLatin1String("first"))
            QVERIFY(!start.WaitLine(QStringLiteral("window ")).isEmpty());
        else
            QVERIFY(start.WaitFinished());
        QCOMPARE(holder.Received(), received);
    }

    // The running instance ignores a request from a process of another user.
    void foreignPeerIsRefused() {
        REQUIRE_ROOT();
        ProbeProcess first;
        QCOMPARE(first.WaitLine(QString()), QStringLiteral("first"));

        QCOMPARE(RequestAsNobody(FName), 0); // connected, then closed by the instance

        // A request of our own is served; it is the only activation.
        ProbeProcess second;
        QVERIFY(second.WaitFinished());
        QCOMPARE(first.WaitLine(QStringLiteral("activated")), QStringLiteral("activated normal"));
        QCOMPARE(first.Lines().filter(QStringLiteral("activated")).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestJustOne)
#include "tst_justone.moc"
