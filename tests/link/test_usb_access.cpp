// Finding, opening and closing the processor, and the "USB" record that
// keeps two instances of the tool on two processors.

#include "support/SimDevices.h"
#include "support/TestMain.h"

#include "SimBusDevice.h"
#include "link/UsbAccess.h"
#include "link/UsbReport.h"
#include "model/GlobalConfig.h"
#include "model/LinkState.h"

#include <QProcess>

#include <algorithm>

using testsupport::NamedSim;

namespace {
// Bounds how long RunSecondInstance waits for the probe process. If the probe has not finished by
// then, RunSecondInstance returns the default ProbeResult (exit code -1, empty path), and every
// row's exit-code comparison fails.
constexpr int ProbeLimitMs = 30000;
constexpr int ConnectLimitMs = testsupport::LinkWaitMs;
// A nonzero byte written into the report buffers, so that IsZero can show whether an open or a
// close cleared them.
constexpr Frame::Byte Filler = 0x5A;

// Each helper opens its own QSettings on SettingsOrg/UsbGroup. A read therefore goes to the stored
// record, which is also how the test sees what the second instance wrote there.
QVariant StoredValue(const QString& key) { return QSettings(SettingsOrg, UsbGroup).value(key); }
void Store(const QString& key, const QVariant& value) { QSettings(SettingsOrg, UsbGroup).setValue(key, value); }
QStringList StoredKeys() { return QSettings(SettingsOrg, UsbGroup).allKeys(); }

// True only when every byte of the report is zero, the first byte included.
bool IsZero(const UsbReport& report)
{
    return std::all_of(report.begin(), report.end(), [](Frame::Byte b) { return b == 0; });
}

// Another instance of the tool, started with this test's environment.
struct ProbeResult {
    int exitCode = -1;
    QString path;
};
// Runs the probe executable with no arguments. Stdout is kept apart from stderr, so only what the
// probe prints is taken as its path. A timeout or a crash yields {-1, empty}, which no row
// expects, since rows expect exit code 0 or 1.
ProbeResult RunSecondInstance()
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::SeparateChannels);
    probe.start(QStringLiteral(TAVRIK_USB_PROBE), QStringList());
    if (!probe.waitForFinished(ProbeLimitMs) || probe.exitStatus() != QProcess::NormalExit)
        return {};
    // Trimming drops the newline the probe prints. When the probe got no device, its empty line
    // becomes an empty QString, which matches QString() in the rows where the second instance does
    // not connect.
    return {probe.exitCode(), QString::fromLocal8Bit(probe.readAllStandardOutput()).trimmed()};
}
}

class TestUsbAccess : public QObject {
    Q_OBJECT

    testsupport::PerTestHome home_;

private slots:
    // The link globals live on across tests in one process. Without this reset, a path or an
    // opened flag left by the previous test would steer the next search or open.
    void init()
    {
        QVERIFY(home_.Renew());
        UsbDevicePath.clear();
        UsbPathList.clear();
        UsbLinked = false;
        UsbOpened = false;
    }

    // Closing an open handle logs "CloseUSB". The message is marked as expected only when a handle
    // exists, because an expected message that never arrives fails the test. CloseUsbDevice is
    // still called when nothing is open; closeResetsTheLinkState shows that it succeeds then.
    void cleanup()
    {
        if (UsbHandle())
            QTest::ignoreMessage(QtDebugMsg, "CloseUSB");
        CloseUsbDevice();
        home_.Drop();
    }

    // Each row gives the number of processors plugged, whether this process itself connects to the
    // first one, and whether the probe is expected to connect. In "one processor" the only
    // processor is taken, so the probe prints an empty line and exits with 1.
    void secondInstanceTakesAnotherProcessor_data()
    {
        QTest::addColumn<int>("processors");
        QTest::addColumn<bool>("firstConnected");
        QTest::addColumn<bool>("secondConnects");
        QTest::newRow("two processors") << 2 << true << true;
        QTest::newRow("one processor") << 1 << true << false;
        // Only the record keeps the second instance off the first processor.
        QTest::newRow("two processors, first only recorded") << 2 << false << true;
    }

