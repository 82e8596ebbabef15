// The bus folder's notices and listings, read by read, tell of each socket
// plugged, unplugged or replaced in place once, whatever reads the notices
// come in and whether a listing already shows what later notices tell.

#include "support/TestMain.h"

#include "link/BusChangeTracker.h"

namespace {
// Device paths in the bus folder. NotADevice is a file whose notices must never be reported.
const QString Device = QStringLiteral("/bus/0483-5750-0200-sim1.sock");
const QString OtherDevice = QStringLiteral("/bus/0483-5750-0200-sim2.sock");
const QString ThirdDevice = QStringLiteral("/bus/0483-5750-0200-sim3.sock");
const QString FourthDevice = QStringLiteral("/bus/0483-5750-0200-sim4.sock");
// Where a plug binds its socket before renaming it onto the device's name.
const QString Hidden = QStringLiteral("/bus/.4242.1");
// Used as a notice that changes nothing for any device, so a read can happen without a device
// notice in it.
const QString NotADevice = QStringLiteral("/bus/notes.txt");

// The socket a device path held when watching began, a new plug's there, and
// other devices' sockets.
const BusSocketIdentity Stale{1, 11, 1000};
// Each identity differs from the others, so a listing tells a replaced socket from the one it
// replaced; Stale is reused to test a new socket with the old identity.
const BusSocketIdentity Fresh{1, 12, 2000};
const BusSocketIdentity Another{1, 13, 3000};
const BusSocketIdentity Third{1, 14, 4000};
const BusSocketIdentity Fourth{1, 15, 5000};
// The socket a bounce ends with.
const BusSocketIdentity Final{1, 16, 6000};

// One read of the bus folder: the notices it delivered, then the listing taken after them.
struct BusRead {
    QVector<BusNotice> notices;
    BusListing listing;   // taken after the read
};
using BusReads = QVector<BusRead>;

// Notice builders that keep the data rows short.
BusNotice Created(const QString& path) { return {BusNoticeKind::Created, path}; }
BusNotice Deleted(const QString& path) { return {BusNoticeKind::Deleted, path}; }
BusNotice MovedFrom(const QString& path) { return {BusNoticeKind::MovedFrom, path}; }
BusNotice MovedTo(const QString& path) { return {BusNoticeKind::MovedTo, path}; }
BusNotice Overflowed() { return {BusNoticeKind::Overflowed, QString()}; }

// Changes are turned into text so that a whole run compares as one list.
QString Removed(const QString& path) { return QStringLiteral("removed ") + path; }
QString Arrived(const QString& path) { return QStringLiteral("arrived ") + path; }
}

// One unplug or plug: its notices, and what the path holds after them.
struct Step {
    QVector<BusNotice> notices;
    bool plugged = false;
    BusSocketIdentity identity;
};

