// The host's frames against the substitute processor, in process: what the
// host writes, it reads back; the connect read fills the image.

#include "support/FrameBytes.h"
#include "support/TestMain.h"

#include "SimProcessor.h"
#include "link/BufDataProce.h"
#include "link/DataCommunication.h"
#include "link/SendQueue.h"
#include "link/UsbReport.h"
#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"

#include <QSignalSpy>

using testsupport::BytesOf;

namespace {
// Transact calls this after each GetNextReport, so each copy of the shared UsbOutputReport buffer
// is taken before the next report is produced; only the first Frame::ReportSize bytes are taken.
QByteArray OutputReport() { return QByteArray(reinterpret_cast<const char*>(UsbOutputReport.data()), Frame::ReportSize); }

// One transaction: the head frame out as reports, the answer back in; true
// when a reply completed it.
bool Transact(DataCommunication& link, SimProcessor& sim)
{
    // A fresh chunker for each transaction cuts only the head of FrameQueue; removing that frame
    // from the queue is left to the link.
    BufDataProce chunker;
    // An empty queue, or a head frame the chunker refuses, gives false before the simulator sees
    // anything.
    if (FrameQueue.isEmpty() || !chunker.SetFrameData(FrameQueue.first(), FrameQueue.first().size()))
        return false;
    // HandleReport may give back any number of reports per call, so the replies are gathered until
    // the whole request has gone out, and only then fed to the link.
    QList<QByteArray> answer;
    while (chunker.GetNextReport())
        answer += sim.HandleReport(OutputReport());
    // Each answer report is copied into UsbInputReport, the buffer ReadReport reads. The first
    // report that ReadReport reports as complete ends the transaction, and any reports after it
    // are never fed.
    for (const QByteArray& report : answer) {
        std::copy(report.begin(), report.end(), UsbInputReport.begin());
        if (link.ReadReport())
            return true;
    }
    // Every answer report was read and none completed the transaction, or the simulator answered
    // nothing.
    return false;
}
}

class TestHostAndSim : public QObject {
    Q_OBJECT

private slots:
    // FrameQueue and the image blocks are globals, so each test starts from the default images and
    // an empty queue.
    void init()
    {
        InitDefaultData();
        ClearSendQueue();
    }

    void writeThenReadGivesTheBytesBack_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("item");
        // Program 0 selects the live image; 1 to 6 select the stored block MCUPresetBlocks[program
        // - 1], as the lookups below index them.
        QTest::addColumn<int>("program");
        // When true, the write carries the whole channel block, and the output branch compares
        // every byte of it rather than one item.
        QTest::addColumn<bool>("whole");

