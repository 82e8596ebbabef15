// tavrik-factory-preset <output file>: writes the complete-device preset of
// the image as it stands after a reset to the defaults. The build compiles it
// into the program as the factory default data.

#include <QCoreApplication>
#include <QTextStream>

#include "model/Defaults.h"
#include "presets/PresetFileInfo.h"

namespace {
constexpr int UsageError = 2;
constexpr int WriteError = 1;
constexpr bool CompleteFile = false;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: tavrik-factory-preset <output file>\n";
        return UsageError;
    }
    InitDefaultData();
    PresetFileInfo record;
    if (!record.SavePresetFile(args.at(1), CompleteFile)) {
        err << "cannot write " << args.at(1) << "\n";
        return WriteError;
    }
    return 0;
}
