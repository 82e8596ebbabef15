#pragma once
// An open HID device, whichever backend serves it: hidapi for real processors,
// the virtual bus for substitute ones. Calls block with the given time-outs.

#include "link/UsbReport.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

struct HidDeviceInfo {
    QString path;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint16_t releaseNumber = 0;
};

enum class HidReadResult { Report, TimedOut, Failed };

// Why an open failed: the device is held by another program or host, or it
// is there but does not take an open yet (or is gone).
enum class HidOpenFailure { None, Busy, NotReady };

// How an open tells a virtual device busy with another host, which closes a
// second connection at once: by waiting a moment for that close, or not at
// all, the close then ending the first exchange (HidDevice::Refused()).
enum class HidBusyCheck { Wait, AtFirstAnswer };

class HidDevice {
public:
    virtual ~HidDevice() = default;
    // The whole 65-byte report, report id first; false when the device failed or went away.
    virtual bool WriteReport(const UsbReport& report) = 0;
    virtual HidReadResult ReadReport(UsbReport& report, int timeoutMs) = 0;
    // Drops the input reports already waiting.
    void Purge();
    // The device closed the connection before it answered anything, as a
    // virtual device busy with another host does. Never so for hidapi devices,
    // which refuse at the open.
    virtual bool Refused() const { return false; }
};

// The HID devices of both backends with this vendor and product (any release
// number), hidapi first, each backend in its own enumeration order.
QList<HidDeviceInfo> EnumerateHidDevices(std::uint16_t vendorId, std::uint16_t productId);
// nullptr when the path cannot be opened: gone, held by another program, or busy.
std::unique_ptr<HidDevice> OpenHidDevice(const QString& path, HidOpenFailure* failure = nullptr,
                                         HidBusyCheck check = HidBusyCheck::Wait);
