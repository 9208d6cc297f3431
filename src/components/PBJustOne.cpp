#include "components/PBJustOne.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <functional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray Request = "activate\n";
const QByteArray Reply = "forward\n";

// The second start must never hang on a busy or broken first instance. The
// answer comes from the running instance's message loop, which a start at
// the same moment may still be on its way to.
constexpr int AskBudgetMs = 1000;
constexpr int AskRetryMs = 10;
// An own peer that connects and says nothing is dropped after this long.
constexpr int IdlePeerMs = 2000;

// The address of an abstract Unix socket name and its length: the name is
// taken byte for byte, without a terminating NUL.
socklen_t AbstractAddress(const QByteArray& name, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    const size_t size = std::min(size_t(name.size()), sizeof address.sun_path - 1);
    std::memcpy(address.sun_path + 1, name.constData(), size);
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size);
}

// An X display name without its screen number, and "unix:N" as ":N": the
// names by which one process reaches the same display.
QString XDisplayName(const QString& display) {
    const qsizetype colon = display.lastIndexOf(u':');
    if (colon < 0) return display;
    QString host = display.left(colon);
    QString number = display.mid(colon + 1);
    if (host == QLatin1String("unix")) host.clear();
    const qsizetype dot = number.indexOf(u'.');
    if (dot > 0) {
        bool digits = false;
        number.left(dot).toUInt(&digits);
        if (digits) number.truncate(dot);
    }
    return host + u':' + number;
}

void CloseDescriptor(int fd) {
    if (fd >= 0) ::close(fd);
}

// One connection to the running instance from a start of the same user: reads
// the request, answers, and ends.
class Peer : public QObject {
public:
    Peer(QObject* parent, int fd, std::function<void()> onRequest)
        : QObject(parent), FFd(fd), FOnRequest(std::move(onRequest)) {
        FNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(FNotifier, &QSocketNotifier::activated, this, &Peer::Read);
        QTimer::singleShot(IdlePeerMs, this, &Peer::End);
        Read();
    }
    ~Peer() override {
        delete FNotifier;
        CloseDescriptor(FFd);
    }

private:
    void Read() {
        if (FDone) return;
        char buffer[16];
        const ssize_t want = Request.size() - FReceived.size();
        const ssize_t got = ::recv(FFd, buffer, size_t(want), MSG_DONTWAIT);
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
        if (got <= 0) return End();
        FReceived.append(buffer, got);
        if (!Request.startsWith(FReceived)) return End();
        if (FReceived.size() < Request.size()) return;
        // The answer first, so that the start waiting for it can end at once.
        ::send(FFd, Reply.constData(), size_t(Reply.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        End();
        FOnRequest();
    }
    void End() {
        FDone = true;
        FNotifier->setEnabled(false);
        deleteLater();
    }

    int FFd;
    std::function<void()> FOnRequest;
    QSocketNotifier* FNotifier;
    QByteArray FReceived;
    bool FDone = false;
};

} // namespace

TPBJustOne::TPBJustOne(QWidget* mainWindow)
    : TPBJustOne(mainWindow, QGuiApplication::platformName()) {}

TPBJustOne::TPBJustOne(QWidget* mainWindow, const QString& platform)
    : QObject(mainWindow), FMainWindow(mainWindow) {
    const QByteArray name = ServerName(platform);
    const QDeadlineTimer deadline(AskBudgetMs);
    for (;;) {
        // Binding decides who is first, also for two starts at the same moment.
        if (Listen(name)) {
            Serve();
            return;
        }
        if (errno != EADDRINUSE) return; // cannot tell: better run than refuse to start

        switch (AskRunningInstance(name, int(deadline.remainingTime()))) {
        case Answer::Forward:
            FSecond = true;
            if (QCoreApplication::instance())
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            return;
        case Answer::Foreign:
            // Another user holds our name: a squatter, since our own name carries
            // our user id. It got nothing from us; this start runs on its own
            // rather than let that user keep the game from starting.
            return;
        case Answer::Silent:
            // Our own user's holder takes no request: it is stopped or hung, or
            // a leftover of a process that is no instance at all. Ending now
            // would leave the player with no window and no word why.
            return;
        case Answer::Gone:
            // The holder ended between our bind and our request: try to be first.
            if (deadline.hasExpired()) return;
            QThread::msleep(AskRetryMs);
            break;
        }
    }
}

void TPBJustOne::SetMainWindow(QWidget* mainWindow) {
    setParent(mainWindow);
    FMainWindow = mainWindow;
    Serve();
}

void TPBJustOne::Serve() {
    // Requests wait in the socket's queue until the application's message
    // loop exists to take them.
    if (FListener < 0 || FNotifier || !QCoreApplication::instance()) return;
    FNotifier = new QSocketNotifier(FListener, QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TPBJustOne::AcceptConnections);
    // Remember which window of ours was active last: a later start brings that
    // one forward, as it does the main window.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
        if (!now || now->type() == Qt::Popup || now->type() == Qt::ToolTip) return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == now) FLastActive = w;
    });
}

