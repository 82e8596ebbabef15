/*
 * Applies one output's edits from the window to CurProgram and CurSysData under ImageLock, and
 * carries each edit to the outputs linked with it. Crossover edits go through ForEachInGroup, so
 * the output and its linked outputs take the same value. A gain edit instead moves each linked
 * output by the same step, and a band edit is copied afterwards with CopyBandToLinked. OutputGain
 * and CrossoverFreqLimit read the image without taking the lock.
 */
#include "tuning/OutputEdits.h"

#include "model/ChannelTypes.h"
#include "model/Defaults.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/ImageLock.h"

#include <algorithm>
#include <cstdint>

namespace {
// Outputs are indexed from 0: indexes 0..3 are outputs 1 to 4 and offer two slopes, and index 4
// and up offer four.
constexpr int SlowSlopeChannels = 4;
constexpr int ShortSlopeCount = 2;
constexpr int LongSlopeCount = 4;
// Words of item 35 that stand for the other filter's frequency when it is switched.
constexpr int HighPassCeilingWord = 1;
constexpr int LowPassFloorWord = 0;

// Sources 0..3 have a master volume in the system data; any other source number has none.
constexpr int EditableSourceCount = 4;
constexpr Byte MasterOutputOn = 1;

bool IsEditableSource(int source) { return source >= 0 && source < EditableSourceCount; }

ChannelBlock& Channel(ProgramBlock& program, int channel) { return program.channels[std::size_t(channel)]; }

template <class Write>
void ForEachInGroup(int channel, Write write)
{
    write(channel);
    ForEachLinkedOutput(channel, write);
}
}

int OfferedSlopeCount(int channel)
{
    return channel >= SlowSlopeChannels ? LongSlopeCount : ShortSlopeCount;
}

int OutputGain(int channel)
{
    // Read as int16: a word of 65535 gives -1, which falls below GainMin instead of passing as a
    // large gain.
    return std::int16_t(Channel(CurProgram, channel).settings.gain());
}

QList<int> SetOutputGain(int channel, int gain)
{
    QList<int> moved;
    ImageLock lock;
    // Example: the output is at 500 and is set to 520, so delta is 20. A linked output at 590
    // would go to 610 and is clamped to 600, moving only 10.
    const int delta = gain - OutputGain(channel);
    if (delta == 0)
        return moved;
    ChannelSettings& own = Channel(CurProgram, channel).settings;
    own.setGain(std::uint16_t(gain));
    // Any gain set here switches the output on, a gain of 0 included.
    own.setOutOn(1);
    ForEachLinkedOutput(channel, [&](int c) {
        ChannelSettings& linked = Channel(CurProgram, c).settings;
        linked.setGain(std::uint16_t(std::clamp(OutputGain(c) + delta, OutputLimits::GainMin, OutputLimits::GainMax)));
        linked.setOutOn(1);
        moved.append(c);
    });
    return moved;
}

// Item 35's words come from the processor unchecked, so every limit is kept
// within the range a crossover frequency may have.
int CrossoverFreqLimit(int channel, bool high)
{
    const ChannelBlock& block = Channel(CurProgram, channel);
    const bool otherSwitched = high ? block.item35.lpSwitch() != 0 : block.item35.hpSwitch() != 0;
    // When the other filter is switched, the limit is item 35's word instead of that filter's
    // frequency: word 1 for a high-pass, word 0 for a low-pass.
    const std::uint16_t word = otherSwitched ? block.item35.value(high ? HighPassCeilingWord : LowPassFloorWord)
                                             : (high ? block.hlp.lpFreq() : block.hlp.hpFreq());
    // Read as signed, a word above 32767 becomes negative and clamps to FreqMinHz, not to the top.
    const int limit = std::int16_t(word);
    return std::clamp(limit, OutputLimits::FreqMinHz, OutputLimits::FreqMaxHz);
}

int SetCrossoverFreq(int channel, bool high, int hz)
{
    const int limit = CrossoverFreqLimit(channel, high);
    // A high-pass may not rise above its limit, and a low-pass may not fall below its own.
    // Example: with the low-pass at 2000 Hz, a high-pass asked for 2500 Hz is set to 2000 Hz.
    if (high ? hz > limit : hz < limit)
        hz = limit;
    const auto word = std::uint16_t(hz);
    ImageLock lock;
    // The limit comes from the edited output only; its linked outputs take the same word whatever
    // their own other filter holds.
    ForEachInGroup(channel, [&](int c) {
        HLPItem& h = Channel(CurProgram, c).hlp;
        high ? h.setHpFreq(word) : h.setLpFreq(word);
    });
    return hz;
}

void SetCrossoverSlope(int channel, bool high, Byte slope)
{
    ImageLock lock;
    ForEachInGroup(channel, [&](int c) {
        HLPItem& h = Channel(CurProgram, c).hlp;
        high ? h.setHpSlope(slope) : h.setLpSlope(slope);
    });
}

void SetCrossoverType(int channel, bool high, Byte type)
{
    ImageLock lock;
    ForEachInGroup(channel, [&](int c) {
        HLPItem& h = Channel(CurProgram, c).hlp;
        high ? h.setHpType(type) : h.setLpType(type);
    });
}

void CopyBandToLinked(int channel, int band)
{
    ImageLock lock;
    const EQBand& edited = Channel(CurProgram, channel).bands[std::size_t(band)];
    ForEachLinkedOutput(channel, [&](int c) {
        EQBand& linked = Channel(CurProgram, c).bands[std::size_t(band)];
        linked.setFreq(edited.freq());
        linked.setGain(edited.gain());
        linked.setBandwidth(edited.bandwidth());
    });
}

int MasterVolume()
{
    ImageLock lock;
    const int source = CurSysData.inputSource();
    return IsEditableSource(source) ? CurSysData.mainGain(source) : 0;
}

bool SetMasterVolume(int volume)
{
    ImageLock lock;
    const int source = CurSysData.inputSource();
    // For a source outside 0..3 no volume is stored; then only a non-zero volume switches the
    // master output on.
    if (IsEditableSource(source)) {
        if (volume == CurSysData.mainGain(source))
            return false;
        CurSysData.setMainGain(source, Byte(volume));
    }
    // Only a master-mute byte of 0 is changed, to MasterOutputOn; any non-zero byte is left as it
    // is.
    if (CurSysData.masterMute() == 0 && (IsEditableSource(source) || volume != 0))
        CurSysData.setMasterMute(MasterOutputOn);
    return true;
}

bool IsOutputTypeOffered(int channel, int type)
{
    if (type < 0 || type >= ChType::NamedCount)
        return false;
    for (int output = 0; output < OutChannelMax; ++output) {
        const int other = CurSysData.chType(output);
        // The output being set, and outputs with no type or an out-of-range type, exclude nothing.
        if (output == channel || other <= ChType::None || other >= ChType::NamedCount)
            continue;
        // A row whose first entry is another output's type lists the types that type excludes. The
        // first entry is in the row itself, so a type already taken by another output is refused
        // whenever that type has a row.
        for (const QList<int>& row : CHLinkTable)
            if (!row.isEmpty() && row.first() == other && row.contains(type))
                return false;
    }
    return true;
}

void SetOutputType(int channel, int type)
{
    ImageLock lock;
    // The type is stored without a range check. The default crossover and mix follow in the same
    // locked step.
    CurSysData.setChType(channel, Byte(type));
    SetDefaultHLP(channel);
    SetDefaultMix(channel);
}
