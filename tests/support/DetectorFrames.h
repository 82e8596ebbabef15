#pragma once
// The change detector and the link slots that turn its findings into frames,
// run in the test thread: no link thread, no processor, no waiting. What an
// edit sends comes back as frame bytes in milliseconds.

#include "link/BufDataProce.h"
#include "link/DataCommunication.h"
#include "link/FrameLayout.h"
#include "link/SendQueue.h"
#include "model/ProgramImages.h"

#include <QCoreApplication>
#include <QList>
#include <QMutexLocker>

namespace testsupport {

class DetectorFrames {
public:
    // More findings than any single edit makes: a detector that never settles fails the test.
    static constexpr int FindingLimit = 400;

    DetectorFrames() { DataCommunication::ConnectDetector(detector_, link_, Qt::QueuedConnection); }

    // The processor has what the image holds: nothing left to send.
    static void SettleImage()
    {
        SentProgram = CurProgram;
        SentSysData = CurSysData;
    }

    // The frames the detector finds, in order, until only a status poll is left.
    // The poll is not among them. Empty when the limit was reached.
    QList<QByteArray> Drain()
    {
        QList<QByteArray> frames;
        for (int i = 0; i < FindingLimit; ++i) {
            {
                QMutexLocker lock(&link_.LinkMutex);
                detector_.FindChangedItem();
            }
            QCoreApplication::sendPostedEvents(&link_);
            QMutexLocker lock(&link_.LinkMutex);
            const QList<QByteArray> queued = FrameQueue;
            ClearSendQueue();
            if (queued.size() == 1 && IsStatusPoll(queued.first()))
                return frames;
            frames += queued;
        }
        return {};
    }

    static bool IsStatusPoll(const QByteArray& frame)
    {
        return frame.size() > Frame::ItemOffset && Byte(frame[Frame::CommandOffset]) == Frame::CmdRead
               && Byte(frame[Frame::TypeOffset]) == Frame::TypeSystem && Byte(frame[Frame::IdOffset]) == SysId::Status;
    }

private:
    DataCommunication link_;
    BufDataProce detector_{&link_.LinkMutex};
};

}
