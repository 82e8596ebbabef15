/*
 * Plays one substitute processor: Receive takes a 65-byte report, gathers a frame, serves it and
 * returns a SimAnswer of input reports shaped by the current faults. Serve routes upgrade steps to
 * the loader, writes to the state and reads to AnswerRead; WithFaults adds wait and broken frames
 * around the reply.
 */
#include "SimProcessor.h"

#include "SimFactory.h"
#include "SimRequests.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {
// Noise free of sync and start bytes, then four sync bytes and a start byte,
// which must not count as the start of a frame.
const QByteArray GarbageBeforeSync("\x00\x13\x5A\xC3\x72\x72\x72\x72\xEE", 9);

QByteArray WithWrongCheck(QByteArray frame)
{
    // Inverting the check byte guarantees it differs from the right one.
    frame[frame.size() - 2] = char(~frame[frame.size() - 2]);
    return frame;
}
}

bool SimConfig::IsValid() const
{
    static const QRegularExpression DeviceName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return DeviceName.match(name).hasMatch() && versionText.size() <= Sim::VersionPayloadSize;
}

SimProcessor::SimProcessor(SimConfig config) : config_(std::move(config)), state_(Sim::FactoryState()) {}

SimAnswer SimProcessor::Receive(const QByteArray& report65)
{
    // Anything but a full report with the expected report id is ignored, without reply.
    if (report65.size() != Frame::ReportSize || Sim::Byte(report65[0]) != Frame::ReportId)
        return {};
    const QByteArray frame = assembler_.Feed(report65.mid(1));
    if (frame.isEmpty())
        return {};
    // Only the latest frameLogLimit frames are kept, but the count goes on, counting frames that
    // then fail to parse.
    received_.append(frame);
    ++receivedCount_;
    if (received_.size() > config_.frameLogLimit)
        received_.removeFirst();
    Sim::Request request;
    if (!Sim::ParseHostFrame(frame, &request))
        return {};

    const bool upgradeStep = Sim::Loader::IsUpgradeStep(request);
    // Served before the fault checks, so a silent processor still applies writes and records
    // upgrade steps.
    const QByteArray completing = Serve(request);
    SimAnswer answer;
    // A hung processor stays on the bus: it restarts into nothing.
    if (faults_.silent)
        return answer;
    // Into the loader after the start step, into the new firmware after the final one.
    if (upgradeStep && request.id == Sim::UpgradeStep::Start) {
        answer.restart = true;
        // With stayAwayAfterRestart, the start step's restart gets -1 in place of the configured
        // away time.
        answer.awayMs = faults_.stayAwayAfterRestart ? -1 : config_.restartAwayMs;
    } else if (upgradeStep && request.id == Sim::UpgradeStep::FinalEnd) {
        answer.restart = true;
        answer.awayMs = config_.restartAwayMs;
    }
    // A silenced step still restarts as set above but sends no reply.
    if (upgradeStep && request.id == faults_.silentUpgradeStep)
        return answer;
    const QList<QByteArray> frames = WithFaults(request, completing);
    for (int i = 0; i < frames.size(); ++i) {
        // Only the first frame gets the noise; frameStarts records the report index where each
        // frame begins, e.g. 0 and 1 for two one-report frames.
        const QByteArray bytes = (i == 0 && faults_.garbage) ? GarbageBeforeSync + frames[i] : frames[i];
        answer.frameStarts.append(answer.reports.size());
        answer.reports += Sim::CutIntoReports(bytes);
    }
    answer.delayMs = std::max(0, faults_.delayMs);
    return answer;
}

QByteArray SimProcessor::Serve(const Sim::Request& request)
{
    if (Sim::Loader::IsUpgradeStep(request)) {
        loader_.Take(request);
        // One-shot: the reply carries id plus one once, then the fault clears.
        if (!faults_.wrongUpgradeStepNext)
            return Sim::BuildReplyFrame(Frame::ReplyDone, request, {});
        faults_.wrongUpgradeStepNext = false;
        Sim::Request other = request;
        ++other.id;
        return Sim::BuildReplyFrame(Frame::ReplyDone, other, {});
    }
    if (request.command == Frame::CmdWrite) {
        Sim::ApplyWrite(state_, request);
        return Sim::BuildReplyFrame(Frame::ReplyDone, request, {});
    }
    return Sim::BuildReplyFrame(Frame::ReplyData, request, Sim::AnswerRead(state_, request, config_.versionText));
}

// Each frame is to start in a report of its own.
QList<QByteArray> SimProcessor::WithFaults(const Sim::Request& request, const QByteArray& completing)
{
    QList<QByteArray> frames;
    // E.g. two waits and a pending bad check give wait, wait, bad copy, good reply.
    for (int i = 0; i < faults_.waitReplies; ++i)
        frames.append(Sim::BuildReplyFrame(Frame::ReplyWait, request, {}));
    if (faults_.badCheckNext) {
        faults_.badCheckNext = false;
        frames.append(WithWrongCheck(completing));
    }
    frames.append(completing);
    return frames;
}

bool SimProcessor::SetInputSource(int source)
{
    // Only sources 0 to SelectableSourceCount minus one are accepted.
    if (source < 0 || source >= Sim::SelectableSourceCount)
        return false;
    (*state_.System(Sim::SysId::SourceAndVolumes))[Sim::InputSourceByte] = Sim::Byte(source);
    return true;
}

bool SimProcessor::SetMasterVolume(int volume)
{
    Sim::SystemItem& item = *state_.System(Sim::SysId::SourceAndVolumes);
    // The volume changed is the current source's: source 2 writes byte FirstVolumeByte plus 2.
    const int source = item[Sim::InputSourceByte];
    if (volume < 0 || volume > Sim::MaxMasterVolume || source >= Sim::VolumeCount)
        return false;
    item[std::size_t(Sim::FirstVolumeByte + source)] = Sim::Byte(volume);
    return true;
}

void SimProcessor::SetMasterOutput(bool on)
{
    (*state_.System(Sim::SysId::OutputSettings))[Sim::MasterOutputByte] = on ? 1 : 0;
}
