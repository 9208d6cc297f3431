#pragma once
// The single-instance guard of the main window: one running instance per user
// and desktop. A later start finds the running instance, asks it to come
// forward (restored if minimised), and ends once it has answered.
//
// On Linux the first instance binds a listening Unix-domain socket under an
// abstract name (no file) made of the user and the desktop it runs on; the
// kernel hands a name to one process only and frees it when that process
// ends, so the name is the lock. A later start finds the name taken, connects
// and asks. Abstract names can be bound and reached by every local user, so
// both ends check the other's user id (SO_PEERCRED): a start never talks to,
// nor hands over to, another user's process holding its name (it runs on its
// own instead), and the running instance drops connections of other users
// unread.
//
// On Windows a named mutex of the user's session is the lock, and the running
// instance is found as the old program was: by the class name and the title
// ("Pentolo") of its hidden application window, which is sent the request.
// That window also takes a request to end in order, from the installer and
// the uninstaller (or WM_CLOSE): the main window then closes as the system's
// close closes it.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QWidget;

class TPBJustOne : public QObject {
    Q_OBJECT
public:
    // Claims the instance for this user on this desktop, or finds the running
    // one and asks it to come forward. Owned by mainWindow.
    explicit TPBJustOne(QWidget* mainWindow);
    // The same for a program on the given Qt platform, also before the
    // application object exists (a start asks before it pays for one). Such a
    // guard serves later starts once the application exists and it is given
    // its main window.
    TPBJustOne(QWidget* mainWindow, const QString& platform);
    ~TPBJustOne() override;

    // The window to bring forward, for a guard made before it (a start asks
    // first whether it is the second one, before it makes any window). The
    // guard then belongs to that window.
    void SetMainWindow(QWidget* mainWindow);

    // Another instance runs and came forward: this one must not write anything
    // and ends (with an application, it quits when its message loop starts).
    bool IsSecondInstance() const { return FSecond; }

    // Linux's names (the Windows build has no use for them):
    // The desktop a process of the given Qt platform reaches through the
    // environment: the X display (host and number, without the screen), the
    // Wayland socket, or for a platform without a shared desktop (offscreen,
    // minimal) the display name together with the user's runtime directory.
    static QString DesktopName(const QString& platform);
    // The abstract socket name (without its leading NUL) of the instance of
    // this user on that desktop.
    static QByteArray ServerName(const QString& platform);
    // Whether the process at the other end of a connected Unix-domain socket
    // runs as this user (for a listening end: the user that made it listen).
    static bool IsOwnPeer(int socketDescriptor);

signals:
    // The running instance was asked to come forward and brought window, its
    // most recently active one, to the front.
    void Activated(QWidget* window);

private:
    // The system's side: the lock, and the channel a later start asks through.
    struct TChannel;
    struct TChannelEnd {
        void operator()(TChannel* Channel) const;
    };

    // Takes the lock, or asks the running instance; sets FSecond.
    void Claim(const QString& platform);
    // Takes requests from later starts from now on, once the application exists; false
    // where there is nothing to serve (not the first instance, or no lock taken).
    bool StartServing();
    void Serve();
    void BringForward();

    QPointer<QWidget> FMainWindow;
    QPointer<QWidget> FLastActive;
    std::unique_ptr<TChannel, TChannelEnd> FChannel;
    bool FServing = false;
    bool FSecond = false;
};
