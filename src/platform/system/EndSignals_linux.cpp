#include "platform/system/EndSignals.h"

#include <QObject>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may do next to nothing: it writes the signal's number into
// a socket pair whose other end the message loop watches. The pair is the
// process's, as the handlers are: the handler can reach nothing else.
int EndPair[2] = {-1, -1};

void OnSignal(int Signal) {
    const int saved = errno;
    const char number = char(Signal);
    // A full pair already holds a request: this one may go.
    [[maybe_unused]] const ssize_t written = write(EndPair[0], &number, 1);
    errno = saved;
}

} // namespace

void WatchEndSignals(QObject* Owner, std::function<void()> OnEnd) {
    if (EndPair[0] < 0 &&
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, EndPair) != 0)
        return; // no pair: the signals keep their default, an end without the list
    auto* notifier = new QSocketNotifier(EndPair[1], QSocketNotifier::Read, Owner);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [OnEnd = std::move(OnEnd)] {
        char numbers[16];
        while (read(EndPair[1], numbers, sizeof numbers) > 0) {
        }
        OnEnd();
    });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}
