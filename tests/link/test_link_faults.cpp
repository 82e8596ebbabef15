// Faults of the processor and of the bus: every failure ends the link with
// exactly one USB_Closed(), and the link can be started again; replies that
// are only late, waiting or spoilt once still complete their transaction.

#include "support/FrameBytes.h"
#include "support/LinkSession.h"
#include "support/TestMain.h"

#include "link/LinkTimeLimits.h"
#include "model/ProgramImages.h"

#include <QElapsedTimer>

#include <atomic>

using namespace testsupport;

namespace {
// An edit the processor has not got yet.
void EditOneGain(LinkSession& session, SimBusDevice& device, int gain)
{
    // Changes the gain on channel 1 of the live program. Received frames are cleared in the same
    // Edit call, so only the write and later frames are seen.
    session.Edit([&] {
        CurProgram.channels[1].settings.setGain(std::uint16_t(gain));
        ForgetReceivedFrames(device);
    });
}

bool IsTheEdit(const QByteArray& frame)
{
    // Matches a write of the settings item of output channel 1 with any payload, which is the
    // frame EditOneGain causes.
    return Frame::Byte(frame[Frame::CommandOffset]) == Frame::CmdWrite &&
           Frame::Byte(frame[Frame::TypeOffset]) == Frame::TypeOutput &&
           Frame::Byte(frame[Frame::IdOffset]) == 1 &&
           Frame::Byte(frame[Frame::ItemOffset]) == ChannelBlock::SettingsItem;
}

int EditsReceived(SimBusDevice& device)
{
    // A count above 1 would mean the same write was sent again.
    int n = 0;
    for (const QByteArray& f : ReceivedFrames(device))
        n += IsTheEdit(f) ? 1 : 0;
    return n;
}

// The processor's own copy of the edited gain.
int ProcessorGain(SimBusDevice& device)
{
    return device.WithProcessor([](SimProcessor& p) {
        // Reads program 0, channel 1: the settings item starts SettingsItem items into the block,
        // and the gain sits GainOffset bytes into that item.
        const Byte* settings = p.State().Channel(0, 1) + ChannelBlock::SettingsItem * ParamItemSize;
        return int(ReadU16(settings + ChannelSettings::GainOffset));
    });
}

// However long the window takes to unlink, the thread signals only once:
// everything it emitted is delivered once it has ended.
void ExpectOneSignalAfterTheThread(LinkSession& session, QSignalSpy& closed)
{
    // Stops the link and waits for the thread to end. processEvents then delivers any queued
    // signal, so the count covers every emission.
    session.link()->StopLink();
    QVERIFY(session.link()->wait(LinkWaitMs));
    QCoreApplication::processEvents();
    QCOMPARE(closed.count(), 1);
}

// After the failure: the window's unlink, then a fresh connection.
void ExpectRestart(LinkSession& session, SimBusDevice& device)
{
    session.Close();
    // Faults are cleared after the close, so the fresh connect runs against a processor that
    // replies normally.
    SetFaults(device, {});
    QVERIFY(session.Connect());
}
}

