#include "programs/ProgramSteps.h"

#include "link/RequestFlags.h"
#include "model/LinkState.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/ImageLock.h"
#include "model/TextHelpers.h"
#include "presets/PresetFileInfo.h"
#include "programs/FactoryProgramFile.h"

#include <cstring>

namespace {
constexpr Byte NoStoredProgram = 0;
constexpr bool SingleProgramFile = true;
constexpr int LoadIntoStoredProgram = 1;
// A factory copy that could not be provided is tried once more.
constexpr int FactoryCopyTries = 2;

void CopyName(Byte* to, const Byte* from)
{
    std::memcpy(to, from, ProgramHead::NameFieldSize);
}

// The delete's part of a delete and of a restore; the image lock is held.
void RequestDelete(int program, ProgramBlock& stored, const QString& nameLeft)
{
    SetFixedText(stored.name(), ProgramHead::NameFieldSize, nameLeft);
    // Already 0 when the delete is served, so the live program keeps its name.
    if (CurSysData.curPresetID() == program)
        CurSysData.setCurPresetID(NoStoredProgram);
    RequestFlags.DeleteSlot = program;
}

bool ProvideFactoryCopy(int program)
{
    for (int i = 0; i < FactoryCopyTries; ++i) {
        if (ProvideFactoryProgramCopy(program))
            return true;
    }
    return false;
}
}

void RecallStoredProgram(int program)
{
    const ProgramBlock* stored = StoredProgramMirror(program);
    if (!stored)
        return;
    ImageLock lock;
    const bool linked = UsbLinked;
    if (linked)
        RequestFlags.Pending = 1;
    CopyName(CurProgram.name(), stored->name());
    CurMCUPresetID = program;
    CurSysData.setCurPresetID(Byte(program));
    if (linked)
        RequestFlags.Recall = 1;
}

void StoreLiveProgramAs(int program)
{
    ProgramBlock* stored = StoredProgramMirror(program);
    if (!stored)
        return;
    ImageLock lock;
    const bool linked = UsbLinked;
    if (linked)
        RequestFlags.Pending = 1;
    CopyName(CurProgram.name(), PresetNameBuf.data());
    CopyName(stored->name(), PresetNameBuf.data());
    CurMCUPresetID = program;
    CurSysData.setCurPresetID(Byte(program));
    if (!linked)
        return;
    // What the processor holds, not edits still waiting to be sent. The store
    // sends no music block, so the mirror keeps its own.
    stored->channels = SentProgram.channels;
    RequestFlags.Store = 1;
}

bool DeleteStoredProgram(int program)
{
    ProgramBlock* stored = StoredProgramMirror(program);
    if (!stored)
        return false;
    ImageLock lock;
    if (!UsbLinked)
        return false;
    RequestDelete(program, *stored, QString());
    return true;
}

bool RestoreFactoryProgram(int program, const QString& builtInName)
{
    ProgramBlock* stored = StoredProgramMirror(program);
    if (!stored)
        return false;
    MusicBlock musicBefore;
    {
        ImageLock lock;
        if (!UsbLinked)
            return false;
        RequestDelete(program, *stored, builtInName);
        musicBefore = stored->music;
    }
    const QString path = ProvideFactoryCopy(program) ? FactoryProgramCopyPath(program) : QString();
    {
        ImageLock lock;
        CurMCUPresetID = program;
        if (!path.isEmpty())
            RequestFlags.Pending = 1;
    }
    PresetFileInfo record;
    // The loader takes the image lock itself; until the store is requested
    // below, the detector sees the gate alone and only polls the status.
    const bool loaded = !path.isEmpty() && record.LoadPresetFile(path, SingleProgramFile, LoadIntoStoredProgram);
    ImageLock lock;
    if (!loaded) {
        if (!path.isEmpty())
            RequestFlags.Pending = 0;
        return false;
    }
    // The file's name went to the live program, its blocks to the mirror,
    // which keeps its music: the store sends none.
    stored->music = musicBefore;
    RequestFlags.Store = 1;
    return true;
}

QString StoredProgramName(int program)
{
    const ProgramBlock* stored = StoredProgramMirror(program);
    return stored ? FixedTextToQString(stored->name(), ProgramHead::NameFieldSize) : QString();
}

QString ShownProgramName(int program, const QString& prefix)
{
    const QString name = StoredProgramName(program);
    return name.isEmpty() ? prefix + QString::number(program) : name;
}
