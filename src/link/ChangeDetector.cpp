// The change detector: what the link sends next when its queue is empty.
// Each run serves one request or copies one change into the last-sent copy,
// and names it by exactly one signal; a queued slot builds the frame.

#include "link/BufDataProce.h"

#include "link/RequestFlags.h"
#include "model/ProgramImages.h"
#include "model/ToolSettings.h"

#include <QMutexLocker>
#include <QTimer>

#include <algorithm>

namespace {
// How much of a changed item goes into the last-sent copy. Items copied one
// byte at a time are sent once per differing byte.
enum class Copy { Whole, FirstByte };

bool TakeChange(const Byte* current, Byte* sent, Copy copy)
{
    const auto [cur, old] = std::mismatch(current, current + ParamItemSize, sent);
    if (cur == current + ParamItemSize)
        return false;
    if (copy == Copy::Whole)
        std::copy_n(current, ParamItemSize, sent);
    else
        *old = *cur;
    return true;
}

int ChannelsInUse() { return std::clamp(OutCHCount, 0, OutChannelMax); }
}

bool BufDataProce::FindChangedItem()
{
    if (RequestFlags.Pending) {
        if (!ServeGatedRequest())
            emit sendSYSData(SysId::Status);
        return true;
    }
    if (ServeRequest() || FindChangedSystemItem() || FindChangedMusicItem() || FindChangedBand() ||
        FindChangedChannelItem())
        return true;
    emit nothingToSend();
    emit sendSYSData(SysId::Status);
    return true;
}

bool BufDataProce::ServeGatedRequest()
{
    if (RequestFlags.SendLive || RequestFlags.SendAll) {
        RequestFlags.Pending = 0;
        emit sendPresetFile();
    } else if (RequestFlags.ConfigMusic) {
        RequestFlags.Pending = 0;
        RequestFlags.ConfigMusic = 0;
        emit setConfigFlg(Frame::TypeMusic);
    } else if (RequestFlags.ConfigOutput) {
        RequestFlags.Pending = 0;
        RequestFlags.ConfigOutput = 0;
        emit setConfigFlg(Frame::TypeOutput);
    } else if (RequestFlags.Store) {
        RequestFlags.Pending = 0;
        RequestFlags.Store = 0;
        emit setDownMCUPreset();
    } else if (RequestFlags.Recall) {
        // The gate stays shut while the recalled program arrives.
        StartRecallHold();
        RequestFlags.Recall = 0;
        emit setUpMCUPreset();
    } else {
        return false;
    }
    return true;
}

bool BufDataProce::ServeRequest()
{
    if (RequestFlags.ReadAll) {
        RequestFlags.ReadAll = 0;
        emit getAllUserProgrom();
    } else if (RequestFlags.FactoryReset) {
        RequestFlags.FactoryReset = 0;
        emit sendSYSData(SysId::FactoryReset);
    } else if (RequestFlags.Cmd28) {
        RequestFlags.Cmd28 = 0;
        emit sendSYSData(SysId::Command28);
    } else if (RequestFlags.DeleteSlot != 0) {
        const int slot = RequestFlags.DeleteSlot;
        RequestFlags.DeleteSlot = 0;
        emit delPGGroup(slot);
    } else if (RequestFlags.SendName) {
        RequestFlags.SendName = 0;
        emit sendSYSData(SysId::Name);
    } else {
        return false;
    }
    return true;
}

bool BufDataProce::FindChangedSystemItem()
{
    for (int id : SysData::StoredIds) {
        const Copy copy = id == SysId::CurPreset ? Copy::FirstByte : Copy::Whole;
        if (TakeChange(CurSysData.item(id), SentSysData.item(id), copy)) {
            emit sendSYSData(id);
            return true;
        }
    }
    return false;
}

bool BufDataProce::FindChangedMusicItem()
{
    static constexpr int OnlyMusicBlock = 0;
    for (int item = 0; item < MusicBlock::ItemCount; ++item) {
        const Copy copy = item == MusicBlock::TextItem ? Copy::FirstByte : Copy::Whole;
        if (TakeChange(CurProgram.music.item(item), SentProgram.music.item(item), copy)) {
            emit sendMusicData(OnlyMusicBlock, item);
            return true;
        }
    }
    return false;
}

bool BufDataProce::FindChangedBand()
{
    for (int channel = 0; channel < ChannelsInUse(); ++channel) {
        const ChannelBlock& cur = CurProgram.channels[std::size_t(channel)];
        ChannelBlock& sent = SentProgram.channels[std::size_t(channel)];
        for (int band = 0; band < ChannelBlock::BandCount; ++band) {
            if (TakeChange(cur.item(band), sent.item(band), Copy::Whole)) {
                emit sendOutputData(channel, band);
                return true;
            }
        }
    }
    return false;
}

bool BufDataProce::FindChangedChannelItem()
{
    // The input-mix items 33 and 34 travel only inside whole-channel writes.
    static constexpr std::pair<int, Copy> Compared[] = {{ChannelBlock::SettingsItem, Copy::Whole},
                                                        {ChannelBlock::HLPItemNo, Copy::Whole},
                                                        {ChannelBlock::TextItem, Copy::FirstByte},
                                                        {ChannelBlock::Item35No, Copy::Whole}};
    for (int channel = 0; channel < ChannelsInUse(); ++channel) {
        const ChannelBlock& cur = CurProgram.channels[std::size_t(channel)];
        ChannelBlock& sent = SentProgram.channels[std::size_t(channel)];
        for (const auto& [item, copy] : Compared) {
            if (TakeChange(cur.item(item), sent.item(item), copy)) {
                emit sendOutputData(channel, item);
                return true;
            }
        }
    }
    return false;
}

void BufDataProce::StartRecallHold()
{
    // The detector runs in the communication thread; the hold's timer must
    // live in the GUI thread, where this object belongs.
    QMetaObject::invokeMethod(
        this,
        [this] {
            recallHoldRunning_ = true;
            QTimer::singleShot(RecallHoldMs, Qt::PreciseTimer, this, [this] { ClearPendingLater(); });
        },
        Qt::QueuedConnection);
}

void BufDataProce::ClearPendingLater()
{
    recallHoldRunning_ = false;
    QMutexLocker lock(linkMutex_);   // does nothing without a mutex
    RequestFlags.Pending = 0;
}

BufDataProce::~BufDataProce()
{
    // A hold cut short by the end of the link must not leave the gate shut
    // for the next connection. No communication thread runs any more here.
    if (recallHoldRunning_)
        RequestFlags.Pending = 0;
}
