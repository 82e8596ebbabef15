// Connecting to a substitute processor on the virtual bus: the version read
// first, then the full read in its order, and the status polls after it.

#include "support/FrameBytes.h"
#include "support/LinkSession.h"
#include "support/TestMain.h"

#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"

#include <cstring>

using namespace testsupport;

class TestLinkConnect : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function, so the host globals read below start from the same reset
    // state in each test.
    void init() { ResetHostState(); }

    void connectChecksTheFirmwareThenReadsInOrder()
    {
        SimBusDevice device;
        QVERIFY(device.Plug());
        // Values the host's defaults do not have, so the read shows.
        device.WithProcessor([](SimProcessor& p) {
            p.SetInputSource(3);
            // Copies exactly four bytes with no terminator; the host-side check below compares the
            // same four bytes, and the processor's program 2 is expected in MCUPresetBlocks[1].
            std::memcpy(p.State().Name(2), "Club", 4);
            return 0;
        });

        LinkSession session;
        QVERIFY(session.Open());
        // The spies are attached before Start, so no signal emitted during the connect is missed.
        QSignalSpy progress(session.link(), &DataCommunication::submitPersent);
        QSignalSpy done(session.link(), &DataCommunication::reDataOver);
        QSignalSpy closed(session.link(), &DataCommunication::USB_Closed);
        session.Start();
        QVERIFY(SignalArrived(done));

        // The version read comes first, then 5 system items, the names of programs 0 to 6 and the
        // 6 output blocks of program 0: 19 frames in all. Only that prefix is compared, since
        // status polls follow it.
        QList<QByteArray> expected{ReadFrame(Frame::TypeSystem, SysId::Version, 0, 0)};
        for (int id : {SysId::Input, SysId::Output, SysId::ChTypes, SysId::CurPreset, SysId::Power})
            expected << ReadFrame(Frame::TypeSystem, id, 0, 0);
        for (int program = 0; program <= 6; ++program)
            expected << ReadFrame(Frame::TypeSystem, SysId::Name, 0, program);
        for (int channel = 0; channel < 6; ++channel)
            expected << ReadFrame(Frame::TypeOutput, channel, Frame::ItemWholeBlock, 0);
        QCOMPARE(ReceivedFrames(device).mid(0, expected.size()), expected);

        QList<int> numbers;
        for (const QList<QVariant>& args : progress)
            numbers << args.first().toInt();
        // There is one progress number per read after the version read: 5 + 7 + 6 = 18, which is
        // also the expected process maximum.
        QCOMPARE(numbers, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
        QCOMPARE(session.link()->GetProcessMax(), 18);
        QCOMPARE(done.count(), 1);
        QCOMPARE(closed.count(), 0);

        const QList<QByteArray> processorChannels = device.WithProcessor([](SimProcessor& p) {
            QList<QByteArray> channels;
            for (int c = 0; c < 6; ++c)
                channels << BytesOf(p.State().Channel(0, c), ChannelBlock::Size);
            return channels;
        });
        // LinkMutex guards the globals that the link thread fills, and the lock is held to the end
        // of the test.
        QMutexLocker lock(&session.link()->LinkMutex);
        // After the full read, the last-sent copies equal the current ones, so the change detector
        // has nothing to write.
        QVERIFY(SameBytes(SentSysData, CurSysData));
        QVERIFY(SameBytes(SentProgram, CurProgram));
        QCOMPARE(int(CurSysData.inputSource()), 3);
        QCOMPARE(BytesOf(MCUPresetBlocks[1].name(), 4), QByteArray("Club"));
        for (int c = 0; c < 6; ++c)
            QCOMPARE(BytesOf(CurProgram.channels[std::size_t(c)].data(), ChannelBlock::Size), processorChannels[c]);
    }

    void wrongFirmwareSendsOnlyTheVersionRead()
    {
        SimConfig config;
        config.versionText = "OTHER-FW-01";
        SimBusDevice device(config);
        QVERIFY(device.Plug());

        LinkSession session;
        QVERIFY(session.Open());
        QSignalSpy closed(session.link(), &DataCommunication::USB_Closed);
        session.Start();
        // A version text the host does not accept ends the link with one USB_Closed, and no frames
        // follow the version read.
        QVERIFY(SignalArrived(closed));
        session.Close();

        QCOMPARE(closed.count(), 1);
        QCOMPARE(ReceivedFrames(device), QList<QByteArray>{ReadFrame(Frame::TypeSystem, SysId::Version, 0, 0)});
        // DeviceVersion stays empty when the version is refused.
        QVERIFY(DeviceVersion.isEmpty());
    }

    void statusPollsFillTheLampValues()
    {
        SimBusDevice device;
        QVERIFY(device.Plug());
        LinkSession session;
        QVERIFY(session.Connect());

        // The head unit changes source and volume; the next polls show it.
        device.WithProcessor([](SimProcessor& p) {
            p.SetInputSource(1);
            p.SetMasterVolume(40);
            p.SetMasterOutput(false);
            return 0;
        });
        const LinkSignalCount lamps(session.link(), &DataCommunication::reLampDataOver);
        const auto lampValues = [&] {
            QMutexLocker lock(&session.link()->LinkMutex);
            // Slots 0, 3 and 14 are expected to show the input source, volume and master output
            // set above: 1, 40, and 0 for false.
            return QList<int>{LampData[0], LampData[3], LampData[14]};
        };
        QTRY_COMPARE_WITH_TIMEOUT(lampValues(), (QList<int>{1, 40, 0}), LinkWaitMs);
        QVERIFY(lamps.count() > 0);
        // The connect's 19 reads are the only requests. The polls that fill LampData are not
        // counted among them.
        QVERIFY(ReceivedRequests(device).mid(19).isEmpty());
    }
};

TAVRIK_TEST_MAIN(TestLinkConnect)
#include "test_link_connect.moc"
