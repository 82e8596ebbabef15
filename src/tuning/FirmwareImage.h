#pragma once
// The firmware image file: its markers and its split into the DSP, MCU and
// PAN parts the upgrade transfer sends, with their checksums and the number
// of replies the whole upgrade expects.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace FirmwareImage {
// A file of at least this size holds a DSP part before its MCU part.
constexpr int LargeFileSize = 0x40004;
constexpr int DspPartStart = 4;
constexpr int DspPartEnd = 0x3FFFF;   // not included
constexpr int LargeMcuPartStart = 0x40008;
constexpr int SmallMcuPartStart = 4;
constexpr int MarkerSize = 4;
// A file must hold more than this many bytes.
constexpr int MinimumFileBytes = 9;
// The most an MCU or PAN part may hold: the largest program store of the
// processor's units. A larger part would run for hours and could never fit.
constexpr int MaxProgramPartBytes = 1024 * 1024;
// No file of more bytes can hold parts the processor takes: it is refused
// before it is read.
constexpr int MaxFileBytes = LargeMcuPartStart + 2 * (MaxProgramPartBytes + MarkerSize);

// What reading a firmware file found: Read when its bytes may be split.
enum class FileRead {
    Read,
    Missing,
    TooLarge,   // over MaxFileBytes: refused before it is read
    Unreadable,
    TooShort,   // MinimumFileBytes or fewer
};
FileRead ReadFile(const QString& path, QByteArray* bytes);

// The PAN marker's first index, -1 when absent. With a DSP part it is looked
// for from the MCU part's start on: DSP bytes that happen to spell it must
// not cut the image.
int FindPanMarker(const QByteArray& file);

struct Parts {
    bool dspTaken = false;
    bool mcuTaken = false;
    bool panTaken = false;
    QByteArray dsp;
    QByteArray mcu;
    QByteArray pan;
    std::uint8_t mcuChecksum = 0;
    std::uint8_t panChecksum = 0;
    // The MCU sequence can skip its start step: another part's start precedes it.
    bool mcuStartShared = false;
    // The steps the transfer sends for these parts, one reply each.
    int packetTotal = 0;
};

// False when the file yields nothing to send, a part too short for the
// 4-byte header its transfer begins with, or a part larger than the
// processor holds; a file of MinimumFileBytes or fewer is the caller's to refuse.
bool Split(const QByteArray& file, Parts* parts);

// The upgrade's state made ready for the file: reset, then its parts, their
// checksums and the reply count. False, as Split, when the file yields nothing to send.
bool PrepareUpgrade(const QByteArray& file);
}
