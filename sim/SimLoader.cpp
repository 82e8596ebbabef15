/*
 * Rebuilds the uploaded firmware parts from upgrade steps into an UpgradeLog of what came, in what
 * order and which checks failed. Take collects PAN and MCU blocks after their header step, places
 * DSP blocks by their offset, and at end steps checks a part through CheckPart.
 */
#include "SimLoader.h"

#include <algorithm>

namespace Sim {
namespace {
Byte FirstByte(const QByteArray& payload) { return payload.isEmpty() ? 0 : Byte(payload[0]); }

quint32 DspOffset(const QByteArray& payload)
{
    quint32 offset = 0;
    // The first four payload bytes, little-endian; missing bytes count as zero, so 00 10 00 00
    // gives 4096.
    for (int i = DspOffsetSize - 1; i >= 0; --i)
        offset = (offset << 8) | (i < payload.size() ? Byte(payload[i]) : 0u);
    return offset;
}

int TrailingPadding(const QByteArray& bytes)
{
    int count = 0;
    while (count < bytes.size() && Byte(bytes[bytes.size() - 1 - count]) == UpgradePadding)
        ++count;
    return count;
}
}

bool Loader::IsUpgradeStep(const Request& request)
{
    // Only system writes with a step id count; any other request goes to the normal state
    // handling.
    if (request.command != Frame::CmdWrite || request.type != Frame::TypeSystem)
        return false;
    switch (request.id) {
    case UpgradeStep::PanHeader:
    case UpgradeStep::PanBlock:
    case UpgradeStep::PanEnd:
    case UpgradeStep::Start:
    case UpgradeStep::McuHeader:
    case UpgradeStep::McuBlock:
    case UpgradeStep::FinalEnd:
    case UpgradeStep::Erase:
    case UpgradeStep::DspBlock: return true;
    default: return false;
    }
}

void Loader::Take(const Request& request)
{
    // Recorded first, so the order includes steps such as Start that change no part.
    log_.steps += char(request.id);
    const QByteArray& payload = request.payload;
    switch (request.id) {
    case UpgradeStep::PanHeader: log_.panBytes = payload; break;
    case UpgradeStep::McuHeader: log_.mcuBytes = payload; break;
    case UpgradeStep::PanBlock: log_.panBytes += payload; break;
    case UpgradeStep::McuBlock: log_.mcuBytes += payload; break;
    case UpgradeStep::Erase: log_.dspBytes.clear(); break;
    case UpgradeStep::DspBlock: {
        const quint32 offset = DspOffset(payload);
        if (offset != quint32(log_.dspBytes.size()))
            log_.problems << QStringLiteral("DSP block at offset %1, expected %2").arg(offset).arg(log_.dspBytes.size());
        const QByteArray data = payload.mid(DspOffsetSize);
        // Placed at the offset when it lies within the bytes so far, else appended: with 256 bytes
        // held, offset 512 writes at 256, offset 128 writes 256 bytes from 128, growing the part
        // to 384.
        const int end = int(std::min<quint32>(offset, quint32(log_.dspBytes.size()))) + data.size();
        if (log_.dspBytes.size() < end)
            log_.dspBytes.resize(end);
        log_.dspBytes.replace(end - data.size(), data.size(), data);
        break;
    }
    case UpgradeStep::PanEnd: CheckPart("PAN", log_.panBytes, FirstByte(payload)); break;
    case UpgradeStep::FinalEnd:
        // MCU is checked when any came, else PAN only when no DSP bytes came; otherwise nothing is
        // checked.
        if (!log_.mcuBytes.isEmpty())
            CheckPart("MCU", log_.mcuBytes, FirstByte(payload));
        else if (log_.dspBytes.isEmpty() && !log_.panBytes.isEmpty())
            CheckPart("PAN", log_.panBytes, FirstByte(payload));
        break;
    default: break;
    }
}

// The checksum covers the part's bytes after its header, not the padding of
// its last block: so up to a block's worth of trailing padding may be left out.
void Loader::CheckPart(const char* name, const QByteArray& part, Byte checksum)
{
    Byte all = UpgradeChecksumSeed;
    for (int i = UpgradeHeaderSize; i < part.size(); ++i)
        all ^= Byte(part[i]);
    const bool padded = TrailingPadding(part.mid(UpgradeHeaderSize)) > 0;
    // E.g. bytes after the header XORing to 0x30 give 0x22 with the seed; with trailing padding
    // 0xDD passes as well.
    const bool good = checksum == all || (padded && checksum == Byte(all ^ UpgradePadding));
    if (!good)
        log_.problems << QStringLiteral("%1 checksum %2 does not match its blocks").arg(QLatin1String(name)).arg(checksum);
}
}
