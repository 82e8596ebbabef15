#include "link/VirtualHidDevice.h"

#include "link/LinkTimeLimits.h"
#include "link/VirtualHidBus.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
bool IsSocket(const QString& path)
{
    struct stat info {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// A negative time-out waits for ever.
QDeadlineTimer DeadlineIn(int timeoutMs)
{
    return timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs);
}

// poll() resumed after signals, until the deadline.
int PollUntil(pollfd& fd, const QDeadlineTimer& deadline)
{
    for (;;) {
        const int ready = poll(&fd, 1, deadline.isForever() ? -1 : int(deadline.remainingTime()));
        if (ready >= 0 || errno != EINTR)
            return ready;
    }
}

// Never blocks: a listener whose queue is full (one that never accepts)
// refuses at once, and the caller goes on to the next device.
int Connect(const QString& socketPath)
{
    const QByteArray native = QFile::encodeName(socketPath);
    sockaddr_un address {};
    if (native.isEmpty() || native.size() >= int(sizeof(address.sun_path)))
        return -1;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), std::size_t(native.size()));
    const int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    int result;
    do
        result = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// A busy device closes a second connection at once, without data.
bool ClosedAtOnce(int fd)
{
    pollfd check = {fd, POLLRDHUP, 0};
    return PollUntil(check, DeadlineIn(VirtualBusyCheckMs)) != 0 && (check.revents & (POLLRDHUP | POLLHUP | POLLERR));
}

class VirtualHidDevice : public HidDevice {
public:
    explicit VirtualHidDevice(int fd) : fd_(fd) {}
    ~VirtualHidDevice() override { close(fd_); }
    VirtualHidDevice(const VirtualHidDevice&) = delete;
    VirtualHidDevice& operator=(const VirtualHidDevice&) = delete;

    // A report that finds no room within the transaction limit is a failed
    // write, so a device that stops reading cannot hold the link for ever.
    bool WriteReport(const UsbReport& report) override
    {
        const QDeadlineTimer deadline = DeadlineIn(LinkLimits().transactionMs);
        for (;;) {
            const ssize_t sent = send(fd_, report.data(), report.size(), MSG_NOSIGNAL);
            if (sent >= 0)
                return sent == ssize_t(report.size());
            if (errno == EINTR)
                continue;
            if (errno == EPIPE || errno == ECONNRESET) {
                ClosedByDevice();
                return false;
            }
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                return false;
            pollfd room = {fd_, POLLOUT, 0};
            if (PollUntil(room, deadline) <= 0)
                return false;
        }
    }

    HidReadResult ReadReport(UsbReport& report, int timeoutMs) override
    {
        const QDeadlineTimer deadline = DeadlineIn(timeoutMs);
        for (;;) {
            pollfd wait = {fd_, POLLIN, 0};
            const int ready = PollUntil(wait, deadline);
            if (ready < 0)
                return HidReadResult::Failed;
            if (ready == 0)
                return HidReadResult::TimedOut;
            const ssize_t size = recv(fd_, report.data(), report.size(), MSG_TRUNC);
            if (size < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
                continue;
            // A device that closes with our report unread resets the connection.
            if (size == 0 || (size < 0 && errno == ECONNRESET))
                ClosedByDevice();
            // End of stream is an unplug; a message of another size breaks the bus's rule.
            if (size != ssize_t(report.size())) {
                report.fill(0);
                return HidReadResult::Failed;
            }
            answered_ = true;
            return HidReadResult::Report;
        }
    }

    bool Refused() const override { return refused_; }

private:
    void ClosedByDevice() { refused_ = refused_ || !answered_; }

    int fd_;
    // Set in the link's thread, read in the caller's once the link failed.
    std::atomic<bool> answered_{false};
    std::atomic<bool> refused_{false};
};
}

QStringList VirtualSocketPaths()
{
    QStringList paths;
    if (!Vhid::EnsureBusFolder())
        return paths;
    const QDir folder(Vhid::BusFolder());
    const QStringList names = folder.entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    Vhid::DeviceName device;
    for (const QString& name : names) {
        const QString path = folder.absoluteFilePath(name);
        if (Vhid::ParseSocketFileName(name, &device) && IsSocket(path))
            paths.append(path);
    }
    return paths;
}

QList<HidDeviceInfo> EnumerateVirtualDevices(std::uint16_t vendorId, std::uint16_t productId)
{
    QList<HidDeviceInfo> found;
    for (const QString& socketPath : VirtualSocketPaths()) {
        Vhid::DeviceName device;
        Vhid::ParseSocketFileName(QFileInfo(socketPath).fileName(), &device);
        if (device.vendorId == vendorId && device.productId == productId)
            found.append({Vhid::DevicePathOf(socketPath), device.vendorId, device.productId, device.releaseNumber});
    }
    return found;
}

// A connection closed at once is a busy device's answer, or an unplug's
// during the check: the caller tells them apart by the socket's identity.
std::unique_ptr<HidDevice> OpenVirtualDevice(const QString& devicePath, HidOpenFailure* failure, HidBusyCheck check)
{
    const int fd = Connect(Vhid::SocketPathOf(devicePath));
    if (fd < 0) {
        *failure = HidOpenFailure::NotReady;
        return nullptr;
    }
    if (check == HidBusyCheck::Wait && ClosedAtOnce(fd)) {
        close(fd);
        *failure = HidOpenFailure::Busy;
        return nullptr;
    }
    return std::make_unique<VirtualHidDevice>(fd);
}
