#pragma once
// Where the link to the processor stands, and what its status last told.

#include <array>
#include <atomic>

extern std::atomic<bool> UsbLinked;
extern std::atomic<bool> UsbOpened;
extern std::atomic<int> UpgradeMode;
extern std::atomic<bool> BusyFlag;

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
