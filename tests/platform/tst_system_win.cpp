// The real Windows system's facts, as the windows read them: the tick count,
// the Shift key, and the program's own path, from which the list's place is
// worked out.
#include "platform/system/System.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <windows.h>

class SystemTest : public QObject {
    Q_OBJECT
private slots:
    void tickCountIsTheSystems() {
        const DWORD before = GetTickCount();
        const uint32_t ticks = TSystem::Real().TickCount();
        const DWORD after = GetTickCount();
        QVERIFY(ticks - before <= after - before);
    }

    // The key's state now, not as an event recorded it: a press the program has not read yet
    // counts.
    void shiftIsReadAsItIsNow() {
        INPUT key{};
        key.type = INPUT_KEYBOARD;
        key.ki.wVk = VK_SHIFT;
        QCOMPARE(SendInput(1, &key, sizeof key), 1u);
        const bool down = TSystem::Real().ShiftDown();
        key.ki.dwFlags = KEYEVENTF_KEYUP;
        QCOMPARE(SendInput(1, &key, sizeof key), 1u);
        QVERIFY(down);
        QVERIFY(!TSystem::Real().ShiftDown());
    }

    void environmentIsUtf8() {
        QVERIFY(SetEnvironmentVariableW(L"PENTOLO_TEST_VALUE", L"C:\\Users\\J\u00fcrgen"));
        QCOMPARE(
            TSystem::Real().Environment("PENTOLO_TEST_VALUE"),
            std::optional<QByteArray>(QString::fromWCharArray(L"C:\\Users\\J\u00fcrgen").toUtf8()));
        SetEnvironmentVariableW(L"PENTOLO_TEST_VALUE", nullptr);
        QVERIFY(!TSystem::Real().Environment("PENTOLO_TEST_VALUE"));
    }

    void homeFolderIsTheProfile() {
        const QByteArray home = TSystem::Real().HomeFolder();
        QVERIFY(!home.isEmpty());
        QVERIFY(QDir(QString::fromUtf8(home)).exists());
        QVERIFY(QDir::isAbsolutePath(QString::fromUtf8(home)));
    }

    void exePathAndItsList_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("list");
        QTest::newRow("plain") << "games"
                               << "pentolo.exe"
                               << "pentolo.T10";
        QTest::newRow("spaces and brackets") << "Program Files (x86)/Pentolo 2"
                                             << "pentolo.exe"
                                             << "pentolo.T10";
        QTest::newRow("not ASCII")
            << QString::fromUtf8("f\u00fcr J\u00fcrgen") << QString::fromUtf8("pentol\u00f6.exe")
            << QString::fromUtf8("pentol\u00f6.T10");
    }

    // The path comes from the system in UTF-16 and is kept in UTF-8: the list lies beside
    // the program whatever the names of its folder and file.
    void exePathAndItsList() {
        QFETCH(QString, folder);
        QFETCH(QString, program);
        QFETCH(QString, list);
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QString dir = QDir::toNativeSeparators(temp.filePath(folder));
        QVERIFY(QDir().mkpath(dir));
        const QString exe = dir + u'\\' + program;
        QVERIFY(QFile::copy(QStringLiteral(EXE_PATH_PROBE), exe));
        QProcess probe;
        probe.start(exe, {});
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 0);
        // Its lines end as text lines do on Windows.
        const QString out = QString::fromUtf8(probe.readAllStandardOutput()).remove(u'\r');
        // The path as the system has it, whatever the case of its letters.
        const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].toLower(), exe.toLower());
        QCOMPARE(lines[1].toLower(), (dir + u'\\' + list).toLower());
    }
};

QTEST_MAIN(SystemTest)
#include "tst_system_win.moc"
