/*
 * Runs the command-line program as a child process and returns its exit code and both outputs
 * decoded as UTF-8; the Exit constants name the codes the tests expect.
 */
#pragma once
// tavrik-cli run as a script runs it: its exit status and what it printed.

#include "support/LinkTimes.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace clitest {
constexpr int ExitDone = 0;
constexpr int ExitUsage = 1;
constexpr int ExitLink = 2;
constexpr int ExitRefused = 3;

struct Result {
    int code = -1;
    QString out;
    QString err;
};

inline Result RunCli(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(TAVRIK_CLI_PROGRAM), arguments);
    Result r;
    // A run that outlasts the wait or crashes keeps code -1 and empty text, which equals no Exit
    // constant, so every check on it fails.
    if (!process.waitForFinished(testsupport::LinkWaitMs) || process.exitStatus() != QProcess::NormalExit)
        return r;
    r.code = process.exitCode();
    r.out = QString::fromUtf8(process.readAllStandardOutput());
    r.err = QString::fromUtf8(process.readAllStandardError());
    return r;
}
}
