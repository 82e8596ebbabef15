// The filter's edits of the image: drags, the EQ reset, the bypass and the
// graphic-EQ mode. Every write of CurProgram and of the saved-gain copies is
// made under the image lock.

#include "eqmath/EQFilter.h"

#include "eqmath/EQBands.h"
#include "eqmath/FilterSections.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/ImageLock.h"
#include "model/Units.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double LowestBandDB = -12;
constexpr double HighestBandDB = 12;
constexpr double GainWordsPerDB = 10;
constexpr double FlatGainWord = EQBand::FlatGain;

constexpr double WidestBandOctaves = 3.0;
constexpr double BandwidthIndexRounding = 0.05;
constexpr int WidestBandwidthIndex = QTableSize - 1;
constexpr int NarrowestBandwidthIndex = 0;
// Both band edges lie half the width away from the centre.
constexpr double EdgesPerWidth = 2;
}

bool EQFilter::DragEQPoint(int x, int y, int band)
{
    const std::size_t i = std::size_t(band);
    const int plotY = std::clamp(y - DragOffsetY - PlotTop, 0, PlotH);
    const int oldFreq = BandFreq[i];
    const double oldDB = GainToDB(BandGain[i]);
    if (!GEQMode)
        BandFreq[i] = PosXToFreq(std::clamp(x - DragOffsetX - PlotLeft, 0, PlotW), PlotW);

    // The way from a position back to dB is not exact: on the press's line
    // the band keeps the gain it had at the press.
    int gain = DragPressGain;
    bool gainChanged = gain != BandGain[i];
    if (!DragPressed || y != DragPressY) {
        // PosYToDB moves the value half a dB away from 0 dB: the stored gain lies
        // that much further out than the pointer, and is never exactly 0 dB.
        const double db = std::clamp(PosYToDB(plotY, PlotH), LowestBandDB, HighestBandDB);
        BypassShown = db == 0;
        gainChanged = db != std::trunc(oldDB) || plotY <= 0;
        gain = int(db * GainWordsPerDB + FlatGainWord);
    }

    const bool changed = BandFreq[i] != oldFreq || gainChanged;
    if (changed) {
        BandGain[i] = gain;
        ImageLock lock;
        EQBand& own = BandIn(CurProgram, FilterChannel, band);
        own.setFreq(std::uint16_t(BandFreq[i]));
        own.setGain(std::uint16_t(BandGain[i]));
        // Linked channels keep their own frequencies.
        if (!IsMusic())
            ForEachLinkedOutput(FilterChannel, [&](int c) {
                CurProgram.channels[std::size_t(c)].bands[i].setGain(std::uint16_t(BandGain[i]));
            });
    }

    for (int b = 0; b < BandCount; ++b)
        CalcBandRect(b);
    CalcCurve();
    return changed;
}

bool EQFilter::DragEQBW(int x, int, int band)
{
    const double centreHz = BandFreq[std::size_t(band)];
    const double pointerHz = PosXToFreq(x - PlotLeft, PlotW);
    if (QDragLow || QDragHigh) {
        const double ratio = QDragLow ? centreHz / pointerHz : pointerHz / centreHz;
        SetEQBW(band, EdgesPerWidth * std::log10(ratio) / std::log10(2.0));
    }
    return true;
}

void EQFilter::SetEQBW(int band, double octaves)
{
    int index;
    if (octaves > WidestBandOctaves)
        index = WidestBandwidthIndex;
    else if (!(octaves >= FirstBandwidthOctaves))   // also NaN
        index = NarrowestBandwidthIndex;
    else
        index = int((octaves - FirstBandwidthOctaves) / BandwidthStepOctaves + BandwidthIndexRounding);

    BandBWIndex[std::size_t(band)] = index;
    {
        ImageLock lock;
        BandIn(CurProgram, FilterChannel, band).setBandwidth(std::uint16_t(index));
    }
    CalcQHandleRect(band);
    CalcCurve();
}

bool EQFilter::DragHLPPoint(int x, int, int limit, int handle)
{
    const int hz = PosXToFreq(std::min(x - DragOffsetX - PlotLeft, PlotW), PlotW);
    // The limit is the other filter's frequency: the high pass never passes the low pass.
    if (handle == HPIndex) {
        if (hz == HPFreq)
            return false;
        HPFreq = std::min(hz, limit);
    } else if (handle == LPIndex) {
        if (hz == LPFreq)
            return false;
        LPFreq = std::max(hz, limit);
    } else {
        return false;
    }
    CalcHLPRects();
    CalcCurve();
    SaveHLPFreq(handle);
    return true;
}

void EQFilter::SaveHLPFreq(int handle)
{
    const auto save = [this, handle](HLPItem& hlp) {
        if (handle == HPIndex)
            hlp.setHpFreq(std::uint16_t(HPFreq));
        else
            hlp.setLpFreq(std::uint16_t(LPFreq));
    };
    ImageLock lock;
    save(HLPIn(CurProgram, FilterChannel));
    if (!IsMusic())
        ForEachLinkedOutput(FilterChannel, [&](int c) { save(CurProgram.channels[std::size_t(c)].hlp); });
}

void EQFilter::ResetEQ()
{
    const auto reset = [this](int channel) { ResetBandsToDefaults(FilterKind, channel, BandCount); };
    ImageLock lock;
    reset(FilterChannel);
    for (int i = 0; i < BandCount; ++i) {
        const EQBand& preset = BandIn(DefaultProgram, FilterChannel, i);
        BandFreq[std::size_t(i)] = preset.freq();
        BandGain[std::size_t(i)] = preset.gain();
        BandBWIndex[std::size_t(i)] = preset.bandwidth();
    }
    if (!IsMusic())
        ForEachLinkedOutput(FilterChannel, reset);
}

void EQFilter::SetEQByPass(bool restore)
{
    BypassShown = !restore;
    // Bypass saves the gains into ByPassCopy and flattens them to the
    // defaults; restore brings them back. Frequencies and bandwidths stay.
    const auto apply = [this, restore](int channel) {
        for (int i = 0; i < BandCount; ++i) {
            EQBand& band = BandIn(CurProgram, channel, i);
            EQBand& saved = BandIn(ByPassCopy, channel, i);
            if (restore) {
                band.setGain(saved.gain());
            } else {
                saved.setGain(band.gain());
                band.setGain(BandIn(DefaultProgram, channel, i).gain());
            }
        }
    };
    ImageLock lock;
    apply(FilterChannel);
    for (int i = 0; i < BandCount; ++i)
        BandGain[std::size_t(i)] = BandIn(CurProgram, FilterChannel, i).gain();
    if (!IsMusic())
        ForEachLinkedOutput(FilterChannel, apply);
}

void EQFilter::SetGEQMode(bool geq, bool reset)
{
    GEQMode = geq;
    if (reset)
        ResetEQ();
}
