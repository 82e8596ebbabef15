#include "tuning/PresetFileJobs.h"

#include "programs/ProgramName.h"

#include "link/RequestFlags.h"
#include "model/GlobalConfig.h"
#include "model/ImageLock.h"
#include "model/LinkState.h"
#include "model/ProgramImages.h"
#include "model/TextHelpers.h"
#include "presets/PresetFileInfo.h"

#include <QFileInfo>

namespace {
// Runs the load with the change detector's gate shut (when gate is set); a
// refused file changed nothing and nothing is to be sent, so no gate may stay
// shut that no request would open.
template <typename Load>
bool LoadBehindGate(bool gate, const Load& load)
{
    Byte gateBefore = 0;
    if (gate) {
        ImageLock lock;
        gateBefore = RequestFlags.Pending;
        RequestFlags.Pending = 1;
    }
    if (load())
        return true;
    if (gate) {
        ImageLock lock;
        RequestFlags.Pending = gateBefore;
    }
    return false;
}
}

bool LoadPresetBehindGate(PresetFileInfo& info, const QString& path, bool single, bool gate)
{
    return LoadBehindGate(gate, [&] { return info.LoadPresetFile(path, single, 0); });
}

bool LoadAnyPresetBehindGate(PresetFileInfo& info, const QJsonObject& document, bool gate, bool* single)
{
    return LoadBehindGate(gate, [&] {
        info.Target = 0;
        for (const bool kind : {true, false})
            if (kind ? info.LoadSinglePreset(document) : info.LoadCompletePreset(document)) {
                *single = kind;
                return true;
            }
        return false;
    });
}

void RequestPresetDownload(bool complete)
{
    ImageLock lock;
    if (complete)
        RequestFlags.SendAll = 1;
    else
        RequestFlags.SendLive = 1;
}

// A file name ends in its kind's extension when the dialog gave it one, but
// it may have none, or another: only the extension itself is dropped.
QString FileNameWithoutExtension(const QString& path, bool complete)
{
    QString name = QFileInfo(path).fileName();
    const QString& extension = complete ? CompleteFileExt : SingleFileExt;
    if (name.endsWith(extension, Qt::CaseInsensitive))
        name.chop(extension.size());
    return name;
}

namespace {
// The live program's name a file gives: its name without its kind's
// extension, without the characters the processor can't store, cut to what it stores.
QString ProgramNameOfFile(const QString& path, bool complete)
{
    return StorableProgramName(FileNameWithoutExtension(path, complete));
}
}

bool NameLiveProgramAfterFile(const QString& path, bool complete)
{
    if (!UsbLinked)
        return false;
    const QString name = ProgramNameOfFile(path, complete);
    ImageLock lock;
    CurSysData.setCurPresetID(0);
    SetFixedText(CurProgram.name(), ProgramHead::NameTextWidth, name);
    RequestFlags.SendName = 1;
    return true;
}
