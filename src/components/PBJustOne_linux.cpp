// The guard on Linux: an abstract Unix-domain socket name is the lock and the channel.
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

struct TPBJustOne::TChannel {
    enum class Answer { Forward, Gone, Foreign, Silent };

    ~TChannel() {
        delete Notifier;
        CloseDescriptor(Listener);
    }
    bool Listen(const QByteArray& name);
    void AcceptConnections(TPBJustOne* guard);
    static Answer AskRunningInstance(const QByteArray& name, int budgetMs);

    int Listener = -1;
    QSocketNotifier* Notifier = nullptr;
};

void TPBJustOne::Claim(const QString& platform) {
    FChannel.reset(new TChannel);
    const QByteArray name = ServerName(platform);
    const QDeadlineTimer deadline(AskBudgetMs);
    for (;;) {
        // Binding decides who is first, also for two starts at the same moment.
        if (FChannel->Listen(name)) return;
        if (errno != EADDRINUSE) return; // cannot tell: better run than refuse to start

        switch (TChannel::AskRunningInstance(name, int(deadline.remainingTime()))) {
        case TChannel::Answer::Forward:
            FSecond = true;
            if (QCoreApplication::instance())
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            return;
        case TChannel::Answer::Foreign:
            // Another user holds our name: a squatter, since our own name carries
            // our user id. It got nothing from us; this start runs on its own
            // rather than let that user keep the game from starting.
            return;
        case TChannel::Answer::Silent:
            // Our own user's holder takes no request: it is stopped or hung, or
            // a leftover of a process that is no instance at all. Ending now
            // would leave the player with no window and no word why.
            return;
        case TChannel::Answer::Gone:
            // The holder ended between our bind and our request: try to be first.
            if (deadline.hasExpired()) return;
            QThread::msleep(AskRetryMs);
            break;
        }
    }
}

bool TPBJustOne::StartServing() {
    if (FChannel->Listener < 0) return false;
    FChannel->Notifier = new QSocketNotifier(FChannel->Listener, QSocketNotifier::Read, this);
    connect(FChannel->Notifier, &QSocketNotifier::activated, this,
            [this] { FChannel->AcceptConnections(this); });
    return true;
}

void TPBJustOne::TChannelEnd::operator()(TChannel* Channel) const {
    delete Channel;
}

TPBJustOne::~TPBJustOne() = default;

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

bool TPBJustOne::TChannel::Listen(const QByteArray& name) {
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
    Listener = fd;
    return true;
}

void TPBJustOne::TChannel::AcceptConnections(TPBJustOne* guard) {
    for (;;) {
        const int fd = ::accept4(Listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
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
        new Peer(guard, fd, [guard] { guard->BringForward(); });
    }
}

TPBJustOne::TChannel::Answer TPBJustOne::TChannel::AskRunningInstance(const QByteArray& name,
                                                                      int budgetMs) {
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