// These metatypes let the listing, reads and steps serve as data columns.
Q_DECLARE_METATYPE(BusListing)
Q_DECLARE_METATYPE(BusReads)
Q_DECLARE_METATYPE(QVector<Step>)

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

        // A plug binds under the hidden name and renames onto the device path. Wherever the
        // listing catches it, the plug is reported once as an arrival.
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

        // A deletion then a creation at the same path is always removed then arrived, whether the
        // new socket is already listed at the deletion, listed later, or listed before either
        // notice.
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
        // The new socket carries the old identity. Only the notices show the replacement, and it
        // is still reported.
        QTest::newRow("deleted and created again with the old socket's inode and time")
            << stale << BusReads{{{Deleted(Device), Created(Device)}, stale}}
            << QStringList{Removed(Device), Arrived(Device)};

        // Renamed over: no Deleted notice, yet the old socket is reported gone once the move lands
        // on its path.
        QTest::newRow("renamed over, the new socket listed with the hidden name's creation")
            << stale << BusReads{{{Created(Hidden)}, fresh}, {{MovedFrom(Hidden), MovedTo(Device)}, fresh}}
            << QStringList{Removed(Device), Arrived(Device)};
        QTest::newRow("renamed over, the move onto the device read alone")
            << stale << BusReads{{{Created(Hidden), MovedFrom(Hidden)}, fresh}, {{MovedTo(Device)}, fresh}}
            << QStringList{Removed(Device), Arrived(Device)};
        QTest::newRow("renamed over in one read")
            << stale << BusReads{{{Created(Hidden), MovedFrom(Hidden), MovedTo(Device)}, fresh}}
            << QStringList{Removed(Device), Arrived(Device)};

        // Notices for two paths in one read give one removal for the first path and one arrival
        // for the second.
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

        // Two full replugs. If the first listing already shows Final, the middle socket is never
        // seen and one replacement is reported; if it shows Fresh, both are.
        const BusListing final{{Device, Final}};
        const QVector<BusNotice> replug{Deleted(Device), Created(Hidden), MovedFrom(Hidden), MovedTo(Device)};
        QTest::newRow("double bounce, the first read's listing already shows the last socket")
            << stale << BusReads{{replug, final}, {replug, final}} << QStringList{Removed(Device), Arrived(Device)};
        QTest::newRow("double bounce, the middle socket listed, the last read with its own listing")
            << stale << BusReads{{replug, fresh}, {replug, final}}
            << QStringList{Removed(Device), Arrived(Device), Removed(Device), Arrived(Device)};
        // The first listing already shows the last socket. The later deletion and creation are
        // taken as what led to it, so only one arrival is expected.
        QTest::newRow("double bounce from nothing, the listing ahead of the notices")
            << none
            << BusReads{{{Created(Hidden), MovedFrom(Hidden), MovedTo(Device)}, final},
                        {{Deleted(Device), Created(Device)}, final}}
            << QStringList{Arrived(Device)};
        QTest::newRow("the same identity again, the deletion read with the new socket listed")
            << stale << BusReads{{{Deleted(Device)}, stale}, {{Created(Device)}, stale}}
            << QStringList{Removed(Device), Arrived(Device)};
        QTest::newRow("the same identity again through the hidden name, split at the deletion")
            << stale
            << BusReads{{{Deleted(Device)}, stale}, {{Created(Hidden), MovedFrom(Hidden), MovedTo(Device)}, stale}}
            << QStringList{Removed(Device), Arrived(Device)};
        QTest::newRow("the same identity again, then nothing more named")
            << stale << BusReads{{{Deleted(Device)}, stale}, {{Created(Device)}, stale}, {{Created(NotADevice)}, stale}}
            << QStringList{Removed(Device), Arrived(Device)};
        // Here the socket was listed a read before the deletion, so the same identity again counts
        // as a replacement.
        QTest::newRow("the same identity again after the socket was listed a read before")
            << none << BusReads{{{Created(Device)}, fresh}, {{Created(NotADevice)}, fresh},
                                {{Deleted(Device), Created(Device)}, fresh}}
            << QStringList{Arrived(Device), Removed(Device), Arrived(Device)};

        // After an overflow the listing alone decides. Device has a new identity, OtherDevice is
        // gone, FourthDevice is new, and ThirdDevice is unchanged and left out. Removals come
        // before arrivals.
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

        // The tracker starts from the listing present when watching begins; paths in it are not
        // reported as arrivals.
        BusChangeTracker tracker(present);
        QStringList changes;
        // Within each read, removals are listed before arrivals, which is the order every expected
        // row uses.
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

    // Every way the notices of a run of unplugs and plugs at one path can
    // be split over reads, each listing taken anywhere between its read and
    // the next: the sockets reported end as the last one, a socket still
    // listed under its identity is never reported gone, and a socket that
    // went is reported gone.
    void anySplitEndsWithTheLastSocket_data()
    {
        QTest::addColumn<bool>("presentAtStart");
        QTest::addColumn<QVector<Step>>("steps");

        // An unplug leaves the path empty. A plug arrives through the hidden name, and a bind
        // creates the socket directly on the device name.
        const Step unplug{{Deleted(Device)}, false, {}};
        const auto plug = [](const BusSocketIdentity& identity) {
            return Step{{Created(Hidden), MovedFrom(Hidden), MovedTo(Device)}, true, identity};
        };
        const auto bind = [](const BusSocketIdentity& identity) { return Step{{Created(Device)}, true, identity}; };

        QTest::newRow("plug") << false << QVector<Step>{plug(Fresh)};
        QTest::newRow("unplug") << true << QVector<Step>{unplug};
        QTest::newRow("bounce") << true << QVector<Step>{unplug, plug(Fresh)};
        QTest::newRow("bounce by bind") << true << QVector<Step>{unplug, bind(Fresh)};
        // The new socket takes the old identity, Stale, as a freed inode reused within the same
        // tick would.
        QTest::newRow("bounce onto the freed inode in the same tick") << true << QVector<Step>{unplug, bind(Stale)};
        QTest::newRow("double bounce") << true << QVector<Step>{unplug, plug(Fresh), unplug, plug(Final)};
        QTest::newRow("plug and bounce") << false << QVector<Step>{plug(Fresh), unplug, plug(Final)};
        QTest::newRow("triple bounce")
            << true << QVector<Step>{unplug, plug(Another), unplug, bind(Fresh), unplug, plug(Final)};
        // A killed processor's socket file is renamed over by the next plug.
        QTest::newRow("kill and restart twice") << true << QVector<Step>{plug(Fresh), plug(Final)};
        QTest::newRow("bounce ending unplugged") << true << QVector<Step>{unplug, plug(Fresh), unplug};
    }
    void anySplitEndsWithTheLastSocket()
    {
        QFETCH(bool, presentAtStart);
        QFETCH(QVector<Step>, steps);

        // The notices in order, and after each one what the path holds.
        QVector<BusNotice> notices;
        QVector<BusListing> holds;
        BusListing holding;
        if (presentAtStart)
            holding.insert(Device, Stale);
        const BusListing atStart = holding;
        holds << holding;
        for (const Step& step : steps) {
            for (int i = 0; i < step.notices.size(); ++i) {
                notices << step.notices.at(i);
                // The socket is on the device's name with its step's last notice.
                if (i == step.notices.size() - 1) {
                    holding.clear();
                    if (step.plugged)
                        holding.insert(Device, step.identity);
                }
                holds << holding;
            }
        }
        // Every step has at least one notice, so count is at least 1 and the shift below is valid.
        const int count = notices.size();

        // Split points: bit i set ends a read after notice i.
        for (int splits = 0; splits < (1 << (count - 1)); ++splits) {
            // Read boundaries as counts of notices taken; the last read always ends at count.
            QVector<int> ends;
            for (int i = 0; i < count - 1; ++i)
                if (splits & (1 << i))
                    ends << i + 1;
            ends << count;
            // Each listing anywhere up to the end of the next read.
            QVector<int> at(ends.size());
            // Each read's listing starts at its own end and may move up to the next read's end;
            // the last read's listing stays at count.
            for (int k = 0; k < ends.size(); ++k)
                at[k] = ends.at(k);
            // Walks every combination of listing positions in odometer fashion: at[k] advances,
            // and on reaching the next read's end it resets and carries. For ends {2,4}, at[0]
            // takes 2, 3 and 4, so there are three checks.
            for (;;) {
                CheckSplit(atStart, notices, holds, ends, at);
                // Stops at the first failing split, so one fault is not reported for every split
                // that follows.
                if (QTest::currentTestFailed())
                    return;
                int k = 0;
                for (; k < ends.size() - 1; ++k) {
                    if (at[k] < ends.at(k + 1)) {
                        ++at[k];
                        break;
                    }
                    at[k] = ends.at(k);
                }
                // The carry ran past the last movable listing, so every combination for this split
                // is done.
                if (k == ends.size() - 1)
                    break;
            }
        }
    }

