// Requests and bulk jobs, checked at the processor: each gives exactly its
// frame sequence, numbered for the loading overlay, and has its effect there.

#include "support/StoredProgramSession.h"
#include "support/TestMain.h"

#include "model/GlobalConfig.h"
#include "model/TextHelpers.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "link/BufDataProce.h"

#include <QElapsedTimer>

#include <cstring>

using namespace testsupport;

namespace {
// Collects the first argument of each emission, in order.
QList<int> Numbers(const QSignalSpy& spy)
{
    QList<int> numbers;
    for (const QList<QVariant>& args : spy)
        numbers << args.first().toInt();
    return numbers;
}
// Builds the list 1 to n, the progress sequence a job of n frames must give.
QList<int> OneTo(int n)
{
    QList<int> list;
    for (int i = 1; i <= n; ++i)
        list << i;
    return list;
}

// Used on the SysId::Output writes: payload byte 6 is read as the master output value.
int MasterOutputOf(const QByteArray& systemItem5Write) { return systemItem5Write[Frame::PayloadOffset + 6]; }

// Waits until the processor has received n requests and then only polls.
bool WaitForRequests(SimBusDevice& device, int n)
{
    // Returns false if LinkWaitMs passes first.
    return QTest::qWaitFor(
        [&] { return ReceivedRequests(device).size() >= n && PollsAfterLastRequest(device, 3); }, LinkWaitMs);
}
}

class TestLinkJobs : public QObject {
    Q_OBJECT

    SimBusDevice* device_ = nullptr;
    LinkSession* session_ = nullptr;

    void Request(const std::function<void()>& edit)
    {
        // The change and the clearing of received frames happen in one Edit call, so the connect's
        // frames are not counted.
        session_->Edit([&] {
            edit();
            ForgetReceivedFrames(*device_);
        });
    }

private slots:
    void init()
    {
        ResetHostState();
        // Each test gets a fresh device and a connected session. cleanup deletes the session
        // before the device it talks to.
        device_ = new SimBusDevice;
        QVERIFY(device_->Plug());
        session_ = new LinkSession;
        QVERIFY(session_->Connect());
    }
    void cleanup()
    {
        delete session_;
        delete device_;
    }

    void singleProgramDownload()
    {
        QSignalSpy progress(session_->link(), &DataCommunication::submitPersent);
        QSignalSpy queued(session_->link(), &DataCommunication::sendDownPresetFile);
        Request([] {
            // Pending is set before the images change, and SendLive last, once the data is in
            // place.
            RequestFlags.Pending = 1;
            for (int c = 0; c < 6; ++c)
                FillChannel(SentProgram.channels[std::size_t(c)].data(), 0, c);
            // Making the current copy equal to the sent one leaves the detector no difference, so
            // only the job writes.
            CurProgram = SentProgram;
            RequestFlags.SendLive = 1;
        });
        // 8 requests: an Output write, the 6 channel writes of program 0, and a second Output
        // write.
        QVERIFY(WaitForRequests(*device_, 8));

        const QList<QByteArray> frames = ReceivedRequests(*device_);
        QCOMPARE(Described(frames), QStringList{SystemWrite(SysId::Output)} + ChannelWrites(0) +
                                        QStringList{SystemWrite(SysId::Output)});
        // The first Output write carries 0 at that byte and the last carries 1, with the channel
        // writes between them.
        QCOMPARE(MasterOutputOf(frames.first()), 0);
        QCOMPARE(MasterOutputOf(frames.last()), 1);
        QCOMPARE(Numbers(progress), OneTo(8));
        QCOMPARE(session_->link()->GetProcessMax(), 8);
        QCOMPARE(queued.count(), 1);
        // sendDownPresetFile carries true for this download. The read of all stored programs below
        // expects false.
        QCOMPARE(queued.first().first().toBool(), true);
        for (int c = 0; c < 6; ++c)
            QCOMPARE(ProcessorChannel(*device_, 0, c), ChannelBytes(SentProgram, c));
        // The request flag is cleared once the job is done.
        QCOMPARE(int(RequestFlags.SendLive), 0);
    }

