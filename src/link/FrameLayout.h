#pragma once
// The device frame, byte by byte. Shared by the host link and the substitute
// processor, and by nothing else of the host.
//
//   72 72 72 EE | cmd | 01 | program | type | id | item | 00 00 | len (LE16) |
//   payload[len] | XOR of cmd..last payload byte | AA

#include <cstdint>

namespace Frame {
using Byte = std::uint8_t;

constexpr Byte Sync = 0x72;
constexpr int SyncCount = 3;
constexpr Byte Start = 0xEE;
constexpr Byte HeaderConstant = 0x01;
constexpr Byte End = 0xAA;

// Host commands and processor replies.
constexpr Byte CmdWrite = 0xA1;
constexpr Byte CmdRead = 0xA2;
constexpr Byte ReplyData = 'S';
constexpr Byte ReplyDone = 'Q';
constexpr Byte ReplyWait = 'R';

// Data types.
constexpr Byte TypeMusic = 3;
constexpr Byte TypeOutput = 4;
constexpr Byte TypeSystem = 9;
constexpr Byte TypeWide = 10;   // a 16-byte write that no request produces

constexpr Byte ItemWholeBlock = 0x77;   // 'w': a read of the whole block
constexpr int LiveProgram = 0;

// Offsets within a frame.
constexpr int CommandOffset = 4;
constexpr int ConstantOffset = 5;
constexpr int ProgramOffset = 6;
constexpr int TypeOffset = 7;
constexpr int IdOffset = 8;
constexpr int ItemOffset = 9;
constexpr int ZeroOffset = 10;   // two zero bytes
constexpr int LengthOffset = 12;
constexpr int PayloadOffset = 14;
constexpr int HeaderSize = 14;
constexpr int Overhead = 16;   // header, check byte and end byte
constexpr int ChecksumFrom = CommandOffset;

// Offsets counted from the start byte 0xEE, as a receiver collects them.
constexpr int FromStartHeaderSize = 13;   // frame size from 0xEE = payload length + 13
constexpr int FromStartCommand = 1;
constexpr int FromStartProgram = 3;
constexpr int FromStartType = 4;
constexpr int FromStartId = 5;
constexpr int FromStartItem = 6;
constexpr int FromStartLength = 9;
constexpr int FromStartPayload = 11;

// Payload lengths.
constexpr int PayloadItem = 8;
constexpr int PayloadName = 16;
constexpr int PayloadMusicBlock = 112;
constexpr int PayloadChannelBlock = 296;
constexpr int StatusLength = 30;
constexpr int VersionTextLength = 11;

// HID reports: report id 0, then 64 data bytes.
constexpr int ReportSize = 65;
constexpr int ReportDataSize = 64;
constexpr Byte ReportId = 0;
}
