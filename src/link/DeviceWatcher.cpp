#include "link/DeviceWatcher.h"

#include "link/BusChangeTracker.h"
#include "link/DeviceIdentity.h"
#include "link/VirtualHidBus.h"
#include "link/VirtualHidDevice.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <libudev.h>

#include <cstring>
#include <memory>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Events after udev has set the node up (and applied its access rules).
constexpr char UdevEventSource[] = "udev";
constexpr char HidrawSubsystem[] = "hidraw";
constexpr char AddAction[] = "add";
constexpr char RemoveAction[] = "remove";

// A socket file made, moved in, deleted or moved away.
constexpr std::uint32_t BusFolderEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
// The folder itself removed or moved away; the watch is then gone.
constexpr std::uint32_t BusFolderSelfEvents = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED;
constexpr std::size_t BusEventBufferSize = 4096;
// The listings taken at the start while notices keep coming.
constexpr int StartListingTries = 8;

BusNoticeKind NoticeKindOf(std::uint32_t mask)
{
    if (mask & IN_CREATE)
        return BusNoticeKind::Created;
    if (mask & IN_DELETE)
        return BusNoticeKind::Deleted;
    if (mask & IN_MOVED_FROM)
        return BusNoticeKind::MovedFrom;
    return BusNoticeKind::MovedTo;
}

// The device sockets now in the folder; one gone between the listing and its
// status is left out, as it would be a moment later.
BusListing ListBusSockets()
{
    BusListing listing;
    BusSocketIdentity identity;
    for (const QString& socketPath : VirtualSocketPaths())
        if (BusSocketIdentityOf(socketPath, &identity))
            listing.insert(socketPath, identity);
    return listing;
}
}

class DeviceWatcher::Private {
public:
    ~Private()
    {
        // Off the event loop before its descriptor goes.
        notifier.reset();
        busNotifier.reset();
        if (busFd >= 0)
            close(busFd);
        if (monitor)
            udev_monitor_unref(monitor);
        if (context)
            udev_unref(context);
    }

    udev* context = nullptr;
    udev_monitor* monitor = nullptr;
    std::unique_ptr<QSocketNotifier> notifier;
    int busFd = -1;   // inotify on the bus folder
    int busWatch = -1;
    std::unique_ptr<QSocketNotifier> busNotifier;
    QDir busFolder;
    BusChangeTracker busChanges;
};

DeviceWatcher::DeviceWatcher(QObject* parent) : QObject(parent), d_(new Private)
{
    StartHidrawMonitor();
    StartBusWatch();
}

DeviceWatcher::~DeviceWatcher() = default;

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

// The folder's own notices name each file, so a socket replaced in place
// (a processor killed and started again, or an unplug and a plug read
// together) still shows as a removal and an arrival.
void DeviceWatcher::StartBusWatch()
{
    d_->busFd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (d_->busFd < 0) {
        qDebug() << "device watcher: no inotify, virtual devices go unseen";
        return;
    }
    if (!WatchBusFolder())
        return;
    // Listed again until no notice came meanwhile: the tracker takes the
    // first listing as later than every notice of what it shows.
    BusListing present = ListBusSockets();
    for (int tries = 0; tries < StartListingTries && !ReadBusNotices().isEmpty(); ++tries)
        present = ListBusSockets();
    d_->busChanges = BusChangeTracker(present);
    d_->busNotifier = std::make_unique<QSocketNotifier>(d_->busFd, QSocketNotifier::Read);
    connect(d_->busNotifier.get(), &QSocketNotifier::activated, this, &DeviceWatcher::ReadBusEvents);
}

// The folder made when missing; a watch on it ends when it is removed or
// moved away, and a new one follows the folder under its name.
bool DeviceWatcher::WatchBusFolder()
{
    if (d_->busWatch >= 0)
        inotify_rm_watch(d_->busFd, d_->busWatch);
    d_->busWatch = -1;
    if (!Vhid::EnsureBusFolder())
        return false;
    d_->busFolder = QDir(Vhid::BusFolder());
    d_->busWatch = inotify_add_watch(d_->busFd, QFile::encodeName(d_->busFolder.absolutePath()).constData(),
                                     BusFolderEvents | BusFolderSelfEvents | IN_ONLYDIR);
    if (d_->busWatch < 0)
        qDebug().noquote() << "device watcher: cannot watch" << Vhid::BusFolder();
    return d_->busWatch >= 0;
}

QVector<BusNotice> DeviceWatcher::ReadBusNotices()
{
    QVector<BusNotice> notices;
    bool folderLost = false;
    alignas(inotify_event) char buffer[BusEventBufferSize];
    ssize_t size;
    while ((size = read(d_->busFd, buffer, sizeof(buffer))) > 0) {
        for (const char* at = buffer; at < buffer + size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            at += sizeof(inotify_event) + event->len;
            if (event->mask & IN_Q_OVERFLOW)
                notices.append({BusNoticeKind::Overflowed, QString()});
            else if (event->wd != d_->busWatch)
                continue;   // a folder no longer watched
            else if (event->mask & BusFolderSelfEvents)
                folderLost = true;
            else if (event->len > 0)
                notices.append({NoticeKindOf(event->mask),
                                d_->busFolder.absoluteFilePath(QFile::decodeName(event->name))});
        }
    }
    // What happened in the new folder before its watch is in no notice.
    if (folderLost) {
        WatchBusFolder();
        notices.append({BusNoticeKind::Overflowed, QString()});
    }
    return notices;
}

bool DeviceWatcher::ReportedBusSocket(const QString& devicePath, BusSocketIdentity* identity) const
{
    return d_->busChanges.Holds(Vhid::SocketPathOf(devicePath), identity);
}

void DeviceWatcher::ReadBusEvents()
{
    RescanBus(ReadBusNotices());
}

// Removals first, then arrivals, each in path order. The new state is taken
// before any signal, since a receiver may run an event loop that rescans.
void DeviceWatcher::RescanBus(const QVector<BusNotice>& notices)
{
    const BusChanges changes = d_->busChanges.Take(notices, ListBusSockets());
    for (const QString& socketPath : changes.removed)
        emit deviceRemoved(Vhid::DevicePathOf(socketPath));
    for (const QString& socketPath : changes.arrived)
        emit deviceArrived(Vhid::DevicePathOf(socketPath));
}
