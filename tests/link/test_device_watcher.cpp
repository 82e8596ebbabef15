// The device watcher reports virtual processors plugged into and unplugged
// from the bus by their device paths.

#include "support/SimDevices.h"
#include "support/TestMain.h"

#include "SimBusDevice.h"
#include "link/BusChangeTracker.h"
#include "link/DeviceWatcher.h"
#include "link/VirtualHidBus.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>

#include <atomic>
#include <functional>
#include <map>
#include <random>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using testsupport::NamedSim;

namespace {
constexpr int NoticeLimitMs = 10000;

// Listening sockets on the bus made, removed and renamed as processors and
// their plugs do, each one numbered so that a socket made on a freed inode
// within one tick is still another one.
class BusSockets {
public:
    struct Socket {
        int fd = -1;        // -1: a killed processor's file left behind
        int number = 0;
    };

    // Each socket's file stays linked in the graveyard once it leaves the
    // bus, so that no inode is reused: every socket has an identity of its own.
    explicit BusSockets(QString graveyard) : graveyard_(std::move(graveyard)) {}
    ~BusSockets()
    {
        for (auto& [path, socket] : held_)
            if (socket.fd >= 0)
                close(socket.fd);
    }

    // Bound under a hidden name, then renamed onto the device's name (over a
    // dead one's file), or bound right there.
    bool Plug(const QString& path, bool inPlace = false)
    {
        const QString bound = inPlace ? path : QFileInfo(path).path() + QStringLiteral("/.plug%1").arg(next_);
        Drop(path);
        Bury(path);
        if (inPlace)
            unlink(QFile::encodeName(path).constData());
        const int fd = Listening(bound);
        if (fd < 0 || (!inPlace && rename(QFile::encodeName(bound).constData(), QFile::encodeName(path).constData()) != 0))
            return false;
        held_[path] = {fd, ++next_};
        return true;
    }
    void Unplug(const QString& path)
    {
        Drop(path);
        Bury(path);
        unlink(QFile::encodeName(path).constData());
        held_.erase(path);
    }
    void Kill(const QString& path)
    {
        Drop(path);
        if (held_.count(path))
            held_[path].fd = -1;
    }
    bool Holds(const QString& path) const { return held_.count(path) > 0; }
    // The socket file at each path, live or left behind.
    std::map<QString, int> Numbers() const
    {
        std::map<QString, int> numbers;
        for (const auto& [path, socket] : held_)
            numbers[path] = socket.number;
        return numbers;
    }

private:
    static int Listening(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        if (name.size() >= int(sizeof(address.sun_path)))
            return -1;
        std::copy(name.cbegin(), name.cend(), address.sun_path);
        const int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return -1;
        if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || listen(fd, 1) != 0) {
            close(fd);
            return -1;
        }
        return fd;
    }
    void Bury(const QString& path)
    {
        if (held_.count(path))
            link(QFile::encodeName(path).constData(),
                 QFile::encodeName(graveyard_ + QStringLiteral("/%1").arg(++buried_)).constData());
    }
    void Drop(const QString& path)
    {
        const auto at = held_.find(path);
        if (at != held_.end() && at->second.fd >= 0) {
            close(at->second.fd);
            at->second.fd = -1;
        }
    }

    QString graveyard_;
    std::map<QString, Socket> held_;
    int next_ = 0;
    int buried_ = 0;
};

bool operator==(const BusSocketIdentity& one, const struct stat& other)
{
    return one.device == std::uint64_t(other.st_dev) && one.inode == std::uint64_t(other.st_ino)
           && one.changedNs == std::int64_t(other.st_ctim.tv_sec) * 1000000000 + other.st_ctim.tv_nsec;
}

