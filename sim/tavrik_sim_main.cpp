// tavrik-sim: substitute processors on the virtual HID bus, steered by
// commands on standard input.
#include "SimConsole.h"
#include "SimInputLines.h"
#include "SimOptions.h"
#include "SimOutput.h"
#include "SimQuitSignals.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>

#include <unistd.h>

namespace {
// Bad arguments exit with 2 and a failed plug with 1; help exits with success.
constexpr int ExitInvalidArguments = 2;
constexpr int ExitCannotPlug = 1;

void PrintError(const QString& text)
{
    std::fprintf(stderr, "tavrik-sim: %s\n", qPrintable(text));
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavrik-sim"));

    SimOptions options;
    QString error;
    QString help;
    switch (ParseSimOptions(QCoreApplication::arguments(), &options, &error, &help)) {
    case SimOptionsOutcome::ShowHelp:
        std::fputs(qPrintable(help), stdout);
        return EXIT_SUCCESS;
    case SimOptionsOutcome::Invalid:
        PrintError(error + QStringLiteral(" (see --help)"));
        return ExitInvalidArguments;
    case SimOptionsOutcome::Run:
        break;
    }

    // A reader of our output that went away must not end us with the socket files left behind.
    std::signal(SIGPIPE, SIG_IGN);
    // A signal quits the event loop instead of ending the process, so main returns through the
    // normal destruction of console and app.
    SimQuitSignals quitSignals;
    QObject::connect(&quitSignals, &SimQuitSignals::quitRequested, &app, &QCoreApplication::quit);

    SimConsole console(options);
    // On failure nothing is read from standard input. The error goes to stderr, prefixed with the
    // program name.
    if (!console.PlugAll(&error)) {
        PrintError(error);
        return ExitCannotPlug;
    }
    for (const QString& line : console.DeviceLines())
        SimWriteLine(line);

    SimInputLines input(STDIN_FILENO);
    // Each line is executed as it arrives. A non-empty answer is written out, and a quit result
    // ends the loop the same way a signal does.
    QObject::connect(&input, &SimInputLines::lineRead, &app, [&console](const QString& line) {
        const SimConsole::Result result = console.Execute(line);
        if (!result.answer.isEmpty())
            SimWriteLine(result.answer);
        if (result.quit)
            QCoreApplication::quit();
    });
    return app.exec();
}
