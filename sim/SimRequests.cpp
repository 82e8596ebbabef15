/*
 * Carries out a host request on the processor's memory. ApplyWrite stores writes and AnswerRead
 * builds the data for reads. Both first reject a program index of ProgramCount or more, then
 * dispatch on the frame type to per-type helpers, so fields that fit nothing give no change or an
 * empty answer.
 */
#include "SimRequests.h"

#include "SimFactory.h"

#include <cstring>

namespace Sim {
namespace {
// A block takes either the whole block or one of its items.
void WriteBlock(Byte* block, int blockSize, int item, const QByteArray& payload)
{
    // A payload of the block's full size replaces the whole block. One of ItemSize replaces only
    // that item, when the item index is below the block's item count; any other length is ignored.
    if (payload.size() == blockSize)
        std::memcpy(block, payload.constData(), std::size_t(blockSize));
    else if (payload.size() == ItemSize && item < blockSize / ItemSize)
        std::memcpy(block + item * ItemSize, payload.constData(), ItemSize);
}

void WriteSystem(State& state, const Request& request)
{
    if (request.id == SysId::FactoryReset) {
        // Replaces the whole state, stored programs included, with the factory values.
        state = FactoryState();
        return;
    }
    if (request.id == SysId::Name) {
        if (request.payload.size() == NameSize)
            std::memcpy(state.Name(request.program), request.payload.constData(), NameSize);
        return;
    }
    // System gives null for ids not kept in memory, so writes to them are dropped.
    SystemItem* item = state.System(request.id);
    if (item && request.payload.size() == ItemSize)
        std::memcpy(item->data(), request.payload.constData(), ItemSize);
}

QByteArray ReadChannel(State& state, const Request& request)
{
    if (request.id >= ChannelCount)
        return {};
    // A whole-block read returns the channel as stored, with no copy.
    if (request.item == Frame::ItemWholeBlock)
        return Bytes(state.Channel(request.program, request.id), ChannelSize);
    if (request.item != 0)
        return {};
    // Item 0 is the recall: a stored program's channel is first copied into the live program, then
    // the live copy is returned. For the live program itself it is a plain read.
    if (request.program != Frame::LiveProgram)
        std::memcpy(state.Channel(Frame::LiveProgram, request.id), state.Channel(request.program, request.id),
                    ChannelSize);
    return Bytes(state.Channel(Frame::LiveProgram, request.id), ChannelSize);
}

QByteArray ReadSystem(const State& state, const Request& request, const QByteArray& versionText)
{
    switch (request.id) {
    case SysId::Name:
        return Bytes(state.Name(request.program), NameSize);
    case SysId::Status:
        return state.Status();
    case SysId::Version: {
        // Cut or zero-padded to exactly VersionPayloadSize bytes.
        QByteArray text = versionText.left(VersionPayloadSize);
        return text.append(VersionPayloadSize - text.size(), '\0');
    }
    default:
        break;
    }
    const SystemItem* item = state.System(request.id);
    return item ? Bytes(item->data(), ItemSize) : QByteArray();
}
}

void ApplyWrite(State& state, const Request& request)
{
    if (request.program >= ProgramCount)
        return;
    switch (request.type) {
    case Frame::TypeOutput:
        if (request.id < ChannelCount)
            WriteBlock(state.Channel(request.program, request.id), ChannelSize, request.item, request.payload);
        break;
    case Frame::TypeMusic:
        if (request.id < MusicBlockCount)
            WriteBlock(state.Music(request.program), MusicSize, request.item, request.payload);
        break;
    case Frame::TypeSystem:
        WriteSystem(state, request);
        break;
    default:
        break;
    }
}

QByteArray AnswerRead(State& state, const Request& request, const QByteArray& versionText)
{
    if (request.program >= ProgramCount)
        return {};
    switch (request.type) {
    case Frame::TypeOutput:
        return ReadChannel(state, request);
    case Frame::TypeMusic:
        return request.id < MusicBlockCount ? Bytes(state.Music(request.program), MusicSize) : QByteArray();
    case Frame::TypeSystem:
        return ReadSystem(state, request, versionText);
    default:
        return {};
    }
}
}
