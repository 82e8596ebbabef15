#pragma once
// The sections of a crossover filter and of a peaking EQ band, from the
// fields of the parameter image (HLPItem, EQBand).

#include "eqmath/Biquad.h"

#include <array>

constexpr int CrossoverSectionCount = 4;
using CrossoverSections = std::array<Biquad, CrossoverSectionCount>;

// Bandwidth index i is 0.05 + 0.01 × i octaves wide, i = 0..295.
constexpr double FirstBandwidthOctaves = 0.05;
constexpr double BandwidthStepOctaves = 0.01;
double BandwidthOctaves(int index);

// A high pass at 20 Hz, with slope code 8 or above, or of a type above 2 is
// four unity sections; so is a low pass at 20000 Hz or with slope code 8 or
// above, and a low pass of a type above 2 at slope codes 1..7.
CrossoverSections HighPassSections(int hz, int type, int slope);
CrossoverSections LowPassSections(int hz, int type, int slope);

// The band's frequency is snapped to the nearest grid point first.
Biquad PeakingSection(int hz, int gainWord, int bandwidthIndex);
