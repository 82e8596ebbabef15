/*
 * Defines the images and copy buffers the header declares, and maps stored program numbers onto
 * MCUPresetBlocks.
 */
#include "model/ProgramImages.h"

ProgramBlock CurProgram;
ProgramBlock SentProgram;
SysData CurSysData;
SysData SentSysData;
ProgramBlock DefaultProgram;
ProgramBlock ByPassCopy;
ProgramBlock BandByPassCopy;
std::array<ProgramBlock, StoredProgramCount> MCUPresetBlocks;

ProgramBlock* StoredProgramMirror(int program)
{
    // Number 3 gives element 2; 0, negatives and numbers past the array's size give nullptr.
    return program >= 1 && program <= int(MCUPresetBlocks.size()) ? &MCUPresetBlocks[std::size_t(program - 1)]
                                                                 : nullptr;
}

SysData InitSysData;
ChannelBlock ChannelCopyBuf;
MusicBlock MusicCopyBuf;
std::array<Byte, ProgramHead::NameFieldSize> PresetNameBuf{};