    void secondInstanceTakesAnotherProcessor()
    {
        QFETCH(int, processors);
        QFETCH(bool, firstConnected);
        QFETCH(bool, secondConnects);
        SimBusDevice first(NamedSim("dsp1")), second(NamedSim("dsp2"));
        QVERIFY(first.Plug());
        if (processors == 2)
            QVERIFY(second.Plug());
        // In the connected branch this process really opens dsp1 through the search, which also
        // records dsp1's path. The other branch writes the record alone and makes no connection.
        if (firstConnected) {
            QVERIFY(FindOpenUsbDevice());
            QCOMPARE(UsbDevicePath, first.DevicePath());
            QVERIFY(UsbOpened);
            QTRY_COMPARE_WITH_TIMEOUT(first.ConnectionCount(), 1, ConnectLimitMs);
        } else {
            Store(UsbPathKey, first.DevicePath());
        }
        // Both branches leave dsp1's path in the record before the probe starts.
        QCOMPARE(StoredValue(UsbPathKey).toString(), first.DevicePath());

        const ProbeResult other = RunSecondInstance();
        // Worked row "two processors": the probe exits with 0 and prints dsp2's path. dsp2 has one
        // connection, dsp1 keeps its one, and the record now holds dsp2.
        QCOMPARE(other.exitCode, secondConnects ? 0 : 1);
        QCOMPARE(other.path, secondConnects ? second.DevicePath() : QString());
        QCOMPARE(second.ConnectionCount(), secondConnects ? 1 : 0);
        QCOMPARE(first.ConnectionCount(), firstConnected ? 1 : 0);
        // The record is shared: the second instance's open stored its path.
        QCOMPARE(StoredValue(UsbPathKey).toString(), secondConnects ? second.DevicePath() : first.DevicePath());
    }

    // The only processor's path is already in the record, as if another instance held it. The
    // search does not try it at all: there is no connection, UsbDevicePath stays empty, and the
    // record is left as it was.
    void storedPathOfTheOnlyProcessorIsNotTried()
    {
        SimBusDevice sim;
        QVERIFY(sim.Plug());
        Store(UsbPathKey, sim.DevicePath());

        QVERIFY(!FindOpenUsbDevice());
        QVERIFY(UsbDevicePath.isEmpty());
        QVERIFY(!UsbHandle());
        QVERIFY(!UsbOpened);
        QCOMPARE(sim.ConnectionCount(), 0);
        QCOMPARE(StoredValue(UsbPathKey).toString(), sim.DevicePath());
    }

    void busyProcessorIsSkippedForTheNext()
    {
        SimBusDevice first(NamedSim("dsp1")), second(NamedSim("dsp2"));
        QVERIFY(first.Plug() && second.Plug());
        // This direct open holds dsp1 without writing the record. The search must therefore fail
        // to open dsp1 on its own and move on to dsp2, recording dsp2 rather than dsp1.
        const std::unique_ptr<HidDevice> otherProgram = OpenHidDevice(first.DevicePath());
        QVERIFY(otherProgram);

        QVERIFY(FindOpenUsbDevice());
        QCOMPARE(UsbDevicePath, second.DevicePath());
        QCOMPARE(StoredValue(UsbPathKey).toString(), second.DevicePath());
    }

    // Opened at once, a processor held elsewhere shows at its first exchange;
    // one unplugged then is gone, not held. The caller writes the record.
    void aRefusalAtTheFirstExchangeIsTold_data()
    {
        QTest::addColumn<bool>("unplugged");
        QTest::newRow("held by another host") << false;
        QTest::newRow("unplugged before it answered") << true;
    }
    // With AtFirstAnswer the open succeeds even on a held device. The failure shows only at the
    // first read, and OpenDeviceRefused tells a held device (true) from one that went away
    // (false).
    void aRefusalAtTheFirstExchangeIsTold()
    {
        QFETCH(bool, unplugged);
        SimBusDevice sim(NamedSim("dsp1"));
        QVERIFY(sim.Plug());
        std::unique_ptr<HidDevice> otherHost;
        if (!unplugged)
            QVERIFY((otherHost = OpenHidDevice(sim.DevicePath())));
        // OpenUsbDeviceUnrecorded takes no path, so the path to open is set here first.
        UsbDevicePath = sim.DevicePath();
        QVERIFY(OpenUsbDeviceUnrecorded(HidBusyCheck::AtFirstAnswer));
        QVERIFY(StoredValue(UsbPathKey).toString().isEmpty());
        if (unplugged)
            sim.Unplug();

        UsbReport answer{};
        // The write's result is not checked: against a held device it may succeed or fail, and
        // only the read's result is compared.
        UsbHandle()->WriteReport(UsbOutputReport);
        QCOMPARE(UsbHandle()->ReadReport(answer, ConnectLimitMs), HidReadResult::Failed);
        QCOMPARE(OpenDeviceRefused(), !unplugged);
        QVERIFY(CloseUsbDevice());
    }

