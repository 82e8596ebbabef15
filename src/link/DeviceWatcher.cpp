#include "link/DeviceWatcher.h"

#include "link/VirtualHidBus.h"
#include "link/VirtualHidDevice.h"

#include <QDebug>
#include <QFile>
#include <QFileSystemWatcher>
#include <QSet>
#include <QSocketNotifier>

#include <libudev.h>

#include <cstring>
#include <memory>

namespace {
// Events after udev has set the node up (and applied its access rules).
constexpr char UdevEventSource[] = "udev";
constexpr char HidrawSubsystem[] = "hidraw";
constexpr char AddAction[] = "add";
constexpr char RemoveAction[] = "remove";
}

class DeviceWatcher::Private {
public:
    ~Private()
    {
        // Off the event loop before its descriptor goes.
        notifier.reset();
        if (monitor)
            udev_monitor_unref(monitor);
        if (context)
            udev_unref(context);
    }

    udev* context = nullptr;
    udev_monitor* monitor = nullptr;
    std::unique_ptr<QSocketNotifier> notifier;
    QSet<QString> busSockets;   // the socket paths seen at the last scan
};

DeviceWatcher::DeviceWatcher(QObject* parent) : QObject(parent), d_(new Private)
{
    StartHidrawMonitor();
    StartBusWatch();
}

DeviceWatcher::~DeviceWatcher() { delete d_; }

void DeviceWatcher::StartHidrawMonitor()
{
    d_->context = udev_new();
    if (d_->context)
        d_->monitor = udev_monitor_new_from_netlink(d_->context, UdevEventSource);
    if (!d_->monitor || udev_monitor_filter_add_match_subsystem_devtype(d_->monitor, HidrawSubsystem, nullptr) < 0
        || udev_monitor_enable_receiving(d_->monitor) < 0) {
        qDebug() << "device watcher: no udev monitor, hidraw arrivals and removals go unseen";
        return;
    }
    d_->notifier = std::make_unique<QSocketNotifier>(udev_monitor_get_fd(d_->monitor), QSocketNotifier::Read);
    connect(d_->notifier.get(), &QSocketNotifier::activated, this, &DeviceWatcher::ReadHidrawEvent);
}

void DeviceWatcher::ReadHidrawEvent()
{
    udev_device* device = udev_monitor_receive_device(d_->monitor);
    if (!device)
        return;
    const char* action = udev_device_get_action(device);
    const char* node = udev_device_get_devnode(device);
    if (action && node) {
        const QString path = QFile::decodeName(node);
        if (std::strcmp(action, AddAction) == 0)
            emit deviceArrived(path);
        else if (std::strcmp(action, RemoveAction) == 0)
            emit deviceRemoved(path);
    }
    udev_device_unref(device);
}

void DeviceWatcher::StartBusWatch()
{
    if (!Vhid::EnsureBusFolder())
        return;
    auto* folderWatcher = new QFileSystemWatcher(this);
    if (!folderWatcher->addPath(Vhid::BusFolder())) {
        qDebug().noquote() << "device watcher: cannot watch" << Vhid::BusFolder();
        return;
    }
    const QStringList sockets = VirtualSocketPaths();
    d_->busSockets = QSet<QString>(sockets.begin(), sockets.end());
    connect(folderWatcher, &QFileSystemWatcher::directoryChanged, this, &DeviceWatcher::RescanBus);
}

void DeviceWatcher::RescanBus()
{
    const QStringList sockets = VirtualSocketPaths();
    const QSet<QString> now(sockets.begin(), sockets.end());
    QStringList gone = (d_->busSockets - now).values();
    gone.sort();
    const QSet<QString> before = d_->busSockets;
    d_->busSockets = now;
    for (const QString& socketPath : gone)
        emit deviceRemoved(Vhid::DevicePathOf(socketPath));
    for (const QString& socketPath : sockets) {
        if (!before.contains(socketPath))
            emit deviceArrived(Vhid::DevicePathOf(socketPath));
    }
}
