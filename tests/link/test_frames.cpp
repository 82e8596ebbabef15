/*
 * Checks how outgoing link frames are built and sent. DataCommunication appends each request frame
 * to the global FrameQueue and its number to FrameNumList, taking payloads from the global program
 * and system images. BufDataProce then splits a frame into 64-byte output reports in
 * UsbOutputReport. Every test shares these globals, so init resets them before each one.
 */
#include "support/TestMain.h"
#include "support/FrameBytes.h"

#include "link/BufDataProce.h"
#include "link/DataCommunication.h"
#include "link/FrameBuilder.h"
#include "link/SendQueue.h"
#include "link/UsbReport.h"
#include "model/Defaults.h"
#include "model/ProgramImages.h"

using namespace testsupport;

namespace {
// Copies the 64 data bytes of the current report, skipping byte 0, which
// wholeChannelWriteGoesOutInFiveReports expects to be zero for every report.
QByteArray OutputReportData() { return QByteArray(reinterpret_cast<const char*>(UsbOutputReport.data() + 1), 64); }
}

class TestFrames : public QObject {
    Q_OBJECT

private slots:
    // Resets the shared images and queue so that FrameQueue.last() and FrameNumList hold only what
    // the running test queued.
    void init()
    {
        InitDefaultData();
        ClearSendQueue();
    }

    // A frame starts with the sync bytes, the start byte and the header constant
    // from the first frame on, whatever the frame is.
    void headerTemplate()
    {
        // Only the first six bytes are compared, so they must come out the same whatever values
        // are passed to fill.
        FrameHead.fill(0x55, 3, 4, 5, 6, 8);
        const QByteArray head(reinterpret_cast<const char*>(FrameHead.bytes.data()), 6);
        QCOMPARE(head, QByteArray::fromHex("727272ee5501"));
    }

    void channelItemWrite()
    {
        const ParamItem item{{0x01, 0x00, 0x58, 0x02, 0x00, 0x00, 0x00, 0x03}};
        std::copy(item.bytes.begin(), item.bytes.end(), SentProgram.channels[2].item(ChannelBlock::SettingsItem));
        DataCommunication link;
        link.AddWriteCmd(Frame::TypeOutput, 2, ChannelBlock::SettingsItem, 0, false, 0);
        // The 24 bytes are 14 header bytes, the item's 8 payload bytes and 2 closing bytes, so
        // Frame::Overhead is 16 and Frame::PayloadOffset is 14.
        QCOMPARE(ToHex(FrameQueue.last()),
                 ToHex(Hex("72 72 72 EE A1 01 00 04 02 1F 00 00 08 00 01 00 58 02 00 00 00 03 E9 AA")));
    }

    void versionReadIsTheFirstFrame()
    {
        // The stale entry must be gone afterwards, so StartLink is expected to empty the queue
        // before it queues the version read.
        FrameQueue.append(QByteArray("stale"));
        DataCommunication link;
        QVERIFY(link.StartLink());
        QCOMPARE(FrameQueue.size(), 1);
        QCOMPARE(FrameNumList, QList<int>{0});
        QCOMPARE(ToHex(FrameQueue.first()),
                 ToHex(Hex("72 72 72 EE A2 01 00 09 04 00 00 00 08 00 00 00 00 00 00 00 00 00 A6 AA")));
    }

    void wholeChannelWriteGoesOutInFiveReports()
    {
        // Each byte holds its own index, so a shifted or dropped byte changes the compared
        // payload.
        for (int i = 0; i < ChannelBlock::Size; ++i)
            SentProgram.channels[5].data()[i] = Byte(i);
        DataCommunication link;
        link.AddWriteCmd(Frame::TypeOutput, 5, 0, 0, true, 3);
        const QByteArray frame = FrameQueue.last();
        // 296 payload bytes plus 16 bytes of overhead gives 312.
        QCOMPARE(frame.size(), 312);
        QCOMPARE(frame.mid(Frame::PayloadOffset, ChannelBlock::Size),
                 QByteArray(reinterpret_cast<const char*>(SentProgram.channels[5].data()), ChannelBlock::Size));
        QCOMPARE(FrameNumList.last(), 3);

        BufDataProce chunker;
        QVERIFY(chunker.SetFrameData(frame, frame.size()));
        QByteArray sent;
        int reports = 0;
        while (chunker.GetNextReport()) {
            QCOMPARE(int(UsbOutputReport[0]), 0);
            sent += OutputReportData();
            ++reports;
        }
        // 312 bytes need five 64-byte reports, 320 bytes in all, so the last 8 bytes are zero
        // padding.
        QCOMPARE(reports, 5);
        QCOMPARE(sent.left(312), frame);
        QCOMPARE(sent.mid(312), QByteArray(8, '\0'));
    }

    void sendBufferRefusesOversizedFrames()
    {
        BufDataProce chunker;
        // 416 bytes is the largest frame accepted. A refused frame leaves no report to fetch.
        QVERIFY(!chunker.SetFrameData(QByteArray(417, 'x'), 417));
        QVERIFY(!chunker.GetNextReport());
        QVERIFY(chunker.SetFrameData(QByteArray(416, 'x'), 416));
        QVERIFY(chunker.GetNextReport());
    }

    // Where each kind of write takes its payload from.
    void writePayloadSources_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("program");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QByteArray>("payload");

