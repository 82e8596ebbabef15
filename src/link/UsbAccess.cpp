#include "link/UsbAccess.h"

#include "link/DeviceIdentity.h"
#include "link/DeviceWatcher.h"
#include "link/UsbPort.h"
#include "link/UsbReport.h"
#include "model/GlobalConfig.h"
#include "model/LinkState.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QSettings>

#include <atomic>

namespace {
// Owned here; the communication thread only reads the pointer.
std::atomic<HidDevice*> OpenDevice{nullptr};
QPointer<DeviceWatcher> Watcher;
// The device the open one was when it was opened.
DeviceIdentity OpenedIdentity;
// The last look failed on a device that may open a moment later.
bool OpenMayComeSoon = false;
// Processors this look has passed over.
QStringList PassedOver;

bool IsPathToTry(const QString& path) { return IsUsbPathFree(path) && !PassedOver.contains(path); }

// The processor an upgrade opened, and its port: after the start step only
// it may be opened again.
struct UpgradeDevice {
    QString path;
    UsbPort port;
};
UpgradeDevice UpgradeTarget;

// Closes the open device, if any; true when one was open.
bool CloseHandles()
{
    HidDevice* device = OpenDevice.exchange(nullptr);
    delete device;
    OpenedIdentity = DeviceIdentity();
    return device != nullptr;
}

void ClearReports()
{
    UsbInputReport.fill(0);
    UsbOutputReport.fill(0);
}

// Opens the first free path of UsbPathList that opens.
bool OpenFirstFreePath()
{
    const QStringList paths = UsbPathList;
    for (const QString& path : paths) {
        if (!IsPathToTry(path))
            continue;
        UsbDevicePath = path;
        if (OpenUsbDevice())
            return true;
    }
    UsbDevicePath.clear();
    return false;
}

// A hidraw node of the processor the upgrade opened, back under another name.
QString UpgradeTargetMoved()
{
    if (!UpgradeTarget.port.IsKnown())
        return QString();
    for (const QString& path : ProcessorPaths()) {
        if (path != UpgradeTarget.path && IsUsbPathFree(path) && UpgradeTarget.port.Holds(UsbPortOf(path)))
            return path;
    }
    return QString();
}
}

HidDevice* UsbHandle() { return OpenDevice.load(); }

void RegisterUsbNotify()
{
    if (!Watcher)
        Watcher = new DeviceWatcher(QCoreApplication::instance());
}

DeviceWatcher* UsbNotifier() { return Watcher; }

QList<HidDeviceInfo> ProcessorDevices()
{
    QList<HidDeviceInfo> processors;
    for (const HidDeviceInfo& device : EnumerateHidDevices(ProcessorVendorId, ProcessorProductId))
        if (device.releaseNumber == ProcessorReleaseNumber)
            processors.append(device);
    return processors;
}

QStringList ProcessorPaths()
{
    QStringList paths;
    for (const HidDeviceInfo& device : ProcessorDevices())
        paths.append(device.path);
    return paths;
}

bool FindUsbDevices()
{
    UsbPathList.clear();
    // Forgetting an open device would leave it held by this process for good.
    if (CloseHandles())
        UsbOpened = false;
    UsbPathList = ProcessorPaths();
    if (UsbPathList.isEmpty()) {
        ClearUsbSettings();
        UsbOpened = false;
        return false;
    }
    return true;
}

bool FindUsbDevice()
{
    if (!UsbDevicePath.isEmpty() && IsPathToTry(UsbDevicePath))
        return true;
    if (!FindUsbDevices())
        return false;
    for (const QString& path : qAsConst(UsbPathList)) {
        if (IsPathToTry(path)) {
            UsbDevicePath = path;
            return true;
        }
    }
    UsbDevicePath.clear();
    return false;
}

// A device that went away or was replaced during the open (its busy check
// sees the unplug's close) may be back a moment later; one held elsewhere
// is still there under its identity and stays held.
bool OpenUsbDevice(HidBusyCheck check)
{
    if (!OpenUsbDeviceUnrecorded(check))
        return false;
    SaveUsbPath();
    return true;
}

