#pragma once
// The USB port a processor's hidraw node sits on, from libudev: its USB
// device's bus number, port chain and serial number. A processor that
// restarts into its loader may come back under another node name, but on
// the same port.

#include <QString>

struct UsbPort {
    QString bus;
    QString ports;    // the port chain from the root hub, "1.4.2"
    QString serial;   // empty when the device has none

    // Known only for a hidraw node that udev places on a USB port.
    bool IsKnown() const { return !bus.isEmpty() && !ports.isEmpty(); }
    // The same port, and the same serial number when this one has one.
    bool Holds(const UsbPort& other) const;
};

// The device found at a remembered processor's path is that processor: a
// virtual device (no port) comes back under its own path; a hidraw node freed
// by it may be taken by another device, so only on the remembered port, with
// the same serial number.
bool IsSameProcessor(const UsbPort& remembered, const UsbPort& found);

// Empty for a virtual device, or a node udev does not know.
UsbPort UsbPortOf(const QString& devicePath);
