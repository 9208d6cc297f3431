// Prints the program's own path and the path of its top-ten list, derived as
// the main window derives it, each as raw bytes on a line of its own.
#include "platform/system/System.h"
#include "topten/TopTool.h"

#include <QCoreApplication>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::string exe = TSystem::Real().ExePath().toStdString();
    const std::string list = TopTenPath(exe);
    std::fwrite(exe.data(), 1, exe.size(), stdout);
    std::fputc('\n', stdout);
    std::fwrite(list.data(), 1, list.size(), stdout);
    std::fputc('\n', stdout);
    return 0;
}
