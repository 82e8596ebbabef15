#pragma once
// Where things live in the substitute processor's own memory. A program is a
// head (the name first), a music block and six output channels, all made of
// 8-byte items; the system items are 8 bytes each.

#include "FrameLayout.h"

#include <array>

namespace Sim {
using Byte = Frame::Byte;

constexpr int ItemSize = Frame::PayloadItem;

constexpr int HeadSize = 296;
constexpr int NameOffset = 0;
constexpr int NameSize = Frame::PayloadName;

constexpr int MusicOffset = HeadSize;
constexpr int MusicSize = Frame::PayloadMusicBlock;
constexpr int MusicItemCount = MusicSize / ItemSize;
constexpr int MusicBlockCount = 1;

constexpr int ChannelCount = 6;
constexpr int FirstChannelOffset = MusicOffset + MusicSize;
constexpr int ChannelSize = Frame::PayloadChannelBlock;
constexpr int ChannelItemCount = ChannelSize / ItemSize;

constexpr int ProgramSize = FirstChannelOffset + ChannelCount * ChannelSize;
static_assert(ProgramSize == 2184, "a program is 2184 bytes");

// Index 0 is the live program, 1..6 the stored ones, as the frame numbers them.
constexpr int ProgramCount = 7;

// System ids the processor knows.
namespace SysId {
constexpr int Name = 0;
constexpr int SourceAndVolumes = 2;
constexpr int Status = 3;
constexpr int Version = 4;
constexpr int OutputSettings = 5;
constexpr int ChannelTypes = 6;
constexpr int MoreChannelTypes = 7;
constexpr int CurrentStoredProgram = 52;
constexpr int PowerOnAndMixer = 8;
constexpr int FactoryReset = 96;
constexpr int NoAction = 28;
}

// The system items kept in memory, in their memory order.
constexpr std::array<int, 6> StoredSystemIds{SysId::SourceAndVolumes, SysId::OutputSettings,
                                             SysId::ChannelTypes,     SysId::MoreChannelTypes,
                                             SysId::CurrentStoredProgram, SysId::PowerOnAndMixer};
constexpr int StoredSystemItemCount = int(StoredSystemIds.size());

// Within system item 2: the input source, then one master volume per source.
constexpr int InputSourceByte = 0;
constexpr int FirstVolumeByte = 2;
constexpr int VolumeCount = 6;
constexpr int SelectableSourceCount = 4;   // digital, high level, Bluetooth, low level
constexpr int MaxMasterVolume = 66;
// Within system item 5: the master output switch, 1 on, 0 muted.
constexpr int MasterOutputByte = 6;

// The status answer: the input source, the master volumes and the master output.
constexpr int StatusSize = Frame::StatusLength;
constexpr int StatusSourceIndex = 0;
constexpr int StatusFirstVolumeIndex = 2;
constexpr int StatusOutputIndex = 14;

constexpr int VersionPayloadSize = 16;

// The loader's firmware-upgrade steps: system writes with these ids.
namespace UpgradeStep {
constexpr int PanHeader = '1';
constexpr int PanBlock = '2';
constexpr int PanEnd = '3';
constexpr int Start = '6';
constexpr int McuHeader = '7';
constexpr int McuBlock = '8';
constexpr int FinalEnd = '9';
constexpr int Erase = ':';
constexpr int DspBlock = ';';
}
constexpr int UpgradeHeaderSize = 4;
constexpr int DspOffsetSize = 4;
constexpr Byte UpgradeChecksumSeed = 0x12;
constexpr Byte UpgradePadding = 0xFF;

// The largest frame a host sends buffers for; anything announcing more is noise.
constexpr int MaxHostFrameSize = 416;
}