// What the watcher has told so far: the paths it holds present, and each
// removal it told of. A removal told while the socket the watcher reported
// arrived is still at the path is a fault.
class WatcherReports {
public:
    WatcherReports(DeviceWatcher& watcher, QSet<QString> present) : present_(std::move(present))
    {
        QObject::connect(&watcher, &DeviceWatcher::deviceArrived, [this, &watcher](const QString& path) {
            if (present_.contains(path))
                faults_ << QStringLiteral("arrived twice: ") + path;
            present_.insert(path);
            ++arrivals_[path];
            BusSocketIdentity identity;
            if (watcher.ReportedBusSocket(path, &identity))
                arrivedAs_.insert(path, identity);
        });
        QObject::connect(&watcher, &DeviceWatcher::deviceRemoved, [this](const QString& path) {
            if (!present_.remove(path))
                faults_ << QStringLiteral("removed while not present: ") + path;
            ++removals_[path];
            struct stat now {};
            if (arrivedAs_.contains(path) && lstat(QFile::encodeName(Vhid::SocketPathOf(path)).constData(), &now) == 0
                && arrivedAs_.value(path) == now)
                faults_ << QStringLiteral("told gone while still there: ") + path;
            arrivedAs_.remove(path);
        });
    }
    const QSet<QString>& Present() const { return present_; }
    int Removals(const QString& path) const { return removals_.value(path); }
    int Arrivals(const QString& path) const { return arrivals_.value(path); }
    QStringList Faults() const { return faults_; }

private:
    QSet<QString> present_;
    QHash<QString, int> removals_;
    QHash<QString, int> arrivals_;
    QHash<QString, BusSocketIdentity> arrivedAs_;
    QStringList faults_;
};

QStringList PathsIn(const QSignalSpy& spy)
{
    QStringList paths;
    for (const QList<QVariant>& call : spy)
        paths << call.first().toString();
    return paths;
}
}

class TestDeviceWatcher : public QObject {
    Q_OBJECT

    testsupport::PerTestHome home_;

private slots:
    void init()
    {
        QVERIFY(home_.Renew());
    }

    void cleanup() { home_.Drop(); }

    void reportsPlugAndUnplug()
    {
        DeviceWatcher watcher;
        QSignalSpy arrived(&watcher, &DeviceWatcher::deviceArrived);
        QSignalSpy removed(&watcher, &DeviceWatcher::deviceRemoved);
        SimBusDevice sim;

        QVERIFY(sim.Plug());
        QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 1, NoticeLimitMs);
        QCOMPARE(PathsIn(arrived), QStringList{sim.DevicePath()});
        QCOMPARE(removed.count(), 0);

