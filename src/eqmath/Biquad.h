#pragma once
// One second-order section, H(z) = (b0 + b1 z⁻¹ + b2 z⁻²) / (a0 + a1 z⁻¹ + a2 z⁻²),
// and its magnitude on the response-curve grid at the processor's 96 kHz.

#include "model/Units.h"

#include <array>
#include <cmath>

struct Biquad {
    double a0 = 1;
    double a1 = 0;
    double a2 = 0;
    double b0 = 1;
    double b1 = 0;
    double b2 = 0;

    // Numerator and denominator alike (the unity section, a band at 0 dB):
    // the evaluation gives exactly 0 dB at every grid point.
    bool IsFlat() const { return b0 == a0 && b1 == a1 && b2 == a2; }
};

using GridDB = std::array<double, FreqGridSize>;

// Angle of grid point j in radians per sample: FreqGrid[j] × 6.2831852 / 96000.
double GridAngle(int j);

// dB of a squared magnitude: 10 log10, taken through the natural logarithm,
// which the platform's library computes in about half the time. Inline: an
// exported function of the position-independent library is not inlined.
constexpr double DBPerLnPower = 4.342944819032518277;   // 10 / ln 10
inline double PowerToDB(double power)
{
    return DBPerLnPower * std::log(power);
}

// The summed dB of the sections at every grid point into db. The cosine and
// sine of each grid angle come from one table, built on first use.
void SectionsDB(const Biquad* sections, int count, GridDB& db);
