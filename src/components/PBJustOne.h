#pragma once
// The single-instance guard of the main window: one running instance per user.
//
// The first instance holds a lock file for its whole life and listens on a
// local socket; a later start finds the lock taken, asks the running instance
// through the socket to come forward, and ends as soon as its message loop
// starts. Both files live in the user's private runtime directory, and each
// side also checks that the other end belongs to the same user.
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;
class QWidget;

class TPBJustOne : public QObject {
    Q_OBJECT
public:
    // Claims the instance for this user, or finds the running one and asks it
    // to come forward. Owned by mainWindow.
    explicit TPBJustOne(QWidget* mainWindow);
    ~TPBJustOne() override;

    // Another instance runs: this one quits when its message loop starts and
    // must not write anything.
    bool IsSecondInstance() const { return FSecond; }

    // The socket's path in the user's runtime directory; empty when there is
    // no usable private directory (the guard then stays out of the way).
    static QString ServerName();

    // Whether the socket file at path is a socket owned by this user (a
    // symbolic link or another user's file is never used).
    static bool IsOwnSocketFile(const QString& path);
    // Whether the process at the other end of a connected local socket runs
    // as this user.
    static bool IsOwnPeer(qintptr socketDescriptor);

signals:
    // The running instance was asked to come forward and did.
    void Activated();

private:
    void Listen(const QString& name);
    void AcceptConnections();
    void ReadRequest(QLocalSocket* socket);
    void BringForward();
    static void AskRunningInstance(const QString& name);

    QPointer<QWidget> FMainWindow;
    QPointer<QWidget> FLastActive;
    std::unique_ptr<QLockFile> FLock;
    QLocalServer* FServer = nullptr;
    bool FSecond = false;
};
