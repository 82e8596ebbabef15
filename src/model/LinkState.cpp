/*
 * Storage for the link flags and the status values, all starting cleared.
 */
#include "model/LinkState.h"

std::atomic<bool> UsbLinked{false};
std::atomic<bool> UsbOpened{false};
std::atomic<int> UpgradeMode{0};
std::atomic<bool> BusyFlag{false};
std::array<int, LampValueCount> LampData{};
