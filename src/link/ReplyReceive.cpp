// The receive side of the link: finds reply frames in the stream of input
// reports, checks them, and stores what they carry into the image.

#include "link/DataCommunication.h"

#include "link/SendQueue.h"
#include "link/UsbReport.h"
#include "model/GlobalConfig.h"
#include "model/LinkState.h"
#include "model/ProgramImages.h"
#include "model/ToolSettings.h"

#include <algorithm>

namespace {
// The frame in flight asks the processor to restore its factory settings.
bool HeadIsFactoryReset()
{
    if (FrameQueue.isEmpty())
        return false;
    const QByteArray& head = FrameQueue.first();
    return head.size() > Frame::IdOffset && Frame::Byte(head[Frame::CommandOffset]) == Frame::CmdWrite
           && Frame::Byte(head[Frame::TypeOffset]) == Frame::TypeSystem
           && Frame::Byte(head[Frame::IdOffset]) == SysId::FactoryReset;
}
}

bool DataCommunication::ReadReport()
{
    std::copy_n(UsbInputReport.begin() + 1, Frame::ReportDataSize, inputChunk_.begin());
    UsbInputReport.fill(0);
    return UnpackReplyData(Frame::ReportDataSize);
}

void DataCommunication::RestartCollecting()
{
    inFrame_ = false;
    collected_ = 0;
    expected_ = 0;
}

bool DataCommunication::UnpackReplyData(int count)
{
    count = std::clamp(count, 0, Frame::ReportDataSize);
    int from = 0;
    if (!inFrame_) {
        for (; from < count; ++from) {
            const Frame::Byte b = inputChunk_[std::size_t(from)];
            if (b == Frame::Sync) {
                ++syncCount_;
            } else if (b == Frame::Start && syncCount_ == Frame::SyncCount) {
                inFrame_ = true;
                syncCount_ = 0;
                break;
            } else {
                syncCount_ = 0;
            }
        }
        if (!inFrame_)
            return false;
    }

    // Never more than the buffer holds; a frame that needs more is dropped below.
    const int take = std::min(count - from, ReplyBufferSize - collected_);
    std::copy_n(inputChunk_.begin() + from, take, replyBuffer_.begin() + collected_);
    collected_ += take;

    if (collected_ < Frame::FromStartHeaderSize)
        return false;
    expected_ = ReadU16(&replyBuffer_[Frame::FromStartLength]) + Frame::FromStartHeaderSize;
    if (expected_ > ReplyBufferSize) {
        RestartCollecting();
        return false;
    }
    if (collected_ < expected_)
        return false;
    return CheckReplyFrame();
}

bool DataCommunication::CheckReplyFrame()
{
    const int end = expected_ - 1;
    const int checkAt = expected_ - 2;
    Frame::Byte check = 0;
    for (int i = Frame::FromStartCommand; i < checkAt; ++i)
        check ^= replyBuffer_[std::size_t(i)];
    if (replyBuffer_[std::size_t(end)] != Frame::End || replyBuffer_[std::size_t(checkAt)] != check) {
        RestartCollecting();
        return false;
    }

    replyHead_.command = replyBuffer_[Frame::FromStartCommand];
    replyHead_.program = replyBuffer_[Frame::FromStartProgram];
    replyHead_.type = replyBuffer_[Frame::FromStartType];
    replyHead_.id = replyBuffer_[Frame::FromStartId];
    replyHead_.item = replyBuffer_[Frame::FromStartItem];
    replyHead_.length = expected_ - Frame::FromStartHeaderSize;

    if (UpgradeMode) {
        // Only the reply of the step in flight counts; another step's ends the upgrade.
        if (replyHead_.command != Frame::ReplyWait && !CountUpgradeReply()) {
            RestartCollecting();
            return true;
        }
    } else if (!FrameNumList.isEmpty() && FrameNumList.first() > 0) {
        emit submitPersent(FrameNumList.first());
    }

    const bool resetAnswered = !UpgradeMode && HeadIsFactoryReset();
    switch (replyHead_.command) {
    case Frame::ReplyWait:
        RestartCollecting();
        return false;
    case Frame::ReplyData:
        ParseReplyData();
        RestartCollecting();
        if (resetAnswered)
            ReadAfterFactoryReset();
        return true;
    case Frame::ReplyDone:
        RestartCollecting();
        PopCmdFrame();
        if (resetAnswered)
            ReadAfterFactoryReset();
        return true;
    default:
        // Unknown reply: the frame stays at the head and goes out again.
        RestartCollecting();
        return true;
    }
}

