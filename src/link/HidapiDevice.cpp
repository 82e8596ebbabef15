#include "link/HidapiDevice.h"

#include <QDebug>
#include <QFile>

#include <hidapi.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
bool HidapiReady()
{
    static const bool ready = hid_init() == 0;
    return ready;
}

class HidapiDevice : public HidDevice {
public:
    HidapiDevice(int lockFd, hid_device* device) : lockFd_(lockFd), device_(device) {}
    ~HidapiDevice() override
    {
        hid_close(device_);
        close(lockFd_);
    }
    HidapiDevice(const HidapiDevice&) = delete;
    HidapiDevice& operator=(const HidapiDevice&) = delete;

    bool WriteReport(const UsbReport& report) override
    {
        return hid_write(device_, report.data(), report.size()) == int(report.size());
    }

    HidReadResult ReadReport(UsbReport& report, int timeoutMs) override
    {
        // hidraw hands over the data without the report id; the report keeps id 0 first.
        report.fill(0);
        report[0] = Frame::ReportId;
        const int size = hid_read_timeout(device_, report.data() + 1, Frame::ReportDataSize, timeoutMs);
        if (size < 0)
            return HidReadResult::Failed;
        return size == 0 ? HidReadResult::TimedOut : HidReadResult::Report;
    }

private:
    int lockFd_;   // holds the flock() for as long as the device is open
    hid_device* device_;
};
}

QList<HidDeviceInfo> EnumerateHidapiDevices(std::uint16_t vendorId, std::uint16_t productId)
{
    QList<HidDeviceInfo> found;
    if (!HidapiReady())
        return found;
    hid_device_info* list = hid_enumerate(vendorId, productId);
    for (const hid_device_info* at = list; at; at = at->next)
        found.append({QFile::decodeName(at->path), at->vendor_id, at->product_id, at->release_number});
    hid_free_enumeration(list);
    return found;
}

// A node udev has not handed over yet (its access rules still to come) is
// not ready; one locked by another program is busy.
std::unique_ptr<HidDevice> OpenHidapiDevice(const QString& path, HidOpenFailure* failure)
{
    *failure = HidOpenFailure::NotReady;
    if (!HidapiReady())
        return nullptr;
    const QByteArray node = QFile::encodeName(path);
    const int lockFd = open(node.constData(), O_RDWR | O_CLOEXEC);
    if (lockFd < 0)
        return nullptr;
    if (flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        qDebug().noquote() << path << "is held by another program";
        close(lockFd);
        *failure = HidOpenFailure::Busy;
        return nullptr;
    }
    hid_device* device = hid_open_path(node.constData());
    if (!device) {
        close(lockFd);
        return nullptr;
    }
    *failure = HidOpenFailure::None;
    return std::make_unique<HidapiDevice>(lockFd, device);
}