bool OpenUsbDeviceUnrecorded(HidBusyCheck check)
{
    const DeviceIdentity before = DeviceIdentity::Of(UsbDevicePath);
    HidOpenFailure failure = HidOpenFailure::NotReady;
    std::unique_ptr<HidDevice> device = before.IsKnown() ? OpenHidDevice(UsbDevicePath, &failure, check) : nullptr;
    const bool stayed = IsStillDevice(UsbDevicePath, before);
    if (!device || !stayed) {
        OpenMayComeSoon = OpenMayComeSoon || !stayed || failure == HidOpenFailure::NotReady;
        return false;
    }
    device->Purge();
    CloseHandles();
    OpenDevice = device.release();
    OpenedIdentity = before;
    UsbOpened = true;
    return true;
}

bool OpenDeviceRefused()
{
    const HidDevice* device = UsbHandle();
    return device && device->Refused() && IsOpenedDevice(UsbDevicePath);
}

bool FindOpenUsbDevice()
{
    OpenMayComeSoon = false;
    if (FindUsbDevice() && OpenUsbDevice())
        return true;
    if (OpenFirstFreePath())
        return true;
    // The remembered path and the last list may be stale: a processor may
    // have been replaced by another since.
    return FindUsbDevices() && OpenFirstFreePath();
}

bool OpenUsbPath(const QString& path)
{
    if (!IsUsbPathFree(path))
        return false;
    UsbDevicePath = path;
    if (!OpenUsbDevice())
        return false;
    UsbOutputReport.fill(0);
    return true;
}

bool CloseUsbDevice()
{
    if (UsbHandle()) {
        qDebug() << "CloseUSB";
        CloseHandles();
        ClearReports();
    }
    UsbLinked = false;
    UsbOpened = false;
    ClearUsbPath();
    return true;
}

bool OpenUpgradeDevice(const QString& path, const UsbPort& port)
{
    UpgradeTarget = {};
    if (path.isEmpty() || !IsSameProcessor(port, UsbPortOf(path)) || !OpenUsbPath(path))
        return false;
    UpgradeTarget = {path, port};
    return true;
}

// Any other processor would take steps meant for the chosen one: when that
// does not come back, the reopen fails.
bool ReOpenUsbDevice()
{
    ClearUsbPath();
    if (CloseHandles())
        ClearReports();
    const QString chosen = UpgradeTarget.path;
    UsbDevicePath = chosen;
    if (!chosen.isEmpty() && IsSameProcessor(UpgradeTarget.port, UsbPortOf(chosen)) && OpenUsbDevice())
        return true;
    UsbDevicePath = UpgradeTargetMoved();
    if (!UsbDevicePath.isEmpty() && OpenUsbDevice())
        return true;
    UsbDevicePath.clear();
    return false;
}

bool IsUsbPathFree(const QString& path)
{
    QSettings settings(SettingsOrg, UsbGroup);
    if (settings.status() != QSettings::NoError) {
        settings.setValue(UsbPathKey, path);
        return true;
    }
    return settings.value(UsbPathKey).toString() != path;
}

bool OpenMayBeRetried() { return OpenMayComeSoon; }

void PassOverProcessor(const QString& path) { PassedOver.append(path); }

void LookAfresh() { PassedOver.clear(); }

bool IsOpenedDevice(const QString& path) { return UsbHandle() && IsStillDevice(path, OpenedIdentity); }

bool SaveUsbPath()
{
    QSettings settings(SettingsOrg, UsbGroup);
    if (settings.status() == QSettings::NoError)
        settings.setValue(UsbPathKey, UsbDevicePath);
    return true;
}

void ClearUsbPath()
{
    QSettings settings(SettingsOrg, UsbGroup);
    if (!settings.value(UsbPathKey).toString().isEmpty())
        settings.remove(UsbPathKey);
}

void ClearUsbSettings()
{
    QSettings settings(SettingsOrg, UsbGroup);
    settings.clear();
    settings.setValue(UsbNameKey, ProductName);
}
