/*
 * Builds the file's filters as exact peaking sections at 96 kHz and sums their dB responses over
 * the grid. It then compares that curve with the one the tool's section code gives for an output's
 * bands, and the largest gap is the result.
 */
#include "eqfilters/CurveDifference.h"

#include "eqmath/Biquad.h"
#include "eqmath/FilterSections.h"
#include "model/Units.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr double SampleRateHz = 96000;
constexpr double Pi = 3.14159265358979323846;
constexpr double DBPerDecadeOfA = 40;   // A = 10^(dB / 40)

// The textbook peaking section: alpha from Q, or from the octave width.
Biquad FileSection(const PeakingFilter& filter)
{
    const double w0 = 2 * Pi * filter.hz / SampleRateHz;
    const double a = std::pow(10.0, filter.gainDB / DBPerDecadeOfA);
    const double sinW0 = std::sin(w0);
    const double cosW0 = std::cos(w0);
    // For 1000 Hz, w0 = 2π·1000/96000 ≈ 0.0654, and a gain of 6 dB gives a = 10^(6/40) ≈ 1.413.
    // The octave form turns the width into alpha through sinh, while the Q form uses sin w0 / 2Q.
    const double alpha = filter.widthInOctaves ? sinW0 * std::sinh(std::log(2.0) / 2 * filter.width * w0 / sinW0)
                                               : sinW0 / (2 * filter.width);
    return {1 + alpha / a, -2 * cosW0, 1 - alpha / a, 1 + alpha * a, -2 * cosW0, 1 - alpha * a};
}

// |H|² of the section at angle w, at the exact angle of each grid frequency.
double SectionPower(const Biquad& s, double w)
{
    const double c1 = std::cos(w);
    const double s1 = std::sin(w);
    const double c2 = std::cos(2 * w);
    const double s2 = std::sin(2 * w);
    const double nRe = s.b0 + s.b1 * c1 + s.b2 * c2;
    const double nIm = -(s.b1 * s1 + s.b2 * s2);
    const double dRe = s.a0 + s.a1 * c1 + s.a2 * c2;
    const double dIm = -(s.a1 * s1 + s.a2 * s2);
    // Numerator and denominator are evaluated at z = e^{jw}. Only their ratio is taken, so a0 does
    // not need to be 1.
    return (nRe * nRe + nIm * nIm) / (dRe * dRe + dIm * dIm);
}
}

void FiltersCurveDB(const QVector<PeakingFilter>& filters, double* db)
{
    std::vector<Biquad> sections;
    sections.reserve(std::size_t(filters.size()));
    for (const PeakingFilter& filter : filters)
        sections.push_back(FileSection(filter));
    // db must hold FreqGridSize values.
    for (int j = 0; j < FreqGridSize; ++j) {
        const double w = 2 * Pi * FreqGrid[std::size_t(j)] / SampleRateHz;
        double total = 0;
        for (const Biquad& s : sections)
            total += 10 * std::log10(SectionPower(s, w));
        db[j] = total;
    }
}

double LargestCurveDifferenceDB(const QVector<PeakingFilter>& filters, const EQBand* bands, int count)
{
    GridDB file{};
    FiltersCurveDB(filters, file.data());
    std::vector<Biquad> sections;
    for (int i = 0; i < count; ++i)
        sections.push_back(PeakingSection(bands[i].freq(), bands[i].gain(), bands[i].bandwidth()));
    GridDB held{};
    SectionsDB(sections.data(), int(sections.size()), held);
    double largest = 0;
    // The absolute gap at each grid point counts, so the result is never negative.
    for (int j = 0; j < FreqGridSize; ++j)
        largest = std::max(largest, std::abs(file[std::size_t(j)] - held[std::size_t(j)]));
    return largest;
}