    // The remembered UsbDevicePath is returned without a new search: UsbPathList stays as it was,
    // even though dsp1 is unplugged. FindOpenUsbDevice then fails to open dsp1 and goes on to
    // dsp2.
    void rememberedFreePathIsUsedWithoutEnumerating()
    {
        SimBusDevice first(NamedSim("dsp1")), second(NamedSim("dsp2"));
        QVERIFY(first.Plug() && second.Plug());
        QVERIFY(FindUsbDevices());
        const QStringList earlier = UsbPathList;
        UsbDevicePath = first.DevicePath();
        first.Unplug();

        QVERIFY(FindUsbDevice());
        QCOMPARE(UsbDevicePath, first.DevicePath());
        QCOMPARE(UsbPathList, earlier);

        QVERIFY(FindOpenUsbDevice());
        QCOMPARE(UsbDevicePath, second.DevicePath());
        QVERIFY(UsbHandle());
        QTRY_COMPARE_WITH_TIMEOUT(second.ConnectionCount(), 1, ConnectLimitMs);
    }

    // The earlier search saw only dsp1, and dsp2 is plugged after it. FindOpenUsbDevice must find
    // a processor the earlier list never held.
    void aProcessorPluggedSinceTheLastSearchIsFound()
    {
        SimBusDevice first(NamedSim("dsp1")), second(NamedSim("dsp2"));
        QVERIFY(first.Plug());
        QVERIFY(FindUsbDevices());
        UsbDevicePath = first.DevicePath();
        first.Unplug();
        QVERIFY(second.Plug());

        QVERIFY(FindOpenUsbDevice());
        QCOMPARE(UsbDevicePath, second.DevicePath());
        QTRY_COMPARE_WITH_TIMEOUT(second.ConnectionCount(), 1, ConnectLimitMs);
    }

    // Each "other" row changes exactly one of vendor, product and release from the processor's
    // values. The device is listed only when all three match.
    void enumerationMatchesTheWholeIdentity_data()
    {
        QTest::addColumn<bool>("plugged");
        QTest::addColumn<int>("vendor");
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("release");
        QTest::addColumn<bool>("found");
        const int v = ProcessorVendorId, p = ProcessorProductId, r = ProcessorReleaseNumber;
        QTest::newRow("processor") << true << v << p << r << true;
        QTest::newRow("nothing plugged") << false << v << p << r << false;
        QTest::newRow("other vendor") << true << 0x0484 << p << r << false;
        QTest::newRow("other product") << true << v << 0x5751 << r << false;
        QTest::newRow("other release") << true << v << p << 0x0201 << false;
    }

    void enumerationMatchesTheWholeIdentity()
    {
        QFETCH(bool, plugged);
        QFETCH(int, vendor);
        QFETCH(int, product);
        QFETCH(int, release);
        QFETCH(bool, found);
        SimConfig config;
        config.vendorId = std::uint16_t(vendor);
        config.productId = std::uint16_t(product);
        config.releaseNumber = std::uint16_t(release);
        SimBusDevice sim(config);
        if (plugged)
            QVERIFY(sim.Plug());
        // The record is preloaded with another instance's path and a stray key, and UsbOpened is
        // set, to show what a search keeps. On a find, the record is untouched. On no find, the
        // group is cut down to UsbNameKey holding ProductName, and UsbOpened is cleared.
        const QString otherInstance = QStringLiteral("vhid:/elsewhere/0483-5750-0200-x.sock");
        Store(UsbPathKey, otherInstance);
        Store(QStringLiteral("Stale"), 1);
        UsbOpened = true;

        QCOMPARE(FindUsbDevices(), found);
        if (found) {
            QCOMPARE(UsbPathList, QStringList{sim.DevicePath()});
            QCOMPARE(StoredValue(UsbPathKey).toString(), otherInstance);
        } else {
            QVERIFY(UsbPathList.isEmpty());
            QCOMPARE(StoredKeys(), QStringList{UsbNameKey});
            QCOMPARE(StoredValue(UsbNameKey).toString(), ProductName);
            QVERIFY(!UsbOpened);
        }
    }

    void closeResetsTheLinkState_data()
    {
        QTest::addColumn<bool>("open");
        QTest::newRow("open device") << true;
        QTest::newRow("already closed") << false;
    }

