/*
 * Starts the probe and keeps its standard output in two stages: raw bytes in FPartial, then whole
 * lines in FLines, which are not removed, so a wait can still find a line that came before it.
 * Listing and waiting both drain the pipe through ReadOutput first. The probe's input stays open
 * from the start, because closing it is how Quit asks the probe to end.
 */
#include "support/ProbeProcess.h"

#include <QDeadlineTimer>
#include <QFile>

#include <csignal>

namespace {
constexpr int WaitMs = 10000;
}

ProbeProcess::ProbeProcess(const QStringList& arguments, const QProcessEnvironment& environment) {
    FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    FProcess.setProcessEnvironment(environment);
    FProcess.start(QStringLiteral(JUSTONE_PROBE_PATH), arguments);
}

ProbeProcess::~ProbeProcess() {
    if (!Running()) return;
    // A stopped process cannot notice its input closing, so it is resumed before Quit; SIGKILL
    // follows if 3 s do not suffice.
    Continue();
    Quit();
    if (!FProcess.waitForFinished(3000)) Kill();
}

void ProbeProcess::ReadOutput() {
    FPartial += FProcess.readAllStandardOutput();
    qsizetype end;
    // Bytes after the last newline wait in FPartial, so no line or UTF-8 character is decoded in
    // halves.
    while ((end = FPartial.indexOf('\n')) >= 0) {
        FLines << QString::fromUtf8(FPartial.left(end));
        FPartial.remove(0, end + 1);
    }
}

QStringList ProbeProcess::Lines() {
    ReadOutput();
    return FLines;
}

QString ProbeProcess::WaitLine(const QString& prefix) {
    const QDeadlineTimer deadline(WaitMs);
    qsizetype next = 0;
    for (;;) {
        ReadOutput();
        for (; next < FLines.size(); ++next)
            if (FLines[next].startsWith(prefix)) return FLines[next];
        if (deadline.hasExpired()) return {};
        if (!Running()) {
            // Lines may have arrived between the last drain and the end; only when none did is the
            // answer empty.
            ReadOutput();
            if (next == FLines.size()) return {};
            continue;
        }
        FProcess.waitForReadyRead(int(deadline.remainingTime()));
    }
}

bool ProbeProcess::WaitFinished() {
    const bool finished = !Running() || FProcess.waitForFinished(WaitMs);
    ReadOutput();
    return finished;
}

void ProbeProcess::Quit() {
    FProcess.closeWriteChannel();
}

void ProbeProcess::Kill() {
    FProcess.kill();
    FProcess.waitForFinished(WaitMs);
    ReadOutput();
}

void ProbeProcess::Stop() {
    if (Running()) ::kill(pid_t(FProcess.processId()), SIGSTOP);
}

void ProbeProcess::Continue() {
    if (Running()) ::kill(pid_t(FProcess.processId()), SIGCONT);
}
