// The step sequences of the three firmware parts. Each call queues the steps
// from the part's state on, falling through the states until a block leaves
// more of its part to send.

#include "link/DataCommunication.h"

#include "link/FrameBuilder.h"
#include "link/SendQueue.h"
#include "link/UpgradeState.h"

#include <algorithm>

namespace {
// Start, erase and any other id take the 16-byte command payload. The connect marker is sized like
// a block.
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

// A header part's blocks: the last one goes even when nothing is left after the header.
int HeaderPartBlocks(const QByteArray& part)
{
    // Rounds the bytes after the header up to whole blocks. For example, 100 bytes leave 96, which
    // gives 2 blocks; a part of only 4 bytes gives 0, raised to 1.
    const int rest = std::max(0, part.size() - UpgradeHeaderPayload);
    return std::max(1, (rest + UpgradeBlockPayload - 1) / UpgradeBlockPayload);
}
}

// Counted as UpgradeHexA, UpgradeHexB and UpgradeHexC queue them: PAN first,
// then DSP, then MCU; only the last sequence sent ends with the final step.
int UpgradeStepCount(const QByteArray& dsp, const QByteArray& mcu, const QByteArray& pan, bool mcuStartShared)
{
    constexpr int StartSteps = 2;   // the PAN start step goes twice; the DSP's start and erase
    int steps = 0;
    if (!pan.isEmpty())
        steps += StartSteps + 1 + HeaderPartBlocks(pan) + 1;
    if (!dsp.isEmpty())
        steps += StartSteps + (dsp.size() + DspBlockData - 1) / DspBlockData;
    if (!mcu.isEmpty())
        steps += (mcuStartShared ? 0 : 1) + 1 + HeaderPartBlocks(mcu);
    // The single final step, which only the last sequence sends.
    return steps + 1;
}

void DataCommunication::QueueUpgradeStep(int step, bool last, int count)
{
    // The step is set as the frame's id byte, which the loader echoes. FrameStepList grows with
    // each queued frame, so its head names the step in flight.
    FrameHead.fill(Frame::CmdWrite, Frame::TypeSystem, step, 0, Frame::LiveProgram, StepPayloadLength(step));
    FrameQueue.append(BuildCmdFrame(last, count));
    FrameStepList.append(step);
}

// Queued as a marker only; the upgrade transfer writes the burst itself and pops the marker.
void DataCommunication::SendConnectCmd() { QueueUpgradeStep(UpgradeStepId::ConnectBurst); }

void DataCommunication::UpgradeHexA()
{
    // Each state queues its step and advances, so a later call resumes where the last one
    // returned.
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
        // With more than a block left, one block is queued and the state stays 3, so the next call
        // comes back here.
        if (PANPart.size() > UpgradeBlockPayload) {
            QueueUpgradeStep(UpgradeStepId::PanBlock, false, UpgradeBlockPayload);
            return;
        }
        // The last block is flagged and counts what is left of the part.
        QueueUpgradeStep(UpgradeStepId::PanBlock, true, PANPart.size());
        PANState = 4;
        [[fallthrough]];
    case 4:
        QueueUpgradeStep(UpgradeStepId::PanEnd, false, PANChecksum);
        // With a DSP or MCU part to follow, the final step is left to that part's sequence.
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
        // 44 data bytes leave room for the 4-byte address in the 48-byte block. DSPAddress moves
        // on by the data queued.
        if (DSPPart.size() > DspBlockData) {
            QueueUpgradeStep(UpgradeStepId::DspBlock, false, DspBlockData);
            DSPAddress += DspBlockData;
            return;
        }
        // An empty part queues nothing after start and erase and stays in state 1.
        if (DSPPart.isEmpty())
            return;
        QueueUpgradeStep(UpgradeStepId::DspBlock, true, DSPPart.size());
        // State 3 leaves the final step to the MCU sequence.
        if (!MCUPart.isEmpty()) {
            DSPState = 3;
            return;
        }
        DSPState = 2;
        [[fallthrough]];
    case 2:
        // A DSP-only image ends with the MCU checksum that the last MCU part left.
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
        // Skipped when MCUState is already 1 because another part's start step serves the MCU
        // part.
        QueueUpgradeStep(UpgradeStepId::Start);
        MCUState = 1;
        [[fallthrough]];
    case 1:
        QueueUpgradeStep(UpgradeStepId::McuHeader, false, UpgradeHeaderPayload);
        MCUState = 2;
        [[fallthrough]];
    case 2:
        // As with the PAN part, a call queues one block and returns while more than a block
        // remains.
        if (MCUPart.size() > UpgradeBlockPayload) {
            QueueUpgradeStep(UpgradeStepId::McuBlock, false, UpgradeBlockPayload);
            return;
        }
        QueueUpgradeStep(UpgradeStepId::McuBlock, true, MCUPart.size());
        MCUState = 3;
        [[fallthrough]];
    case 3:
        // The MCU sequence always ends the upgrade with the final step carrying its checksum.
        QueueUpgradeStep(UpgradeStepId::FinalEnd, false, MCUChecksum);
        MCUState = 4;
        break;
    default: break;
    }
}
