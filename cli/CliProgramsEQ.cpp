// The program and eq commands: the program panel's steps on the stored
// programs, and the file menu's EQ filter import and export.

#include "CliCommands.h"

#include "CliExit.h"
#include "CliLink.h"

#include "eqfilters/FilterMessages.h"
#include "model/Defaults.h"
#include "model/FileReplace.h"
#include "model/ProgramImages.h"
#include "model/ImageLock.h"
#include "model/TextHelpers.h"
#include "programs/ProgramName.h"
#include "programs/ProgramSteps.h"
#include "tuning/OutputEQ.h"

#include <cstdio>

namespace {
// Reads "1".."6" (programs or outputs); false, with the line said, otherwise.
bool ReadNumber(const QString& command, const QString& what, const QString& text, int* number)
{
    // toInt clears ok for empty text or text with any non-digit, such as "2a", and the range check
    // then refuses 0 or anything past OutChannelMax; number is written only when true is returned,
    // so the caller's value stays unchanged on a refusal.
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 1 || n > OutChannelMax) {
        PrintError(QStringLiteral("%1: %2 is no %3 (1..6); nothing was sent").arg(command, text, what));
        return false;
    }
    *number = n;
    return true;
}

QString Quoted(const QString& name) { return QStringLiteral("\"%1\"").arg(name); }
// An empty name is shown as "(no name)" instead of a pair of empty quotes.
QString ShownName(const QString& name) { return name.isEmpty() ? QStringLiteral("(no name)") : Quoted(name); }
}

int RunProgram(const CliOptions& options, const QStringList& arguments)
{
    // value(0) yields an empty string on an empty list, so no index goes out of range and the
    // known check simply fails.
    const QString verb = arguments.value(0);
    // Exactly the verb and the program number: "store 3 extra" and a lone "recall" both end in the
    // usage line.
    const bool known = arguments.size() == 2
                       && (verb == QLatin1String("recall") || verb == QLatin1String("store") || verb == QLatin1String("delete"));
    if (!known) {
        PrintError(QStringLiteral("program: recall N | store N [--name TEXT] | delete N"));
        return CliExit::Usage;
    }
    // Checked before the number and before any processor is opened, so a misplaced option costs no
    // connection.
    if (options.nameSet && verb != QLatin1String("store")) {
        PrintError(QStringLiteral("--name belongs to program store"));
        return CliExit::Usage;
    }
    int program = 0;
    // A bad number exits with Refused before Connect, so nothing reaches the processor.
    if (!ReadNumber(QStringLiteral("program"), QStringLiteral("program number"), arguments[1], &program))
        return CliExit::Refused;
    // The panel names a stored program after its number; the name entry takes a name of the user's.
    QString name = QString::number(program);
    if (options.nameSet) {
        QString refusal;
        // An empty result is the refusal, with its reason in refusal; the refused text is shown
        // quoted as the user typed it.
        name = EnteredProgramName(options.name, &refusal);
        if (name.isEmpty()) {
            PrintError(QStringLiteral("program: --name %1: %2 Nothing was sent.").arg(Quoted(options.name), refusal));
            return CliExit::Refused;
        }
    }

    CliLink link(options.device);
    // Connect has already printed its own line on failure, so its status is passed up unchanged.
    if (const int status = link.Connect(); status != CliExit::Done)
        return status;
    if (verb == QLatin1String("recall")) {
        RecallStoredProgram(program);
    } else if (verb == QLatin1String("store")) {
        {
            // The lock is held only while the name is written into the fixed-width buffer; the
            // inner block ends it before StoreLiveProgramAs runs.
            ImageLock lock;
            SetFixedText(PresetNameBuf.data(), ProgramHead::NameTextWidth, name);
        }
        StoreLiveProgramAs(program);
    } else if (!DeleteStoredProgram(program)) {
        link.Close();
        PrintError(QStringLiteral("the link was lost: nothing was sent"));
        return CliExit::Link;
    }
    // The recall's hold keeps the change detector's gate shut until the
    // program has arrived; then the processor is told it is the current one.
    if (const int status = link.Finish(); status != CliExit::Done)
        return status;
    // Checked only after Finish has drained and closed the link: recalling 3 while SentSysData
    // still names program 2 as current ends with Link, not Done.
    if (verb == QLatin1String("recall")) {
        ImageLock lock;
        if (SentSysData.curPresetID() != program) {
            PrintError(QStringLiteral("program: the processor did not take program %1 as its current one").arg(program));
            return CliExit::Link;
        }
    }
    // The stored name is read after the link is closed, from the image this process holds.
    if (verb == QLatin1String("delete"))
        PrintLine(QStringLiteral("program %1 deleted").arg(program));
    else
        PrintLine(QStringLiteral("program %1 %2: %3")
                      .arg(program)
                      .arg(verb == QLatin1String("recall") ? QStringLiteral("recalled") : QStringLiteral("stored"))
                      .arg(ShownName(StoredProgramName(program))));
    return CliExit::Done;
}

