#include "eqmath/Biquad.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double AngleTwoPi = 6.2831852;   // as the processor's tool rounds it
constexpr double SampleRateHz = 96000;

// One point more than the grid, repeating the last angle: with an even count
// the section loop has no odd leftover, so -O2 vectorises it.
constexpr int PaddedGridSize = FreqGridSize + 1;
using PaddedGrid = std::array<double, PaddedGridSize>;

struct AngleTable {
    PaddedGrid cos;
    PaddedGrid sin;
};

const AngleTable& Angles()
{
    static const AngleTable table = [] {
        AngleTable t{};
        for (int j = 0; j < PaddedGridSize; ++j) {
            const double w = GridAngle(std::min(j, FreqGridSize - 1));
            t.cos[std::size_t(j)] = std::cos(w);
            t.sin[std::size_t(j)] = std::sin(w);
        }
        return t;
    }();
    return table;
}
}

double GridAngle(int j)
{
    return FreqGrid[std::size_t(j)] * AngleTwoPi / SampleRateHz;
}

void SectionsDB(const Biquad* sections, int count, GridDB& db)
{
    const AngleTable& angle = Angles();
    PaddedGrid power;
    power.fill(1.0);
    bool flat = true;
    for (int k = 0; k < count; ++k) {
        const Biquad& s = sections[k];
        if (s.IsFlat())
            continue;
        flat = false;
        const double b0 = s.b0 / s.a0;
        const double b1 = s.b1 / s.a0;
        const double b2 = s.b2 / s.a0;
        const double a1 = s.a1 / s.a0;
        const double a2 = s.a2 / s.a0;
        for (std::size_t j = 0; j < power.size(); ++j) {
            const double c = angle.cos[j];
            const double sn = angle.sin[j];
            const double nRe = b0 * c + b1 + b2 * c;
            const double nIm = b0 * sn - b2 * sn;
            const double dRe = c + a1 + a2 * c;
            const double dIm = sn - a2 * sn;
            // The product of the squared magnitudes takes one logarithm per point
            // for all sections: the same as adding their dB.
            power[j] *= (nRe * nRe + nIm * nIm) / (dRe * dRe + dIm * dIm);
        }
    }
    if (flat) {
        db.fill(0.0);
        return;
    }
    for (std::size_t j = 0; j < db.size(); ++j)
        db[j] = PowerToDB(power[j]);
}
