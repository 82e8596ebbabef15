/*
 * Creates the link thread and its change detector and builds the command queue. Each AddWriteCmd
 * or AddReadCmd fills FrameHead, builds a frame from it and appends that frame to FrameQueue, with
 * its progress number in FrameNumList, so the two lists stay index-aligned. StartLink and
 * ReadAllData queue the opening reads of a connection.
 */
#include "link/DataCommunication.h"

#include "link/BufDataProce.h"
#include "link/FrameBuilder.h"
#include "link/SendQueue.h"
#include "model/ImageLock.h"
#include "model/ParamImage.h"

DataCommunication::DataCommunication(QObject* parent)
    : QThread(parent)
    , detector_(new BufDataProce(&LinkMutex))
{
    // The detector runs in the link thread, the slots in the GUI thread.
    ConnectDetector(*detector_, *this, Qt::QueuedConnection);
    RegisterImageMutex(&LinkMutex);
}

// The connection type is a parameter; the constructor passes QueuedConnection.
void DataCommunication::ConnectDetector(BufDataProce& detector, DataCommunication& link, Qt::ConnectionType type)
{
    connect(&detector, &BufDataProce::sendSYSData, &link, &DataCommunication::SendSYSID, type);
    connect(&detector, &BufDataProce::delPGGroup, &link, &DataCommunication::DelPGGroupID, type);
    connect(&detector, &BufDataProce::sendMusicData, &link, &DataCommunication::SendMusicDataID, type);
    connect(&detector, &BufDataProce::sendOutputData, &link, &DataCommunication::SendOutDataID, type);
    connect(&detector, &BufDataProce::sendPresetFile, &link, &DataCommunication::DownPresetFile, type);
    connect(&detector, &BufDataProce::getAllUserProgrom, &link, &DataCommunication::GetAllUserProgroms, type);
    connect(&detector, &BufDataProce::setConfigFlg, &link, &DataCommunication::SetCHType_Config, type);
    connect(&detector, &BufDataProce::setDownMCUPreset, &link, qOverload<>(&DataCommunication::DownMCUPreset),
            type);
    connect(&detector, &BufDataProce::setUpMCUPreset, &link, &DataCommunication::UpMCUPreset, type);
    connect(&detector, &BufDataProce::nothingToSend, &link, &DataCommunication::allSent, type);
}

DataCommunication::~DataCommunication()
{
    // The thread is stopped and joined first, because it uses LinkMutex and the detector, which
    // are unregistered and deleted after it.
    RequestStop();
    quit();
    wait();
    UnregisterImageMutex(&LinkMutex);
    delete detector_;
}

bool DataCommunication::StartLink()
{
    // StartLink takes LinkMutex itself and clears any queue left from an earlier link before the
    // version read.
    QMutexLocker lock(&LinkMutex);
    ClearSendQueue();
    // Progress 0 keeps this read out of the numbered steps.
    AddReadCmd(Frame::TypeSystem, SysId::Version, 0, Frame::LiveProgram, 0);
    return true;
}

bool DataCommunication::ReadAllData()
{
    // For example, with 5 system ids the numbered steps are 5, plus one name per program from the
    // live one up to StoredProgramCount, plus OutChannelMax whole-channel reads.
    progressCounter_ = 0;
    for (int id : ExchangedSystemIds)
        AddReadCmd(Frame::TypeSystem, id, 0, Frame::LiveProgram, ++progressCounter_);
    for (int program = Frame::LiveProgram; program <= StoredProgramCount; ++program)
        AddReadCmd(Frame::TypeSystem, SysId::Name, 0, program, ++progressCounter_);
    for (int channel = 0; channel < OutChannelMax; ++channel)
        AddReadCmd(Frame::TypeOutput, channel, Frame::ItemWholeBlock, Frame::LiveProgram, ++progressCounter_);
    return true;
}

namespace {
int WriteLength(int type, int id, bool whole)
{
    // A read always asks for PayloadItem. A system write of the name uses PayloadName whatever
    // whole says, and TypeWide always uses PayloadName.
    switch (type) {
    case Frame::TypeOutput: return whole ? Frame::PayloadChannelBlock : Frame::PayloadItem;
    case Frame::TypeMusic: return whole ? Frame::PayloadMusicBlock : Frame::PayloadItem;
    case Frame::TypeSystem: return id == SysId::Name ? Frame::PayloadName : Frame::PayloadItem;
    case Frame::TypeWide: return Frame::PayloadName;
    default: return Frame::PayloadItem;
    }
}

void Enqueue(int progress)
{
    // BuildCmdFrame works from the FrameHead just filled, so fill must come before Enqueue.
    FrameQueue.append(BuildCmdFrame());
    FrameNumList.append(progress);
}
}

void DataCommunication::AddWriteCmd(int type, int id, int item, int program, bool whole, int progress)
{
    FrameHead.fill(Frame::CmdWrite, type, id, item, program, WriteLength(type, id, whole));
    Enqueue(progress);
}

void DataCommunication::AddReadCmd(int type, int id, int item, int program, int progress)
{
    FrameHead.fill(Frame::CmdRead, type, id, item, program, Frame::PayloadItem);
    Enqueue(progress);
}
