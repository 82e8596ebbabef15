#include "tuning/PresetFileJobs.h"

#include "programs/ProgramName.h"

#include "link/RequestFlags.h"
#include "model/GlobalConfig.h"
#include "model/LinkState.h"
#include "model/ProgramImages.h"
#include "model/ImageLock.h"
#include "model/TextHelpers.h"
#include "presets/PresetFileInfo.h"

#include <QFileInfo>

bool LoadPresetBehindGate(PresetFileInfo& info, const QString& path, bool single, bool gate)
{
    Byte gateBefore = 0;
    if (gate) {
        ImageLock lock;
        gateBefore = RequestFlags.Pending;
        RequestFlags.Pending = 1;
    }
    if (info.LoadPresetFile(path, single, 0))
        return true;
    // A refused file changed nothing and nothing is to be sent: no gate may
    // stay shut that no request would open.
    if (gate) {
        ImageLock lock;
        RequestFlags.Pending = gateBefore;
    }
    return false;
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

QString ProgramNameOfFile(const QString& path, bool complete)
{
    return StorableProgramName(FileNameWithoutExtension(path, complete));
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
