/*
 * Tests how DataCommunication reads device replies. Feed cuts a byte stream into input reports,
 * loads each one and calls ReadReport. The tests then check the result for each report, how many
 * frames are left in the send queue, which copy of program or system data changed, and which
 * signals were sent. Before every test, init resets the defaults and queues two frames with frame
 * numbers of zero. A queue size of 1 then means a reply used up the head frame, and 2 means it
 * left the queue alone.
 */
#include "support/TestMain.h"
#include "support/FrameBytes.h"

#include "link/DataCommunication.h"
#include "link/SendQueue.h"
#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/LinkState.h"
#include "model/ProgramImages.h"
#include "model/ToolSettings.h"

#include <QSignalSpy>

using namespace testsupport;

namespace {
// Feeds a byte stream to the receiver report by report; the result of each.
QList<bool> Feed(DataCommunication& link, const QByteArray& stream)
{
    QList<bool> results;
    // Each chunk from ToReportData is one report, so the list has one result per report: a frame
    // split over two reports gives two entries, and only the report that completes a frame can
    // give true.
    for (const QByteArray& data : ToReportData(stream)) {
        LoadInputReport(data);
        results << link.ReadReport();
    }
    return results;
}

// Byte i is (i * 7 + seed) & 0xFF; seed 1 gives 01 08 0F 16 and so on. Channel replies pass the
// channel number as the seed, so each channel's payload differs.
QByteArray Pattern(int size, int seed)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + seed) & 0xFF);
    return b;
}


const QByteArray PendingFrame("head frame");
}