// The processor now holds settings the image does not: they are read as
// the connect reads them, and the window refreshes every panel once the
// last channel is in, so nothing of the old tune is sent back later.
void DataCommunication::ReadAfterFactoryReset()
{
    ReadAllData();
    emit showProcessBar();
}

bool DataCommunication::ParseReplyData()
{
    switch (replyHead_.type) {
    case Frame::TypeOutput: ParseOutData(); break;
    case Frame::TypeSystem: ParseSysData(); break;
    case Frame::TypeMusic: ParseMusicData(); break;
    default: return true;
    }
    PopCmdFrame();
    return true;
}

namespace {
bool IsProgramInRange(int program) { return program >= Frame::LiveProgram && program <= StoredProgramCount; }
}

bool DataCommunication::ParseOutData()
{
    const int channel = replyHead_.id;
    const int program = replyHead_.program;
    // A reply for a channel or program that does not exist is ignored whole:
    // taking it would also mark unsent edits as sent.
    if (channel >= OutCHCount || channel >= OutChannelMax || !IsProgramInRange(program))
        return true;

    const int length = std::min(replyHead_.length, ChannelBlock::Size);
    const bool lastChannel = channel == OutCHCount - 1;
    ChannelBlock* target = &CurProgram.channels[std::size_t(channel)];
    if (replyHead_.item == Frame::ItemWholeBlock) {
        if (ProgramBlock* mirror = StoredProgramMirror(program))
            target = &mirror->channels[std::size_t(channel)];
    }
    std::copy_n(ReplyPayload(), length, target->data());
    SentProgram = CurProgram;

    if (lastChannel) {
        if (replyHead_.item != Frame::ItemWholeBlock || program == Frame::LiveProgram)
            emit reDataOver();
        else if (program == StoredProgramCount)
            emit readOutAllData();
    }
    return true;
}

bool DataCommunication::ParseMusicData()
{
    static constexpr int OnlyMusicBlock = 0;
    const int program = replyHead_.program;
    if (replyHead_.id != OnlyMusicBlock || !IsProgramInRange(program))
        return true;
    MusicBlock* target = &CurProgram.music;
    if (replyHead_.item == Frame::ItemWholeBlock) {
        if (ProgramBlock* mirror = StoredProgramMirror(program))
            target = &mirror->music;
    }
    std::copy_n(ReplyPayload(), std::min(replyHead_.length, MusicBlock::Size), target->data());
    return true;
}

bool DataCommunication::ParseSysData()
{
    const int length = replyHead_.length;
    const Frame::Byte* payload = ReplyPayload();
    const int id = replyHead_.id;
    switch (id) {
    case SysId::Name: {
        const int program = replyHead_.program;
        if (!IsProgramInRange(program))
            break;
        ProgramBlock* named = program == Frame::LiveProgram ? &CurProgram : StoredProgramMirror(program);
        Byte* name = named->name();
        std::copy_n(payload, std::min(length, ProgramHead::NameBytesStored), name);
        std::fill(name + ProgramHead::NameBytesStored, name + ProgramHead::NameBytesSent, Byte(0));
        break;
    }
    case SysId::Status:
        for (int i = 0; i < std::min(length, LampValueCount); ++i)
            LampData[std::size_t(i)] = payload[i];
        emit reLampDataOver();
        break;
    case SysId::Version:
        CheckDeviceVersion();
        break;
    case SysId::Input:
    case SysId::Power:
        std::copy_n(payload, std::min(length, ParamItemSize), CurSysData.item(id));
        // The connect read asks for id 8 last, so this makes the copy equal to all that was read.
        SentSysData = CurSysData;
        break;
    case SysId::Output:
    case SysId::ChTypes:
    case SysId::ChTypesExt:
    case SysId::CurPreset:
        std::copy_n(payload, std::min(length, ParamItemSize), CurSysData.item(id));
        break;
    default:
        break;
    }
    return true;
}

void DataCommunication::CheckDeviceVersion()
{
    const auto* text = reinterpret_cast<const char*>(ReplyPayload());
    const int available = std::min(replyHead_.length, Frame::VersionTextLength);
    const int textLength = int(std::find(text, text + available, '\0') - text);
    DeviceVersion = QString::fromLatin1(text, textLength);

    if (DeviceVersion.left(McuVersionMatchLength) == McuVersion.left(McuVersionMatchLength)) {
        DeviceMode = 3;
        EQBandCount = 15;
        OutCHCount = 6;
        ReadAllData();
        emit showProcessBar();
    } else {
        DeviceVersion.clear();
        versionRefused_ = true;
        LinkFailed();
    }
    DeviceVersion = DeviceVersion.left(DeviceVersionLength);
}
