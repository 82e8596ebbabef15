#include "CliLink.h"

#include "CliExit.h"
#include "CliInterrupt.h"

#include "link/DataCommunication.h"
#include "link/SendDrain.h"
#include "link/UsbAccess.h"
#include "model/GlobalConfig.h"
#include "model/LinkState.h"
#include "model/ProgramImages.h"
#include "model/ImageLock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {
constexpr int RetryMs = 50;
constexpr int LoopSliceMs = 20;

int DifferingBytes(const Byte* a, const Byte* b, int n)
{
    int count = 0;
    for (int i = 0; i < n; ++i)
        count += a[i] != b[i];
    return count;
}

int DifferingItems(const Byte* a, const Byte* b, int items)
{
    int count = 0;
    for (int k = 0; k < items; ++k)
        count += DifferingBytes(a + k * ParamItemSize, b + k * ParamItemSize, ParamItemSize) != 0;
    return count;
}
}

CliLink::CliLink(QString device, QObject* parent) : QObject(parent), device_(std::move(device)) {}

CliLink::~CliLink() { Close(); }

// The record of which path a running program holds stays behind when that
// program is killed; the device itself tells whether it is held (a locked
// node, a refused connection), so a recorded path is tried too. It most
// likely is held, so its open waits for the refusal, and it is said to be in
// use at once; any other path is opened without that wait, a refusal then
// ending the first exchange (see Connect).
int CliLink::OpenProcessor()
{
    const QString missing = device_.isEmpty() ? QStringLiteral("No processor") : QStringLiteral("No processor at %1").arg(device_);
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QStringList candidates;
        for (const QString& path : ProcessorPaths())
            if (device_.isEmpty() || path == device_)
                candidates << path;
        // Nothing listed: nothing to wait for.
        if (candidates.isEmpty()) {
            PrintError(missing);
            return CliExit::Link;
        }
        QStringList held;
        for (const QString& path : candidates) {
            if (refused_.contains(path)) {
                held << path;
                continue;
            }
            const bool recorded = !IsUsbPathFree(path);
            UsbDevicePath = path;
            if (OpenUsbDeviceUnrecorded(recorded ? HidBusyCheck::Wait : HidBusyCheck::AtFirstAnswer))
                return CliExit::Done;
            UsbDevicePath.clear();
            if (recorded)
                held << path;
        }
        if (held.size() == candidates.size()) {
            PrintError(held.size() == 1 ? QStringLiteral("%1 is in use by another program").arg(held.first())
                                        : QStringLiteral("every processor is in use by another program"));
            return CliExit::Link;
        }
        // Listed but not open yet (a socket not yet accepting, a node not yet handed over).
        if (waited.elapsed() >= NoProcessorMs || CliInterrupt::Requested()) {
            PrintError(QStringLiteral("%1 does not open (in use or not ready)").arg(candidates.first()));
            return CliExit::Link;
        }
        QEventLoop pause;
        QTimer::singleShot(RetryMs, &pause, &QEventLoop::quit);
        pause.exec();
    }
}

int CliLink::Connect()
{
    for (;;) {
        if (const int opened = OpenProcessor(); opened != CliExit::Done)
            return opened;
        const QString path = UsbDevicePath;
        if (ReadOpenProcessor())
            return CliExit::Done;
        // Held by a host that keeps no record: the next processor, if any.
        if (lost_ && reads_ == 0 && OpenDeviceRefused()) {
            Close();
            refused_ << path;
            continue;
        }
        if (CliInterrupt::Requested())
            PrintError(QStringLiteral("interrupted while reading %1").arg(path));
        else if (lost_ && versionMatched_)
            PrintError(QStringLiteral("the link to %1 was lost during its read").arg(path));
        else
            PrintError(QStringLiteral("No processor: %1 did not answer with firmware %2").arg(path, McuVersion));
        // A reply still awaited is not worth its time limit.
        link_->AbandonLink();
        Close();
        return CliExit::Link;
    }
}

bool CliLink::ReadOpenProcessor()
{
    lost_ = false;
    versionMatched_ = false;
    reads_ = 0;
    UsbLinked = true;
    link_ = std::make_unique<DataCommunication>();
    connect(link_.get(), &DataCommunication::reDataOver, this, [this] { ++reads_; });
    connect(link_.get(), &DataCommunication::readOutAllData, this, [this] { ++storedReads_; });
    // The link goes on to the full read once the version matched.
    connect(link_.get(), &DataCommunication::showProcessBar, this, [this] { versionMatched_ = true; });
    connect(link_.get(), &DataCommunication::USB_Closed, this, [this] { lost_ = true; });
    link_->StartLink();
    link_->start();
    SaveUsbPath();
    // A processor that has not answered the version read by then is none.
    QElapsedTimer since;
    since.start();
    WaitUntil([&] { return reads_ > 0 || (since.elapsed() >= NoProcessorMs && !versionMatched_); });
    return reads_ > 0;
}

bool CliLink::WaitUntil(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (lost_ || CliInterrupt::Requested() || (limitMs >= 0 && waited.elapsed() >= limitMs))
            return false;
        QEventLoop slice;
        QTimer::singleShot(LoopSliceMs, &slice, &QEventLoop::quit);
        connect(link_.get(), &DataCommunication::reDataOver, &slice, &QEventLoop::quit);
        connect(link_.get(), &DataCommunication::readOutAllData, &slice, &QEventLoop::quit);
        connect(link_.get(), &DataCommunication::USB_Closed, &slice, &QEventLoop::quit);
        connect(link_.get(), &DataCommunication::reLampDataOver, &slice, &QEventLoop::quit);
        slice.exec();
    }
    return true;
}

int CliLink::Drain()
{
    if (!link_)
        return CliExit::Link;
    const int edits = UnsentEdits();
    SendDrain drain(link_.get(), DrainLimitMs);
    // The last send is drained even after an interrupt.
    if (!lost_ && !drain.IsDone()) {
        QEventLoop wait;
        connect(&drain, &SendDrain::done, &wait, &QEventLoop::quit);
        wait.exec();
    }
    const int unsent = UnsentEdits();
    if (lost_ || unsent > 0) {
        PrintError(QStringLiteral("the link was lost: %1 of %2 edits were sent").arg(std::max(0, edits - unsent)).arg(edits));
        return CliExit::Link;
    }
    return CliExit::Done;
}

int CliLink::Finish()
{
    const int status = Drain();
    Close();
    return status;
}

void CliLink::Close()
{
    if (link_) {
        link_->StopLink();
        link_->wait();
        link_.reset();
    }
    CloseUsbDevice();
}

int CliLink::UnsentEdits()
{
    ImageLock lock;
    int count = 0;
    for (int c = 0; c < OutChannelMax; ++c)
        count += DifferingItems(CurProgram.channels[std::size_t(c)].data(), SentProgram.channels[std::size_t(c)].data(),
                                ChannelBlock::SettingsItem + 2);
    count += DifferingItems(CurSysData.data(), SentSysData.data(), SysData::Size / ParamItemSize);
    return count;
}
