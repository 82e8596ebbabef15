// tavrik-cli: every job of the tuning tool from a command line, on the same
// link, image, preset files and rules as the window.

#include "CliCommands.h"
#include "CliExit.h"
#include "CliInterrupt.h"

#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/TextHelpers.h"
#include "tuning/ChannelTypeNames.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextCodec>
#include <QTranslator>

#include <cstdio>

namespace {
// Printed after the parser's own help text; the exit codes listed here are the CliExit values
// returned below.
const char* const Commands = R"(Commands:
  list                          processors on USB and on the virtual bus, firmware version, "in use"
  status                        source, volume, master output, live program and the six outputs
  dump                          the same state as one JSON document
  get KEY...                    one value a line, with its unit
  set KEY=VALUE...              every pair checked first; one refused, nothing is sent
  program recall N              stored program N (1..6) becomes the live one
  program store N [--name TEXT] the live program into N, named TEXT (else its number)
  program delete N              deletes stored program N
  file save PATH [--all]        the live program (--all: the complete processor) into a preset file
  file load PATH                a preset file onto the processor
  file show PATH                a preset file as the JSON document (no processor needed)
  file diff PATH PATH           the values in which two preset files differ
  eq import OUTPUT FILE [--dry-run]
                                EQ filter text (a measurement program's) into output 1..6;
                                --dry-run: checked and the curve difference said, nothing sent
  eq export OUTPUT [FILE]       the output's bands as EQ filter text (standard output without FILE)
  reset --password TEXT         factory settings, behind the reset password
  upgrade IMAGE                 the firmware upgrade from a .bin image
  watch                         one line per change the processor reports, until Ctrl+C

Keys: source, volume, output; chN.gain, chN.mute, chN.polarity, chN.delay, chN.type,
chN.hp.freq, chN.hp.type, chN.hp.slope, chN.lp.*, chN.eq.mode, chN.eq.B.freq, chN.eq.B.gain,
chN.eq.B.q (N = 1..6; B = 1..15 on outputs 1-2, 1..7 on 3-6).

Exit status: 0 done, 1 usage, 2 no processor, in use or link lost, 3 refused input (nothing sent).)";

// The link's own notes ("CloseUSB") are no business of a script's standard error.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Debug, info and warning messages are dropped; only critical and fatal ones reach standard
    // error, one a line.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// The count excludes the command word in args[0]: "upgrade x.bin" gives n = 1, which passes
// Needs(args, 1, 1); a negative most means no upper bound.
bool Needs(const QStringList& args, int least, int most = -1)
{
    const int n = args.size() - 1;
    return n >= least && (most < 0 || n <= most);
}
}

int main(int argc, char** argv)
{
    InitDefaultData();
    qInstallMessageHandler(QuietMessages);
    QCoreApplication app(argc, argv);
    // toLocal8Bit in QuietMessages then encodes with UTF-8.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    SetLocaleTextCodec("GBK");
    QCoreApplication::setOrganizationName(OrgName);
    QCoreApplication::setOrganizationDomain(WebAddress);
    QCoreApplication::setApplicationName(ProductName);
    Q_INIT_RESOURCE(language);
    QTranslator english;
    // When the translation does not load, the untranslated texts are used and the run goes on.
    if (english.load(QStringLiteral(":/Language/QT_English.qm")))
        QCoreApplication::installTranslator(&english);
    InitCHTypeNames();
    CliInterrupt::Install();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The tuning tool's jobs from a command line."));
    parser.addHelpOption();
    const QCommandLineOption device(QStringLiteral("device"), QStringLiteral("The processor at PATH (as list shows it)."),
                                    QStringLiteral("PATH"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("JSON output."));
    const QCommandLineOption all(QStringLiteral("all"), QStringLiteral("file save: the complete processor."));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("reset: the factory-reset password."),
                                      QStringLiteral("TEXT"));
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("program store: the stored program's name."),
                                  QStringLiteral("TEXT"));
    const QCommandLineOption dryRun(QStringLiteral("dry-run"), QStringLiteral("eq import: check and report, send nothing."));
    parser.addOptions({device, json, all, password, name, dryRun});
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("One of the commands below."),
                                 QStringLiteral("COMMAND [ARGS]"));
    // parse, unlike process, leaves the exit to this code, so an unknown option ends with the
    // Usage status and the parser's error text.
    if (!parser.parse(QCoreApplication::arguments())) {
        PrintError(parser.errorText());
        return CliExit::Usage;
    }
    // The help is printed here rather than by the parser so the command list follows it; the exit
    // is Done.
    if (parser.isSet(QStringLiteral("help"))) {
        std::fprintf(stdout, "%s\n%s\n", parser.helpText().toUtf8().constData(), Commands);
        return CliExit::Done;
    }
    const QStringList args = parser.positionalArguments();
    const QString command = args.value(0);
    CliOptions options;
    options.device = parser.value(device);
    options.json = parser.isSet(json);
    options.all = parser.isSet(all);
    options.password = parser.value(password);
    options.name = parser.value(name);
    options.nameSet = parser.isSet(name);
    options.dryRun = parser.isSet(dryRun);
    // Only the command word is checked here: any file subcommand passes this test.
    if (options.all && command != QLatin1String("file")) {
        PrintError(QStringLiteral("--all belongs to file save"));
        return CliExit::Usage;
    }
    if (parser.isSet(password) && command != QLatin1String("reset")) {
        PrintError(QStringLiteral("--password belongs to reset"));
        return CliExit::Usage;
    }

    // A known command with the wrong argument count falls through every branch to the
    // unknown-command line at the end.
    if (command == QLatin1String("list") && Needs(args, 0, 0))
        return RunList(options);
    if (command == QLatin1String("status") && Needs(args, 0, 0))
        return RunStatus(options);
    if (command == QLatin1String("dump") && Needs(args, 0, 0))
        return RunDump(options);
    if (command == QLatin1String("get") && Needs(args, 1))
        return RunGet(options, args.mid(1));
    if (command == QLatin1String("set") && Needs(args, 1))
        return RunSet(options, args.mid(1));
    if (command == QLatin1String("file") && Needs(args, 1))
        return RunFile(options, args.mid(1));
    // These two checks sit after the dispatch of list, status, dump, get, set and file, and before
    // program and eq; RunProgram and RunEQ then narrow them to store and import.
    if (options.nameSet && command != QLatin1String("program")) {
        PrintError(QStringLiteral("--name belongs to program store"));
        return CliExit::Usage;
    }
    if (options.dryRun && command != QLatin1String("eq")) {
        PrintError(QStringLiteral("--dry-run belongs to eq import"));
        return CliExit::Usage;
    }
    if (command == QLatin1String("program") && Needs(args, 1))
        return RunProgram(options, args.mid(1));
    if (command == QLatin1String("eq") && Needs(args, 1))
        return RunEQ(options, args.mid(1));
    if (command == QLatin1String("reset") && Needs(args, 0, 0))
        return RunReset(options);
    // args[1] exists: Needs(args, 1, 1) allows exactly one argument after the command word.
    if (command == QLatin1String("upgrade") && Needs(args, 1, 1))
        return RunUpgrade(options, args[1]);
    if (command == QLatin1String("watch") && Needs(args, 0, 0))
        return RunWatch(options);
    // With no positional argument, args.value(0) is empty and the shorter line is printed.
    PrintError(command.isEmpty() ? QStringLiteral("a command is needed (--help lists them)")
                                 : QStringLiteral("%1: unknown command or wrong arguments (--help lists them)").arg(command));
    return CliExit::Usage;
}
