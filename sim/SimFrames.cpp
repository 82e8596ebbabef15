/*
 * Moves frames in and out of the processor: Feed gathers report data into one host frame,
 * ParseHostFrame checks it into a Request, BuildReplyFrame answers echoing the request, and
 * CutIntoReports splits the answer into reports. Both directions share PayloadLength and
 * CheckByte.
 */
#include "SimFrames.h"

namespace Sim {
namespace {
const QByteArray FrameStart("\x72\x72\x72\xEE", Frame::SyncCount + 1);

Byte At(const QByteArray& bytes, int i) { return Byte(bytes[i]); }

int PayloadLength(const QByteArray& frame)
{
    // Little-endian, low byte first: length bytes 0x10 0x01 give 0x0110, that is 272.
    return At(frame, Frame::LengthOffset) | (At(frame, Frame::LengthOffset + 1) << 8);
}

// XOR of the command byte through the last payload byte.
Byte CheckByte(const QByteArray& frame, int payloadLength)
{
    Byte check = 0;
    // Stops at the payload's end, so the check and end bytes are left out; BuildReplyFrame relies
    // on this by calling it before appending them.
    for (int i = Frame::ChecksumFrom; i < Frame::PayloadOffset + payloadLength; ++i)
        check ^= At(frame, i);
    return check;
}
}

QByteArray FrameAssembler::Feed(const QByteArray& data)
{
    // With nothing pending, bytes before the frame start are dropped, and a report without a start
    // is dropped whole.
    if (pending_.isEmpty()) {
        const int start = data.indexOf(FrameStart);
        if (start < 0)
            return {};
        pending_ = data.mid(start);
    } else {
        pending_ += data;
    }
    // The length sits in the header, so the size is unknown until the whole header has arrived.
    if (pending_.size() < Frame::HeaderSize)
        return {};
    const int size = PayloadLength(pending_) + Frame::Overhead;
    // Dropping an oversized frame lets the next report look for a fresh start instead of being
    // swallowed into it.
    if (size > MaxHostFrameSize) {
        pending_.clear();
        return {};
    }
    if (pending_.size() < size)
        return {};
    // Bytes past the frame are its last report's padding and are discarded.
    const QByteArray frame = pending_.left(size);
    pending_.clear();
    return frame;
}

bool ParseHostFrame(const QByteArray& frame, Request* request)
{
    if (frame.size() < Frame::Overhead || !frame.startsWith(FrameStart))
        return false;
    const int length = PayloadLength(frame);
    if (frame.size() != length + Frame::Overhead)
        return false;
    if (At(frame, frame.size() - 1) != Frame::End || At(frame, frame.size() - 2) != CheckByte(frame, length))
        return false;
    const Byte command = At(frame, Frame::CommandOffset);
    if (command != Frame::CmdWrite && command != Frame::CmdRead)
        return false;
    request->command = command;
    request->program = At(frame, Frame::ProgramOffset);
    request->type = At(frame, Frame::TypeOffset);
    request->id = At(frame, Frame::IdOffset);
    request->item = At(frame, Frame::ItemOffset);
    request->payload = frame.mid(Frame::PayloadOffset, length);
    return true;
}

QByteArray BuildReplyFrame(Byte command, const Request& request, const QByteArray& payload)
{
    QByteArray frame(Frame::HeaderSize, '\0');
    frame.replace(0, FrameStart.size(), FrameStart);
    frame[Frame::CommandOffset] = char(command);
    frame[Frame::ConstantOffset] = char(Frame::HeaderConstant);
    frame[Frame::ProgramOffset] = char(request.program);
    frame[Frame::TypeOffset] = char(request.type);
    frame[Frame::IdOffset] = char(request.id);
    frame[Frame::ItemOffset] = char(request.item);
    frame[Frame::LengthOffset] = char(payload.size() & 0xFF);
    frame[Frame::LengthOffset + 1] = char(payload.size() >> 8);
    frame += payload;
    frame += char(CheckByte(frame, payload.size()));
    frame += char(Frame::End);
    return frame;
}

QList<QByteArray> CutIntoReports(const QByteArray& bytes)
{
    QList<QByteArray> reports;
    // With 64 data bytes a report, 100 bytes give two reports, the second holding 36 bytes then
    // zeros; empty input gives none.
    for (int from = 0; from < bytes.size(); from += Frame::ReportDataSize) {
        QByteArray report(Frame::ReportSize, '\0');
        report[0] = char(Frame::ReportId);
        const QByteArray data = bytes.mid(from, Frame::ReportDataSize);
        report.replace(1, data.size(), data);
        reports.append(report);
    }
    return reports;
}

QString FrameToHex(const QByteArray& frame)
{
    return QString::fromLatin1(frame.toHex(' ').toUpper());
}
}
