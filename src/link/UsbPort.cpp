/*
 * Reads a hidraw node's USB port from udev and compares ports: UsbPortOf walks from the node up to
 * its USB device and copies three of its attributes, while Holds and IsSameProcessor decide
 * whether a found port is the remembered processor's.
 */
#include "link/UsbPort.h"

#include "link/VirtualHidBus.h"

#include <QFileInfo>

#include <libudev.h>

namespace {
constexpr char HidrawSubsystem[] = "hidraw";
constexpr char UsbSubsystem[] = "usb";
constexpr char UsbDeviceType[] = "usb_device";
constexpr char BusNumberAttribute[] = "busnum";
constexpr char PortChainAttribute[] = "devpath";
constexpr char SerialAttribute[] = "serial";

// Trimmed, so values compare without surrounding whitespace; an attribute udev lacks gives an
// empty string.
QString Attribute(udev_device* device, const char* name)
{
    const char* value = udev_device_get_sysattr_value(device, name);
    return value ? QString::fromLatin1(value).trimmed() : QString();
}
}

bool UsbPort::Holds(const UsbPort& other) const
{
    // An unknown port holds nothing; a remembered port with bus "1", ports "1.4" and no serial
    // holds a found one on that port with any serial.
    return IsKnown() && bus == other.bus && ports == other.ports && (serial.isEmpty() || serial == other.serial);
}

bool IsSameProcessor(const UsbPort& remembered, const UsbPort& found)
{
    return !remembered.IsKnown() || remembered.Holds(found);
}

UsbPort UsbPortOf(const QString& devicePath)
{
    UsbPort port;
    if (Vhid::IsVirtualDevicePath(devicePath))
        return port;
    udev* context = udev_new();
    if (!context)
        return port;
    const QByteArray nodeName = QFileInfo(devicePath).fileName().toLocal8Bit();
    if (udev_device* node = udev_device_new_from_subsystem_sysname(context, HidrawSubsystem, nodeName.constData())) {
        // Owned by the node.
        if (udev_device* usb = udev_device_get_parent_with_subsystem_devtype(node, UsbSubsystem, UsbDeviceType)) {
            port.bus = Attribute(usb, BusNumberAttribute);
            port.ports = Attribute(usb, PortChainAttribute);
            port.serial = Attribute(usb, SerialAttribute);
        }
        udev_device_unref(node);
    }
    udev_unref(context);
    return port;
}
