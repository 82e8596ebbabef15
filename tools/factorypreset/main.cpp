// tavrik-factory-preset <output file>: writes the complete-device preset of
// the image as it stands after a reset to the defaults. The build compiles it
// into the program as the factory default data.
// tavrik-factory-preset --program <n> <output file>: writes the single-program
// preset of built-in stored program n (1..6), which the built-in program dialog
// restores a deleted program from.

#include <QCoreApplication>
#include <QTextStream>

#include "FactoryPrograms.h"
#include "model/Defaults.h"
#include "presets/PresetFileInfo.h"

namespace {
constexpr int UsageError = 2;
constexpr int WriteError = 1;
constexpr bool CompleteFile = false;
constexpr bool SingleFile = true;
const QString ProgramOption = QStringLiteral("--program");
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    const bool single = args.size() == 4 && args.at(1) == ProgramOption;
    if (args.size() != 2 && !single) {
        err << "usage: tavrik-factory-preset [--program <1..6>] <output file>\n";
        return UsageError;
    }
    InitDefaultData();
    // Constructed before the program's name is written: it makes GBK the text codec.
    PresetFileInfo record;
    if (single && !ApplyFactoryProgram(args.at(2).toInt())) {
        err << "no built-in program " << args.at(2) << "\n";
        return UsageError;
    }
    const QString output = args.last();
    if (!record.SavePresetFile(output, single ? SingleFile : CompleteFile)) {
        err << "cannot write " << output << "\n";
        return WriteError;
    }
    return 0;
}
