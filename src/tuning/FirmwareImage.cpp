#include "tuning/FirmwareImage.h"

#include "link/UpgradeState.h"

#include <QFile>

namespace FirmwareImage {
namespace {
constexpr char WideSetFirstByte = 'W';

// The marker set of a file: "W..." when its first byte is 'W', else "D...".
struct MarkerSet {
    QByteArray dsp;
    QByteArray mcu;
    QByteArray pan;
};

const MarkerSet WideMarkers{QByteArrayLiteral("WDSP"), QByteArrayLiteral("WMCU"), QByteArrayLiteral("WPAN")};
const MarkerSet PlainMarkers{QByteArrayLiteral("DDSP"), QByteArrayLiteral("DMCU"), QByteArrayLiteral("DPAN")};

bool IsLarge(const QByteArray& file)
{
    return file.size() >= LargeFileSize;
}

// Bytes from..to of the file, empty when to is not beyond from.
QByteArray Range(const QByteArray& file, int from, int to)
{
    return to > from ? file.mid(from, to - from) : QByteArray();
}

// A part that holds bytes must hold at least its header, and no more than
// the processor can take.
bool PartFits(bool taken, const QByteArray& part)
{
    return !taken || part.isEmpty() || (part.size() >= UpgradeHeaderPayload && part.size() <= MaxProgramPartBytes);
}

const MarkerSet& MarkersOf(const QByteArray& file)
{
    return !file.isEmpty() && file.at(0) == WideSetFirstByte ? WideMarkers : PlainMarkers;
}

// Where the MCU part begins: after the DSP area of a large file, else after
// the first marker.
int McuPartStart(const QByteArray& file)
{
    return IsLarge(file) ? LargeMcuPartStart : SmallMcuPartStart;
}

bool HasDspMarker(const QByteArray& file)
{
    return file.contains(MarkersOf(file).dsp);
}

bool HasMcuMarker(const QByteArray& file)
{
    return file.contains(MarkersOf(file).mcu);
}

bool HasDspPart(const QByteArray& file)
{
    return IsLarge(file) && HasDspMarker(file);
}

// With a DSP part, the PAN marker is looked for from the MCU part's start on.
int PanMarkerAfter(const QByteArray& file, bool dspPart)
{
    return file.indexOf(MarkersOf(file).pan, dspPart ? LargeMcuPartStart : 0);
}
}

FileRead ReadFile(const QString& path, QByteArray* bytes)
{
    QFile file(path);
    if (!file.exists())
        return FileRead::Missing;
    if (file.size() > MaxFileBytes)
        return FileRead::TooLarge;
    if (!file.open(QIODevice::ReadOnly))
        return FileRead::Unreadable;
    *bytes = file.readAll();
    return bytes->size() <= MinimumFileBytes ? FileRead::TooShort : FileRead::Read;
}

int FindPanMarker(const QByteArray& file)
{
    return PanMarkerAfter(file, HasDspPart(file));
}

bool Split(const QByteArray& file, Parts* parts)
{
    *parts = Parts();
    const bool dspPart = HasDspPart(file);
    const int pan = PanMarkerAfter(file, dspPart);
    const int mcuEnd = pan >= 0 ? pan : file.size();
    const bool large = IsLarge(file);
    if (dspPart) {
        parts->dsp = Range(file, DspPartStart, DspPartEnd);
        parts->dspTaken = true;
        parts->mcuStartShared = true;
    }
    if (HasMcuMarker(file)) {
        parts->mcu = Range(file, McuPartStart(file), mcuEnd);
        parts->mcuChecksum = UpgradePartChecksum(parts->mcu);
        parts->mcuTaken = true;
    }
    if (pan >= 0) {
        parts->pan = file.mid(pan + MarkerSize);
        parts->panChecksum = UpgradePartChecksum(parts->pan);
        parts->panTaken = true;
        if (!large && parts->mcuTaken)
            parts->mcuStartShared = true;
    }
    const bool somethingToSend = !parts->dsp.isEmpty() || !parts->mcu.isEmpty() || !parts->pan.isEmpty();
    if (!somethingToSend || !PartFits(parts->mcuTaken, parts->mcu) || !PartFits(parts->panTaken, parts->pan))
        return false;
    parts->packetTotal = UpgradeStepCount(parts->dsp, parts->mcu, parts->pan, parts->mcuStartShared);
    return true;
}
}

bool FirmwareImage::PrepareUpgrade(const QByteArray& file)
{
    InitUpgradeData();
    Parts parts;
    if (!Split(file, &parts))
        return false;
    DSPPart = parts.dsp;
    MCUPart = parts.mcu;
    PANPart = parts.pan;
    if (parts.mcuTaken)
        MCUChecksum = parts.mcuChecksum;
    if (parts.panTaken)
        PANChecksum = parts.panChecksum;
    MCUState = parts.mcuStartShared ? 1 : 0;
    PacketTotal = parts.packetTotal;
    return true;
}
