// A session manager of the X desktop (XSMP, over ICE) for one client, driven line by line,
// so that a test can end a session as a logout ends it:
//
//   first line out:   SESSION_MANAGER=<address>, to put in the client's environment
//   then, as it goes: "registered" once the client has registered (and done the save the
//                     protocol asks of a new client), "saved" after each save the client
//                     reports done, "closed" when its connection ends
//   lines in:         "save" asks the client for a save before a shutdown (global, no
//                     interaction), as the session's end does; "die" tells it to end
//
// It ends with its input, or when the client has gone.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct TManager {
    SmsConn Client = nullptr;
    bool Registered = false; // and its first save done
    bool Closed = false;
    std::vector<IceConn> Connections;
};

TManager Manager;

void Say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

Status RegisterClient(SmsConn conn, SmPointer, char* previousId) {
    if (previousId) std::free(previousId);
    char* id = SmsGenerateClientID(conn);
    static char fallback[] = "1pentolotest000000000000000000001";
    SmsRegisterClientReply(conn, id ? id : fallback);
    if (id) std::free(id);
    // A new client's first save, which the protocol asks for: local, no shutdown.
    SmsSaveYourself(conn, SmSaveLocal, False, SmInteractStyleNone, False);
    return 1;
}

void SaveYourselfDone(SmsConn, SmPointer, Bool) {
    if (!Manager.Registered) {
        Manager.Registered = true;
        Say("registered");
    } else {
        Say("saved");
    }
}

void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
void InteractRequest(SmsConn conn, SmPointer, int) {
    // Nobody is there to answer: the client goes on without.
    SmsInteract(conn);
}
void InteractDone(SmsConn, SmPointer, Bool) {}
void Phase2Request(SmsConn conn, SmPointer) {
    SmsSaveYourselfPhase2(conn);
}

void CloseConnection(SmsConn conn, SmPointer, int count, char** reasons) {
    SmFreeReasons(count, reasons);
    SmsCleanUp(conn);
    Manager.Client = nullptr;
    Manager.Closed = true;
    Say("closed");
}

void SetProperties(SmsConn, SmPointer, int count, SmProp** props) {
    for (int i = 0; i < count; ++i) SmFreeProperty(props[i]);
    std::free(props);
}
void DeleteProperties(SmsConn, SmPointer, int count, char** names) {
    for (int i = 0; i < count; ++i) std::free(names[i]);
    std::free(names);
}
void GetProperties(SmsConn conn, SmPointer) {
    SmsReturnProperties(conn, 0, nullptr);
}

Status NewClient(SmsConn conn, SmPointer, unsigned long* mask, SmsCallbacks* callbacks,
                 char** failure) {
    if (Manager.Client) {
        *failure = strdup("this session manager serves one client");
        return 0;
    }
    Manager.Client = conn;
    std::memset(callbacks, 0, sizeof *callbacks);
    callbacks->register_client.callback = RegisterClient;
    callbacks->interact_request.callback = InteractRequest;
    callbacks->interact_done.callback = InteractDone;
    callbacks->save_yourself_request.callback = SaveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = Phase2Request;
    callbacks->save_yourself_done.callback = SaveYourselfDone;
    callbacks->close_connection.callback = CloseConnection;
    callbacks->set_properties.callback = SetProperties;
    callbacks->delete_properties.callback = DeleteProperties;
    callbacks->get_properties.callback = GetProperties;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
            SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
            SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    return 1;
}

// The client is the test's own, on this machine: no authentication asked.
Bool AnyHost(char*) {
    return True;
}

void WatchConnection(IceConn conn, IcePointer, Bool opening, IcePointer*) {
    auto& all = Manager.Connections;
    if (opening)
        all.push_back(conn);
    else
        for (auto it = all.begin(); it != all.end(); ++it)
            if (*it == conn) {
                all.erase(it);
                break;
            }
}

void Accept(IceListenObj listener) {
    IceAcceptStatus accepted;
    IceConn conn = IceAcceptConnection(listener, &accepted);
    if (!conn) return;
    IceConnectStatus status;
    while ((status = IceConnectionStatus(conn)) == IceConnectPending)
        if (IceProcessMessages(conn, nullptr, nullptr) == IceProcessMessagesIOError) break;
    if (status != IceConnectAccepted && status != IceConnectPending) IceCloseConnection(conn);
}

} // namespace

int main() {
    char error[256] = "";
    if (!SmsInitialize("pentolo-test", "1.0", NewClient, nullptr, AnyHost, sizeof error, error)) {
        std::fprintf(stderr, "SmsInitialize: %s\n", error);
        return 1;
    }
    IceAddConnectionWatch(WatchConnection, nullptr);
    int count = 0;
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&count, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "IceListenForConnections: %s\n", error);
        return 1;
    }
    // The local socket only: the client runs on this machine.
    std::string address;
    std::vector<IceListenObj> local;
    for (int i = 0; i < count; ++i) {
        char* network = IceGetListenConnectionString(listeners[i]);
        if (std::strncmp(network, "local/", 6) == 0) {
            address = network;
            local.push_back(listeners[i]);
            IceSetHostBasedAuthProc(listeners[i], AnyHost);
        }
        std::free(network);
    }
    if (local.empty()) {
        std::fprintf(stderr, "no local ICE socket\n");
        return 1;
    }
    std::printf("SESSION_MANAGER=%s\n", address.c_str());
    std::fflush(stdout);

    std::string pending;
    for (;;) {
        std::vector<pollfd> fds{{STDIN_FILENO, POLLIN, 0}};
        for (IceListenObj l : local) fds.push_back({IceGetListenConnectionNumber(l), POLLIN, 0});
        const std::vector<IceConn> connections = Manager.Connections;
        for (IceConn c : connections) fds.push_back({IceConnectionNumber(c), POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0) break;
        for (size_t i = 0; i < local.size(); ++i)
            if (fds[1 + i].revents & POLLIN) Accept(local[i]);
        for (size_t i = 0; i < connections.size(); ++i)
            if (fds[1 + local.size() + i].revents & (POLLIN | POLLHUP | POLLERR) &&
                IceProcessMessages(connections[i], nullptr, nullptr) == IceProcessMessagesIOError) {
                if (Manager.Client) {
                    SmsCleanUp(Manager.Client);
                    Manager.Client = nullptr;
                    Manager.Closed = true;
                    Say("closed");
                }
                IceSetShutdownNegotiation(connections[i], False);
                IceCloseConnection(connections[i]);
            }
        if (Manager.Closed) break;
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            char buffer[256];
            const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
            if (n <= 0) break;
            pending.append(buffer, size_t(n));
            size_t end;
            while ((end = pending.find('\n')) != std::string::npos) {
                const std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                if (!Manager.Client) continue;
                if (line == "save")
                    SmsSaveYourself(Manager.Client, SmSaveGlobal, True, SmInteractStyleNone, False);
                else if (line == "die")
                    SmsDie(Manager.Client);
            }
        }
    }
    if (Manager.Client) SmsCleanUp(Manager.Client);
    for (IceConn c : std::vector<IceConn>(Manager.Connections)) {
        IceSetShutdownNegotiation(c, False);
        IceCloseConnection(c);
    }
    IceFreeListenObjs(count, listeners);
    return 0;
}