    void completeDownload()
    {
        QSignalSpy progress(session_->link(), &DataCommunication::submitPersent);
        Request([] {
            RequestFlags.Pending = 1;
            for (int p = 1; p <= 6; ++p) {
                for (int c = 0; c < 6; ++c)
                    FillChannel(MCUPresetBlocks[std::size_t(p - 1)].channels[std::size_t(c)].data(), p, c);
                SetFixedText(MCUPresetBlocks[std::size_t(p - 1)].name(), ProgramHead::NameTextWidth,
                             QStringLiteral("Program %1").arg(p));
            }
            RequestFlags.SendAll = 1;
        });
        // 55 = an Output write + 5 system writes + the 6 channels of program 0 + 6 × (a name + 6
        // channels) + a final Output write: 1 + 5 + 6 + 42 + 1.
        QVERIFY(WaitForRequests(*device_, 55));

        QStringList expected{SystemWrite(SysId::Output)};
        for (int id : {SysId::Input, SysId::Output, SysId::ChTypes, SysId::CurPreset, SysId::Power})
            expected << SystemWrite(id);
        expected << ChannelWrites(0);
        for (int p = 1; p <= 6; ++p)
            expected << NameWrite(p) << ChannelWrites(p);
        expected << SystemWrite(SysId::Output);
        QCOMPARE(Described(ReceivedRequests(*device_)), expected);
        QCOMPARE(Numbers(progress), OneTo(55));
        for (int p = 1; p <= 6; ++p) {
            // Program p is expected in MCUPresetBlocks[p - 1]. Channel 5 is checked for each
            // program.
            QCOMPARE(ProcessorChannel(*device_, p, 5), ChannelBytes(MCUPresetBlocks[std::size_t(p - 1)], 5));
            // Nine bytes is the length of "Program 1" through "Program 6".
            const QByteArray name = device_->WithProcessor([&](SimProcessor& s) { return BytesOf(s.State().Name(p), 9); });
            QCOMPARE(name, QStringLiteral("Program %1").arg(p).toLatin1());
        }
    }

    void readAllStoredPrograms()
    {
        FillStoredPrograms(*device_);
        int requestsWhenDone = -1;
        // Records the request count at the moment readOutAllData is emitted.
        connect(session_->link(), &DataCommunication::readOutAllData, this,
                [&] { requestsWhenDone = ReceivedRequests(*device_).size(); });
        QSignalSpy queued(session_->link(), &DataCommunication::sendDownPresetFile);
        Request([] { RequestFlags.ReadAll = 1; });
        // 36 reads: 6 programs × 6 whole output blocks.
        QVERIFY(WaitForRequests(*device_, 36));

        QStringList expected;
        for (int p = 1; p <= 6; ++p)
            for (int c = 0; c < 6; ++c)
                expected << DescribedRead(Frame::TypeOutput, c, Frame::ItemWholeBlock, p);
        QCOMPARE(Described(ReceivedRequests(*device_)), expected);
        // A count of 36 shows that readOutAllData comes after the last read, not before it.
        QCOMPARE(requestsWhenDone, 36);
        QCOMPARE(queued.first().first().toBool(), false);
        QMutexLocker lock(&session_->link()->LinkMutex);
        for (int p = 1; p <= 6; ++p)
            for (int c = 0; c < 6; ++c)
                QCOMPARE(ChannelBytes(MCUPresetBlocks[std::size_t(p - 1)], c), ProcessorChannel(*device_, p, c));
    }

