// The real system's day clock, as the dice seed reads it, and the program's
// own path, as the top-ten list's place is worked out from it.
#include "platform/system/System.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <climits>
#include <ctime>
#include <filesystem>
#include <pwd.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// What a program prints on its standard output; empty if it does not end well.
static std::string OutputOf(const std::string& program) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        ::alarm(20);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;) out.append(buf, std::size_t(n));
    ::close(pipeFds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return {};
    return out;
}

class SystemTest : public QObject {
    Q_OBJECT
private slots:
    // A zone fourteen hours from UTC, so that a clock read in local time
    // cannot pass for UTC on a machine that keeps UTC.
    void initTestCase() {
        qputenv("TZ", "<+14>-14");
        tzset();
    }

    void dayClockIsTheUtcTimeOfDay() {
        const uint32_t ms = TSystem::Real().MillisecondsOfDayUtc();
        const auto secs = static_cast<long>(std::time(nullptr) % 86400);
        QVERIFY(ms < 86400000u);
        // Read a moment apart, the two may differ by a second, also across midnight.
        const long diff = (static_cast<long>(ms / 1000) - secs + 86400) % 86400;
        QVERIFY2(diff <= 1 || diff >= 86399, qPrintable(QString("%1 vs %2").arg(ms).arg(secs)));
    }

    // HOME counts only as an absolute path; otherwise the user database's
    // folder stands in, as it does for every other program of the desktop.
    void homeFolder_data() {
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<bool>("taken");
        QTest::newRow("absolute") << QByteArray("/srv/player") << true;
        QTest::newRow("relative") << QByteArray("player") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void homeFolder() {
        QFETCH(QByteArray, home);
        QFETCH(bool, taken);
        const QByteArray saved = qgetenv("HOME");
        qputenv("HOME", home);
        const QByteArray got = TSystem::Real().HomeFolder();
        qputenv("HOME", saved);
        const passwd* user = ::getpwuid(::getuid());
        QVERIFY(user);
        QCOMPARE(got, taken ? home : QByteArray(user->pw_dir));
    }

    void environmentIsReadAsItsBytes() {
        qputenv("PENTOLO_TEST_VALUE", QByteArray("caf\xe9 \xff"));
        QCOMPARE(TSystem::Real().Environment("PENTOLO_TEST_VALUE"),
                 std::optional<QByteArray>(QByteArray("caf\xe9 \xff")));
        qputenv("PENTOLO_TEST_VALUE", QByteArray());
        QCOMPARE(TSystem::Real().Environment("PENTOLO_TEST_VALUE"),
                 std::optional<QByteArray>(QByteArray()));
        qunsetenv("PENTOLO_TEST_VALUE");
        QVERIFY(!TSystem::Real().Environment("PENTOLO_TEST_VALUE"));
    }

    void exePath();
    void exePathIsTheFileSystemsBytes_data();
    void exePathIsTheFileSystemsBytes();
};

void SystemTest::exePath() {
    const QString path = QFile::decodeName(TSystem::Real().ExePath());
    QVERIFY(QFileInfo(path).isAbsolute());
    QCOMPARE(QFileInfo(path).canonicalFilePath(), QFileInfo("/proc/self/exe").canonicalFilePath());
}

void SystemTest::exePathIsTheFileSystemsBytes_data() {
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QByteArray>("list");
    QTest::newRow("plain") << QByteArray("games") << QByteArray("pentolo") << QByteArray("pentT10");
    QTest::newRow("UTF-8") << QByteArray("f\xc3\xbcr") << QByteArray("pentol\xc3\xb6")
                           << QByteArray("pentT10");
    // A folder named on a system that wrote Latin-1: no UTF-8.
    QTest::newRow("Latin-1 folder")
        << QByteArray("f\xfcr") << QByteArray("pentolo") << QByteArray("pentT10");
    QTest::newRow("Latin-1 name") << QByteArray("f\xfcr") << QByteArray("pentol\xf6")
                                  << QByteArray("pentT10");
}

// The program's path is taken as the file system gives it, so that the list
// lies beside the program whatever the names of its folder and file.
void SystemTest::exePathIsTheFileSystemsBytes() {
    QFETCH(QByteArray, folder);
    QFETCH(QByteArray, program);
    QFETCH(QByteArray, list);
    char tmpl[] = "/tmp/pentolo-exepath-XXXXXX";
    QVERIFY(::mkdtemp(tmpl));
    char real[PATH_MAX];
    QVERIFY(::realpath(tmpl, real));
    const std::string dir = std::string(real) + "/" + folder.toStdString();
    const std::string exe = dir + "/" + program.toStdString();
    namespace fs = std::filesystem;
    fs::create_directory(dir);
    fs::copy_file(EXE_PATH_PROBE, exe);
    const std::string out = OutputOf(exe);
    fs::remove_all(tmpl);
    QCOMPARE(QByteArray::fromStdString(out),
             QByteArray::fromStdString(exe + "\n" + dir + "/" + list.toStdString() + "\n"));
}

QTEST_MAIN(SystemTest)
#include "tst_system.moc"