private:
    // Replays one split and keeps the sockets reported so far, path by path, with the identity
    // each had when it arrived.
    static void CheckSplit(const BusListing& atStart, const QVector<BusNotice>& notices,
                           const QVector<BusListing>& holds, const QVector<int>& ends, const QVector<int>& at)
    {
        BusChangeTracker tracker(atStart);
        BusListing reported = atStart;
        bool startSocketGone = false;
        int from = 0;
        QString split;
        for (int k = 0; k < ends.size(); ++k) {
            split += QStringLiteral("[%1..%2 listed at %3] ").arg(from).arg(ends.at(k)).arg(at.at(k));
            const BusListing& listing = holds.at(at.at(k));
            const BusChanges changes = tracker.Take(notices.mid(from, ends.at(k) - from), listing);
            from = ends.at(k);
            for (const QString& path : changes.removed) {
                // A removal is wrong only when the listing still shows the very socket reported at
                // that path. Stale is exempt because a new socket may reuse its identity.
                QVERIFY2(reported.value(path) != listing.value(path) || !listing.contains(path)
                             || reported.value(path) == Stale,
                         qPrintable(QStringLiteral("a listed socket reported gone: ") + split));
                // Records that the starting socket's going was reported, for the check after the
                // last read.
                startSocketGone = startSocketGone || reported.value(path) == Stale;
                reported.remove(path);
            }
            // An arrival takes its identity from this read's listing, which may already be ahead
            // of the notices.
            for (const QString& path : changes.arrived)
                reported.insert(path, listing.value(path));
        }
        // Whatever the split and listing positions, the reported sockets must end as the path's
        // last holding.
        QVERIFY2(reported == holds.last(), qPrintable(QStringLiteral("ends with another socket: ") + split));
        // The starting socket is told gone exactly when there was one at the start.
        QVERIFY2(startSocketGone == atStart.contains(Device),
                 qPrintable(QStringLiteral("the first socket's going not told: ") + split));
    }
};

// Runs the class's test slots as the program's tests.
TAVRIK_TEST_MAIN(TestBusChangeTracker)
#include "test_bus_change_tracker.moc"
