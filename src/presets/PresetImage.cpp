/*
 * Takes a snapshot of the live program, the system data and the stored programs, all under one
 * hold of the image lock.
 */
#include "presets/PresetImage.h"

#include "model/ImageLock.h"
#include "model/ProgramImages.h"

PresetImage PresetImage::CopyIn()
{
    PresetImage image;
    ImageLock lock;
    image.Live = CurProgram;
    image.System = CurSysData;
    image.Stored = MCUPresetBlocks;
    return image;
}
