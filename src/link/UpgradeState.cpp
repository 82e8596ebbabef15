/*
 * Defines the upgrade's parts and step state, resets them before an image is split, and computes a
 * part's XOR checksum.
 */
#include "link/UpgradeState.h"

QByteArray DSPPart;
QByteArray MCUPart;
QByteArray PANPart;

int PANState = 0;
int DSPState = 0;
int MCUState = 0;
std::uint32_t DSPAddress = 0;
std::uint8_t MCUChecksum = 0;
std::uint8_t PANChecksum = 0;
int PacketTotal = 0;
// Starts at 1 so that the first upgrade turn queues the connect burst before any part's steps.
std::uint8_t UpgradeConnectPending = 1;
std::atomic<int> UpgradeStep{0};
std::atomic<bool> UpgradeDeviceLeft{false};

void InitUpgradeData()
{
    DSPPart.clear();
    MCUPart.clear();
    PANPart.clear();
    PANState = 0;
    DSPState = 0;
    MCUState = 0;
    DSPAddress = 0;
    PacketTotal = 0;
    UpgradeConnectPending = 1;
    UpgradeStep = 0;
    UpgradeDeviceLeft = false;
}

std::uint8_t UpgradePartChecksum(const QByteArray& part)
{
    std::uint8_t sum = UpgradeChecksumSeed;
    // A part holding only its 4-byte header, or less, returns the seed unchanged.
    for (int i = UpgradeHeaderPayload; i < part.size(); ++i)
        sum ^= std::uint8_t(part[i]);
    return sum;
}
