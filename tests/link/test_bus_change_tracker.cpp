// The bus folder's notices and listings, read by read, tell of each socket
// plugged, unplugged or replaced in place once, whatever reads the notices
// come in and whether a listing already shows what later notices tell.

#include "support/TestMain.h"

#include "link/BusChangeTracker.h"

namespace {
const QString Device = QStringLiteral("/bus/0483-5750-0200-sim1.sock");
const QString OtherDevice = QStringLiteral("/bus/0483-5750-0200-sim2.sock");
const QString ThirdDevice = QStringLiteral("/bus/0483-5750-0200-sim3.sock");
const QString FourthDevice = QStringLiteral("/bus/0483-5750-0200-sim4.sock");
// Where a plug binds its socket before renaming it onto the device's name.
const QString Hidden = QStringLiteral("/bus/.4242.1");
const QString NotADevice = QStringLiteral("/bus/notes.txt");

// The socket a device path held when watching began, a new plug's there, and
// other devices' sockets.
const BusSocketIdentity Stale{1, 11, 1000};
const BusSocketIdentity Fresh{1, 12, 2000};
const BusSocketIdentity Another{1, 13, 3000};
const BusSocketIdentity Third{1, 14, 4000};
const BusSocketIdentity Fourth{1, 15, 5000};

struct BusRead {
    QVector<BusNotice> notices;
    BusListing listing;   // taken after the read
};
using BusReads = QVector<BusRead>;

BusNotice Created(const QString& path) { return {BusNoticeKind::Created, path}; }
BusNotice Deleted(const QString& path) { return {BusNoticeKind::Deleted, path}; }
BusNotice MovedFrom(const QString& path) { return {BusNoticeKind::MovedFrom, path}; }
BusNotice MovedTo(const QString& path) { return {BusNoticeKind::MovedTo, path}; }
BusNotice Overflowed() { return {BusNoticeKind::Overflowed, QString()}; }

QString Removed(const QString& path) { return QStringLiteral("removed ") + path; }
QString Arrived(const QString& path) { return QStringLiteral("arrived ") + path; }
}

Q_DECLARE_METATYPE(BusListing)
Q_DECLARE_METATYPE(BusReads)

class TestBusChangeTracker : public QObject {
    Q_OBJECT

private slots:
    void reportsEachSocketOnce_data()
    {
        QTest::addColumn<BusListing>("present");
        QTest::addColumn<BusReads>("reads");
        QTest::addColumn<QStringList>("reported");

        const BusListing none;
        const BusListing stale{{Device, Stale}};
        const BusListing fresh{{Device, Fresh}};

        QTest::newRow("plug, the device listed with the hidden name's creation, then the rename")
            << none
            << BusReads{{{Created(Hidden)}, fresh}, {{MovedFrom(Hidden), MovedTo(Device)}, fresh}}
            << QStringList{Arrived(Device)};
        QTest::newRow("plug, the rename read before the device is listed")
            << none << BusReads{{{Created(Hidden)}, none}, {{MovedFrom(Hidden), MovedTo(Device)}, fresh}}
            << QStringList{Arrived(Device)};
        QTest::newRow("plug in one read")
            << none << BusReads{{{Created(Hidden), MovedFrom(Hidden), MovedTo(Device)}, fresh}}
            << QStringList{Arrived(Device)};

        QTest::newRow("deleted and created again, the new socket listed with the deletion")
            << stale << BusReads{{{Deleted(Device)}, fresh}, {{Created(Device)}, fresh}}
            << QStringList{Removed(Device), Arrived(Device)};
        QTest::newRow("deleted and created again, the deletion read alone")
            << stale << BusReads{{{Deleted(Device)}, none}, {{Created(Device)}, fresh}}
            << QStringList{Removed(Device), Arrived(Device)};
        QTest::newRow("deleted and created again, the new socket listed before either notice")
            << stale << BusReads{{{Created(NotADevice)}, fresh}, {{Deleted(Device), Created(Device)}, fresh}}
            << QStringList{Removed(Device), Arrived(Device)};
        QTest::newRow("deleted and plugged again through the hidden name, the new socket listed with the deletion")
            << stale
            << BusReads{{{Deleted(Device), Created(Hidden)}, fresh}, {{MovedFrom(Hidden), MovedTo(Device)}, fresh}}
            << QStringList{Removed(Device), Arrived(Device)};
        QTest::newRow("deleted and created again in one read")
            << stale << BusReads{{{Deleted(Device), Created(Device)}, fresh}}
            << QStringList{Removed(Device), Arrived(Device)};
        QTest::newRow("deleted and created again with the old socket's inode and time")
            << stale << BusReads{{{Deleted(Device), Created(Device)}, stale}}
            << QStringList{Removed(Device), Arrived(Device)};

        QTest::newRow("renamed over, the new socket listed with the hidden name's creation")
            << stale << BusReads{{{Created(Hidden)}, fresh}, {{MovedFrom(Hidden), MovedTo(Device)}, fresh}}
            << QStringList{Removed(Device), Arrived(Device)};
        QTest::newRow("renamed over, the move onto the device read alone")
            << stale << BusReads{{{Created(Hidden), MovedFrom(Hidden)}, fresh}, {{MovedTo(Device)}, fresh}}
            << QStringList{Removed(Device), Arrived(Device)};
        QTest::newRow("renamed over in one read")
            << stale << BusReads{{{Created(Hidden), MovedFrom(Hidden), MovedTo(Device)}, fresh}}
            << QStringList{Removed(Device), Arrived(Device)};

        QTest::newRow("unplug of one and plug of another in one read")
            << stale
            << BusReads{{{Deleted(Device), Created(Hidden), MovedFrom(Hidden), MovedTo(OtherDevice)},
                         {{OtherDevice, Fresh}}}}
            << QStringList{Removed(Device), Arrived(OtherDevice)};
        QTest::newRow("unplug beside a device left alone")
            << BusListing{{Device, Stale}, {OtherDevice, Another}}
            << BusReads{{{Deleted(Device)}, {{OtherDevice, Another}}}} << QStringList{Removed(Device)};
        QTest::newRow("moved to another device name")
            << stale << BusReads{{{MovedFrom(Device), MovedTo(OtherDevice)}, {{OtherDevice, Fresh}}}}
            << QStringList{Removed(Device), Arrived(OtherDevice)};

        QTest::newRow("overflow: replaced, gone, new and unchanged sockets")
            << BusListing{{Device, Stale}, {OtherDevice, Another}, {ThirdDevice, Third}}
            << BusReads{{{Overflowed()}, {{Device, Fresh}, {ThirdDevice, Third}, {FourthDevice, Fourth}}}}
            << QStringList{Removed(Device), Removed(OtherDevice), Arrived(Device), Arrived(FourthDevice)};
    }
    void reportsEachSocketOnce()
    {
        QFETCH(BusListing, present);
        QFETCH(BusReads, reads);
        QFETCH(QStringList, reported);

        BusChangeTracker tracker(present);
        QStringList changes;
        for (const BusRead& read : reads) {
            const BusChanges taken = tracker.Take(read.notices, read.listing);
            for (const QString& path : taken.removed)
                changes << Removed(path);
            for (const QString& path : taken.arrived)
                changes << Arrived(path);
        }
        // As text, so that a failure shows both lists whole.
        QCOMPARE(changes.join(QLatin1String(", ")), reported.join(QLatin1String(", ")));
    }
};

TAVRIK_TEST_MAIN(TestBusChangeTracker)
#include "test_bus_change_tracker.moc"
