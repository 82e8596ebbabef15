#pragma once
// The global parameter image, its copies, and the selection and link state.
// While a communication thread exists, every write of the shared parts takes
// its link mutex.

#include "model/ParamImage.h"

#include <array>
#include <atomic>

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

// Settings.
extern float ScaleFactor;
// A design size at ScaleFactor, truncated toward zero. The product is taken
// exactly: 40 at 1.15f is 45.99999..., which float arithmetic would round to 46.
inline int Scaled(int designSize) { return int(double(designSize) * double(ScaleFactor)); }
enum DelayUnitCode { DelayUnitMs = 4, DelayUnitCm = 5, DelayUnitInch = 6 };
extern int DelayUnit;
extern int TempSetting;   // air temperature in °C + 50
extern int OutCHCount;
extern int EQBandCount;
extern int DeviceMode;

// Selection, link and state.
extern int CurOutCH;
extern int CurEQBand;
extern std::array<int, OutChannelMax> LinkGroupID;
extern int MusicLinkGroup;
extern Byte RLLinkActive;
extern std::array<Byte, OutChannelMax> CurveShowFlags;
extern std::atomic<bool> UsbLinked;
extern std::atomic<bool> UsbOpened;
extern std::atomic<int> UpgradeMode;
extern std::atomic<bool> BusyFlag;
// While set, Return, Enter and Escape presses that no entry box uses are
// swallowed in every window, so no dialog closes on them. Set at start.
extern Byte KeySwallowFlag;
extern int CurMCUPresetID;
extern std::array<Byte, ProgramHead::NameFieldSize> PresetNameBuf;

constexpr int LampValueCount = 30;
extern std::array<int, LampValueCount> LampData;
// Where the processor's status tells its input source, the master volumes of
// sources 0..5 and the master output.
namespace LampIndex {
constexpr int InputSource = 0;
constexpr int FirstMainGain = 2;
constexpr int MainGainCount = 6;
constexpr int MasterOutput = 14;
}