class TestLinkFaults : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        ResetHostState();
        // Wide limits keep the late or waiting replies in the rows below from counting as
        // failures. Tests that set their own limits replace them.
        UseGenerousLinkLimits();
    }

    void repliesThatStillComplete_data()
    {
        QTest::addColumn<int>("waitReplies");
        QTest::addColumn<bool>("badCheck");
        QTest::addColumn<bool>("garbage");
        QTest::addColumn<int>("delayMs");
        // waitReplies is how many 'R' replies come before the 'Q' that completes the transaction.
        QTest::newRow("'R' then 'Q'") << 1 << false << false << 0;
        QTest::newRow("several 'R' first") << 4 << false << false << 0;
        QTest::newRow("a bad check byte is ignored") << 0 << true << false << 0;
        QTest::newRow("noise and a false sync first") << 0 << false << true << 0;
        QTest::newRow("late, within the limits") << 0 << false << false << 300;
    }

    void repliesThatStillComplete()
    {
        QFETCH(int, waitReplies);
        QFETCH(bool, badCheck);
        QFETCH(bool, garbage);
        QFETCH(int, delayMs);
        SimBusDevice device;
        QVERIFY(device.Plug());
        LinkSession session;
        QVERIFY(session.Connect());
        QSignalSpy closed(session.link(), &DataCommunication::USB_Closed);

        SimFaults faults;
        faults.waitReplies = waitReplies;
        faults.badCheckNext = badCheck;
        faults.garbage = garbage;
        faults.delayMs = delayMs;
        SetFaults(device, faults);
        EditOneGain(session, device, 321);
        // The write completed: the link goes on to poll, and sent it once.
        QTRY_VERIFY_WITH_TIMEOUT(EditsReceived(device) == 1 && PollsAfterLastRequest(device, 2), LinkWaitMs);
        QCOMPARE(ProcessorGain(device), 321);
        QCOMPARE(EditsReceived(device), 1);
        QCOMPARE(closed.count(), 0);
    }

    void failuresEndTheLinkOnce_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("waitReplies");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("reportReadMs");
        QTest::addColumn<int>("transactionMs");
        QTest::addColumn<int>("atLeastMs");
        // With a silent processor, only the 700 ms report limit can end the link, so not before
        // 650 ms. In the second row, 1000 'R' replies 25 ms apart would take 25000 ms, so the 400
        // ms transaction limit ends it first, at no less than 380 ms.
        QTest::newRow("no reply: the report limit") << true << 0 << 0 << 700 << 600 << 650;
        QTest::newRow("replies that never complete: the transaction limit") << false << 1000 << 25 << 2000 << 400 << 380;
    }

    void failuresEndTheLinkOnce()
    {
        QFETCH(bool, silent);
        QFETCH(int, waitReplies);
        QFETCH(int, delayMs);
        QFETCH(int, reportReadMs);
        QFETCH(int, transactionMs);
        QFETCH(int, atLeastMs);
        // Replaces the generous limits set in init, for this row only.
        testseam::SetLinkTimeLimits({reportReadMs, transactionMs});
        SimBusDevice device;
        QVERIFY(device.Plug());
        LinkSession session;
        QVERIFY(session.Connect());
        QSignalSpy closed(session.link(), &DataCommunication::USB_Closed);

        SimFaults faults;
        faults.silent = silent;
        faults.waitReplies = waitReplies;
        faults.delayMs = delayMs;
        SetFaults(device, faults);
        QElapsedTimer sinceEdit;
        sinceEdit.start();
        EditOneGain(session, device, 222);
        QVERIFY(SignalArrived(closed));
        QVERIFY2(sinceEdit.elapsed() >= atLeastMs, "ended before its limit");
        // Upper bound for the first row: 700 + 600 + 5000 = 6300 ms.
        QVERIFY2(sinceEdit.elapsed() < reportReadMs + transactionMs + 5000, "ended far too late");
        ExpectOneSignalAfterTheThread(session, closed);
        ExpectRestart(session, device);
    }

    void unplugInTheMiddleOfATransfer()
    {
        SimBusDevice device;
        QVERIFY(device.Plug());
        LinkSession session;
        QVERIFY(session.Connect());
        QSignalSpy closed(session.link(), &DataCommunication::USB_Closed);

        // The next transaction, whichever it is, waits for its reply.
        const auto framesReceived = [&] {
            return device.WithProcessor([](SimProcessor& p) { return p.ReceivedFrameCount(); });
        };
        SimFaults slow;
        // The reply delay is long enough that the transfer is still waiting when the device is
        // unplugged.
        slow.delayMs = 20000;
        const std::uint64_t before = device.WithProcessor([&](SimProcessor& p) {
            p.Faults() = slow;
            return p.ReceivedFrameCount();
        });
        // A new frame at the processor means a transaction is in progress.
        QTRY_VERIFY_WITH_TIMEOUT(framesReceived() > before, LinkWaitMs);
        device.Unplug();
        QVERIFY(SignalArrived(closed));

        session.link()->StopLink();
        {
            QMutexLocker lock(&session.link()->LinkMutex);
            // After the unplug, StopLink leaves no queued frame behind.
            QVERIFY(FrameQueue.isEmpty());
        }
        // A second StopLink, as after an unplug notification, changes nothing.
        session.link()->StopLink();
        QVERIFY(FrameQueue.isEmpty());
        ExpectOneSignalAfterTheThread(session, closed);

        // The device is plugged in again before ExpectRestart connects.
        QVERIFY(device.Plug());
        ExpectRestart(session, device);
    }

    void stopLinkWaitsForTheTransferInProgress()
    {
        constexpr int ReplyDelayMs = 1200;
        SimBusDevice device;
        QVERIFY(device.Plug());
        LinkSession session;
        QVERIFY(session.Connect());
        QSignalSpy closed(session.link(), &DataCommunication::USB_Closed);

        SimFaults slow;
        slow.delayMs = ReplyDelayMs;
        SetFaults(device, slow);
        std::atomic<qint64> editSeenAt{-1};
        QElapsedTimer clock;
        clock.start();
        // Records, on the processor side, when the edit arrived. The clock is shared with the
        // check after StopLink.
        device.SetFrameObserver([&](const QByteArray& frame) {
            if (IsTheEdit(frame))
                editSeenAt = clock.elapsed();
        });
        EditOneGain(session, device, 99);
        QTRY_VERIFY_WITH_TIMEOUT(editSeenAt >= 0, LinkWaitMs);
        session.link()->StopLink();
        // StopLink must not return before the delayed reply: 1200 ms after the edit arrived, less
        // a 50 ms margin.
        QVERIFY2(clock.elapsed() - editSeenAt >= ReplyDelayMs - 50, "StopLink returned during the transfer");
        // The observer is removed before the locals it captures go out of scope.
        device.SetFrameObserver({});

        QVERIFY(session.link()->wait(LinkWaitMs));
        // The transfer in progress still completed its write, and a deliberate stop emits no
        // USB_Closed.
        QCOMPARE(ProcessorGain(device), 99);
        QCOMPARE(closed.count(), 0);
    }
};

TAVRIK_TEST_MAIN(TestLinkFaults)
#include "test_link_faults.moc"
