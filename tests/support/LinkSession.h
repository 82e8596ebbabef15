#pragma once
// What the main window does around a link, without a window: opens the
// processor, starts a communication thread, and stops and closes it again.
// Also the view from the processor's side: the frames it received.

#include "LinkSignalCount.h"
#include "LinkTimes.h"
#include "SimBusDevice.h"
#include "link/DataCommunication.h"
#include "link/FrameLayout.h"
#include "link/RequestFlags.h"
#include "link/SendQueue.h"
#include "link/UsbAccess.h"
#include "model/Defaults.h"
#include "model/LinkState.h"
#include "model/Selection.h"

#include <QList>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace testsupport {

// The link's signals come from its thread, and a spy or a LinkSignalCount
// counts them there at once: so wait for the count, which may have grown
// before the wait began.
template <class Counter>
bool SignalArrived(const Counter& spy, int count = 1)
{
    return QTest::qWaitFor([&] { return spy.count() >= count; }, LinkWaitMs);
}

// A fresh image and no request left from the test before.
inline void ResetHostState()
{
    InitDefaultData();
    ClearSendQueue();
    RequestFlags = {};
    NamePending = 0;
    CurMCUPresetID = 0;
    UsbLinked = false;
}

class LinkSession {
public:
    ~LinkSession() { Close(); }

    // Finds and opens the processor and creates the link, not yet started,
    // so that spies can be put on it first.
    bool Open()
    {
        if (!FindOpenUsbDevice())
            return false;
        UsbLinked = true;
        link_ = std::make_unique<DataCommunication>();
        return true;
    }
    void Start()
    {
        link_->StartLink();
        link_->start();
    }
    // Open, start, and wait for the full read.
    bool Connect()
    {
        if (!Open())
            return false;
        const LinkSignalCount done(link_.get(), &DataCommunication::reDataOver);
        Start();
        return SignalArrived(done);
    }
    // As the main window unlinks: stop the thread, then close the device.
    void Close()
    {
        if (link_) {
            link_->StopLink();
            link_->wait();
            link_.reset();
        }
        CloseUsbDevice();
    }

    DataCommunication* link() const { return link_.get(); }

    // An edit as a window makes it: under the link mutex.
    template <class Fn>
    void Edit(Fn&& fn)
    {
        QMutexLocker lock(&link_->LinkMutex);
        fn();
    }

private:
    std::unique_ptr<DataCommunication> link_;
};

inline bool IsStatusPoll(const QByteArray& frame)
{
    return Frame::Byte(frame[Frame::CommandOffset]) == Frame::CmdRead &&
           Frame::Byte(frame[Frame::TypeOffset]) == Frame::TypeSystem &&
           Frame::Byte(frame[Frame::IdOffset]) == SysId::Status;
}

inline QList<QByteArray> ReceivedFrames(SimBusDevice& device)
{
    return device.WithProcessor([](SimProcessor& p) { return p.ReceivedFrames(); });
}

inline void SetFaults(SimBusDevice& device, const SimFaults& faults)
{
    device.WithProcessor([&](SimProcessor& p) {
        p.Faults() = faults;
        return 0;
    });
}

inline void ForgetReceivedFrames(SimBusDevice& device)
{
    device.WithProcessor([](SimProcessor& p) { p.ClearReceivedFrames(); });
}

// The frames the processor received, status polls left out.
inline QList<QByteArray> ReceivedRequests(SimBusDevice& device)
{
    QList<QByteArray> frames;
    for (const QByteArray& f : ReceivedFrames(device))
        if (!IsStatusPoll(f))
            frames.append(f);
    return frames;
}

// True once the processor has received `polls` status polls after the last
// other frame: the change detector has nothing more to send.
inline bool PollsAfterLastRequest(SimBusDevice& device, int polls)
{
    const QList<QByteArray> frames = ReceivedFrames(device);
    int trailing = 0;
    for (int i = frames.size() - 1; i >= 0 && IsStatusPoll(frames[i]); --i)
        ++trailing;
    return trailing >= polls;
}

// Status polls in a row after which the link counts as having nothing more to send.
constexpr int SettledPolls = 3;

// Waits until the change detector has sent everything and polls again.
inline bool Settled(SimBusDevice& device, int polls = SettledPolls)
{
    return QTest::qWaitFor([&] { return PollsAfterLastRequest(device, polls); }, LinkWaitMs);
}
}
