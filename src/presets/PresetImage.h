#pragma once
// A copy of the image parts that preset files hold. Files are built from and
// parsed into such a copy, so the shared image is locked only while it is
// copied, never while text is built, parsed or written.

#include "model/ProgramImages.h"
#include "model/ParamImage.h"

struct PresetImage {
    ProgramBlock Live;                   // CurProgram
    SysData System;                      // CurSysData
    decltype(MCUPresetBlocks) Stored;    // index 0 = stored program 1

    // The shared parts, copied under the image lock.
    static PresetImage CopyIn();
};