        // Program 0 reads the live name from CurProgram. A stored program n reads from
        // MCUPresetBlocks[n-1], so program 4 uses block 3.
        QTest::newRow("live name from the current image") << 9 << 0 << 0 << 0 << false
                                                          << QByteArray("LiveNow\0\0\0\0\0\0\0\0\0", 16);
        QTest::newRow("stored name from its mirror") << 9 << 0 << 0 << 4 << false
                                                     << QByteArray("Stored4\0\0\0\0\0\0\0\0\0", 16);
        // System item 5 comes from SentSysData, not from the emptied CurSysData.
        QTest::newRow("system item from the sent copy") << 9 << 5 << 0 << 0 << false << Hex("01 02 03 04 05 06 07 08");
        QTest::newRow("factory reset carries zeros") << 9 << 96 << 0 << 0 << false << QByteArray(8, '\0');
        QTest::newRow("command 28 carries zeros") << 9 << 28 << 0 << 0 << false << QByteArray(8, '\0');
        // Frequencies 17 and 34 appear as 0x11 at byte 0 and 0x22 at byte 4 of the music item.
        QTest::newRow("music item from the sent copy") << 3 << 0 << 11 << 0 << false << Hex("11 00 00 00 22 00 00 00");
        QTest::newRow("channel of program 8 is zero") << 4 << 1 << 0 << 8 << true << QByteArray(296, '\0');
        QTest::newRow("channel 6 does not exist") << 4 << 6 << 3 << 0 << false << QByteArray(8, '\0');
        QTest::newRow("wide write carries zeros") << 10 << 0 << 0 << 0 << false << QByteArray(16, '\0');
    }

    void writePayloadSources()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(int, item);
        QFETCH(int, program);
        QFETCH(bool, whole);
        QFETCH(QByteArray, payload);

        // SentProgram gets a different name, so the live-name row fails if the name is taken from
        // the sent copy.
        std::memcpy(CurProgram.name(), "LiveNow", 7);
        std::memcpy(SentProgram.name(), "OldName", 7);
        std::memcpy(MCUPresetBlocks[3].name(), "Stored4\0\0\0\0\0\0\0\0", 15);
        const ParamItem output{{1, 2, 3, 4, 5, 6, 7, 8}};
        SentSysData.output = output;
        CurSysData.output = ParamItem{};
        SentProgram.music.hlp.setHpFreq(17);
        SentProgram.music.hlp.setLpFreq(34);

        DataCommunication link;
        link.AddWriteCmd(type, id, item, program, whole, 0);
        const QByteArray frame = FrameQueue.last();
        // The payload size in each row fixes the frame length, and the frame must end with the end
        // byte.
        QCOMPARE(frame.size(), payload.size() + Frame::Overhead);
        QCOMPARE(ToHex(frame.mid(Frame::PayloadOffset, payload.size())), ToHex(payload));
        QCOMPARE(frame.at(frame.size() - 1), char(Frame::End));
    }

    void storedChannelAndMusicWritesAreWhole()
    {
        MCUPresetBlocks[1].channels[3].settings.setGain(0x1234);
        MCUPresetBlocks[1].music.item13[0] = 0x55;
        DataCommunication link;
        // Program 2 takes its channel and music data from MCUPresetBlocks[1], and whole music
        // writes carry all 112 bytes.
        link.AddWriteCmd(Frame::TypeOutput, 3, 0, 2, true, 0);
        link.AddWriteCmd(Frame::TypeMusic, 0, 0, 2, true, 0);
        QCOMPARE(FrameQueue[0].mid(Frame::PayloadOffset, 296),
                 QByteArray(reinterpret_cast<const char*>(MCUPresetBlocks[1].channels[3].data()), 296));
        QCOMPARE(FrameQueue[1].size(), 112 + Frame::Overhead);
        QCOMPARE(FrameQueue[1].mid(Frame::PayloadOffset, 112),
                 QByteArray(reinterpret_cast<const char*>(MCUPresetBlocks[1].music.data()), 112));
    }

    void fullReadOrderAndProgress()
    {
        DataCommunication link;
        QVERIFY(link.ReadAllData());
        // A full read queues 18 requests, and their frame numbers 1 to 18 act as the progress
        // count against GetProcessMax.
        QCOMPARE(link.GetProcessMax(), 18);
        QList<int> progress;
        for (int i = 1; i <= 18; ++i)
            progress << i;
        QCOMPARE(FrameNumList, progress);
        QStringList requests;
        for (const QByteArray& f : FrameQueue) {
            QCOMPARE(int(Frame::Byte(f[Frame::CommandOffset])), int(Frame::CmdRead));
            // Each request is listed as type/id/item/program, so the order of reads is checked
            // together with their targets.
            requests << QString("%1/%2/%3/%4")
                            .arg(int(f[Frame::TypeOffset]))
                            .arg(int(Frame::Byte(f[Frame::IdOffset])))
                            .arg(int(Frame::Byte(f[Frame::ItemOffset])))
                            .arg(int(f[Frame::ProgramOffset]));
        }
        QCOMPARE(requests, (QStringList{"9/2/0/0", "9/5/0/0", "9/6/0/0", "9/52/0/0", "9/8/0/0", "9/0/0/0", "9/0/0/1",
                                        "9/0/0/2", "9/0/0/3", "9/0/0/4", "9/0/0/5", "9/0/0/6", "4/0/119/0",
                                        "4/1/119/0", "4/2/119/0", "4/3/119/0", "4/4/119/0", "4/5/119/0"}));
    }
};

TAVRIK_TEST_MAIN(TestFrames)
#include "test_frames.moc"
