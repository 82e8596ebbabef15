#pragma once
// Reports processors arriving and leaving: hidraw nodes through a udev
// monitor, virtual devices through inotify on the bus folder.

#include <QObject>
#include <QString>
#include <QVector>
#include <memory>

struct BusNotice;
struct BusSocketIdentity;

class DeviceWatcher : public QObject {
    Q_OBJECT
public:
    explicit DeviceWatcher(QObject* parent = nullptr);
    ~DeviceWatcher() override;

    // The socket of a "vhid:" device path the watcher last reported arrived;
    // false when it reports none there.
    bool ReportedBusSocket(const QString& devicePath, BusSocketIdentity* identity) const;

signals:
    // The device path, as EnumerateHidDevices() lists it (any HID device, not only processors).
    void deviceArrived(const QString& path);
    void deviceRemoved(const QString& path);

private:
    void StartHidrawMonitor();
    void StartBusWatch();
    bool WatchBusFolder();
    void ReadHidrawEvent();
    // Every notice queued: one read's, in order.
    QVector<BusNotice> ReadBusNotices();
    void ReadBusEvents();
    // notices: one read's, in order.
    void RescanBus(const QVector<BusNotice>& notices);

    class Private;
    std::unique_ptr<Private> d_;
};
