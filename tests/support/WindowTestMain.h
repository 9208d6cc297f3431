#pragma once
// The main() of a QtTest on the program's windows: a runtime folder of its own, so that the
// single-instance guard keeps away from a real session's; the application named as the
// program; every Start reading the same time of day from System; and the windows made with
// a top-ten list in a temporary folder, never beside the test. Windows points at them while
// the test runs.
#include "support/FixedSystem.h"
#include "support/RuntimeDir.h"
#include "topten/TopTool.h"
#include "ui/Startup.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

template <class Test>
int RunWindowTest(int argc, char** argv, TFixedSystem& System, TWindows*& Windows,
                  const char* ListName) {
    const auto runtime = UsePrivateRuntimeDir();
    if (!runtime) return 1;
    QApplication::setApplicationName("Pentolo");
    QApplication app(argc, argv);
    System.FTimesOfDay = {12345678};
    QTemporaryDir files;
    if (!files.isValid()) return 1;
    TWindows windows(System, nullptr,
                     std::make_unique<TTopTenList>(files.filePath(ListName).toStdString()));
    Windows = &windows;
    Test test;
    return QTest::qExec(&test, argc, argv);
}
