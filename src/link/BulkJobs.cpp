// The jobs that are a sequence of frames: preset download, reading all stored
// programs, store, recall, delete and the configuration rewrite. Each queues
// its whole sequence at once, numbered for the loading overlay.

#include "link/DataCommunication.h"

#include "link/RequestFlags.h"
#include "link/ServingLock.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/TextHelpers.h"

namespace {
// Each job that switches the output queues Off before its frames and On after them.
constexpr int MasterOutputOff = 0;
constexpr int MasterOutputOn = 1;
}

void DataCommunication::SendLoadFlag(int on)
{
    SentSysData.setMasterMute(Byte(on));
    QueueSystemWrite(SysId::Output);
}

void DataCommunication::QueueSystemWrite(int id)
{
    // The pre-increment numbers a job's frames 1, 2, 3 and so on after the job resets
    // progressCounter_ to 0, so GetProcessMax then equals the frame count.
    AddWriteCmd(Frame::TypeSystem, id, 0, Frame::LiveProgram, false, ++progressCounter_);
}

void DataCommunication::QueueNameWrite(int program)
{
    AddWriteCmd(Frame::TypeSystem, SysId::Name, 0, program, false, ++progressCounter_);
}

// Always OutChannelMax whole-block writes, whatever OutCHCount says.
void DataCommunication::QueueChannelWrites(int program)
{
    for (int channel = 0; channel < OutChannelMax; ++channel)
        AddWriteCmd(Frame::TypeOutput, channel, 0, program, true, ++progressCounter_);
}

void DataCommunication::DownPresetFile()
{
    {
        // The inner scope releases the ServingLock before the signal below is emitted.
        ServingLock lock(*this);
        progressCounter_ = 0;
        SendLoadFlag(MasterOutputOff);
        // Each flag is cleared under the lock, so its job is queued once.
        if (RequestFlags.SendLive) {
            RequestFlags.SendLive = 0;
            QueueChannelWrites(Frame::LiveProgram);
        }
        // The frame count here is 2 for the load flags, plus 5 system items, plus OutChannelMax,
        // plus StoredProgramCount × (1 + OutChannelMax).
        if (RequestFlags.SendAll) {
            RequestFlags.SendAll = 0;
            for (int id : ExchangedSystemIds)
                QueueSystemWrite(id);
            QueueChannelWrites(Frame::LiveProgram);
            for (int program = 1; program <= StoredProgramCount; ++program) {
                // A file may carry names of up to 15 bytes; the processor
                // keeps 13, and the mirror keeps what it was sent.
                CutFixedText(StoredProgramMirror(program)->name(), ProgramHead::NameFieldSize,
                             ProgramHead::NameBytesStored);
                QueueNameWrite(program);
                QueueChannelWrites(program);
            }
        }
        SendLoadFlag(MasterOutputOn);
    }
    // True marks a download; GetAllUserProgroms emits false for a read.
    emit sendDownPresetFile(true);
}

void DataCommunication::GetAllUserProgroms()
{
    {
        ServingLock lock(*this);
        progressCounter_ = 0;
        // Whole-block reads in program-major order, StoredProgramCount × OutChannelMax of them.
        for (int program = 1; program <= StoredProgramCount; ++program)
            for (int channel = 0; channel < OutChannelMax; ++channel)
                AddReadCmd(Frame::TypeOutput, channel, Frame::ItemWholeBlock, program, ++progressCounter_);
    }
    emit sendDownPresetFile(false);
}

// This is the overload the detector's signal is connected to, and it means nFlag is true.
void DataCommunication::DownMCUPreset() { DownMCUPreset(true); }

// With nFlag true, the job writes the name to the stored slot and the live program, then the
// channels, with no load-flag bracket. With nFlag false, it writes the stored name and channels
// between the two load flags.
void DataCommunication::DownMCUPreset(bool nFlag)
{
    {
        ServingLock lock(*this);
        progressCounter_ = 0;
        if (!nFlag)
            SendLoadFlag(MasterOutputOff);
        QueueNameWrite(CurMCUPresetID);
        if (nFlag)
            QueueNameWrite(Frame::LiveProgram);
        QueueChannelWrites(CurMCUPresetID);
        if (!nFlag)
            SendLoadFlag(MasterOutputOn);
    }
    emit showProcessBar();
    emit updateEffName();
}

void DataCommunication::UpMCUPreset()
{
    {
        ServingLock lock(*this);
        progressCounter_ = 0;
        // A recall of the live program itself gets neither the load-flag bracket nor the live name
        // write.
        const bool stored = CurMCUPresetID != Frame::LiveProgram;
        if (stored)
            SendLoadFlag(MasterOutputOff);
        for (int channel = 0; channel < OutChannelMax; ++channel)
            AddReadCmd(Frame::TypeOutput, channel, 0, CurMCUPresetID, ++progressCounter_);
        if (stored) {
            QueueNameWrite(Frame::LiveProgram);
            SendLoadFlag(MasterOutputOn);
        }
    }
    emit showProcessBar();
    emit updateEffName();
}

void DataCommunication::DelPGGroupID(int mPGID)
{
    bool renamed = false;
    {
        ServingLock lock(*this);
        // Progress number 0, and progressCounter_ is not reset, so this write adds no numbered
        // step.
        AddWriteCmd(Frame::TypeSystem, SysId::Name, 0, mPGID, false, 0);
        // The pending name is sent only when the deleted slot is the current preset.
        if (mPGID == CurSysData.curPresetID()) {
            NamePending = 1;
            renamed = SendPendingEffName();
        }
    }
    // This is emitted only after the lock is released.
    if (renamed)
        emit updateEffName();
}

void DataCommunication::SetCHType_Config(int kind)
{
    {
        ServingLock lock(*this);
        progressCounter_ = 0;
        SendLoadFlag(MasterOutputOff);
        QueueSystemWrite(SysId::Input);
        QueueSystemWrite(SysId::ChTypes);
        // For music, the job sends the music block whole, then only the two mix items and item 35
        // of each channel as single-item writes; any other kind rewrites every channel whole.
        if (kind == Frame::TypeMusic) {
            AddWriteCmd(Frame::TypeMusic, 0, 0, Frame::LiveProgram, true, ++progressCounter_);
            for (int channel = 0; channel < OutChannelMax; ++channel)
                for (int item : {ChannelBlock::MixItem1, ChannelBlock::MixItem2, ChannelBlock::Item35No})
                    AddWriteCmd(Frame::TypeOutput, channel, item, Frame::LiveProgram, false, ++progressCounter_);
        } else {
            QueueChannelWrites(Frame::LiveProgram);
        }
        SendLoadFlag(MasterOutputOn);
    }
    emit showProcessBar();
}
