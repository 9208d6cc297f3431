#include "components/PBJustOne.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Request = "activate\n";

// The second start must never hang on a busy or broken first instance.
constexpr int AskBudgetMs = 500;
constexpr int AskRetryMs = 20;
// A peer that connects and says nothing is dropped after this long.
constexpr int IdlePeerMs = 2000;

} // namespace

TPBJustOne::TPBJustOne(QWidget* mainWindow) : QObject(mainWindow), FMainWindow(mainWindow) {
    const QString name = ServerName();
    if (name.isEmpty()) return;

    // The lock decides who is first, also for two starts at the same moment.
    // It is held for the whole run, so it must never age into staleness; a
    // lock whose process is gone is stale and QLockFile takes it over.
    FLock = std::make_unique<QLockFile>(name + QStringLiteral(".lock"));
    FLock->setStaleLockTime(0);
    if (FLock->tryLock(0)) {
        Listen(name);
        // Remember which window of ours was active last: a later start brings that one
        // forward, as it does the main window.
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
            if (!now || now->type() == Qt::Popup || now->type() == Qt::ToolTip) return;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->windowHandle() == now) FLastActive = w;
        });
        return;
    }
    const bool taken = FLock->error() == QLockFile::LockFailedError;
    FLock.reset();
    if (!taken) return; // cannot tell: better run than refuse to start

    FSecond = true;
    AskRunningInstance(name);
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}

TPBJustOne::~TPBJustOne() {
    // Close the socket while still holding the lock: a start that takes the
    // lock next must not see its new socket file removed by our close.
    delete FServer;
}

QString TPBJustOne::ServerName() {
    // The runtime directory is the user's own (mode 0700); Qt refuses one
    // with the wrong owner or mode and then answers empty.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) return {};
    // Every character but A-Z, a-z, 0-9, '_', '.' and '-' becomes one '_'. A plain loop:
    // a regular expression would load and compile a regex engine at every start.
    const QString app = QCoreApplication::applicationName();
    QString safe;
    safe.reserve(app.size());
    for (qsizetype i = 0; i < app.size(); ++i) {
        const char16_t c = app[i].unicode();
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
            c == u'_' || c == u'.' || c == u'-') {
            safe += QChar(c);
        } else {
            safe += u'_';
            if (QChar::isHighSurrogate(c) && i + 1 < app.size() && app[i + 1].isLowSurrogate()) ++i;
        }
    }
    return dir + u'/' + safe + QStringLiteral(".instance");
}

bool TPBJustOne::IsOwnSocketFile(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISSOCK(st.st_mode) &&
           st.st_uid == ::geteuid();
}

bool TPBJustOne::IsOwnPeer(qintptr socketDescriptor) {
    ucred cred{};
    socklen_t len = sizeof cred;
    return socketDescriptor >= 0 &&
           ::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 &&
           len == sizeof cred && cred.uid == ::geteuid();
}

void TPBJustOne::Listen(const QString& name) {
    // We hold the lock, so a socket file left here belongs to no live
    // instance of ours: a killed one left it, or it is not ours at all.
    QLocalServer::removeServer(name);
    FServer = new QLocalServer(this);
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(FServer, &QLocalServer::newConnection, this, &TPBJustOne::AcceptConnections);
    FServer->listen(name);
}

void TPBJustOne::AcceptConnections() {
    while (QLocalSocket* socket = FServer->nextPendingConnection()) {
        if (!IsOwnPeer(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadRequest(socket); });
        QTimer::singleShot(IdlePeerMs, socket, &QLocalSocket::abort);
        if (socket->bytesAvailable() > 0) ReadRequest(socket);
    }
}

void TPBJustOne::ReadRequest(QLocalSocket* socket) {
    if (socket->bytesAvailable() < Request.size()) return;
    const bool asked = socket->read(Request.size()) == Request;
    socket->disconnectFromServer();
    if (asked) BringForward();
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
    emit Activated();
}

void TPBJustOne::AskRunningInstance(const QString& name) {
    // The first instance listens right after taking the lock; retry briefly
    // in case we came between the two.
    const QDeadlineTimer deadline(AskBudgetMs);
    while (!deadline.hasExpired()) {
        if (IsOwnSocketFile(name)) {
            QLocalSocket socket;
            socket.connectToServer(name);
            if (socket.waitForConnected(int(deadline.remainingTime()))) {
                if (!IsOwnPeer(socket.socketDescriptor())) return;
                socket.write(Request);
                socket.waitForBytesWritten(int(deadline.remainingTime()));
                socket.disconnectFromServer();
                return;
            }
        }
        QThread::msleep(AskRetryMs);
    }
}

// The meta-object code is built into this object, so that linking the guard
// does not pull in every other window of the library.
#include "moc_PBJustOne.cpp"
