#pragma once
// The main() of a QtTest on the program's windows, and the fresh set of windows each test
// function makes for itself, so that no test meets what another one left behind and the
// functions pass in any order, and one at a time.
#include "support/FixedSystem.h"
#include "support/RuntimeDir.h"
#include "topten/TopTool.h"
#include "ui/Main.h"
#include "ui/Startup.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdint>
#include <memory>

// The process: a runtime folder of its own, so that the single-instance guard keeps away
// from a real session's, and the application named as the program.
template <class Test> int RunWindowTest(int argc, char** argv) {
    const auto runtime = UsePrivateRuntimeDir();
    if (!runtime) return 1;
    QApplication::setApplicationName("Pentolo");
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

// One test's windows: a system of their own whose clock the test sets, and a top-ten list
// in a temporary folder of its own, never beside the test. Make it in init() (or in the
// test function) and drop it in cleanup().
class TFreshWindows {
public:
    // Every Start reads TimeOfDay, the milliseconds of the UTC day, until the test sets
    // another (StartAt): the seed and the throws of its games are the test's own. The
    // windows speak the language of Locale, the desktop's.
    TFreshWindows(uint32_t TimeOfDay, const char* ListName, const QLocale& Locale = QLocale::c()) {
        System.FTimesOfDay = {TimeOfDay};
        System.FLocale = Locale;
        if (!Files.isValid()) qFatal("no temporary folder for the top-ten list");
        Windows = std::make_unique<TWindows>(
            System, nullptr, std::make_unique<TTopTenList>(Files.filePath(ListName).toStdString()));
    }

    TfrmMain* Main() const { return Windows->Main.get(); }

    // Start, read at the given time of day.
    void StartAt(uint32_t TimeOfDay) {
        System.FTimesOfDay = {TimeOfDay};
        Main()->btnNewGameClick();
    }

    TFixedSystem System;
    QTemporaryDir Files;
    // Last, so that the windows go before the system and the folder they use.
    std::unique_ptr<TWindows> Windows;
};
