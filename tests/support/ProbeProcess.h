#pragma once
// One running justone_probe, its output read line by line. Every wait is
// bounded, and the destructor ends the probe, so that a failing test leaves no
// process behind.
#include "support/RuntimeDir.h"
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <memory>

class ProbeProcess {
public:
    explicit ProbeProcess(
        const QStringList& arguments = {},
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    ~ProbeProcess();
    ProbeProcess(const ProbeProcess&) = delete;
    ProbeProcess& operator=(const ProbeProcess&) = delete;

    // The first line so far or to come that starts with prefix; empty if the
    // probe ends or 10 s pass without one.
    QString WaitLine(const QString& prefix);
    // Waits up to 10 s for the probe to end on its own.
    bool WaitFinished();
    QStringList Lines();
    bool Running() const { return FProcess.state() != QProcess::NotRunning; }
    int ExitCode() const { return FProcess.exitCode(); }
    QProcess::ExitStatus ExitStatus() const { return FProcess.exitStatus(); }

    void Quit(); // closes its input: the probe ends cleanly
    void Kill(); // SIGKILL, as a crash would end it
    // SIGSTOP and SIGCONT: a hung instance, alive but deaf, and its recovery.
    void Stop();
    void Continue();

private:
    void ReadOutput();

    QProcess FProcess;
    QStringList FLines;
    QByteArray FPartial;
};
