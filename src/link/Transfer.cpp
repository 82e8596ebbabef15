// The communication thread's loop: one transaction per turn, exactly one
// frame in flight, and every failure ending the link with one USB_Closed().

#include "link/DataCommunication.h"

#include "link/BufDataProce.h"
#include "link/HidDevice.h"
#include "link/LinkTimeLimits.h"
#include "link/SendQueue.h"
#include "link/UsbAccess.h"
#include "link/UsbReport.h"
#include "model/LinkState.h"

#include <QElapsedTimer>
#include <QMutexLocker>

#include <algorithm>

namespace {
// How long a turn waits for the GUI thread to queue what the detector found.
// The slot normally runs within microseconds; the limit only keeps the loop
// responsive to StopLink when the GUI thread is busy.
constexpr unsigned long DetectorSlotWaitMs = 100;
}

void DataCommunication::run()
{
    while (!isInterruptionRequested()) {
        const bool worked = UsbLinked && !paused_ && (UpgradeMode ? DoUpgradeTransfer() : DoTransfer());
        if (!worked)
            PauseTurn(IdleTurnMs);
    }
}

bool DataCommunication::DoTransfer()
{
    {
        QMutexLocker lock(&LinkMutex);
        transferStart_.start();
        if (WriteUsbData()) {
            ReadUsbData();
            // Asked now, the detector's finding is queued by the GUI thread
            // during the pause and goes out on the next turn.
            if (FrameQueue.isEmpty() && !paused_)
                AskDetector();
        } else if (detectorRequestOpen_) {
            // The finding is not queued yet; the wait releases the mutex.
            requestServed_.wait(&LinkMutex, DetectorSlotWaitMs);
            return true;
        } else {
            return false;
        }
    }
    // Outside the mutex, so that windows edit and slots queue meanwhile.
    PauseTurn(TurnPauseMs);
    return true;
}

// No turn follows a stop, so a stop ends the pause: a program that lets the
// processor go waits for no pause after the last reply.
void DataCommunication::PauseTurn(int ms)
{
    QMutexLocker lock(&pauseMutex_);
    if (!isInterruptionRequested())
        pauseWake_.wait(&pauseMutex_, unsigned(ms));
}

void DataCommunication::AskDetector()
{
    if (detectorRequestOpen_)
        return;
    detectorRequestOpen_ = true;
    detector_->FindChangedItem();
}

bool DataCommunication::WriteUsbData()
{
    HidDevice* device = UsbHandle();
    if (!device || !UsbOpened)
        return false;
    if (FrameQueue.isEmpty()) {
        AskDetector();
        return false;
    }
    const QByteArray& frame = FrameQueue.first();
    if (!detector_->SetFrameData(frame, frame.size())) {
        // Never built by this program; dropped so it cannot block the queue.
        PopCmdFrame();
        return false;
    }
    while (detector_->GetNextReport()) {
        if (!UsbOpened || !device->WriteReport(UsbOutputReport)) {
            LinkFailed();
            return false;
        }
    }
    return true;
}

bool DataCommunication::ReadUsbData()
{
    UsbInputReport.fill(0);
    HidDevice* device = UsbHandle();
    if (!device)
        return false;
    for (;;) {
        QElapsedTimer waited;
        waited.start();
        HidReadResult result;
        do {
            if (!UsbOpened || abandoned_)
                return false;
            const qint64 leftMs = LinkLimits().reportReadMs - waited.elapsed();
            result = device->ReadReport(UsbInputReport, int(std::clamp<qint64>(leftMs, 0, WaitSliceMs)));
        } while (result == HidReadResult::TimedOut && waited.elapsed() < LinkLimits().reportReadMs);
        if (result != HidReadResult::Report) {
            device->Purge();
            LinkFailed();
            return false;
        }
        if (std::all_of(UsbInputReport.begin(), UsbInputReport.end(), [](Frame::Byte b) { return b == 0; }))
            msleep(ZeroReportWaitMs);
        if (ReadReport())
            return true;
        if (transferStart_.elapsed() > LinkLimits().transactionMs) {
            LinkFailed();
            return false;
        }
    }
}

void DataCommunication::LinkFailed()
{
    paused_ = true;
    emit USB_Closed();
}

void DataCommunication::AbandonLink()
{
    abandoned_ = true;
    StopLink();
}

void DataCommunication::RequestStop()
{
    paused_ = true;
    QMutexLocker lock(&pauseMutex_);
    requestInterruption();
    pauseWake_.wakeAll();
}

void DataCommunication::StopLink()
{
    // Flagged before the mutex is taken, so that an upgrade step's long wait
    // for its reply ends at once.
    RequestStop();
    QMutexLocker lock(&LinkMutex);
    ClearSendQueue();
}