class TestReplyParser : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        InitDefaultData();
        ClearSendQueue();
        // Two frames, so a test can tell that a reply removed the head (size 1) and not the whole
        // queue (size 0).
        FrameQueue << PendingFrame << QByteArray("next frame");
        // Zero frame numbers go with the queued frames; singleFramesReportNoProgress relies on
        // this to expect no progress signal.
        FrameNumList << 0 << 0;
    }

    // The deframer over report boundaries, noise and broken frames.
    void deframer_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QList<bool>>("results");
        QTest::addColumn<int>("queueLeft");

        const QByteArray done = ReplyFrame('Q', 0, 9, 5, 0);
        // 61 filler bytes plus three sync bytes fill the first 64-byte report exactly. The second
        // report then carries done without its first three bytes, so the deframer must keep the
        // partial sync across the report boundary.
        QByteArray split(61, '\x11');
        split += Hex("72 72 72");
        split += done.mid(3);
        QTest::newRow("sync run split over two reports") << split << QList<bool>{false, true} << 1;

        QTest::newRow("four sync bytes do not start a frame")
            << QByteArray(1, char(Frame::Sync)) + done << QList<bool>{false} << 2;
        QTest::newRow("noise before the sync is skipped")
            << Hex("00 EE 72 EE 72 72 01") + done << QList<bool>{true} << 1;

        QByteArray waitThenData = ReplyFrame('R', 0, 9, 2, 0);
        waitThenData.append(64 - waitThenData.size(), '\0');
        // The first report holds only the 'R' reply padded with zeros; the 'S' reply with data
        // starts a fresh report, and only that report returns true and takes the head frame.
        waitThenData += ReplyFrame('S', 0, 9, 2, 0, Hex("03 00 10 11 12 13 14 15"));
        QTest::newRow("wait reply then data") << waitThenData << QList<bool>{false, true} << 1;

        QByteArray badCheck = done;
        // Flipping bit 0 of the second-to-last byte breaks the check byte and leaves the rest of
        // the frame intact.
        badCheck[badCheck.size() - 2] = char(badCheck[badCheck.size() - 2] ^ 0x01);
        QTest::newRow("bad check byte is ignored") << badCheck << QList<bool>{false} << 2;
        QByteArray badEnd = done;
        // Only the end byte is wrong here, so the frame is rejected on its last byte alone.
        badEnd[badEnd.size() - 1] = 0x55;
        QTest::newRow("bad end byte is ignored") << badEnd << QList<bool>{false} << 2;

        // The length bytes 90 01, read low byte first, are 0x190 = 400, more than the receive
        // buffer holds. The frame must be dropped, and the good frame in the next report must
        // still be found.
        QByteArray tooLong = Hex("72 72 72 EE 53 01 00 09 02 00 00 00 90 01");   // 400 announced
        tooLong.append(64 - tooLong.size(), '\0');
        tooLong += done;
        QTest::newRow("length beyond the buffer, then a good frame") << tooLong << QList<bool>{false, true} << 1;

        // A well-formed frame with an unknown command still counts as read (true) but leaves both
        // queued frames in place.
        QTest::newRow("unknown reply keeps the frame") << ReplyFrame('X', 0, 9, 5, 0) << QList<bool>{true} << 2;
    }

    void deframer()
    {
        QFETCH(QByteArray, stream);
        QFETCH(QList<bool>, results);
        QFETCH(int, queueLeft);
        DataCommunication link;
        QCOMPARE(Feed(link, stream), results);
        QCOMPARE(FrameQueue.size(), queueLeft);
    }

    void replyHeadAndProgress()
    {
        FrameNumList[0] = 7;
        DataCommunication link;
        QSignalSpy progress(&link, &DataCommunication::submitPersent);
        Feed(link, ReplyFrame('S', 3, 9, 0, 0, QByteArray(16, 'n')));
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.first().first().toInt(), 7);
        const ReplyHeader& head = link.ReplyHead();
        QCOMPARE(int(head.command), int('S'));
        QCOMPARE(int(head.program), 3);
        QCOMPARE(int(head.type), 9);
        QCOMPARE(int(head.id), 0);
        QCOMPARE(head.length, 16);
        // Handling the reply removes the head frame number along with the head frame, which leaves
        // only the second 0.
        QCOMPARE(FrameNumList, QList<int>{0});
    }

    void singleFramesReportNoProgress()
    {
        DataCommunication link;
        QSignalSpy progress(&link, &DataCommunication::submitPersent);
        Feed(link, ReplyFrame('Q', 0, 9, 5, 0));
        QCOMPARE(progress.count(), 0);
    }

    // Which copy each channel reply changes, and what it signals.
    void channelReplies_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("item");
        // For 1 to 6 the target is MCUPresetBlocks[storedInto - 1]; for example, program 3 is
        // stored into index 2.
        QTest::addColumn<int>("storedInto");   // 0 live, 1..6 mirror, -1 ignored
        QTest::addColumn<QString>("signal");

        QTest::newRow("live channel read") << 0 << 1 << 0x77 << 0 << "";
        QTest::newRow("last live channel ends the read") << 0 << 5 << 0x77 << 0 << "reDataOver";
        QTest::newRow("stored channel into its mirror") << 3 << 2 << 0x77 << 3 << "";
        QTest::newRow("last channel of program 6 ends read-all") << 6 << 5 << 0x77 << 6 << "readOutAllData";
        QTest::newRow("last channel of program 5 is quiet") << 5 << 5 << 0x77 << 5 << "";
        // Program 2 with item 0 is stored into the live copy and ends the read, unlike the item
        // 0x77 rows.
        QTest::newRow("recall read goes live") << 2 << 5 << 0 << 0 << "reDataOver";
        QTest::newRow("channel 6 is ignored") << 0 << 6 << 0x77 << -1 << "";
        QTest::newRow("program 7 is ignored") << 7 << 0 << 0x77 << -1 << "";
    }

    void channelReplies()
    {
        QFETCH(int, program);
        QFETCH(int, channel);
        QFETCH(int, item);
        QFETCH(int, storedInto);
        QFETCH(QString, signal);

        CurProgram.channels[4].settings.setGain(123);   // an edit not yet sent
        const ProgramBlock liveBefore = CurProgram;
        const ProgramBlock sentBefore = SentProgram;
        const auto mirrorsBefore = MCUPresetBlocks;
        const QByteArray payload = Pattern(ChannelBlock::Size, channel);

        DataCommunication link;
        QSignalSpy done(&link, &DataCommunication::reDataOver);
        QSignalSpy all(&link, &DataCommunication::readOutAllData);
        // A reply on an ignored channel or program is still a complete frame: the last result is
        // true and the head frame is consumed.
        QCOMPARE(Feed(link, ReplyFrame('S', program, 4, channel, item, payload)).last(), true);
        QCOMPARE(FrameQueue.size(), 1);

        if (storedInto < 0) {
            QVERIFY(SameBytes(CurProgram, liveBefore));
            QVERIFY(SameBytes(SentProgram, sentBefore));
            QVERIFY(SameBytes(MCUPresetBlocks, mirrorsBefore));
        } else {
            const ProgramBlock& target = storedInto == 0 ? CurProgram : MCUPresetBlocks[std::size_t(storedInto - 1)];
            QCOMPARE(BytesOf(target.channels[std::size_t(channel)].data(), ChannelBlock::Size), payload);
            QVERIFY(SameBytes(SentProgram, CurProgram));
            if (storedInto != 0)
                QVERIFY(SameBytes(CurProgram, liveBefore));
        }
        QCOMPARE(done.count(), signal == "reDataOver" ? 1 : 0);
        QCOMPARE(all.count(), signal == "readOutAllData" ? 1 : 0);
    }

    void overlongChannelPayloadStopsAtTheBlock()
    {
        DataCommunication link;
        const ChannelBlock nextBefore = CurProgram.channels[3];
        Feed(link, ReplyFrame('S', 0, 4, 2, 0x77, Pattern(300, 1)));
        // A 300-byte payload fills channel 2's 296 bytes. The extra 4 bytes must not spill into
        // channel 3, as the check on the next line proves.
        QCOMPARE(BytesOf(CurProgram.channels[2].data(), ChannelBlock::Size), Pattern(300, 1).left(296));
        QVERIFY(SameBytes(CurProgram.channels[3], nextBefore));
    }

    void musicReplies()
    {
        DataCommunication link;
        const ProgramBlock sentBefore = SentProgram;
        Feed(link, ReplyFrame('S', 0, 3, 0, 0x77, Pattern(MusicBlock::Size, 2)));
        QCOMPARE(BytesOf(CurProgram.music.data(), MusicBlock::Size), Pattern(MusicBlock::Size, 2));
        QVERIFY(SameBytes(SentProgram, sentBefore));

        Feed(link, ReplyFrame('S', 2, 3, 0, 0x77, Pattern(MusicBlock::Size, 3)));
        QCOMPARE(BytesOf(MCUPresetBlocks[1].music.data(), MusicBlock::Size), Pattern(MusicBlock::Size, 3));

        const MusicBlock liveBefore = CurProgram.music;
        // A music reply with id 1 leaves the live music block as it was.
        Feed(link, ReplyFrame('S', 0, 3, 1, 0x77, Pattern(MusicBlock::Size, 4)));
        QVERIFY(SameBytes(CurProgram.music, liveBefore));
    }

    // Which system copy each system reply changes.
    void systemReplies_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("sentFollows");
        // Only ids 2 and 8 copy the current system data into SentSysData; for the other ids,
        // SentSysData stays default-built.
        QTest::newRow("input and volumes") << 2 << true;
        QTest::newRow("output settings") << 5 << false;
        QTest::newRow("channel types") << 6 << false;
        QTest::newRow("amplifier mode") << 7 << false;
        QTest::newRow("current stored program") << 52 << false;
        QTest::newRow("power-on source") << 8 << true;
    }

    void systemReplies()
    {
        QFETCH(int, id);
        QFETCH(bool, sentFollows);
        const SysData curBefore = CurSysData;
        const QByteArray value = Hex("09 08 07 06 05 04 03 02");
        DataCommunication link;
        Feed(link, ReplyFrame('S', 0, 9, id, 0, value));

        QCOMPARE(BytesOf(CurSysData.item(id), 8), value);
        for (int other : SysData::StoredIds)
            if (other != id)
                QCOMPARE(BytesOf(CurSysData.item(other), 8), BytesOf(curBefore.item(other), 8));
        if (sentFollows)
            QVERIFY(SameBytes(SentSysData, CurSysData));
        else
            QVERIFY(SameBytes(SentSysData, SysData{}));
        QCOMPARE(FrameQueue.size(), 1);
    }

    void nameReplyStoresThirteenBytes()
    {
        SentProgram.name()[0] = 'x';
        MCUPresetBlocks[3].name()[15] = 0x7E;
        const QByteArray name = "ABCDEFGHIJKLMNOP";
        DataCommunication link;
        // The name reply carries 16 bytes, but only the first 13 are stored. Bytes 13 and 14 are
        // zeroed, and byte 15 keeps its 0x7E. SentProgram's name is never touched.
        Feed(link, ReplyFrame('S', 4, 9, 0, 0, name));
        QCOMPARE(BytesOf(MCUPresetBlocks[3].name(), 16), QByteArray("ABCDEFGHIJKLM\0\0\x7E", 16));
        Feed(link, ReplyFrame('S', 0, 9, 0, 0, name));
        QCOMPARE(BytesOf(CurProgram.name(), 16), QByteArray("ABCDEFGHIJKLM\0\0\0", 16));
        QCOMPARE(int(SentProgram.name()[0]), int('x'));
    }

    void statusFillsLampData()
    {
        QByteArray status(40, '\0');
        for (int i = 0; i < status.size(); ++i)
            status[i] = char(i + 1);
        // Filling with -1 makes any lamp slot the reply did not write fail the comparison with i +
        // 1.
        LampData.fill(-1);
        DataCommunication link;
        QSignalSpy lamp(&link, &DataCommunication::reLampDataOver);
        // Only the first LampValueCount bytes of the 40-byte status are checked against LampData,
        // and a status reply must leave SentSysData at its default.
        Feed(link, ReplyFrame('S', 0, 9, 3, 0, status));
        QCOMPARE(lamp.count(), 1);
        for (int i = 0; i < LampValueCount; ++i)
            QCOMPARE(LampData[std::size_t(i)], i + 1);
        QVERIFY(SameBytes(SentSysData, SysData{}));
    }

    void versionHandshake_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("deviceVersion");
        // Only the first 9 characters have to match McuVersion; at most 11 are kept as
        // DeviceVersion. The "longer text" row shows this: nine plus ABCDEFG is stored as nine
        // plus AB.
        const QByteArray nine = McuVersion.left(9).toLatin1();
        QTest::newRow("exact") << McuVersion.toLatin1() + QByteArray(5, '\0') << true << McuVersion;
        QTest::newRow("later characters differ") << nine + "ZZ" + QByteArray(5, '\0') << true
                                                 << QString(nine + "ZZ");
        QTest::newRow("longer text is cut to 11") << nine + "ABCDEFG" << true << QString(nine + "AB");
        // The ninth character is replaced with '#', so the 9-character match fails even though the
        // text continues.
        QTest::newRow("ninth character differs") << nine.left(8) + "#.0" + QByteArray(5, '\0') << false << "";
        QTest::newRow("short text") << QByteArray("TVK\0\0\0\0\0", 8) << false << "";
        QTest::newRow("empty payload") << QByteArray() << false << "";
    }

    void versionHandshake()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, accepted);
        QFETCH(QString, deviceVersion);
        // Values that differ from what an accepted handshake sets, so the test can see them change
        // to 6, 3 and 15.
        OutCHCount = 4;
        DeviceMode = 1;
        EQBandCount = 7;
        DataCommunication link;
        QVERIFY(link.StartLink());
        QSignalSpy shown(&link, &DataCommunication::showProcessBar);
        QSignalSpy closed(&link, &DataCommunication::USB_Closed);

        // Even a rejected version is a fully read frame; rejection shows up as USB_Closed and an
        // emptied queue, not as a false result.
        QVERIFY(Feed(link, ReplyFrame('S', 0, 9, 4, 0, payload)).last());
        QCOMPARE(DeviceVersion, deviceVersion);
        QCOMPARE(shown.count(), accepted ? 1 : 0);
        QCOMPARE(closed.count(), accepted ? 0 : 1);
        if (accepted) {
            // After acceptance, the queue holds 18 frames, and the first frame number is 1.
            QCOMPARE(FrameQueue.size(), 18);
            QCOMPARE(FrameNumList.first(), 1);
            QCOMPARE(OutCHCount, 6);
            QCOMPARE(DeviceMode, 3);
            QCOMPARE(EQBandCount, 15);
        } else {
            QVERIFY(FrameQueue.isEmpty());
        }
        // Restores the values an accepted handshake sets, so a rejected row does not leave 4, 1
        // and 7 behind.
        OutCHCount = 6;
        DeviceMode = 3;
        EQBandCount = 15;
    }
};

TAVRIK_TEST_MAIN(TestReplyParser)
#include "test_reply_parser.moc"