TPBJustOne::~TPBJustOne() {
    delete FNotifier;
    CloseDescriptor(FListener);
}

QString TPBJustOne::DesktopName(const QString& platform) {
    const QString display = qEnvironmentVariable("DISPLAY");
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // An X display is the same for every process that names it, whatever its
    // runtime directory (su, sudo and services set none or another).
    if (platform == QLatin1String("xcb")) return QStringLiteral("x11 ") + XDisplayName(display);
    // A Wayland display is its socket, found in the runtime directory unless
    // named by its full path.
    if (platform.startsWith(QLatin1String("wayland"))) {
        QString socket = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
        if (!socket.startsWith(u'/')) socket = runtime + u'/' + socket;
        return QStringLiteral("wayland ") + socket;
    }
    // No desktop shared between processes: the display name the start was
    // given and the user's session stand for one.
    return platform + u' ' + XDisplayName(display) + u'\n' + runtime;
}

QByteArray TPBJustOne::ServerName(const QString& platform) {
    // Hashed: a desktop name can be longer than a socket name may be. The user
    // id stays readable, for a look with `ss -xl`.
    const QByteArray desktop =
        (QCoreApplication::applicationName() + u'\n' + DesktopName(platform)).toUtf8();
    return "pentolo-instance/" + QByteArray::number(::geteuid()) + '/' +
           QCryptographicHash::hash(desktop, QCryptographicHash::Sha256).toHex().left(32);
}

bool TPBJustOne::IsOwnPeer(int socketDescriptor) {
    ucred cred{};
    socklen_t len = sizeof cred;
    return socketDescriptor >= 0 &&
           ::getsockopt(socketDescriptor, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 &&
           len == sizeof cred && cred.uid == ::geteuid();
}

bool TPBJustOne::Listen(const QByteArray& name) {
    // Close-on-exec: a program we start (the web browser) must not keep the
    // name bound after we end.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un address;
    const socklen_t length = AbstractAddress(name, address);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        ::listen(fd, 16) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    FListener = fd;
    return true;
}

void TPBJustOne::AcceptConnections() {
    for (;;) {
        const int fd = ::accept4(FListener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return; // EAGAIN: all taken; anything else: the next notification retries
        }
        // Only our own user may make us act: another user's connection is closed
        // unread.
        if (!IsOwnPeer(fd)) {
            ::close(fd);
            continue;
        }
        new Peer(this, fd, [this] { BringForward(); });
    }
}

void TPBJustOne::BringForward() {
    if (!FMainWindow) return;
    // raise and activate alone leave a minimised window minimised.
    if (FMainWindow->isMinimized()) FMainWindow->showNormal();
    // The program's most recently active window comes to the front: an open modal dialog,
    // the help page, or else the main window.
    QWidget* last = QApplication::activeModalWidget();
    if (!last)
        last = FLastActive && FLastActive->isVisible() ? FLastActive.data() : FMainWindow.data();
    if (last->isMinimized()) last->showNormal();
    if (last != FMainWindow) FMainWindow->raise();
    last->raise();
    last->activateWindow();
    emit Activated(last);
}

TPBJustOne::Answer TPBJustOne::AskRunningInstance(const QByteArray& name, int budgetMs) {
    const QDeadlineTimer deadline(budgetMs);
    sockaddr_un address;
    const socklen_t length = AbstractAddress(name, address);
    for (;;) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) return Answer::Silent;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == ECONNREFUSED) return Answer::Gone;
            // EAGAIN: its queue of connections is full; wait for room.
            if (error != EAGAIN || deadline.hasExpired()) return Answer::Silent;
            QThread::msleep(AskRetryMs);
            continue;
        }
        // The listening end's user, recorded by the kernel when it began to
        // listen: a process of another user learns nothing, not even the request.
        if (!IsOwnPeer(fd)) {
            ::close(fd);
            return Answer::Foreign;
        }
        if (::send(fd, Request.constData(), size_t(Request.size()), MSG_NOSIGNAL) !=
            Request.size()) {
            ::close(fd);
            return Answer::Gone;
        }
        QByteArray answer;
        for (;;) {
            pollfd waiting{fd, POLLIN, 0};
            const int ready = ::poll(&waiting, 1, int(deadline.remainingTime()));
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0) break; // the budget is spent
            char buffer[16];
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            if (got <= 0) {
                // Closed unanswered: the instance is on its way out.
                ::close(fd);
                return Answer::Gone;
            }
            answer.append(buffer, got);
            if (answer.startsWith(Reply)) {
                ::close(fd);
                return Answer::Forward;
            }
            if (answer.size() >= Reply.size()) break;
        }
        ::close(fd);
        return Answer::Silent;
    }
}

// The meta-object code is built into this object, so that linking the guard
// does not pull in every other window of the library.
#include "moc_PBJustOne.cpp"
