#pragma once
// The file's peaking filters as an output's band words: the frequency to the
// nearest Hz, the gain to 0.1 dB, the width to the nearest of the
// processor's bandwidths (0.05 + 0.01 i octaves, QTable's Q).

#include "eqfilters/FilterText.h"
#include "model/ParamImage.h"

#include <QVector>

#include <cstdint>

std::uint16_t FilterHz(const PeakingFilter& filter);
std::uint16_t FilterGainWord(const PeakingFilter& filter);
int FilterBandwidthIndex(const PeakingFilter& filter);
// The width in octaves of a peaking filter of that Q.
double OctavesOfQ(double q);

// The shown bands with filter k in band k and every further band flat (its
// frequency and bandwidth kept); other bytes of each band stay. Empty when
// the filters are more than the bands.
QVector<EQBand> FiltersToBands(const QVector<PeakingFilter>& filters, const EQBand* shown, int shownCount);
