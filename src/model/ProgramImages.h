#pragma once
// The parameter image: the live program and system data, what the processor
// was last sent, the stored programs' mirrors and the copies the windows keep.
// While a communication thread exists, every write of the shared parts takes
// its link mutex.

#include "model/ParamImage.h"

#include <array>

extern ProgramBlock CurProgram;       // the live program every window edits
extern ProgramBlock SentProgram;      // what the processor was last sent or read
extern SysData CurSysData;
extern SysData SentSysData;
extern ProgramBlock DefaultProgram;   // start-up defaults, source of the EQ reset
extern ProgramBlock ByPassCopy;       // gains saved while a whole EQ is bypassed
extern ProgramBlock BandByPassCopy;   // band gains saved by per-band bypass and PEQ/GEQ
extern std::array<ProgramBlock, StoredProgramCount> MCUPresetBlocks;   // index 0 = stored program 1
// The mirror of stored program 1..6; nullptr for any other number.
ProgramBlock* StoredProgramMirror(int program);
extern SysData InitSysData;
extern ChannelBlock ChannelCopyBuf;
extern MusicBlock MusicCopyBuf;
extern std::array<Byte, ProgramHead::NameFieldSize> PresetNameBuf;
