#pragma once
// Finding, opening and closing the processor, and the "USB" settings record
// of which device path a running instance holds. GUI thread only; the
// communication thread uses the open device through UsbHandle().

#include "link/HidDevice.h"
#include "link/UsbPort.h"

#include <QObject>

class DeviceWatcher;

// The processor's identity: all three must match.
constexpr std::uint16_t ProcessorVendorId = 0x0483;
constexpr std::uint16_t ProcessorProductId = 0x5750;
constexpr std::uint16_t ProcessorReleaseNumber = 0x0200;

// Held by the main window and the firmware-upgrade dialog.
class HID_UsbTool : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
};

// The open device (read and write handle alike); nullptr while none is open.
HidDevice* UsbHandle();

// Starts the device watcher; UsbNotifier() then reports arrivals and removals.
void RegisterUsbNotify();
DeviceWatcher* UsbNotifier();

// Every processor on the bus, the one this tool holds as well; nothing is closed.
QList<HidDeviceInfo> ProcessorDevices();
QStringList ProcessorPaths();
bool FindUsbDevices();
bool FindUsbDevice();
bool OpenUsbDevice(HidBusyCheck check = HidBusyCheck::Wait);
// As OpenUsbDevice, but the held record is the caller's to write
// (SaveUsbPath), so that a program in a hurry writes it while the link talks.
bool OpenUsbDeviceUnrecorded(HidBusyCheck check);
// The open device closed the connection before it answered anything and is
// still there: it is held by another host (see HidBusyCheck).
bool OpenDeviceRefused();
bool FindOpenUsbDevice();
bool OpenUsbPath(const QString& path);
bool CloseUsbDevice();
// The processor picked for an upgrade, at its path, when it is free and on
// the port remembered at the pick; that port serves the reopens.
bool OpenUpgradeDevice(const QString& path, const UsbPort& port);
// After the upgrade's start step: the chosen processor again, under its path
// or, for a hidraw node that came back under another name, on its USB port;
// never another processor.
bool ReOpenUsbDevice();
bool IsUsbPathFree(const QString& path);
// The last FindOpenUsbDevice() failed on a processor that may open a moment
// later: listed but not yet taking an open, or gone or replaced during it.
// One held by another program or instance is no reason to try again.
bool OpenMayBeRetried();
// A processor left aside by the look for one (another firmware), until
// LookAfresh() starts a new look.
void PassOverProcessor(const QString& path);
void LookAfresh();
// The device at the path is still the one this tool has open: not another
// one plugged under the same path since.
bool IsOpenedDevice(const QString& path);
bool SaveUsbPath();
void ClearUsbPath();
void ClearUsbSettings();