        QTest::newRow("live channel item") << 4 << 2 << ChannelBlock::SettingsItem << 0 << false;
        QTest::newRow("live EQ band") << 4 << 0 << 7 << 0 << false;
        QTest::newRow("stored channel whole") << 4 << 5 << 0 << 2 << true;
        QTest::newRow("system output item") << 9 << 5 << 0 << 0 << false;
        QTest::newRow("system power-on item") << 9 << 8 << 0 << 0 << false;
        QTest::newRow("stored program name") << 9 << 0 << 0 << 3 << false;
        QTest::newRow("live program name") << 9 << 0 << 0 << 0 << false;
    }

    void writeThenReadGivesTheBytesBack()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(int, item);
        QFETCH(int, program);
        QFETCH(bool, whole);

        // Values the processor does not have yet.
        SentProgram.channels[2].settings.setGain(432);
        // Every value written differs from the defaults, so the equality after InitDefaultData can
        // only come from the processor's answer.
        SentProgram.channels[2].settings.setDelay(96);
        SentProgram.channels[0].bands[7].set(1234, 650, 77);
        MCUPresetBlocks[1].channels[5].hlp.set(90, 1, 3, 5000, 2, 4);
        MCUPresetBlocks[1].channels[5].mixLevel[3] = 55;
        SentSysData.output = ParamItem{{0x1B, 0, 0, 1, 0, 0, 0, 0}};
        SentSysData.power = ParamItem{{0, 3, 0, 0, 2, 9, 40, 5}};
        // Names are written as 15 zero-padded bytes, but only the first 13 are compared below.
        std::memcpy(MCUPresetBlocks[2].name(), "Club\0\0\0\0\0\0\0\0\0\0\0", 15);
        std::memcpy(CurProgram.name(), "Street\0\0\0\0\0\0\0\0\0", 15);
        // These snapshots outlive the InitDefaultData call below and hold what the processor
        // should give back.
        const ProgramBlock sentLive = SentProgram;
        const std::array<ProgramBlock, 6> sentStored = MCUPresetBlocks;
        const SysData sentSys = SentSysData;
        const QByteArray liveName = BytesOf(CurProgram.name(), 13);

        SimProcessor sim;
        DataCommunication link;
        link.AddWriteCmd(type, id, item, program, whole, 0);
        QVERIFY(Transact(link, sim));
        // An empty queue shows that the link took the completed write off FrameQueue.
        QVERIFY(FrameQueue.isEmpty());

        // Forget locally what was written, then read it from the processor.
        InitDefaultData();
        // Output reads always fetch the whole channel block, even for an item write, and then only
        // the written item is compared. Other types read with item 0.
        const int readItem = type == Frame::TypeOutput ? Frame::ItemWholeBlock : 0;
        link.AddReadCmd(type, id, readItem, program, 0);
        QVERIFY(Transact(link, sim));

        if (type == Frame::TypeOutput) {
            // For example, the "stored channel whole" row (id 5, program 2) expects
            // sentStored[1].channels[5], the block set up with hlp and mixLevel above.
            const ChannelBlock& expected = program == 0 ? sentLive.channels[std::size_t(id)]
                                                        : sentStored[std::size_t(program - 1)].channels[std::size_t(id)];
            const ChannelBlock& got = program == 0 ? CurProgram.channels[std::size_t(id)]
                                                   : MCUPresetBlocks[std::size_t(program - 1)].channels[std::size_t(id)];
            if (whole) {
                QVERIFY(SameBytes(got, expected));
            } else {
                QCOMPARE(BytesOf(got.item(item), ParamItemSize), BytesOf(expected.item(item), ParamItemSize));
            }
        } else if (id == SysId::Name) {
            const Byte* name = program == 0 ? CurProgram.name() : MCUPresetBlocks[std::size_t(program - 1)].name();
            // Only the stored-name row uses a stored program (3), and its mirror is sentStored[2].
            const QByteArray expected = program == 0 ? liveName : BytesOf(sentStored[2].name(), 13);
            QCOMPARE(BytesOf(name, 13), expected);
        } else {
            QCOMPARE(BytesOf(CurSysData.item(id), ParamItemSize), BytesOf(sentSys.item(id), ParamItemSize));
        }
    }

    void connectReadFillsTheImage()
    {
        SimProcessor sim;
        DataCommunication link;
        QSignalSpy progress(&link, &DataCommunication::submitPersent);
        QSignalSpy done(&link, &DataCommunication::reDataOver);
        QSignalSpy closed(&link, &DataCommunication::USB_Closed);
        // StartLink queues the connect reads. The loop drains FrameQueue one transaction at a
        // time, and the cap of 100 keeps a link that keeps queuing from hanging the test.
        QVERIFY(link.StartLink());

        int transactions = 0;
        while (!FrameQueue.isEmpty() && transactions < 100) {
            QVERIFY(Transact(link, sim));
            ++transactions;
        }
        // 19 frames in all: the version read, which is checked to be first below, and 18 more,
        // matched by progress values 1 to 18 in order.
        QCOMPARE(transactions, 19);
        QCOMPARE(DeviceVersion, QString::fromLatin1(sim.Config().versionText));
        QCOMPARE(closed.count(), 0);
        QCOMPARE(done.count(), 1);
        QList<int> numbers;
        for (const QList<QVariant>& args : progress)
            numbers << args.first().toInt();
        QList<int> expected;
        for (int i = 1; i <= 18; ++i)
            expected << i;
        QCOMPARE(numbers, expected);
        // After the connect read, each sent image equals its current image byte for byte.
        QVERIFY(SameBytes(SentSysData, CurSysData));
        QVERIFY(SameBytes(SentProgram, CurProgram));

        const QList<QByteArray> frames = sim.ReceivedFrames();
        QCOMPARE(frames.size(), 19);
        QCOMPARE(int(Frame::Byte(frames.first()[Frame::IdOffset])), SysId::Version);
    }

    void wrongFirmwareSendsOnlyTheVersionRead()
    {
        SimConfig config;
        config.versionText = "OTHER-FW-01";
        SimProcessor sim(config);
        DataCommunication link;
        QSignalSpy closed(&link, &DataCommunication::USB_Closed);
        QVERIFY(link.StartLink());
        // With a version text the host does not accept, the link emits USB_Closed after the first
        // transaction, queues nothing more and leaves DeviceVersion empty.
        QVERIFY(Transact(link, sim));
        QCOMPARE(closed.count(), 1);
        QVERIFY(FrameQueue.isEmpty());
        QCOMPARE(sim.ReceivedFrames().size(), 1);
        QVERIFY(DeviceVersion.isEmpty());
    }
};

TAVRIK_TEST_MAIN(TestHostAndSim)
#include "test_host_and_sim.moc"
