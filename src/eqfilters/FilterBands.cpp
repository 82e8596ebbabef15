/*
 * Turns parsed peaking filters into an output's band words by rounding each value to the
 * processor's steps.
 */
#include "eqfilters/FilterBands.h"

#include "eqmath/FilterSections.h"
#include "model/Units.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double GainWordsPerDB = 10;
}

double OctavesOfQ(double q)
{
    // 1 / Q = 2 sinh(ln 2 / 2 · N)
    return 2 / std::log(2.0) * std::asinh(1 / (2 * q));
}

std::uint16_t FilterHz(const PeakingFilter& filter)
{
    return std::uint16_t(std::lround(filter.hz));
}

std::uint16_t FilterGainWord(const PeakingFilter& filter)
{
    // Offsets the flat word by tenths of a dB, so -5.0 dB becomes FlatGain − 50.
    return std::uint16_t(EQBand::FlatGain + std::lround(filter.gainDB * GainWordsPerDB));
}

int FilterBandwidthIndex(const PeakingFilter& filter)
{
    const double octaves = filter.widthInOctaves ? filter.width : OctavesOfQ(filter.width);
    const long index = std::lround((octaves - FirstBandwidthOctaves) / BandwidthStepOctaves);
    // A width past either end lands on the first or last bandwidth instead of outside the table.
    return int(std::clamp(index, 0L, long(QTableSize - 1)));
}

QVector<EQBand> FiltersToBands(const QVector<PeakingFilter>& filters, const EQBand* shown, int shownCount)
{
    if (filters.size() > shownCount)
        return {};
    QVector<EQBand> bands(shown, shown + shownCount);
    for (int i = 0; i < shownCount; ++i) {
        EQBand& band = bands[i];
        if (i < filters.size()) {
            const PeakingFilter& filter = filters[i];
            band.setFreq(FilterHz(filter));
            band.setGain(FilterGainWord(filter));
            band.setBandwidth(std::uint16_t(FilterBandwidthIndex(filter)));
        } else {
            // Only the gain is reset, so a band beyond the filters keeps its frequency and width.
            band.setGain(EQBand::FlatGain);
        }
    }
    return bands;
}