    void storeIntoAStoredProgram()
    {
        QSignalSpy bar(session_->link(), &DataCommunication::showProcessBar);
        QSignalSpy renamed(session_->link(), &DataCommunication::updateEffName);
        Request([] {
            RequestFlags.Pending = 1;
            // Storing into slot 2 pairs with MCUPresetBlocks[1] on the host.
            CurMCUPresetID = 2;
            // As the program panel does: the live program copied into the mirror.
            MCUPresetBlocks[1] = CurProgram;
            for (int c = 0; c < 6; ++c)
                FillChannel(MCUPresetBlocks[1].channels[std::size_t(c)].data(), 9, c);
            SetFixedText(MCUPresetBlocks[1].name(), ProgramHead::NameTextWidth, QStringLiteral("Club"));
            SetFixedText(CurProgram.name(), ProgramHead::NameTextWidth, QStringLiteral("Club"));
            RequestFlags.Store = 1;
        });
        // 8 requests: the name of program 2, the live name, then its 6 channels.
        QVERIFY(WaitForRequests(*device_, 8));

        QCOMPARE(Described(ReceivedRequests(*device_)), QStringList({NameWrite(2), NameWrite(0)}) + ChannelWrites(2));
        // The store gives one progress bar and one name update.
        QCOMPARE(bar.count(), 1);
        QCOMPARE(renamed.count(), 1);
        for (int c = 0; c < 6; ++c)
            QCOMPARE(ProcessorChannel(*device_, 2, c), ChannelBytes(MCUPresetBlocks[1], c));
    }

    void recallHoldsEditsForThreeSeconds()
    {
        // Only program 2 is filled on the processor.
        FillStoredPrograms(*device_, {2});
        QSignalSpy done(session_->link(), &DataCommunication::reDataOver);
        QElapsedTimer sinceHandedOn;
        // The hold is timed from showProcessBar.
        connect(session_->link(), &DataCommunication::showProcessBar, this, [&] { sinceHandedOn.start(); });
        Request([] {
            RequestFlags.Pending = 1;
            CurMCUPresetID = 2;
            SetFixedText(CurProgram.name(), ProgramHead::NameTextWidth, QStringLiteral("Club"));
            RequestFlags.Recall = 1;
        });
        // An edit made once the recalled program is in waits for the gate.
        QVERIFY(SignalArrived(done));
        QVERIFY(sinceHandedOn.isValid());
        // This edit is made after reDataOver, so its write must wait out the hold.
        session_->Edit([] { CurProgram.channels[3].settings.setGain(123); });

        QStringList expected{SystemWrite(SysId::Output)};
        // 9 requests: an Output write, the 6 reads of program 2, the live name write and a second
        // Output write.
        expected << ChannelReads(2) << NameWrite(0) << SystemWrite(SysId::Output);
        QTRY_COMPARE_WITH_TIMEOUT(Described(ReceivedRequests(*device_)).mid(0, 9), expected, LinkWaitMs);

        const QString edit = DescribedWrite(Frame::TypeOutput, 3, ChannelBlock::SettingsItem, 0, 8);
        QTRY_VERIFY_WITH_TIMEOUT(Described(ReceivedRequests(*device_)).contains(edit), LinkWaitMs);
        // The 10th request, the edit, may only go out RecallHoldMs (less a 50 ms margin) after
        // showProcessBar.
        QVERIFY2(sinceHandedOn.elapsed() >= BufDataProce::RecallHoldMs - 50, "the edit went out during the hold");
        QCOMPARE(Described(ReceivedRequests(*device_)).size(), 10);

        QMutexLocker lock(&session_->link()->LinkMutex);
        for (int c = 0; c < 6; ++c)
            if (c != 3)
                QCOMPARE(ChannelBytes(CurProgram, c), ProcessorChannel(*device_, 2, c));
        // Gain 123 is 0x7B. It is expected two bytes into the settings item of channel 3 in
        // program 0 on the processor.
        QCOMPARE(ProcessorChannel(*device_, 0, 3).mid(ChannelBlock::SettingsItem * ParamItemSize + 2, 2),
                 QByteArray("\x7B\x00", 2));
    }

