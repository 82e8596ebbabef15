// The HID device layer: virtual devices on the bus, the bus folder's rules,
// and what the hidapi side does on a machine without a processor.

#include "support/FrameBytes.h"
#include "support/TestMain.h"

#include "SimBusDevice.h"
#include "link/HidDevice.h"
#include "link/HidapiDevice.h"
#include "link/LinkTimeLimits.h"
#include "link/UsbAccess.h"
#include "link/VirtualHidBus.h"
#include "link/VirtualHidDevice.h"
#include "model/ParamImage.h"

#include <QFile>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>


namespace {
constexpr int AnswerLimitMs = testsupport::LinkWaitMs;
// A short wait, so the read must return TimedOut instead of blocking.
constexpr int ShortWaitMs = 20;

QString BusFile(const QString& name) { return Vhid::BusFolder() + QLatin1Char('/') + name; }

// A host read of one system item, in one report (a host read and a reply share the layout).
UsbReport ReadRequest(int systemId)
{
    // A read of one system item, with a zero-filled item as payload. A reply helper can build it
    // because a host read and a reply share the layout.
    const QByteArray frame = testsupport::ReplyFrame(char(Frame::CmdRead), Frame::LiveProgram, Frame::TypeSystem,
                                                     systemId, 0, QByteArray(Frame::PayloadItem, '\0'));
    // Only the first report is used, so the frame must fit in one report.
    const QByteArray data = testsupport::ToReportData(frame).first();
    UsbReport report{};
    // The data starts at index 1, and byte 0 stays zero. In an answer, byte 0 carries
    // Frame::ReportId, as reportRoundTrips checks.
    std::copy(data.begin(), data.end(), report.begin() + 1);
    return report;
}

bool Contains(const UsbReport& report, const QByteArray& text)
{
    // The whole report is searched, byte 0 included.
    return QByteArray(reinterpret_cast<const char*>(report.data()), int(report.size())).contains(text);
}

QStringList PathsOf(const QList<HidDeviceInfo>& devices)
{
    // The paths keep the enumeration order, so the comparisons below check the order as well.
    QStringList paths;
    for (const HidDeviceInfo& device : devices)
        paths << device.path;
    return paths;
}
}

class TestVirtualHidDevice : public QObject {
    Q_OBJECT

    testsupport::PerTestHome home_;

private slots:
    void init()
    {
        QVERIFY(home_.Renew());
    }

    void cleanup() { home_.Drop(); }

    // A Version request is answered within AnswerLimitMs by a report that starts with ReportId and
    // contains the simulated processor's version text.
    void reportRoundTrips()
    {
        SimBusDevice sim;
        QVERIFY(sim.Plug());
        const std::unique_ptr<HidDevice> device = OpenHidDevice(sim.DevicePath());
        QVERIFY(device);

        QVERIFY(device->WriteReport(ReadRequest(SysId::Version)));
        UsbReport answer{};
        QCOMPARE(device->ReadReport(answer, AnswerLimitMs), HidReadResult::Report);
        QCOMPARE(int(answer[0]), int(Frame::ReportId));
        QVERIFY(Contains(answer, sim.WithProcessor([](SimProcessor& p) { return p.Config().versionText; })));
    }

    void readTimesOutWhenNothingIsSent()
    {
        SimBusDevice sim;
        QVERIFY(sim.Plug());
        const std::unique_ptr<HidDevice> device = OpenHidDevice(sim.DevicePath());
        QVERIFY(device);
        UsbReport answer{};
        // Nothing is sent, so the read ends as TimedOut, not Failed.
        QCOMPARE(device->ReadReport(answer, ShortWaitMs), HidReadResult::TimedOut);
    }

    void unplugEndsTheStream()
    {
        SimBusDevice sim;
        QVERIFY(sim.Plug());
        const std::unique_ptr<HidDevice> device = OpenHidDevice(sim.DevicePath());
        QVERIFY(device);
        sim.Unplug();

        UsbReport answer{};
        // After an unplug the read gives Failed rather than TimedOut, and writes fail too.
        QCOMPARE(device->ReadReport(answer, AnswerLimitMs), HidReadResult::Failed);
        QVERIFY(!device->WriteReport(ReadRequest(SysId::Version)));
    }

