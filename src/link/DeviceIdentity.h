#pragma once
// Which device a device path leads to now, so that a device removed and
// made again under the same path is told apart from the one opened before.
//   - a socket of the virtual bus: its status in the bus tracker's terms
//     (device, inode and change time);
//   - a hidraw node: the sysfs path udev gives it, which names the HID
//     device's own instance number, new at every plug, and the node's status.

#include "link/BusChangeTracker.h"

#include <QString>

class DeviceIdentity {
public:
    // No device.
    DeviceIdentity() = default;
    // What is at the path now; none when nothing is there.
    static DeviceIdentity Of(const QString& devicePath);

    bool IsKnown() const { return known_; }
    bool operator==(const DeviceIdentity& other) const;
    bool operator!=(const DeviceIdentity& other) const { return !(*this == other); }

private:
    bool known_ = false;
    BusSocketIdentity socket_;   // the socket's or the node's status
    QString sysPath_;
};

// The socket's identity; false when the path is no socket (or gone).
bool BusSocketIdentityOf(const QString& socketPath, BusSocketIdentity* identity);

// Whether the device at the path is still the one the identity was taken
// of; false when nothing is there or the identity is none.
bool IsStillDevice(const QString& devicePath, const DeviceIdentity& identity);
