#pragma once
// The virtual HID bus: a folder of listening SOCK_SEQPACKET sockets, one per
// device, each message one 65-byte report. Other programs speak it too, so its
// folder, names and paths are fixed here for both ends.

#include <QString>

#include <cstdint>

namespace Vhid {

// "vhid:" followed by the socket's absolute path is the device path.
constexpr char PathPrefix[] = "vhid:";
constexpr char SocketSuffix[] = ".sock";
constexpr int FolderMode = 0700;

struct DeviceName {
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint16_t releaseNumber = 0;
    QString name;   // letters, digits, '_' or '-'
};

// $TAVRIK_VHID_DIR, else $XDG_RUNTIME_DIR/tavrik-vhid, else /tmp/tavrik-vhid-<uid>.
QString BusFolder();

// Creates the bus folder (mode 0700) when it is missing. False, with the reason
// written to the debug output and into *reason, when it cannot be made or is
// not safe: not owned by this user, or writable by group or others.
bool EnsureBusFolder(QString* reason = nullptr);
bool IsFolderSafe(const QString& folder, QString* reason = nullptr);

bool IsValidName(const QString& name);
// "0483-5750-0200-sim1.sock"; empty for a name that is not valid.
QString SocketFileName(const DeviceName& device);
bool ParseSocketFileName(const QString& fileName, DeviceName* device);

QString DevicePathOf(const QString& socketPath);
bool IsVirtualDevicePath(const QString& devicePath);
// The socket behind a "vhid:" path; empty for any other path.
QString SocketPathOf(const QString& devicePath);

}
