/*
 * Builds one outgoing frame from the global template FrameHead, which callers set with fill()
 * before BuildCmdFrame. The sync, start and constant bytes are set once when the template is made.
 * The payload comes from the upgrade parts for an upgrade step, from the last-sent parameter image
 * for other writes, and stays zero for reads. Then the XOR check byte and end byte close the
 * frame. Each upgrade step removes its bytes from the front of its global part, so repeated calls
 * walk through the part.
 */
#include "link/FrameBuilder.h"

#include "link/UpgradeState.h"
#include "model/LinkState.h"
#include "model/ProgramImages.h"

#include <algorithm>

namespace {
// The sync bytes, start byte and header constant; fill() never touches them.
FrameHeader NewFrameHeader()
{
    FrameHeader head;
    // With SyncCount 3, bytes 0 to 2 hold 0x72 and byte 3 holds 0xEE.
    for (int i = 0; i < Frame::SyncCount; ++i)
        head.bytes[std::size_t(i)] = Frame::Sync;
    head.bytes[Frame::SyncCount] = Frame::Start;
    head.bytes[Frame::ConstantOffset] = Frame::HeaderConstant;
    return head;
}
}

FrameHeader FrameHead = NewFrameHeader();

void FrameHeader::fill(Frame::Byte cmd, int type, int id, int item, int program, int len)
{
    bytes[Frame::CommandOffset] = cmd;
    bytes[Frame::ConstantOffset] = Frame::HeaderConstant;
    bytes[Frame::ProgramOffset] = Frame::Byte(program);
    bytes[Frame::TypeOffset] = Frame::Byte(type);
    bytes[Frame::IdOffset] = Frame::Byte(id);
    bytes[Frame::ItemOffset] = Frame::Byte(item);
    bytes[Frame::ZeroOffset] = 0;
    bytes[Frame::ZeroOffset + 1] = 0;
    // The length is cut to 16 bits, so a length over 65535 keeps only its low 16 bits.
    WriteU16(&bytes[Frame::LengthOffset], std::uint16_t(len));
}

