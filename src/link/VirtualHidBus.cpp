/*
 * Fixes the virtual bus's folder and naming: the folder comes from the environment and is created
 * and checked before use, socket file names carry the device's three ids as four lower-case hex
 * digits each plus a name, and device paths wrap a socket path in the prefix that SocketPathOf
 * strips again.
 */
#include "link/VirtualHidBus.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace Vhid {
namespace {
const QRegularExpression SocketFilePattern(
    QStringLiteral("^([0-9a-f]{4})-([0-9a-f]{4})-([0-9a-f]{4})-([A-Za-z0-9_-]+)\\.sock$"));

// Pads to four lower-case digits: 10 gives "000a", which the lower-case file name pattern accepts.
QString Hex4(std::uint16_t value) { return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')); }

// Always false, so a check can return its call directly; reason may be null.
bool Refuse(const QString& text, QString* reason)
{
    qDebug().noquote() << "virtual HID bus:" << text;
    if (reason)
        *reason = text;
    return false;
}
}

QString BusFolder()
{
    const QString own = qEnvironmentVariable("TAVRIK_VHID_DIR");
    if (!own.isEmpty())
        return own;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return runtime + QStringLiteral("/tavrik-vhid");
    // Carries the user id so that each user's fallback folder under /tmp is its own.
    return QStringLiteral("/tmp/tavrik-vhid-%1").arg(getuid());
}

bool IsFolderSafe(const QString& folder, QString* reason)
{
    struct stat info {};
    // lstat reports a symbolic link itself, so a link to a folder fails the folder test below.
    if (lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return Refuse(QStringLiteral("%1 does not exist").arg(folder), reason);
    if (!S_ISDIR(info.st_mode))
        return Refuse(QStringLiteral("%1 is not a folder").arg(folder), reason);
    if (info.st_uid != getuid())
        return Refuse(QStringLiteral("%1 belongs to another user").arg(folder), reason);
    if (info.st_mode & (S_IWGRP | S_IWOTH))
        return Refuse(QStringLiteral("%1 is writable by others").arg(folder), reason);
    return true;
}

bool EnsureBusFolder(QString* reason)
{
    const QString folder = BusFolder();
    const QByteArray native = QFile::encodeName(folder);
    // Only the last part of the path is made; an existing folder is accepted here but still
    // checked, since its owner and mode were not set by this call.
    if (mkdir(native.constData(), FolderMode) != 0 && errno != EEXIST)
        return Refuse(QStringLiteral("cannot create %1").arg(folder), reason);
    return IsFolderSafe(folder, reason);
}

bool IsValidName(const QString& name)
{
    static const QRegularExpression Pattern(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return Pattern.match(name).hasMatch();
}

QString SocketFileName(const DeviceName& device)
{
    if (!IsValidName(device.name))
        return {};
    return QStringLiteral("%1-%2-%3-%4%5")
        .arg(Hex4(device.vendorId), Hex4(device.productId), Hex4(device.releaseNumber), device.name,
             QLatin1String(SocketSuffix));
}

bool ParseSocketFileName(const QString& fileName, DeviceName* device)
{
    const QRegularExpressionMatch match = SocketFilePattern.match(fileName);
    if (!match.hasMatch())
        return false;
    device->vendorId = std::uint16_t(match.captured(1).toUShort(nullptr, 16));
    device->productId = std::uint16_t(match.captured(2).toUShort(nullptr, 16));
    device->releaseNumber = std::uint16_t(match.captured(3).toUShort(nullptr, 16));
    device->name = match.captured(4);
    return true;
}

QString DevicePathOf(const QString& socketPath)
{
    return QLatin1String(PathPrefix) + QFileInfo(socketPath).absoluteFilePath();
}

bool IsVirtualDevicePath(const QString& devicePath) { return devicePath.startsWith(QLatin1String(PathPrefix)); }

QString SocketPathOf(const QString& devicePath)
{
    // sizeof counts the terminating zero, so mid(5) drops the five prefix characters:
    // "vhid:/run/a.sock" gives "/run/a.sock".
    return IsVirtualDevicePath(devicePath) ? devicePath.mid(int(sizeof(PathPrefix)) - 1) : QString();
}

}
