#pragma once
// Reports processors arriving and leaving: hidraw nodes through a udev
// monitor, virtual devices through inotify on the bus folder.

#include <QObject>
#include <QString>
#include <QVector>

struct BusNotice;

class DeviceWatcher : public QObject {
    Q_OBJECT
public:
    explicit DeviceWatcher(QObject* parent = nullptr);
    ~DeviceWatcher() override;

signals:
    // The device path, as EnumerateHidDevices() lists it (any HID device, not only processors).
    void deviceArrived(const QString& path);
    void deviceRemoved(const QString& path);

private:
    void StartHidrawMonitor();
    void StartBusWatch();
    void ReadHidrawEvent();
    void ReadBusEvents();
    // notices: one read's, in order.
    void RescanBus(const QVector<BusNotice>& notices);

    class Private;
    Private* d_;
};
