#pragma once
// Substitute processors on the virtual HID bus: each device is a listening
// SOCK_SEQPACKET socket in the bus folder, opened by connecting to it.

#include "link/HidDevice.h"

#include <QStringList>

// How long an open waits to see whether a device busy with another host
// closes the new connection at once.
constexpr int VirtualBusyCheckMs = 100;

// The absolute paths of the device sockets in the bus folder, in name order:
// only sockets whose names parse, and none from a refused folder.
QStringList VirtualSocketPaths();
QList<HidDeviceInfo> EnumerateVirtualDevices(std::uint16_t vendorId, std::uint16_t productId);
// nullptr when the device is gone, or busy with another connection and the
// check waits for that.
std::unique_ptr<HidDevice> OpenVirtualDevice(const QString& devicePath, HidOpenFailure* failure,
                                             HidBusyCheck check = HidBusyCheck::Wait);
