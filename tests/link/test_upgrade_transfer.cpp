// The firmware upgrade against the substitute processor's loader: the step
// sequence of each part set, byte for byte, the progress counts and the
// restart after each start step; and the failures, each of which ends the
// upgrade thread with exactly one USB_Closed().

#include "support/LinkSession.h"
#include "support/TestMain.h"

#include "link/LinkTimeLimits.h"
#include "link/UpgradeState.h"
#include "link/UsbAccess.h"
#include "model/GlobalConfig.h"
#include "model/LinkState.h"

#include <QSignalSpy>

using namespace testsupport;

namespace {
constexpr int LoaderAwayMs = 50;
constexpr int ShortPacketTotal = 4321;   // what the dialog would have worked out

QByteArray Pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed) % 251);
    return bytes;
}

struct Image {
    QByteArray dsp, mcu, pan;
};

// Another part's start step serves the MCU part as well.
bool McuStartShared(const Image& image)
{
    return !image.dsp.isEmpty() || (!image.pan.isEmpty() && !image.mcu.isEmpty());
}

// As the upgrade dialog leaves the parts and the step state of an image.
void LoadImage(const Image& image)
{
    InitUpgradeData();
    DSPPart = image.dsp;
    MCUPart = image.mcu;
    PANPart = image.pan;
    if (!image.mcu.isEmpty())
        MCUChecksum = UpgradePartChecksum(image.mcu);
    if (!image.pan.isEmpty())
        PANChecksum = UpgradePartChecksum(image.pan);
    if (McuStartShared(image))
        MCUState = 1;
    PacketTotal = ShortPacketTotal;
}

bool IsPaddedWith(const QByteArray& received, const QByteArray& part, char padding)
{
    if (!received.startsWith(part))
        return false;
    const QByteArray rest = received.mid(part.size());
    return std::all_of(rest.begin(), rest.end(), [&](char b) { return b == padding; });
}

// What the main window does around an upgrade, without a window.
class UpgradeRun : public QObject {
public:
    explicit UpgradeRun(SimBusDevice& device)
        : path_(device.DevicePath())
    {
    }
    ~UpgradeRun() override
    {
        if (link_) {
            // Lets a restart's reopen, which waits for this thread, run first.
            link_->StopLink();
            while (!link_->isFinished())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            link_.reset();
        }
        CloseUsbDevice();
        UpgradeMode = 0;
    }

    bool Start()
    {
        if (!OpenUpgradeDevice(path_, UsbPortOf(path_)))
            return false;
        UpgradeMode = 1;
        UsbLinked = true;
        link_ = std::make_unique<DataCommunication>();
        connect(link_.get(), &DataCommunication::ReOpenUSB, this, [] { ReOpenUsbDevice(); },
                Qt::BlockingQueuedConnection);
        progress = std::make_unique<QSignalSpy>(link_.get(), &DataCommunication::submitPersent);
        texts = std::make_unique<QSignalSpy>(link_.get(), &DataCommunication::showHexProcess);
        done = std::make_unique<QSignalSpy>(link_.get(), &DataCommunication::closeUpDateHex);
        closed = std::make_unique<QSignalSpy>(link_.get(), &DataCommunication::USB_Closed);
        link_->start();
        return true;
    }
    bool Finished() { return QTest::qWaitFor([&] { return link_->isFinished(); }, LinkWaitMs); }
    DataCommunication* link() const { return link_.get(); }

    QList<int> Progress() const
    {
        QList<int> values;
        for (const QList<QVariant>& args : *progress)
            values << args.at(0).toInt();
        return values;
    }
    QStringList Texts() const
    {
        QStringList values;
        for (const QList<QVariant>& args : *texts)
            values << args.at(0).toString();
        return values;
    }

    std::unique_ptr<QSignalSpy> progress, texts, done, closed;

private:
    QString path_;
    std::unique_ptr<DataCommunication> link_;
};

Sim::UpgradeLog LoaderLog(SimBusDevice& device)
{
    return device.WithProcessor([](SimProcessor& p) { return p.UpgradeLog(); });
}