namespace {
// The file, or false with the line said.
bool ReadFilterFile(const QString& path, QByteArray* bytes)
{
    // A file that cannot be read is refused before any check or processor, with exit Refused.
    if (ReadEQFilterFile(path, bytes))
        return true;
    PrintError(QStringLiteral("eq import: %1 cannot be read; nothing was sent").arg(path));
    return false;
}

int Import(const CliOptions& options, int channel, const QString& path)
{
    QByteArray bytes;
    if (!ReadFilterFile(path, &bytes))
        return CliExit::Refused;
    // The check needs no processor: what is refused is refused before one is opened.
    InitDefaultData();
    // channel is zero-based here: RunEQ passes output 1 as channel 0.
    const EQFilterCheck check = CheckEQFilters(bytes, channel);
    if (!check.ok()) {
        PrintError(QStringLiteral("eq import: %1: %2 Nothing was sent.").arg(path, check.refusal));
        return CliExit::Refused;
    }
    // The curve difference depends on the filters alone: the bands past them
    // are flat, so the processor's bands do not change what is said.
    const QString imported = FiltersImportedMessage(check.reading, channel, check.differenceDB);
    // The dry run prints the same line a real import would, then stops without building a CliLink.
    if (options.dryRun) {
        PrintLine(imported);
        PrintLine(QStringLiteral("dry run: nothing was sent"));
        return CliExit::Done;
    }
    CliLink link(options.device);
    if (const int status = link.Connect(); status != CliExit::Done)
        return status;
    // The filters go into the image; Finish sends them, and the imported line is printed only once
    // that drain has succeeded.
    ImportEQFilters(channel, check.reading.filters);
    if (const int status = link.Finish(); status != CliExit::Done)
        return status;
    PrintLine(imported);
    return CliExit::Done;
}

int Export(const CliOptions& options, int channel, const QString& path)
{
    CliLink link(options.device);
    if (const int status = link.Connect(); status != CliExit::Done)
        return status;
    // The bands come from the image the connect read filled; Close, not Finish, follows, so no
    // drain runs.
    const EQFilterExport exported = ExportEQFilters(channel);
    link.Close();
    if (path.isEmpty()) {
        // Without FILE, standard output carries the filter text alone (the message is not
        // printed), flushed so a pipe gets all of it.
        std::fwrite(exported.text.constData(), 1, std::size_t(exported.text.size()), stdout);
        std::fflush(stdout);
        return CliExit::Done;
    }
    // A failed write exits Refused; the processor link is already closed by then.
    if (!ReplaceFileWith(path, exported.text)) {
        PrintError(QStringLiteral("eq export: %1 cannot be written").arg(path));
        return CliExit::Refused;
    }
    PrintLine(exported.message);
    return CliExit::Done;
}
}

int RunEQ(const CliOptions& options, const QStringList& arguments)
{
    const QString verb = arguments.value(0);
    // import takes exactly OUTPUT and FILE; export takes OUTPUT and an optional FILE.
    const bool import = verb == QLatin1String("import") && arguments.size() == 3;
    const bool exportTo = verb == QLatin1String("export") && (arguments.size() == 2 || arguments.size() == 3);
    if (!import && !exportTo) {
        PrintError(QStringLiteral("eq: import OUTPUT FILE [--dry-run] | export OUTPUT [FILE]"));
        return CliExit::Usage;
    }
    // --dry-run with export is a usage error rather than being ignored.
    if (options.dryRun && !import) {
        PrintError(QStringLiteral("--dry-run belongs to eq import"));
        return CliExit::Usage;
    }
    int output = 0;
    if (!ReadNumber(QStringLiteral("eq ") + verb, QStringLiteral("output"), arguments[1], &output))
        return CliExit::Refused;
    // The output number becomes a zero-based channel; "eq export 2" gives channel 1 and an empty
    // path, which Export takes as standard output.
    return import ? Import(options, output - 1, arguments[2]) : Export(options, output - 1, arguments.value(2));
}
