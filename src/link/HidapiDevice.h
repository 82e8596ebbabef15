#pragma once
// Real processors through hidapi's hidraw backend. The node is also locked
// with flock() while open, so a second program cannot share the processor.

#include "link/HidDevice.h"

QList<HidDeviceInfo> EnumerateHidapiDevices(std::uint16_t vendorId, std::uint16_t productId);
// nullptr when the node is gone, not ours to open, or locked by another program.
std::unique_ptr<HidDevice> OpenHidapiDevice(const QString& path, HidOpenFailure* failure);
