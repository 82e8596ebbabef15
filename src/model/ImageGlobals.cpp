/*
 * Storage for the parameter image, its copies, the copy buffers, and the settings and selection
 * globals, with their start values.
 */
#include "model/ImageGlobals.h"

ProgramBlock CurProgram;
ProgramBlock SentProgram;
SysData CurSysData;
SysData SentSysData;
ProgramBlock DefaultProgram;
ProgramBlock ByPassCopy;
ProgramBlock BandByPassCopy;
std::array<ProgramBlock, StoredProgramCount> MCUPresetBlocks;

// Maps stored program 1..6 to mirror index 0..5: program 3 gives MCUPresetBlocks[2], and 0 or 7
// give nullptr.
ProgramBlock* StoredProgramMirror(int program)
{
    return program >= 1 && program <= int(MCUPresetBlocks.size()) ? &MCUPresetBlocks[std::size_t(program - 1)]
                                                                 : nullptr;
}

SysData InitSysData;
ChannelBlock ChannelCopyBuf;
MusicBlock MusicCopyBuf;

float ScaleFactor = 1.0f;
int DelayUnit = DelayUnitMs;
// 75 is 25 °C under the +50 offset.
int TempSetting = 75;
int OutCHCount = 6;
int EQBandCount = 15;
int DeviceMode = 3;

int CurOutCH = 0;
int CurEQBand = 0;
std::array<int, OutChannelMax> LinkGroupID{0, 1, 2, 3, 4, 5};
int MusicLinkGroup = 0;
Byte RLLinkActive = 0;
std::array<Byte, OutChannelMax> CurveShowFlags{};
std::atomic<bool> UsbLinked{false};
std::atomic<bool> UsbOpened{false};
std::atomic<int> UpgradeMode{0};
std::atomic<bool> BusyFlag{false};
Byte KeySwallowFlag = 1;
int CurMCUPresetID = 0;
std::array<Byte, ProgramHead::NameFieldSize> PresetNameBuf{};
std::array<int, LampValueCount> LampData{};