    void deleteAStoredProgram_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("liveName");
        QTest::newRow("the live program came from it: renamed")
            << 3 << QStringList{NameWrite(3), NameWrite(0), SystemWrite(SysId::CurPreset)} << QStringLiteral("Custom");
        QTest::newRow("another one") << 0 << QStringList{NameWrite(3)} << QStringLiteral("Club");
    }

    void deleteAStoredProgram()
    {
        QFETCH(int, current);
        QFETCH(QStringList, expected);
        QFETCH(QString, liveName);
        QSignalSpy renamed(session_->link(), &DataCommunication::updateEffName);
        Request([&] {
            SetFixedText(CurProgram.name(), ProgramHead::NameTextWidth, QStringLiteral("Club"));
            CurSysData.setCurPresetID(Byte(current));
            SentSysData.setCurPresetID(Byte(current));
            // Slot 3 pairs with MCUPresetBlocks[2]; its name is zeroed as the starting state of
            // the request.
            std::memset(MCUPresetBlocks[2].name(), 0, ProgramHead::NameFieldSize);
            RequestFlags.DeleteSlot = 3;
        });
        QVERIFY(WaitForRequests(*device_, expected.size()));

        const QList<QByteArray> frames = ReceivedRequests(*device_);
        QCOMPARE(Described(frames), expected);
        // The first write, the name of slot 3, carries 16 zero bytes.
        QCOMPARE(frames.first().mid(Frame::PayloadOffset, 16), QByteArray(16, '\0'));
        QCOMPARE(renamed.count(), current ? 1 : 0);
        QMutexLocker lock(&session_->link()->LinkMutex);
        QCOMPARE(FixedTextToQString(CurProgram.name(), ProgramHead::NameTextWidth), liveName);
        // The current preset ends at 0 in both rows; in the second row it was already 0.
        QCOMPARE(int(CurSysData.curPresetID()), 0);
        // The delete request is cleared once it is done.
        QCOMPARE(RequestFlags.DeleteSlot, 0);
    }

    void factoryResetAndRename_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QStringList>("following");
        // The processor's restored settings are read as at the connect.
        QTest::newRow("factory reset") << 0 << WriteFrame(Frame::TypeSystem, SysId::FactoryReset, 0, 0, QByteArray(8, '\0'))
                                       << FullReadDescribed();
        QTest::newRow("rename")
            << 1 << WriteFrame(Frame::TypeSystem, SysId::Name, 0, 0, QByteArray("Street").append(10, '\0'))
            << QStringList();
    }

    void factoryResetAndRename()
    {
        QFETCH(int, which);
        QFETCH(QByteArray, expected);
        QFETCH(QStringList, following);
        // Captures the processor state, then moves the input source to 2, so after a factory reset
        // the processor must equal the captured state again.
        const Sim::State factory = device_->WithProcessor([](SimProcessor& p) {
            const Sim::State before = p.State();
            p.SetInputSource(2);
            return before;
        });
        Request([&] {
            SetFixedText(CurProgram.name(), ProgramHead::NameTextWidth, QStringLiteral("Street"));
            if (which == 0)
                RequestFlags.FactoryReset = 1;
            else
                RequestFlags.SendName = 1;
        });
        // Waits for 1 request for the reset or rename write, plus the full read that follows a
        // reset.
        QVERIFY(WaitForRequests(*device_, 1 + following.size()));
        QTRY_VERIFY_WITH_TIMEOUT(PollsAfterLastRequest(*device_, 3), LinkWaitMs);
        const QList<QByteArray> frames = ReceivedRequests(*device_);
        // value(0) gives an empty array when nothing arrived, so the comparison fails instead of
        // reading out of range.
        QCOMPARE(ToHex(frames.value(0)), ToHex(expected));
        QCOMPARE(Described(frames.mid(1)), following);
        if (which == 0)
            QVERIFY(device_->WithProcessor([&](SimProcessor& p) { return p.State() == factory; }));
    }
};

TAVRIK_TEST_MAIN(TestLinkJobs)
#include "test_link_jobs.moc"
