// The slots that turn the change detector's findings into frames. They run in
// the GUI thread; each payload comes from the last-sent copy.

#include "link/DataCommunication.h"

#include "link/RequestFlags.h"
#include "link/ServingLock.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/TextHelpers.h"

void DataCommunication::SendSYSID(int mID)
{
    ServingLock lock(*this);
    // The status is read from the processor; every other system id is written from the live
    // program.
    if (mID == SysId::Status)
        AddReadCmd(Frame::TypeSystem, SysId::Status, 0, Frame::LiveProgram, 0);
    else
        AddWriteCmd(Frame::TypeSystem, mID, 0, Frame::LiveProgram, false, 0);
}

void DataCommunication::SendOutDataID(int nChannelID, int nDataID)
{
    SendItemWrite(Frame::TypeOutput, nChannelID, nDataID);
}

void DataCommunication::SendMusicDataID(int nChannelID, int nDataID)
{
    SendItemWrite(Frame::TypeMusic, nChannelID, nDataID);
}

void DataCommunication::SendItemWrite(int type, int block, int item)
{
    bool renamed = false;
    {
        ServingLock lock(*this);
        AddWriteCmd(type, block, item, Frame::LiveProgram, false, 0);
        renamed = SendPendingEffName();
    }
    // The rename signal goes out only after the lock's scope has ended.
    if (renamed)
        emit updateEffName();
}

bool DataCommunication::SendPendingEffName()
{
    // NamePending is cleared before anything else, so a pending name is queued once; the preset id
    // goes back to 0, the shown text takes the current program's name and the name-send flag is
    // raised.
    if (!NamePending)
        return false;
    NamePending = 0;
    CurSysData.setCurPresetID(0);
    SetFixedText(CurProgram.name(), ProgramHead::NameTextWidth, EffNameText);
    RequestFlags.SendName = 1;
    return true;
}