        sim.Unplug();
        QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, NoticeLimitMs);
        QCOMPARE(PathsIn(removed), QStringList{sim.DevicePath()});
        QCOMPARE(arrived.count(), 1);
    }

    void reportsOnlyNewDeviceSockets()
    {
        SimBusDevice present(NamedSim("dsp1")), added(NamedSim("dsp2"));
        QVERIFY(present.Plug());
        DeviceWatcher watcher;
        QSignalSpy arrived(&watcher, &DeviceWatcher::deviceArrived);
        QSignalSpy removed(&watcher, &DeviceWatcher::deviceRemoved);

        for (const char* name : {"notes.txt", "0483-5750-0200-plain.sock"}) {
            QFile file(Vhid::BusFolder() + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(added.Plug());
        QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 1, NoticeLimitMs);
        QCOMPARE(PathsIn(arrived), QStringList{added.DevicePath()});
        QCOMPARE(removed.count(), 0);
    }

    // Read together, the folder's notices still tell of a new socket at the
    // old path: a removal, then an arrival.
    void reportsASocketReplacedInPlace_data()
    {
        QTest::addColumn<bool>("crash");
        QTest::newRow("unplug and plug at once") << false;
        QTest::newRow("crash and restart") << true;
    }
    void reportsASocketReplacedInPlace()
    {
        QFETCH(bool, crash);
        SimBusDevice sim;
        QVERIFY(sim.Plug());
        DeviceWatcher watcher;
        QSignalSpy arrived(&watcher, &DeviceWatcher::deviceArrived);
        QSignalSpy removed(&watcher, &DeviceWatcher::deviceRemoved);

        if (crash)
            sim.Crash();
        else
            sim.Unplug();
        QVERIFY(sim.Plug());
        QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 1, NoticeLimitMs);
        QCOMPARE(PathsIn(removed), QStringList{sim.DevicePath()});
        QCOMPARE(PathsIn(arrived), QStringList{sim.DevicePath()});
    }

    // Processors plugged, unplugged, bounced once and twice, killed and
    // restarted from another thread while the watcher reads: once the
    // watcher has caught up (a socket made after the churn is told of and
    // told gone), it holds present exactly what the folder holds, told of the
    // going of each socket that went, and never told of the going of one
    // that is still there.
    void followsSocketsChurnedFromAnotherThread()
    {
        constexpr int Rounds = 400;
        const QString folder = Vhid::BusFolder();
        QVERIFY(Vhid::EnsureBusFolder());
        const auto deviceAt = [&](const char* name) {
            const SimConfig processor = NamedSim(name);
            return folder + QLatin1Char('/')
                   + Vhid::SocketFileName(
                       {processor.vendorId, processor.productId, processor.releaseNumber, processor.name});
        };
        const QString stable = deviceAt("stable");
        const QString sentinel = deviceAt("sentinel");
        const QStringList churned{deviceAt("churn1"), deviceAt("churn2"), deviceAt("churn3"), deviceAt("churn4")};

        const QString graveyard = QFileInfo(folder).path() + QStringLiteral("/graveyard");
        QVERIFY(QDir().mkpath(graveyard));
        BusSockets sockets(graveyard);
        QVERIFY(sockets.Plug(stable));
        DeviceWatcher watcher;
        WatcherReports reports(watcher, {Vhid::DevicePathOf(stable)});
        std::mt19937 random(42);
        QHash<QString, int> removalsBefore;

        for (int round = 0; round < Rounds; ++round) {
            const std::map<QString, int> before = sockets.Numbers();
            QStringList done;
            std::vector<std::function<bool()>> steps;
            for (const QString& path : churned) {
                const auto plug = [&sockets, path] { return sockets.Plug(path); };
                const auto bind = [&sockets, path] { return sockets.Plug(path, true); };
                const auto unplug = [&sockets, path] {
                    sockets.Unplug(path);
                    return true;
                };
                const auto kill = [&sockets, path] {
                    sockets.Kill(path);
                    return true;
                };
                const bool held = sockets.Holds(path);
                const QString name = QFileInfo(path).fileName();
                switch (random() % 6) {
                case 0:
                    break;
                case 1:
                    steps.push_back(held ? std::function<bool()>(unplug) : plug);
                    done << name + (held ? QStringLiteral(" unplug") : QStringLiteral(" plug"));
                    break;
                case 2:
                    if (held)
                        steps.push_back(unplug);
                    steps.push_back(plug);
                    done << name + QStringLiteral(" bounce");
                    break;
                case 3:
                    if (held)
                        steps.push_back(unplug);
                    steps.insert(steps.end(), {plug, unplug, plug});
                    done << name + QStringLiteral(" double bounce");
                    break;
                case 4:
                    if (held)
                        steps.insert(steps.end(), {kill, plug});
                    else
                        steps.push_back(plug);
                    done << name + QStringLiteral(" kill and restart");
                    break;
                default:
                    if (held)
                        steps.push_back(unplug);
                    steps.insert(steps.end(), {bind, unplug, bind});
                    done << name + QStringLiteral(" bound in place twice");
                    break;
                }
            }
            // The watcher reads while the churn goes on: the loop runs each
            // notice as it comes, and ends with the churn (or at the limit).
            QEventLoop reading;
            QTimer::singleShot(NoticeLimitMs, &reading, &QEventLoop::quit);
            std::atomic<bool> churnedAll{false};
            std::atomic<bool> refused{false};
            std::thread churn([&, seed = random()] {
                // Other files touched between the steps wake the watcher, so
                // that its reads and listings fall among the steps.
                std::mt19937 spread(seed);
                const QString noise = folder + QStringLiteral("/notes.txt");
                for (const auto& step : steps) {
                    refused = refused || !step();
                    for (std::uint32_t touches = spread() % 4; touches > 0; --touches) {
                        QFile file(noise);
                        if (file.exists())
                            file.remove();
                        else
                            file.open(QIODevice::WriteOnly);
                    }
                }
                churnedAll = true;
                QMetaObject::invokeMethod(&reading, &QEventLoop::quit, Qt::QueuedConnection);
            });
            reading.exec();
            churn.join();
            QVERIFY(churnedAll);
            QVERIFY2(!refused, "a socket could not be made");
            const std::map<QString, int> after = sockets.Numbers();

            // Told of a socket made after the churn, and of its going: every
            // notice of the churn has been read by then.
            const int sentinelArrivals = reports.Arrivals(Vhid::DevicePathOf(sentinel));
            const int sentinelRemovals = reports.Removals(Vhid::DevicePathOf(sentinel));
            QVERIFY(sockets.Plug(sentinel, true));
            QTRY_COMPARE_WITH_TIMEOUT(reports.Arrivals(Vhid::DevicePathOf(sentinel)), sentinelArrivals + 1,
                                      NoticeLimitMs);
            sockets.Unplug(sentinel);
            QTRY_COMPARE_WITH_TIMEOUT(reports.Removals(Vhid::DevicePathOf(sentinel)), sentinelRemovals + 1,
                                      NoticeLimitMs);

            const QString what = QStringLiteral("round %1: %2").arg(round).arg(done.join(QLatin1String(", ")));
            QSet<QString> held;
            for (const auto& [path, number] : after)
                held.insert(Vhid::DevicePathOf(path));
            QVERIFY2(reports.Faults().isEmpty(), qPrintable(what + QLatin1String(": ") + reports.Faults().join(", ")));
            QVERIFY2(reports.Present() == held, qPrintable(what + QLatin1String(": not what the folder holds")));
            for (const QString& path : churned) {
                const auto was = before.find(path);
                const auto is = after.find(path);
                if (was == before.end())
                    continue;
                const bool went = is == after.end() || is->second != was->second;
                const int removals = reports.Removals(Vhid::DevicePathOf(path)) - removalsBefore.value(path);
                QVERIFY2(went || removals == 0,
                         qPrintable(what + QLatin1String(": a socket still there told gone: ") + path));
                QVERIFY2(!went || removals > 0, qPrintable(what + QLatin1String(": a socket's going not told: ") + path));
            }
            for (const QString& path : churned)
                removalsBefore[path] = reports.Removals(Vhid::DevicePathOf(path));
        }
        QCOMPARE(reports.Removals(Vhid::DevicePathOf(stable)), 0);
    }

    // The watch follows the bus folder when it is removed and made again.
    void aBusFolderMadeAgainIsWatched()
    {
        DeviceWatcher watcher;
        QSignalSpy arrived(&watcher, &DeviceWatcher::deviceArrived);
        QVERIFY(QDir(Vhid::BusFolder()).removeRecursively());
        QTRY_VERIFY_WITH_TIMEOUT(QDir(Vhid::BusFolder()).exists(), NoticeLimitMs);

        SimBusDevice sim;
        QVERIFY(sim.Plug());
        QTRY_COMPARE_WITH_TIMEOUT(PathsIn(arrived), QStringList{sim.DevicePath()}, NoticeLimitMs);
    }
};

TAVRIK_TEST_MAIN(TestDeviceWatcher)
#include "test_device_watcher.moc"