namespace {

// A null data pointer means the payload stays all zeros.
struct Source {
    const Byte* data = nullptr;
    int size = 0;
};

// A frame whose length equals the block size sends the whole block; any other length sends the
// item-th slice of ParamItemSize bytes, or nothing when the item is past the block's item count.
Source WholeOrItem(const Byte* block, int blockSize, int itemCount, int item, int length)
{
    if (length == blockSize)
        return {block, blockSize};
    if (item < itemCount)
        return {block + item * ParamItemSize, ParamItemSize};
    return {};
}

// Where a write's payload comes from; nothing for frames whose payload is zero.
Source WritePayloadSource(const FrameHeader& head)
{
    const int program = head.program();
    const int id = head.id();
    const int length = head.length();
    switch (head.type()) {
    case Frame::TypeOutput:
        // The channel id is checked before it indexes the channel array; an id of OutChannelMax or
        // more sends zeros.
        if (id >= OutChannelMax)
            return {};
        if (program == Frame::LiveProgram) {
            const ChannelBlock& ch = SentProgram.channels[std::size_t(id)];
            return WholeOrItem(ch.data(), ChannelBlock::Size, ChannelBlock::ItemCount, head.item(), length);
        }
        // A stored program always sends its whole block, whatever the item.
        if (const ProgramBlock* stored = StoredProgramMirror(program))
            return {stored->channels[std::size_t(id)].data(), ChannelBlock::Size};
        return {};
    case Frame::TypeMusic:
        if (program == Frame::LiveProgram)
            return WholeOrItem(SentProgram.music.data(), MusicBlock::Size, MusicBlock::ItemCount, head.item(),
                               length);
        if (const ProgramBlock* stored = StoredProgramMirror(program))
            return {stored->music.data(), MusicBlock::Size};
        return {};
    case Frame::TypeSystem:
        if (id == SysId::Name) {
            // The live name comes from the current image: names are never compared.
            const ProgramBlock* named = program == Frame::LiveProgram ? &CurProgram : StoredProgramMirror(program);
            return named ? Source{named->name(), ProgramHead::NameBytesSent} : Source{};
        }
        // An id with no item in the last-sent system data sends zeros.
        if (const Byte* item = SentSysData.item(id))
            return {item, ParamItemSize};
        return {};
    default:
        return {};
    }
}

bool IsUpgradeStep(const FrameHeader& head)
{
    // Ids in the step range count as upgrade steps only while UpgradeMode is set; otherwise they
    // take the ordinary write path.
    return UpgradeMode && head.type() == Frame::TypeSystem && head.id() >= UpgradeStepId::First
           && head.id() <= UpgradeStepId::Last;
}

// The part's first n bytes, removed from it: each part shrinks to empty while it is sent.
QByteArray TakeFront(QByteArray& part, int n)
{
    // A negative count takes nothing, and a count past the end takes what is left: a 10-byte part
    // asked for 4 returns 4 and keeps 6.
    const QByteArray front = part.left(std::max(0, n));
    part.remove(0, front.size());
    return front;
}

void FillUpgradePayload(Frame::Byte* out, int length, int step, bool last, int count)
{
    const auto put = [&](int at, const QByteArray& bytes) {
        // Each copy is clipped to the room left after its offset, so a part longer than the
        // frame's length never writes past the payload.
        std::copy_n(bytes.constData(), std::max(0, std::min(bytes.size(), length - at)), out + at);
    };
    switch (step) {
    case UpgradeStepId::PanHeader: put(0, TakeFront(PANPart, count)); break;
    case UpgradeStepId::McuHeader: put(0, TakeFront(MCUPart, count)); break;
    case UpgradeStepId::PanBlock:
    case UpgradeStepId::McuBlock: {
        QByteArray block = TakeFront(step == UpgradeStepId::PanBlock ? PANPart : MCUPart, count);
        if (last)
            block.append(length - block.size(), UpgradeBlockPadding);
        put(0, block);
        break;
    }
    case UpgradeStepId::DspBlock:
        // The block's offset, then its bytes; a last block is zero after them.
        WriteU32(out, DSPAddress);
        put(DspAddressSize, TakeFront(DSPPart, count));
        break;
    case UpgradeStepId::PanEnd:
    case UpgradeStepId::FinalEnd:
        if (length > 0)
            out[0] = Frame::Byte(count);
        break;
    default: break;   // start and erase carry zeros
    }
}

}

QByteArray BuildCmdFrame(bool last, int count)
{
    const int length = FrameHead.length();
    // The frame starts zero-filled, so any payload byte not written stays zero; its size is the
    // payload length plus 16.
    QByteArray frame(length + Frame::Overhead, '\0');
    auto* out = reinterpret_cast<Frame::Byte*>(frame.data());
    std::copy_n(FrameHead.bytes.begin(), Frame::HeaderSize, out);

    if (IsUpgradeStep(FrameHead)) {
        FillUpgradePayload(out + Frame::PayloadOffset, length, FrameHead.id(), last, count);
    } else if (FrameHead.command() == Frame::CmdWrite) {
        const Source src = WritePayloadSource(FrameHead);
        if (src.data)
            std::copy_n(src.data, std::min(src.size, length), out + Frame::PayloadOffset);
    }

    Frame::Byte check = 0;
    // With a length of 8, bytes 4 to 21 are XORed, the check goes to byte 22 and the end byte to
    // byte 23 of a 24-byte frame.
    for (int i = Frame::ChecksumFrom; i < Frame::PayloadOffset + length; ++i)
        check ^= out[i];
    out[Frame::PayloadOffset + length] = check;
    out[Frame::PayloadOffset + length + 1] = Frame::End;
    return frame;
}