LinkTimeLimits ShortLimits()
{
    LinkTimeLimits limits = GenerousLinkLimits();
    limits.connectBurstMs = 200;
    limits.restartPauseMs = 1000;   // the loader is back after LoaderAwayMs
    return limits;
}

SimConfig LoaderConfig()
{
    SimConfig config;
    config.restartAwayMs = LoaderAwayMs;
    return config;
}
}

Q_DECLARE_METATYPE(Image)
Q_DECLARE_METATYPE(SimFaults)

class TestUpgradeTransfer : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(home_.Renew());
        ResetHostState();
        testseam::SetLinkTimeLimits(ShortLimits());
    }
    void cleanup()
    {
        UseGenerousLinkLimits();
        home_.Drop();
    }

    void sequences_data()
    {
        QTest::addColumn<Image>("image");
        QTest::addColumn<QByteArray>("steps");
        // Blocks: PAN and MCU 48 bytes after the 4-byte header, DSP 44 after the offset.
        QTest::newRow("PAN only, 49 bytes") << Image{{}, {}, Pattern(4 + 49, 1)} << QByteArray("6612239");
        QTest::newRow("PAN only, 48 bytes") << Image{{}, {}, Pattern(4 + 48, 2)} << QByteArray("661239");
        QTest::newRow("DSP and MCU") << Image{Pattern(100, 3), Pattern(4 + 100, 4), {}} << QByteArray("6:;;;78889");
        QTest::newRow("MCU only, 49 bytes") << Image{{}, Pattern(4 + 49, 5), {}} << QByteArray("67889");
        QTest::newRow("DSP only, 45 bytes") << Image{Pattern(45, 6), {}, {}} << QByteArray("6:;;9");
        QTest::newRow("DSP only, 44 bytes") << Image{Pattern(44, 7), {}, {}} << QByteArray("6:;9");
        QTest::newRow("PAN, DSP and MCU")
            << Image{Pattern(88, 8), Pattern(4 + 10, 9), Pattern(4 + 10, 10)} << QByteArray("661236:;;789");
        QTest::newRow("PAN and MCU") << Image{{}, Pattern(4 + 10, 11), Pattern(4 + 10, 12)} << QByteArray("66123789");
    }
    void sequences()
    {
        QFETCH(Image, image);
        QFETCH(QByteArray, steps);
        SimBusDevice device(LoaderConfig());
        QVERIFY(device.Plug());
        LoadImage(image);
        UpgradeRun run(device);
        QVERIFY(run.Start());
        QVERIFY(run.Finished());

        const Sim::UpgradeLog log = LoaderLog(device);
        QCOMPARE(log.steps, steps);
        QCOMPARE(log.problems, QStringList());
        // The count the progress window is given is the steps the loader received.
        QCOMPARE(UpgradeStepCount(image.dsp, image.mcu, image.pan, McuStartShared(image)), steps.size());
        QVERIFY(IsPaddedWith(log.panBytes, image.pan, char(0xFF)));
        QVERIFY(IsPaddedWith(log.mcuBytes, image.mcu, char(0xFF)));
        QVERIFY(IsPaddedWith(log.dspBytes, image.dsp, '\0'));

        QList<int> expected;
        for (int i = 1; i <= steps.size(); ++i)
            expected << i;
        expected << ShortPacketTotal;
        QCOMPARE(run.Progress(), expected);
        QCOMPARE(run.done->count(), 1);
        QCOMPARE(run.closed->count(), 0);
        // The processor restarted after each start step and was opened again.
        QCOMPARE(device.ConnectionCount(), 1 + steps.count('6'));

        const QStringList texts = run.Texts();
        QVERIFY(texts.count(QStringLiteral("连接Usb")) >= 2);
        QCOMPARE(texts.contains(QStringLiteral("擦除中...")), steps.contains(':'));
    }

    // The burst goes out before any step and gets no reply; the first step
    // frame after it is read whole.
    void connectBurstPrecedesTheSteps()
    {
        SimBusDevice device(LoaderConfig());
        QVERIFY(device.Plug());
        LoadImage({{}, Pattern(4 + 1, 13), {}});
        UpgradeRun run(device);
        QVERIFY(run.Start());
        QVERIFY(SignalArrived(*run.texts));
        const auto framesDuringBurst = device.WithProcessor([](SimProcessor& p) { return p.ReceivedFrameCount(); });
        QVERIFY(run.Finished());
        QCOMPARE(framesDuringBurst, 0u);
        QCOMPARE(LoaderLog(device).steps, QByteArray("6789"));
    }

    void failures_data()
    {
        QTest::addColumn<Image>("image");
        QTest::addColumn<SimFaults>("faults");
        QTest::addColumn<QByteArray>("steps");
        SimFaults wrongStep;
        wrongStep.wrongUpgradeStepNext = true;
        SimFaults silentErase;
        silentErase.silentUpgradeStep = ':';
        SimFaults staysAway;
        staysAway.stayAwayAfterRestart = true;
        SimFaults hung;
        hung.silent = true;
        const Image panOnly{{}, {}, Pattern(4 + 60, 14)};
        const Image dspOnly{Pattern(200, 15), {}, {}};
        QTest::newRow("a reply with another step's id") << panOnly << wrongStep << QByteArray("6");
        QTest::newRow("no reply to the erase") << dspOnly << silentErase << QByteArray("6:");
        QTest::newRow("the processor does not come back") << panOnly << staysAway << QByteArray("6");
        QTest::newRow("no reply to the start, still on the bus") << panOnly << hung << QByteArray("6");
    }
    void failures()
    {
        QFETCH(Image, image);
        QFETCH(SimFaults, faults);
        QFETCH(QByteArray, steps);
        LinkTimeLimits limits = ShortLimits();
        limits.eraseReplyMs = 300;
        limits.startReplyMs = 300;
        testseam::SetLinkTimeLimits(limits);
        SimBusDevice device(LoaderConfig());
        QVERIFY(device.Plug());
        SetFaults(device, faults);
        LoadImage(image);
        UpgradeRun run(device);
        QVERIFY(run.Start());
        QVERIFY(run.Finished());
        QCOMPARE(run.closed->count(), 1);
        QCOMPARE(run.done->count(), 0);
        QCOMPARE(LoaderLog(device).steps, steps);
    }

    // A processor that restarts into its loader before it answers a start
    // step: the restart pause and the reopen follow all the same, and the
    // upgrade runs to its end.
    void unansweredStartStepsRestart()
    {
        SimBusDevice device(LoaderConfig());
        QVERIFY(device.Plug());
        SimFaults silentStart;
        silentStart.silentUpgradeStep = UpgradeStepId::Start;
        SetFaults(device, silentStart);
        const Image panOnly{{}, {}, Pattern(4 + 60, 17)};
        LoadImage(panOnly);
        UpgradeRun run(device);
        QVERIFY(run.Start());
        QVERIFY(run.Finished());

        const Sim::UpgradeLog log = LoaderLog(device);
        QCOMPARE(log.steps, QByteArray("6612239"));
        QCOMPARE(log.problems, QStringList());
        QVERIFY(IsPaddedWith(log.panBytes, panOnly.pan, char(0xFF)));
        // Opened again after each start step.
        QCOMPARE(device.ConnectionCount(), 3);
        QCOMPARE(run.done->count(), 1);
        QCOMPARE(run.closed->count(), 0);
    }

    // The window stops the link while a step waits for its reply: the wait
    // ends at once, and stopping is no failure.
    void stopDuringALongWait()
    {
        SimBusDevice device(LoaderConfig());
        QVERIFY(device.Plug());
        SimFaults silentErase;
        silentErase.silentUpgradeStep = ':';
        SetFaults(device, silentErase);
        LoadImage({Pattern(200, 16), {}, {}});
        UpgradeRun run(device);
        QVERIFY(run.Start());
        QVERIFY(QTest::qWaitFor([&] { return LoaderLog(device).steps == "6:"; }, LinkWaitMs));
        run.link()->StopLink();
        QVERIFY(run.Finished());
        QCOMPARE(run.closed->count(), 0);
    }

private:
    PerTestHome home_;
};

TAVRIK_TEST_MAIN(TestUpgradeTransfer)
#include "test_upgrade_transfer.moc"