    void busyDeviceCannotBeOpenedUntilReleased()
    {
        SimBusDevice sim;
        QVERIFY(sim.Plug());
        std::unique_ptr<HidDevice> first = OpenHidDevice(sim.DevicePath());
        QVERIFY(first);
        // A second open fails while the first is held, and the device still counts one connection.
        // After the reset, the retry allows time for the release.
        QVERIFY(!OpenHidDevice(sim.DevicePath()));
        QCOMPARE(sim.ConnectionCount(), 1);

        first.reset();
        QTRY_VERIFY_WITH_TIMEOUT(OpenHidDevice(sim.DevicePath()) != nullptr, AnswerLimitMs);
    }

    // Opened without the wait, a busy device refuses at the first exchange; a
    // device that answered and then went away refused nothing.
    void aBusyDeviceOpenedAtOnceRefusesTheFirstExchange()
    {
        SimBusDevice sim;
        QVERIFY(sim.Plug());
        // With AtFirstAnswer both opens succeed. Only the second's read shows the refusal, and the
        // refused second never adds to ConnectionCount.
        const std::unique_ptr<HidDevice> first = OpenHidDevice(sim.DevicePath(), nullptr, HidBusyCheck::AtFirstAnswer);
        QVERIFY(first);
        const std::unique_ptr<HidDevice> second = OpenHidDevice(sim.DevicePath(), nullptr, HidBusyCheck::AtFirstAnswer);
        QVERIFY(second);
        UsbReport answer{};
        // The write may land before the close, or find it.
        second->WriteReport(ReadRequest(SysId::Version));
        QCOMPARE(second->ReadReport(answer, AnswerLimitMs), HidReadResult::Failed);
        QVERIFY(second->Refused());

        QVERIFY(first->WriteReport(ReadRequest(SysId::Version)));
        QCOMPARE(first->ReadReport(answer, AnswerLimitMs), HidReadResult::Report);
        sim.Unplug();
        QCOMPARE(first->ReadReport(answer, AnswerLimitMs), HidReadResult::Failed);
        QVERIFY(!first->Refused());
        QCOMPARE(sim.ConnectionCount(), 1);
    }

    // Connected but never accepted: nothing reads what the host writes.
    void aDeviceThatStopsReadingFailsTheWriteInTime()
    {
        QVERIFY(Vhid::EnsureBusFolder());
        // A socket with a device-style name is bound in the bus folder and listens but never
        // accepts. Nothing reads the host's writes, so they pile up until one fails.
        const QByteArray path = QFile::encodeName(BusFile("0483-5750-0200-deaf.sock"));
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        const int listener = socket(AF_UNIX, SOCK_SEQPACKET, 0);
        QVERIFY(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0);
        QVERIFY(listen(listener, 1) == 0);
        LinkTimeLimits limits = testsupport::GenerousLinkLimits();
        // A short transaction limit makes a blocked write give up quickly. The generous limits are
        // restored after the loop, so later tests keep their waits.
        limits.transactionMs = 200;
        testseam::SetLinkTimeLimits(limits);

        const std::unique_ptr<HidDevice> device = OpenHidDevice(Vhid::DevicePathOf(QFile::decodeName(path)));
        QVERIFY(device);
        constexpr int ManyMoreThanAnyQueue = 100000;
        int written = 0;
        while (written < ManyMoreThanAnyQueue && device->WriteReport(ReadRequest(SysId::Status)))
            ++written;
        // Staying under the bound shows that a write failed before the loop ran out.
        QVERIFY(written < ManyMoreThanAnyQueue);
        testsupport::UseGenerousLinkLimits();
        close(listener);
    }

