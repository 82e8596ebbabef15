// After the full read, every edit of the image reaches the processor as the
// writes the change detector finds, in its fixed order, byte for byte; the
// link reports when nothing is left to send.

#include "support/DetectorFrames.h"
#include "support/FrameBytes.h"
#include "support/LinkSession.h"
#include "support/TestMain.h"

#include "link/SendDrain.h"
#include "model/ProgramImages.h"

#include <cstring>
#include <functional>

using namespace testsupport;

namespace {
// Copies ParamItemSize bytes, so each hex string must decode to at least that many. Every string
// in this file gives 8 bytes.
void SetItem(Byte* item, const char* hex)
{
    const QByteArray bytes = Hex(hex);
    std::memcpy(item, bytes.constData(), ParamItemSize);
}

// Current and last-sent copy alike: a known start that sends nothing.
void SetBaseline(Byte* current, Byte* sent, const char* hex)
{
    SetItem(current, hex);
    SetItem(sent, hex);
}

// This is the program argument of WriteFrame: every edit here targets program 0.
constexpr int Live = 0;

// Hex strings make a failing QCOMPARE print the frames in readable form.
QList<QString> AsHex(const QList<QByteArray>& frames)
{
    QList<QString> hex;
    for (const QByteArray& f : frames)
        hex << ToHex(f);
    return hex;
}

// name labels the data row, edit runs inside session.Edit, and expected holds the exact request
// frames in order. An empty list means no write at all.
struct EditCase {
    const char* name;
    std::function<void()> edit;
    QList<QByteArray> expected;
};

// The table is rebuilt on every call. Data rows hold only an index, so the order of entries must
// stay the same between the data function and the test.
QList<EditCase> EditCases()
{
    return {
        {"one band gain of output 3",
         [] { SetItem(CurProgram.channels[2].item(4), "E8 03 BC 02 64 00 01 00"); },
         {WriteFrame(Frame::TypeOutput, 2, 4, Live, Hex("E8 03 BC 02 64 00 01 00"))}},
        {"input source and a band at once: system item 2 first",
         [] {
             SetItem(CurProgram.channels[0].item(0), "14 00 58 02 23 00 00 00");
             // The system item is set after the band, yet its write is expected first: the
             // detector's order decides, not the order of the edit.
             SetItem(CurSysData.item(SysId::Input), "03 00 20 21 22 23 24 25");
         },
         {WriteFrame(Frame::TypeSystem, SysId::Input, 0, Live, Hex("03 00 20 21 22 23 24 25")),
          WriteFrame(Frame::TypeOutput, 0, 0, Live, Hex("14 00 58 02 23 00 00 00"))}},
        {"two bytes of item 52: one write per byte",
         [] {
             // Both copies are zeroed, so exactly bytes 0 and 3 differ. The writes go one per
             // changed byte, each carrying the bytes up to it: first 03 at byte 0, then 03 and 07.
             SetBaseline(CurSysData.item(SysId::CurPreset), SentSysData.item(SysId::CurPreset), "00 00 00 00 00 00 00 00");
             SetItem(CurSysData.item(SysId::CurPreset), "03 00 00 07 00 00 00 00");
         },
         {WriteFrame(Frame::TypeSystem, SysId::CurPreset, 0, Live, Hex("03 00 00 00 00 00 00 00")),
          WriteFrame(Frame::TypeSystem, SysId::CurPreset, 0, Live, Hex("03 00 00 07 00 00 00 00"))}},
        {"channel item 36: one write per byte",
         [] {
             ChannelBlock& ch = CurProgram.channels[1];
             SetBaseline(ch.item(ChannelBlock::TextItem), SentProgram.channels[1].item(ChannelBlock::TextItem),
                         "00 00 00 00 00 00 00 00");
             // The same rule applies to a channel text item: 41 at byte 0 is sent alone, then 41
             // 42.
             SetItem(ch.item(ChannelBlock::TextItem), "41 42 00 00 00 00 00 00");
         },
         {WriteFrame(Frame::TypeOutput, 1, ChannelBlock::TextItem, Live, Hex("41 00 00 00 00 00 00 00")),
          WriteFrame(Frame::TypeOutput, 1, ChannelBlock::TextItem, Live, Hex("41 42 00 00 00 00 00 00"))}},
        {"music item 13: one write per byte",
         [] {
             SetBaseline(CurProgram.music.item(MusicBlock::TextItem), SentProgram.music.item(MusicBlock::TextItem),
                         "00 00 00 00 00 00 00 00");
             // Here bytes 1 and 7 change: the first write has 09 at byte 1 with the rest zero,
             // then the 0A at byte 7 is added.
             SetItem(CurProgram.music.item(MusicBlock::TextItem), "00 09 00 00 00 00 00 0A");
         },
         {WriteFrame(Frame::TypeMusic, 0, MusicBlock::TextItem, Live, Hex("00 09 00 00 00 00 00 00")),
          WriteFrame(Frame::TypeMusic, 0, MusicBlock::TextItem, Live, Hex("00 09 00 00 00 00 00 0A"))}},
        {"input-mix levels send nothing",
         [] {
             // The Byte cast keeps the sum in 8 bits. Changes to mixLevel are expected to give no
             // frame.
             CurProgram.channels[3].mixLevel[0] = Byte(CurProgram.channels[3].mixLevel[0] + 7);
             CurProgram.channels[5].mixLevel[15] = Byte(CurProgram.channels[5].mixLevel[15] + 1);
         },
         {}},
        {"several changes between two runs: the newest value once",
         [] {
             // Three values are set within one edit, before the detector runs again, so only the
             // last is written, and only once.
             for (const char* value : {"01 01 64 00 00 00 00 00", "01 01 FA 00 00 00 00 00", "01 00 90 01 30 00 00 00"})
                 SetItem(CurProgram.channels[4].item(ChannelBlock::SettingsItem), value);
         },
         {WriteFrame(Frame::TypeOutput, 4, ChannelBlock::SettingsItem, Live, Hex("01 00 90 01 30 00 00 00"))}},
        {"the fixed order: system, music, all bands, then each channel's items",
         [] {
             // Items are set in the reverse of the expected order, so the comparison checks the
             // detector's own order: system items, music, the band items of channel 0 then channel
             // 1, then Item35No and HLPItemNo per channel.
             SetItem(CurProgram.channels[1].item(ChannelBlock::HLPItemNo), "50 00 00 03 20 4E 00 08");
             SetItem(CurProgram.channels[0].item(ChannelBlock::Item35No), "00 00 00 00 00 00 01 01");
             SetItem(CurProgram.channels[1].item(30), "10 27 58 02 0A 00 00 00");
             SetItem(CurProgram.channels[0].item(5), "F4 01 6C 02 0A 00 00 00");
             SetItem(CurProgram.music.item(2), "C8 00 58 02 0A 00 00 00");
             SetItem(CurSysData.item(SysId::Power), "00 03 00 00 02 09 28 05");
             SetItem(CurSysData.item(SysId::ChTypesExt), "00 00 00 00 00 00 00 01");
             SetItem(CurSysData.item(SysId::ChTypes), "01 02 03 04 05 06 00 00");
             SetItem(CurSysData.item(SysId::Output), "1B 00 00 01 00 00 01 00");
         },
         {WriteFrame(Frame::TypeSystem, SysId::Output, 0, Live, Hex("1B 00 00 01 00 00 01 00")),
          WriteFrame(Frame::TypeSystem, SysId::ChTypes, 0, Live, Hex("01 02 03 04 05 06 00 00")),
          WriteFrame(Frame::TypeSystem, SysId::ChTypesExt, 0, Live, Hex("00 00 00 00 00 00 00 01")),
          WriteFrame(Frame::TypeSystem, SysId::Power, 0, Live, Hex("00 03 00 00 02 09 28 05")),
          WriteFrame(Frame::TypeMusic, 0, 2, Live, Hex("C8 00 58 02 0A 00 00 00")),
          WriteFrame(Frame::TypeOutput, 0, 5, Live, Hex("F4 01 6C 02 0A 00 00 00")),
          WriteFrame(Frame::TypeOutput, 1, 30, Live, Hex("10 27 58 02 0A 00 00 00")),
          WriteFrame(Frame::TypeOutput, 0, ChannelBlock::Item35No, Live, Hex("00 00 00 00 00 00 01 01")),
          WriteFrame(Frame::TypeOutput, 1, ChannelBlock::HLPItemNo, Live, Hex("50 00 00 03 20 4E 00 08"))}},
    };
}
}

