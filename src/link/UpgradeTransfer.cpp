// The firmware-upgrade turns: one step frame out, its reply in, within the
// step's own limit. Only this thread touches the parts and the step state;
// the link mutex still guards the queue and the device against StopLink, and
// is released while the processor restarts, so that the main window can reopen
// it (or stop the link) meanwhile.

#include "link/DataCommunication.h"

#include "link/BufDataProce.h"
#include "link/HidDevice.h"
#include "link/LinkTimeLimits.h"
#include "link/SendQueue.h"
#include "link/UpgradeState.h"
#include "link/UsbAccess.h"
#include "link/UsbReport.h"
#include "model/LinkState.h"

#include <QMutexLocker>

#include <algorithm>

namespace {
// A turn with no step to send waits this long.
constexpr int NothingQueuedWaitMs = 50;
// After each report written.
constexpr int UpgradeWriteSettleMs = 20;
// What the connect burst's reports carry, pair after pair.
constexpr Frame::Byte ConnectBurstBytes[] = {0x43, 0x11};

int UpgradeReplyLimitMs(int step)
{
    const LinkTimeLimits& limits = LinkLimits();
    switch (step) {
    case UpgradeStepId::Start: return limits.startReplyMs;
    case UpgradeStepId::Erase: return limits.eraseReplyMs;
    case UpgradeStepId::DspBlock: return limits.dspBlockReplyMs;
    case UpgradeStepId::PanHeader:
    case UpgradeStepId::McuHeader: return limits.headerReplyMs;
    case UpgradeStepId::PanBlock:
    case UpgradeStepId::McuBlock: return limits.blockReplyMs;
    default: return limits.endReplyMs;
    }
}

bool IsZeroReport(const UsbReport& report)
{
    return std::all_of(report.begin(), report.end(), [](Frame::Byte b) { return b == 0; });
}
}

bool DataCommunication::DoUpgradeTransfer()
{
    bool restarts = false;
    {
        QMutexLocker lock(&LinkMutex);
        transferStart_.start();
        if (!WriteUpgradeData())
            return UsbOpened && UsbHandle();
        restarts = ReadUpgradeReply() && UpgradeStep == UpgradeStepId::Start;
    }
    if (upgradeFinished_)
        EndUpgrade(false);
    else if (restarts && !AwaitProcessorRestart())
        EndUpgrade(true);
    return true;
}

bool DataCommunication::WriteUpgradeData()
{
    HidDevice* device = UsbHandle();
    if (!device || !UsbOpened)
        return false;
    if (FrameQueue.isEmpty()) {
        if (UpgradeConnectPending) {
            SendConnectCmd();
            UpgradeConnectPending = 0;
        } else if (!PANPart.isEmpty()) {
            UpgradeHexA();
        } else if (!DSPPart.isEmpty()) {
            UpgradeHexB();
        } else {
            UpgradeHexC();
        }
    }
    if (FrameQueue.isEmpty()) {
        msleep(NothingQueuedWaitMs);
        return false;
    }
    UpgradeStep = FrameStepList.first();
    UpgradeDeviceLeft = false;
    if (UpgradeStep == UpgradeStepId::ConnectBurst) {
        SendConnectBurst(device);
        PopCmdFrame();
        return false;
    }

    const QByteArray& frame = FrameQueue.first();
    if (!detector_->SetFrameData(frame, frame.size()) || !detector_->GetNextReport())
        return false;
    if (UpgradeStep == UpgradeStepId::Erase)
        emit showHexProcess(tr("擦除中..."));
    if (!device->WriteReport(UsbOutputReport)) {
        EndUpgrade(true);
        return false;
    }
    msleep(UpgradeWriteSettleMs);
    return UsbOpened;
}

void DataCommunication::SendConnectBurst(HidDevice* device)
{
    UsbOutputReport.fill(0);
    for (int i = 1; i < Frame::ReportSize; ++i)
        UsbOutputReport[std::size_t(i)] = ConnectBurstBytes[(i - 1) % 2];
    for (;;) {
        if (!device->WriteReport(UsbOutputReport)) {
            EndUpgrade(true);
            return;
        }
        msleep(UpgradeWriteSettleMs);
        emit showHexProcess(tr("连接Usb"));
        if (!UsbOpened || paused_ || transferStart_.elapsed() > LinkLimits().connectBurstMs)
            return;
    }
}

bool DataCommunication::ReadUpgradeReply()
{
    HidDevice* device = UsbHandle();
    const int step = UpgradeStep;
    const int limitMs = UpgradeReplyLimitMs(step);
    UsbInputReport.fill(0);
    for (;;) {
        if (paused_)
            return false;
        // The device went away before the step's reply came.
        if (!UsbOpened || !device) {
            EndUpgrade(true);
            return false;
        }
        // A processor still on the bus that lets the limit pass never entered its loader.
        const qint64 leftMs = limitMs - transferStart_.elapsed();
        if (leftMs <= 0) {
            UsbOpened = false;
            EndUpgrade(true);
            return false;
        }
        const HidReadResult result = device->ReadReport(UsbInputReport, int(std::min<qint64>(leftMs, WaitSliceMs)));
        // Nothing left to read from a device that left after the start step: its restart.
        if (result == HidReadResult::TimedOut) {
            if (step == UpgradeStepId::Start && UpgradeDeviceLeft)
                return StartStepUnanswered();
            continue;
        }
        // A read fails when the device has gone: after the start step, its restart.
        if (result == HidReadResult::Failed) {
            if (step == UpgradeStepId::Start)
                return StartStepUnanswered();
            EndUpgrade(true);
            return false;
        }
        if (IsZeroReport(UsbInputReport))
            msleep(ZeroReportWaitMs);
        // A frame not yet complete, or a wait reply: the reply is still to come.
        if (!ReadReport())
            continue;
        if (replyHead_.id != step) {
            EndUpgrade(true);
            return false;
        }
        return true;
    }
}

// The processor may restart into its loader before its reply goes out: it
// leaves the bus, the step has done its work, and the restart pause and the
// reopen follow as after a reply. A processor that does not come back fails there.
bool DataCommunication::StartStepUnanswered()
{
    PopCmdFrame();
    return true;
}

bool DataCommunication::CountUpgradeReply()
{
    if (FrameStepList.isEmpty() || replyHead_.id != FrameStepList.first())
        return false;
    emit submitPersent(++progressCounter_);
    if (FrameStepList.first() == UpgradeStepId::FinalEnd) {
        emit submitPersent(PacketTotal);
        emit closeUpDateHex();
        upgradeFinished_ = true;
    }
    return true;
}

bool DataCommunication::AwaitProcessorRestart()
{
    QElapsedTimer pause;
    pause.start();
    for (qint64 left; (left = LinkLimits().restartPauseMs - pause.elapsed()) > 0;) {
        if (paused_)
            return true;
        msleep(unsigned(std::min<qint64>(left, WaitSliceMs)));
    }
    emit ReOpenUSB();
    if (paused_)
        return true;
    RestartCollecting();
    syncCount_ = 0;
    return UsbOpened && UsbHandle();
}

void DataCommunication::EndUpgrade(bool failed)
{
    paused_ = true;
    requestInterruption();
    if (failed)
        emit USB_Closed();
}