    void pathsThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("path");
        // The rows cover an empty path, an unplugged virtual device, a virtual path that names a
        // regular file (created by the test), and a hidraw node that does not exist.
        QTest::newRow("no path") << QString();
        QTest::newRow("virtual device not plugged") << QStringLiteral("vhid:%1").arg(BusFile("0483-5750-0200-none.sock"));
        QTest::newRow("virtual path to a plain file") << QStringLiteral("vhid:%1").arg(BusFile("plain.sock"));
        QTest::newRow("hidraw node that does not exist") << QStringLiteral("/dev/hidraw-none");
    }

    void pathsThatCannotBeOpened()
    {
        QFETCH(QString, path);
        QVERIFY(Vhid::EnsureBusFolder());
        QFile plain(BusFile("plain.sock"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QVERIFY(!OpenHidDevice(path));
    }

    void listsOnlySocketsWithDeviceNames()
    {
        // Of the three extra files, the first has a device name but is not a socket, the second
        // lacks a device name, and the third's name has a space. Only the plugged sim is listed,
        // with the processor's release number.
        SimBusDevice sim;
        QVERIFY(sim.Plug());
        for (const char* name : {"0483-5750-0200-plain.sock", "notes.txt", "0483-5750-0200-bad name.sock"}) {
            QFile file(BusFile(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QList<HidDeviceInfo> devices = EnumerateVirtualDevices(ProcessorVendorId, ProcessorProductId);
        QCOMPARE(PathsOf(devices), QStringList{sim.DevicePath()});
        QCOMPARE(devices.first().releaseNumber, ProcessorReleaseNumber);
    }

    void listsByVendorAndProductInNameOrder()
    {
        // The loader differs from the processor only by its release, and the other device only by
        // its product. The list is filtered by vendor and product only, so the loader stays in and
        // the other device drops out. It comes in name order: a_loader before c_dsp.
        SimConfig otherRelease;
        otherRelease.name = QStringLiteral("a_loader");
        otherRelease.releaseNumber = 0x0100;
        SimConfig otherProduct;
        otherProduct.name = QStringLiteral("b_other");
        otherProduct.productId = 0x5751;
        SimConfig processor;
        processor.name = QStringLiteral("c_dsp");
        SimBusDevice loader(otherRelease), other(otherProduct), dsp(processor);
        QVERIFY(loader.Plug() && other.Plug() && dsp.Plug());

        const QList<HidDeviceInfo> devices = EnumerateVirtualDevices(ProcessorVendorId, ProcessorProductId);
        QCOMPARE(PathsOf(devices), (QStringList{loader.DevicePath(), dsp.DevicePath()}));
        QCOMPARE(devices.first().releaseNumber, std::uint16_t(0x0100));
    }

    void refusedBusFolderListsNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("group-writable") << 0770;
        QTest::newRow("world-writable") << 0707;
    }

    void refusedBusFolderListsNothing()
    {
        QFETCH(int, mode);
        SimBusDevice sim;
        QVERIFY(sim.Plug());
        // The device is listed before the chmod, so an empty list afterwards comes from the
        // folder's mode alone.
        QVERIFY(!EnumerateVirtualDevices(ProcessorVendorId, ProcessorProductId).isEmpty());

        QVERIFY(chmod(QFile::encodeName(Vhid::BusFolder()).constData(), mode_t(mode)) == 0);
        // A group- or world-writable bus folder makes both the device enumeration and
        // VirtualSocketPaths empty.
        QVERIFY(EnumerateVirtualDevices(ProcessorVendorId, ProcessorProductId).isEmpty());
        QVERIFY(VirtualSocketPaths().isEmpty());
    }

    void hidapiListsOnlyTheAskedIdentity()
    {
        // Without a processor attached this is empty; with one, it is only processors.
        for (const HidDeviceInfo& device : EnumerateHidapiDevices(ProcessorVendorId, ProcessorProductId)) {
            QCOMPARE(device.vendorId, ProcessorVendorId);
            QCOMPARE(device.productId, ProcessorProductId);
            QVERIFY(!Vhid::IsVirtualDevicePath(device.path));
        }
    }
};

TAVRIK_TEST_MAIN(TestVirtualHidDevice)
#include "test_virtual_hid_device.moc"
