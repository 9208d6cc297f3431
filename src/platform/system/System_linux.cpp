// What the windows read of a Linux system.
#include "platform/system/System.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

uint32_t TSystem::TickCount() const {
    // The monotonic clock counts from system start.
    return static_cast<uint32_t>(QDeadlineTimer::current().deadline());
}

bool TSystem::ShiftDown() const {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

std::optional<QByteArray> TSystem::Environment(const char* Name) const {
    if (const char* value = std::getenv(Name)) return QByteArray(value);
    return std::nullopt;
}

QByteArray TSystem::HomeFolder() const {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    // getpwuid_r would only matter with threads reading the database too.
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return {};
}

bool TSystem::OpenUrl(const QUrl& url) const {
    return QDesktopServices::openUrl(url);
}

QByteArray TSystem::ExePath() const {
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path);
    if (n > 0 && std::size_t(n) < sizeof path) return QByteArray(path, n);
    // No /proc: Qt finds the program by its command line, in names it can decode.
    if (QCoreApplication::instance())
        return QFile::encodeName(QCoreApplication::applicationFilePath());
    return {};
}
