#pragma once
// The firmware image's parts and the step state of an upgrade. The upgrade
// dialog fills and resets them; afterwards only the upgrade thread touches them.

#include <QByteArray>

#include <atomic>
#include <cstdint>

// Step ids, sent as the frame's id byte and echoed by the processor's loader.
namespace UpgradeStepId {
constexpr int PanHeader = '1';
constexpr int PanBlock = '2';
constexpr int PanEnd = '3';
constexpr int Start = '6';      // the processor restarts into its loader
constexpr int McuHeader = '7';
constexpr int McuBlock = '8';
constexpr int FinalEnd = '9';
constexpr int Erase = ':';
constexpr int DspBlock = ';';
constexpr int ConnectBurst = 255;   // a queue marker, never sent as a frame
constexpr int First = PanHeader;
constexpr int Last = DspBlock;
}

// Payload sizes of the steps.
constexpr int UpgradeCommandPayload = 16;   // start and erase: zeros
constexpr int UpgradeHeaderPayload = 4;
constexpr int UpgradeBlockPayload = 48;
constexpr int UpgradeEndPayload = 1;
constexpr int DspAddressSize = 4;
constexpr int DspBlockData = UpgradeBlockPayload - DspAddressSize;
constexpr char UpgradeBlockPadding = char(0xFF);
// Seed of the parts' XOR checksums.
constexpr std::uint8_t UpgradeChecksumSeed = 0x12;

extern QByteArray DSPPart;
extern QByteArray MCUPart;
extern QByteArray PANPart;

extern int PANState;
extern int DSPState;
extern int MCUState;            // 1: another part's start step serves the MCU part too
extern std::uint32_t DSPAddress;
extern std::uint8_t MCUChecksum;
extern std::uint8_t PANChecksum;
extern int PacketTotal;         // the steps the whole upgrade sends, one reply each
extern std::uint8_t UpgradeConnectPending;
// The step in flight; the main window's removal handling reads it too.
extern std::atomic<int> UpgradeStep;
// The main window saw the device leave the bus during the step in flight.
extern std::atomic<bool> UpgradeDeviceLeft;

// The reset before an image is split: parts empty, every sequence at its
// start, the connect burst pending. The checksums keep their values: a
// DSP-only image ends with the MCU checksum the last MCU part left.
void InitUpgradeData();

// The seed XOR every byte after the part's 4-byte header.
std::uint8_t UpgradePartChecksum(const QByteArray& part);

// The steps the transfer sends for these parts, as its sequences split them
// into frames; at least one part holds bytes. mcuStartShared: the MCU part
// goes without its own start step.
int UpgradeStepCount(const QByteArray& dsp, const QByteArray& mcu, const QByteArray& pan, bool mcuStartShared);
