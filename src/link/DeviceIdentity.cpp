/*
 * Takes a snapshot of what a device path leads to now and compares snapshots. A virtual-bus path
 * is judged by the status of its socket; a hidraw node by its own lstat status plus the sysfs path
 * udev gives it. IsStillDevice takes a fresh snapshot and compares every field with a stored one,
 * so a socket or node removed and made again differs in inode, change time or sys path.
 */
#include "link/DeviceIdentity.h"

#include "link/VirtualHidBus.h"

#include <QFile>
#include <QFileInfo>

#include <libudev.h>

#include <sys/stat.h>

namespace {
constexpr char HidrawSubsystem[] = "hidraw";
constexpr std::int64_t NsPerSecond = 1000000000;

// Looks the node up by its file name alone, e.g. "/dev/hidraw3" gives "hidraw3"; empty when udev
// cannot start or has no hidraw device of that name.
QString HidrawSysPath(const QString& devicePath)
{
    QString sysPath;
    udev* context = udev_new();
    if (!context)
        return sysPath;
    const QByteArray nodeName = QFile::encodeName(QFileInfo(devicePath).fileName());
    if (udev_device* node = udev_device_new_from_subsystem_sysname(context, HidrawSubsystem, nodeName.constData())) {
        if (const char* path = udev_device_get_syspath(node))
            sysPath = QFile::decodeName(path);
        udev_device_unref(node);
    }
    udev_unref(context);
    return sysPath;
}


// The file's device, inode and change time, when it is of the kind asked for.
bool StatusOf(const QString& path, mode_t kind, BusSocketIdentity* identity)
{
    struct stat info {};
    // lstat does not follow links, so a link to a node fails the kind test; the change time folds
    // into nanoseconds, e.g. 5 s and 20 ns give 5000000020.
    if (lstat(QFile::encodeName(path).constData(), &info) != 0 || (info.st_mode & S_IFMT) != kind)
        return false;
    *identity = {std::uint64_t(info.st_dev), std::uint64_t(info.st_ino),
                 std::int64_t(info.st_ctim.tv_sec) * NsPerSecond + info.st_ctim.tv_nsec};
    return true;
}
}

bool BusSocketIdentityOf(const QString& socketPath, BusSocketIdentity* identity)
{
    return StatusOf(socketPath, S_IFSOCK, identity);
}

DeviceIdentity DeviceIdentity::Of(const QString& devicePath)
{
    DeviceIdentity identity;
    if (Vhid::IsVirtualDevicePath(devicePath)) {
        // A missing socket leaves the identity unknown, so it matches no later snapshot through
        // IsStillDevice.
        identity.known_ = BusSocketIdentityOf(Vhid::SocketPathOf(devicePath), &identity.socket_);
    } else if (StatusOf(devicePath, S_IFCHR, &identity.socket_)) {
        // The node's own status too: a node made again is a new file.
        identity.sysPath_ = HidrawSysPath(devicePath);
        identity.known_ = true;
    }
    return identity;
}

bool DeviceIdentity::operator==(const DeviceIdentity& other) const
{
    return known_ == other.known_ && socket_ == other.socket_ && sysPath_ == other.sysPath_;
}

bool IsStillDevice(const QString& devicePath, const DeviceIdentity& identity)
{
    // Two unknown identities compare equal, so the IsKnown test keeps "nothing then, nothing now"
    // from counting as the same device.
    return identity.IsKnown() && DeviceIdentity::Of(devicePath) == identity;
}
