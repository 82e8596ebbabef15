/*
 * Routes each call to the backend: enumeration joins the hidapi and virtual lists, opening goes by
 * the path's form, and Purge drains waiting reports.
 */
#include "link/HidDevice.h"

#include "link/HidapiDevice.h"
#include "link/VirtualHidBus.h"
#include "link/VirtualHidDevice.h"

namespace {
constexpr int NoWaitMs = 0;
}

void HidDevice::Purge()
{
    UsbReport waiting{};
    // A zero time-out never blocks; the loop ends at the first read that times out or fails.
    while (ReadReport(waiting, NoWaitMs) == HidReadResult::Report) {
    }
}

QList<HidDeviceInfo> EnumerateHidDevices(std::uint16_t vendorId, std::uint16_t productId)
{
    return EnumerateHidapiDevices(vendorId, productId) + EnumerateVirtualDevices(vendorId, productId);
}

std::unique_ptr<HidDevice> OpenHidDevice(const QString& path, HidOpenFailure* failure, HidBusyCheck check)
{
    HidOpenFailure why = HidOpenFailure::None;
    std::unique_ptr<HidDevice> device =
        Vhid::IsVirtualDevicePath(path) ? OpenVirtualDevice(path, &why, check) : OpenHidapiDevice(path, &why);
    // The failure output is optional, so the reason is kept locally first.
    if (failure)
        *failure = why;
    return device;
}
