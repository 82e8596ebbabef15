/*
 * Copies into the shared image only the parts that a load marked as read. The image lock is held
 * throughout, so no reader sees a half-applied file.
 */
#include "presets/PresetLoad.h"

#include "model/ProgramImages.h"
#include "model/ImageLock.h"

void PresetLoad::CommitToImage() const
{
    ImageLock lock;
    CurProgram.head.name = Image.Live.head.name;
    if (LiveBlocksRead) {
        CurProgram.music = Image.Live.music;
        CurProgram.channels = Image.Live.channels;
        // The sent copy takes the whole live program, name included, after the program has been
        // updated.
        SentProgram = CurProgram;
    }
    if (SystemRead) {
        CurSysData = Image.System;
        SentSysData = CurSysData;
    }
    for (std::size_t k = 0; k < MCUPresetBlocks.size(); ++k) {
        const ProgramBlock& read = Image.Stored[k];
        ProgramBlock& stored = MCUPresetBlocks[k];
        if (StoredNamesRead[k])
            stored.head.name = read.head.name;
        if (StoredBlocksRead[k]) {
            stored.music = read.music;
            stored.channels = read.channels;
        }
    }
}
