// The device watcher reports virtual processors plugged into and unplugged
// from the bus by their device paths.

#include "support/TestMain.h"

#include "SimBusDevice.h"
#include "link/DeviceWatcher.h"
#include "link/VirtualHidBus.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>


namespace {
constexpr int NoticeLimitMs = 10000;

SimConfig Named(const char* name)
{
    SimConfig config;
    config.name = QString::fromLatin1(name);
    return config;
}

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
        SimBusDevice present(Named("dsp1")), added(Named("dsp2"));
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