class TestLinkEdits : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetHostState(); }

    void eachEditGivesItsWrites_data()
    {
        QTest::addColumn<int>("index");
        const QList<EditCase> cases = EditCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(cases[i].name) << i;
    }

    void eachEditGivesItsWrites()
    {
        QFETCH(int, index);
        // The case is picked from a fresh table by the row's index.
        const EditCase c = EditCases()[index];
        SimBusDevice device;
        QVERIFY(device.Plug());
        LinkSession session;
        // Connect completes the full read, so the current and sent copies agree before the edit.
        QVERIFY(session.Connect());

        // Clearing the received frames in the same Edit call as the change leaves only the frames
        // that the edit caused.
        session.Edit([&] {
            c.edit();
            ForgetReceivedFrames(device);
        });
        // Three polls after the last write: the detector found nothing more.
        QTRY_VERIFY_WITH_TIMEOUT(ReceivedRequests(device).size() >= c.expected.size() && PollsAfterLastRequest(device, 3),
                                 LinkWaitMs);
        // The match must be exact: an extra or reordered write fails here, and a case expecting
        // nothing needs an empty list.
        QCOMPARE(AsHex(ReceivedRequests(device)), AsHex(c.expected));
    }

    // Two reports that nothing is left: the first may come from a run before
    // the edit, the second from one after it, when every write of the edit has
    // been sent and answered.
    void allSentComesOnceTheEditIsOut_data() { eachEditGivesItsWrites_data(); }
    void allSentComesOnceTheEditIsOut()
    {
        QFETCH(int, index);
        const EditCase c = EditCases()[index];
        SimBusDevice device;
        QVERIFY(device.Plug());
        LinkSession session;
        QVERIFY(session.Connect());
        QSignalSpy allSent(session.link(), &DataCommunication::allSent);

        session.Edit([&] {
            c.edit();
            ForgetReceivedFrames(device);
        });
        // Drops the allSent reports from the connect and from runs that ended before Edit
        // returned.
        allSent.clear();
        QVERIFY(QTest::qWaitFor([&] { return allSent.count() >= 2; }, LinkWaitMs));
        // By the second report, the requests must already be the whole expected list.
        QCOMPARE(AsHex(ReceivedRequests(device)), AsHex(c.expected));
    }

    // A drain built right after an edit ends once the edit is out, or once the
    // link ends; with no link it is drained from the start.
    void aDrainEndsWhenNothingIsLeftToWaitFor_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("edit sent") << "sent";
        QTest::newRow("link ended") << "ended";
        QTest::newRow("no link") << "none";
    }
    void aDrainEndsWhenNothingIsLeftToWaitFor()
    {
        QFETCH(QString, end);
        constexpr int Unreached = 600000;
        if (end == QLatin1String("none")) {
            // With a null link, the drain reports done at once.
            QVERIFY(SendDrain(nullptr, Unreached).IsDone());
            return;
        }
        const EditCase c = EditCases().first();
        SimBusDevice device;
        QVERIFY(device.Plug());
        LinkSession session;
        QVERIFY(session.Connect());
        session.Edit([&] {
            c.edit();
            ForgetReceivedFrames(device);
        });
        SendDrain drain(session.link(), Unreached);
        // The drain is built right after the edit, while its write is still pending, so it is not
        // done yet.
        QVERIFY(!drain.IsDone());
        QSignalSpy drained(&drain, &SendDrain::done);
        if (end == QLatin1String("ended"))
            session.Close();
        // The count check covers a done signal emitted before wait could see it, such as one
        // emitted during Close.
        QVERIFY(drained.count() == 1 || drained.wait(LinkWaitMs));
        QVERIFY(drain.IsDone());
        if (end == QLatin1String("sent"))
            QCOMPARE(AsHex(ReceivedRequests(device)), AsHex(c.expected));
    }

    // Only a run that finds nothing to send and no request, with the gate open, says so.
    void nothingToSendOnlyWhenNothingIsLeft_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("nothing");
        QTest::newRow("settled") << "settled" << true;
        QTest::newRow("an edit") << "edit" << false;
        QTest::newRow("a request") << "request" << false;
        QTest::newRow("the gate shut without a request") << "gate" << false;
    }
    void nothingToSendOnlyWhenNothingIsLeft()
    {
        QFETCH(QString, state);
        QFETCH(bool, nothing);
        // A detector on its own, with no link thread. SettleImage brings the current and sent
        // copies into line before the row's state is set.
        BufDataProce detector;
        DetectorFrames::SettleImage();
        if (state == QLatin1String("edit"))
            SetItem(CurProgram.channels[2].item(4), "E8 03 BC 02 64 00 01 00");
        else if (state == QLatin1String("request"))
            RequestFlags.SendName = 1;
        else if (state == QLatin1String("gate"))
            RequestFlags.Pending = 1;
        QSignalSpy nothingToSend(&detector, &BufDataProce::nothingToSend);
        QSignalSpy polls(&detector, &BufDataProce::sendSYSData);

        // One detector run. In the settled row it both reports nothing to send and emits one
        // sendSYSData poll.
        detector.FindChangedItem();
        QCOMPARE(nothingToSend.count(), nothing ? 1 : 0);
        if (nothing)
            QCOMPARE(polls.count(), 1);
    }

    // The same table with no thread and no processor: the path the window tests take.
    void eachEditGivesItsWritesWithoutThread_data() { eachEditGivesItsWrites_data(); }
    void eachEditGivesItsWritesWithoutThread()
    {
        QFETCH(int, index);
        const EditCase c = EditCases()[index];
        DetectorFrames detector;
        DetectorFrames::SettleImage();
        c.edit();
        // Drain gives the frames the detector produced for this edit, compared with the same table
        // as the threaded test.
        QCOMPARE(AsHex(detector.Drain()), AsHex(c.expected));
    }
};

TAVRIK_TEST_MAIN(TestLinkEdits)
#include "test_link_edits.moc"