    // In both rows the close returns true and clears the handle, UsbLinked, UsbOpened and the path
    // key. The reports are zeroed only when a device was open; in "already closed" they keep
    // Filler.
    void closeResetsTheLinkState()
    {
        QFETCH(bool, open);
        SimBusDevice sim;
        QVERIFY(sim.Plug());
        if (open) {
            QVERIFY(FindOpenUsbDevice());
            QTest::ignoreMessage(QtDebugMsg, "CloseUSB");
        } else {
            // No handle is open here, yet the close still removes the recorded path.
            Store(UsbPathKey, sim.DevicePath());
        }
        UsbLinked = true;
        UsbInputReport.fill(Filler);
        UsbOutputReport.fill(Filler);

        QVERIFY(CloseUsbDevice());
        QVERIFY(!UsbHandle());
        QVERIFY(!UsbLinked);
        QVERIFY(!UsbOpened);
        QVERIFY(!StoredKeys().contains(UsbPathKey));
        QCOMPARE(IsZero(UsbInputReport), open);
        QCOMPARE(IsZero(UsbOutputReport), open);
        // The device is let go: it takes a new connection.
        QTRY_VERIFY_WITH_TIMEOUT(OpenHidDevice(sim.DevicePath()) != nullptr, ConnectLimitMs);
    }

    void openPathOnlyWhenFree_data()
    {
        QTest::addColumn<bool>("heldElsewhere");
        QTest::newRow("free") << false;
        QTest::newRow("held by another instance") << true;
    }

    // OpenUsbPath refuses a path that is already in the record. A successful open zeroes the
    // output report, connects, and records the path. Either way the record ends at sim's path:
    // when held, because it was preloaded.
    void openPathOnlyWhenFree()
    {
        QFETCH(bool, heldElsewhere);
        SimBusDevice sim;
        QVERIFY(sim.Plug());
        if (heldElsewhere)
            Store(UsbPathKey, sim.DevicePath());
        UsbOutputReport.fill(Filler);

        QCOMPARE(OpenUsbPath(sim.DevicePath()), !heldElsewhere);
        QCOMPARE(UsbHandle() != nullptr, !heldElsewhere);
        QCOMPARE(IsZero(UsbOutputReport), !heldElsewhere);
        QCOMPARE(StoredValue(UsbPathKey).toString(), sim.DevicePath());
        if (heldElsewhere)
            QCOMPARE(sim.ConnectionCount(), 0);
        else
            QTRY_COMPARE_WITH_TIMEOUT(sim.ConnectionCount(), 1, ConnectLimitMs);
    }

    void reopenAfterTheStartStep_data()
    {
        QTest::addColumn<bool>("comesBack");
        QTest::addColumn<bool>("renamed");
        QTest::newRow("same path") << true << false;
        // A virtual processor comes back under its own path: another one is
        // another processor, never to take the upgrade's steps.
        QTest::newRow("another processor in its place") << false << true;
        QTest::newRow("gone") << false << false;
    }

    void reopenAfterTheStartStep()
    {
        QFETCH(bool, comesBack);
        QFETCH(bool, renamed);
        SimBusDevice before(NamedSim("dsp1")), after(NamedSim("dsp2"));
        QVERIFY(before.Plug());
        // The port of the path is taken while the processor is still plugged and is handed to the
        // upgrade open, for the later reopen to compare against.
        QVERIFY(OpenUpgradeDevice(before.DevicePath(), UsbPortOf(before.DevicePath())));
        UsbInputReport.fill(Filler);

        // The processor leaves the bus and comes back as its loader.
        before.Unplug();
        if (renamed)
            QVERIFY(after.Plug());
        else if (comesBack)
            QVERIFY(before.Plug());

        // Only the same path coming back reopens. A different processor in its place (dsp2) gets
        // no connection, and a failed reopen removes the recorded path. In every row the input
        // report is zeroed.
        QCOMPARE(ReOpenUsbDevice(), comesBack);
        QCOMPARE(after.ConnectionCount(), 0);
        QCOMPARE(UsbHandle() != nullptr, comesBack);
        QVERIFY(IsZero(UsbInputReport));
        if (comesBack) {
            QCOMPARE(UsbDevicePath, before.DevicePath());
            QCOMPARE(StoredValue(UsbPathKey).toString(), before.DevicePath());
        } else {
            QVERIFY(!StoredKeys().contains(UsbPathKey));
        }
    }
};

TAVRIK_TEST_MAIN(TestUsbAccess)
#include "test_usb_access.moc"
