// The step sequences of the three firmware parts. Each call queues the steps
// from the part's state on, falling through the states until a block leaves
// more of its part to send.

#include "link/DataCommunication.h"

#include "link/FrameBuilder.h"
#include "link/SendQueue.h"
#include "link/UpgradeState.h"

namespace {
int StepPayloadLength(int step)
{
    switch (step) {
    case UpgradeStepId::PanHeader:
    case UpgradeStepId::McuHeader: return UpgradeHeaderPayload;
    case UpgradeStepId::PanBlock:
    case UpgradeStepId::McuBlock:
    case UpgradeStepId::DspBlock:
    case UpgradeStepId::ConnectBurst: return UpgradeBlockPayload;
    case UpgradeStepId::PanEnd:
    case UpgradeStepId::FinalEnd: return UpgradeEndPayload;
    default: return UpgradeCommandPayload;
    }
}
}

void DataCommunication::QueueUpgradeStep(int step, bool last, int count)
{
    FrameHead.fill(Frame::CmdWrite, Frame::TypeSystem, step, 0, Frame::LiveProgram, StepPayloadLength(step));
    FrameQueue.append(BuildCmdFrame(last, count));
    FrameStepList.append(step);
}

void DataCommunication::SendConnectCmd() { QueueUpgradeStep(UpgradeStepId::ConnectBurst); }

void DataCommunication::UpgradeHexA()
{
    switch (PANState) {
    case 0:
        QueueUpgradeStep(UpgradeStepId::Start);
        PANState = 1;
        [[fallthrough]];
    case 1:
        QueueUpgradeStep(UpgradeStepId::Start);
        PANState = 2;
        [[fallthrough]];
    case 2:
        QueueUpgradeStep(UpgradeStepId::PanHeader, false, UpgradeHeaderPayload);
        PANState = 3;
        [[fallthrough]];
    case 3:
        if (PANPart.size() > UpgradeBlockPayload) {
            QueueUpgradeStep(UpgradeStepId::PanBlock, false, UpgradeBlockPayload);
            return;
        }
        QueueUpgradeStep(UpgradeStepId::PanBlock, true, PANPart.size());
        PANState = 4;
        [[fallthrough]];
    case 4:
        QueueUpgradeStep(UpgradeStepId::PanEnd, false, PANChecksum);
        if (!MCUPart.isEmpty() || !DSPPart.isEmpty()) {
            PANState = 6;
            return;
        }
        PANState = 5;
        [[fallthrough]];
    case 5:
        QueueUpgradeStep(UpgradeStepId::FinalEnd, false, PANChecksum);
        PANState = 6;
        break;
    default: break;
    }
}

void DataCommunication::UpgradeHexB()
{
    switch (DSPState) {
    case 0:
        QueueUpgradeStep(UpgradeStepId::Start);
        QueueUpgradeStep(UpgradeStepId::Erase);
        DSPState = 1;
        [[fallthrough]];
    case 1:
        if (DSPPart.size() > DspBlockData) {
            QueueUpgradeStep(UpgradeStepId::DspBlock, false, DspBlockData);
            DSPAddress += DspBlockData;
            return;
        }
        if (DSPPart.isEmpty())
            return;
        QueueUpgradeStep(UpgradeStepId::DspBlock, true, DSPPart.size());
        if (!MCUPart.isEmpty()) {
            DSPState = 3;
            return;
        }
        DSPState = 2;
        [[fallthrough]];
    case 2:
        QueueUpgradeStep(UpgradeStepId::FinalEnd, false, MCUChecksum);
        DSPState = 4;
        break;
    default: break;
    }
}

void DataCommunication::UpgradeHexC()
{
    switch (MCUState) {
    case 0:
        QueueUpgradeStep(UpgradeStepId::Start);
        MCUState = 1;
        [[fallthrough]];
    case 1:
        QueueUpgradeStep(UpgradeStepId::McuHeader, false, UpgradeHeaderPayload);
        MCUState = 2;
        [[fallthrough]];
    case 2:
        if (MCUPart.size() > UpgradeBlockPayload) {
            QueueUpgradeStep(UpgradeStepId::McuBlock, false, UpgradeBlockPayload);
            return;
        }
        QueueUpgradeStep(UpgradeStepId::McuBlock, true, MCUPart.size());
        MCUState = 3;
        [[fallthrough]];
    case 3:
        QueueUpgradeStep(UpgradeStepId::FinalEnd, false, MCUChecksum);
        MCUState = 4;
        break;
    default: break;
    }
}
