/*
 * Turns the parameter image's crossover and EQ fields into biquad sections. HighPassSections and
 * LowPassSections take a row of k = 1/(2Q) values, picked by type and slope code, and convert the
 * corner frequency into w0. They then fill up to four sections. An odd order puts a first-order
 * section first, and a section whose k is 0 keeps its default value. A Bessel high pass first
 * divides the corner by its row's divisor, while a Bessel low pass goes through BesselLowPass
 * instead. PeakingSection builds one section from the snapped frequency, the gain and the
 * bandwidth.
 */
#include "eqmath/FilterSections.h"

#include "model/ParamImage.h"
#include "model/Units.h"

#include <cmath>

namespace {
// For example, 1000 Hz gives w0 = 0.06545 radians.
constexpr double CornerRadiansPerHz = 6.544985e-05;   // 2π / 96000 as the processor's tool stores it
constexpr double ZeroA0Replacement = 1e-10;
// ln(2)/2, the factor that turns a bandwidth in octaves into the sinh argument of the peaking
// alpha.
constexpr double HalfLn2 = 0.34657359;
constexpr double PeakingDBPerDecadeOfA = 40;   // A = 10^(dB / 40)

// A corner at either limit means no filter: the section builders then return four default
// sections.
constexpr int FlatHighPassHz = MinFreqHz;
constexpr int FlatLowPassHz = MaxFreqHz;
constexpr int SlopeCodeCount = 8;   // 0..7 = 6..48 dB/oct
constexpr double FirstOrderLowPassK = 1.0;   // every type at slope code 0

// k = 1 / (2Q) of each section; 0 leaves the section unity. For the odd
// orders (even slope codes) the first value belongs to the first-order section.
using SectionK = std::array<double, CrossoverSectionCount>;

// Rows are indexed by slope code, and entries not written are zero. Code 2 (third order), for
// example, gives a first-order section with k 1.0, one second-order section with k 0.704 and two
// unity sections.
constexpr std::array<SectionK, SlopeCodeCount> LinkwitzRileyK{{
    {1.0},
    {1.0},
    {1.0, 0.70422535211},
    {0.70422535211, 0.70422535211},
    {1.0, 0.62, 0.62},
    {1.0, 0.5, 0.5},
    {1.0, 0.453134315, 0.92592592593, 0.453134315},
    {0.92592592593, 0.373134315, 0.92592592593, 0.373134315},
}};

// Slope code 0 is the high pass's; the low pass uses FirstOrderLowPassK there.
constexpr std::array<SectionK, SlopeCodeCount> ButterworthK{{
    {0.70422535},
    {0.70422535},
    {1.0, 0.5},
    {0.92592593, 0.38167939},
    {1.0, 0.8064616129, 0.3086417953},
    {0.96153846, 0.70422535211, 0.2590673575},
    {1.0, 0.90909090909, 0.625, 0.2222222222},
    {0.98039216, 0.83333333, 0.55555556, 0.1953125},
}};

// The divisor lowers the corner before w0 is taken: code 1 at 1000 Hz designs at 1000 / 1.2683 ≈
// 788 Hz.
struct BesselHighRow {
    SectionK k;
    double divisor;   // of the corner frequency
};

constexpr std::array<BesselHighRow, SlopeCodeCount> BesselHigh{{
    {{0.70422535}, 1.2683112435},
    {{0.70422535}, 1.2683112435},
    {{0.756, 0.72463768}, 1.2854981442},
    {{0.96153846, 0.61728395}, 1.5006420029},
    {{0.6656, 0.8928571428, 0.54347826}, 1.3854981442},
    {{0.980392156, 0.819672131, 0.490196}, 1.5554981442},
    {{0.5937, 0.943396226415, 0.757575757576, 0.4424778761}, 1.5554981442},
    {{0.98039216, 0.89285714, 0.70422535, 0.40650406}, 1.679120141},
}};

// Analogue factor 1 / (e p² + d p + 1); d = 0 leaves the section unity, e = 0 is first order.
struct BesselPair {
    double d;
    double e;
};

struct BesselLowRow {
    std::array<BesselPair, CrossoverSectionCount> pairs;
    double divisor;
};

// Slope codes 1..7; slope code 0 is the first-order low pass of the other types.
constexpr int FirstBesselLowSlope = 1;
// Indexed by slope code minus one. A pair with e = 0 gives a first-order factor, which is still
// stored as a full biquad.
constexpr std::array<BesselLowRow, SlopeCodeCount - FirstBesselLowSlope> BesselLow{{
    {{{{1.0, 0.3333333333}}}, 1.3616541287},
    {{{{0.5693712514, 0.154812441}, {0.430628846, 0}}}, 1.75567236868},
    {{{{0.369, 0.087858766}, {0.6278294896, 0.109408}}}, 2.1139176749},
    {{{{0.6656, 0}, {1.1402, 0.4128}, {0.6216, 0.3245}}}, 1.0},
    {{{{1.2217, 0.3887}, {0.9686, 0.3505}, {0.5131, 0.2756}}}, 1.0},
    {{{{0.5937, 0}, {1.0944, 0.3395}, {0.8304, 0.3011}, {0.4332, 0.2381}}}, 1.0},
    {{{{0.117235677, 0.02064747}, {0.226516664, 0.0259273886}, {0.3067559, 0.0294683265},
       {0.3494916166, 0.031272257}}},
     3.17961723751},
}};

// Every builder here passes its a0 through this, so no section leaves with an a0 of exactly 0.
double GuardA0(double a0)
{
    return a0 == 0 ? ZeroA0Replacement : a0;
}

// Slope code s is of order s + 1.
bool IsOddOrder(int slope)
{
    // Code 0 is order 1 (odd) and code 3 is order 4 (even), so the first-order section appears
    // exactly for even codes.
    return slope % 2 == 0;
}

bool IsSlopeCode(int slope)
{
    return slope >= 0 && slope < SlopeCodeCount;
}

// Bilinear first-order high pass with t = tan(w0/2). The numerator 1, −1 puts a zero at DC, and at
// Nyquist the gain is 2 / ((tk + 1) − (tk − 1)) = 1.
Biquad FirstOrderHighPass(double w0, double k)
{
    const double t = std::tan(w0 / 2);
    return {GuardA0(t * k + 1), t * k - 1, 0, 1, -1, 0};
}

// At DC the gain is (t + t) / ((k + t) + (t − k)) = 1, whatever k is.
Biquad FirstOrderLowPass(double w0, double k)
{
    const double t = std::tan(w0 / 2);
    return {GuardA0(k + t), t - k, 0, t, t, 0};
}

// Cookbook second-order high pass with alpha = k · sin w0, since k is 1/(2Q).
Biquad SecondOrderHighPass(double k, double sinW0, double cosW0)
{
    const double b = (1 + cosW0) / 2;
    return {GuardA0(1 + k * sinW0), -2 * cosW0, 1 - k * sinW0, b, -(1 + cosW0), b};
}

Biquad SecondOrderLowPass(double k, double sinW0, double cosW0)
{
    const double b = (1 - cosW0) / 2;
    return {GuardA0(1 + k * sinW0), -2 * cosW0, 1 - k * sinW0, b, 1 - cosW0, b};
}

// Substitutes p = (1 − z⁻¹) / (b (1 + z⁻¹)) into 1 / (e p² + d p + 1) and multiplies through by g
// = b². This gives the numerator g, 2g, g and a DC gain of 4g / 4g = 1. Sections whose d is 0 keep
// their default.
CrossoverSections BesselLowPass(int hz, int slope)
{
    const BesselLowRow& row = BesselLow[std::size_t(slope - FirstBesselLowSlope)];
    const double fc = hz / row.divisor;
    const double b = std::tan(fc * CornerRadiansPerHz * 0.5);
    const double g = b * b;
    CrossoverSections sections{};
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const auto [d, e] = row.pairs[i];
        if (d != 0)
            sections[i] = {GuardA0(d * b + g + e), 2 * g - 2 * e, g - d * b + e, g, 2 * g, g};
    }
    return sections;
}
}

double BandwidthOctaves(int index)
{
    return FirstBandwidthOctaves + BandwidthStepOctaves * index;
}

CrossoverSections HighPassSections(int hz, int type, int slope)
{
    CrossoverSections sections{};
    if (hz == FlatHighPassHz || !IsSlopeCode(slope))
        return sections;

    SectionK k{};
    double fc = hz;
    switch (type) {
    case HLPItem::TypeLinkwitzRiley: k = LinkwitzRileyK[std::size_t(slope)]; break;
    case HLPItem::TypeButterworth: k = ButterworthK[std::size_t(slope)]; break;
    case HLPItem::TypeBessel:
        k = BesselHigh[std::size_t(slope)].k;
        fc /= BesselHigh[std::size_t(slope)].divisor;
        break;
    // An unknown type gives four default sections.
    default: return sections;
    }

    const double w0 = fc * CornerRadiansPerHz;
    const double sinW0 = std::sin(w0);
    const double cosW0 = std::cos(w0);
    const bool firstOrder = IsOddOrder(slope);
    if (firstOrder)
        sections[0] = FirstOrderHighPass(w0, k[0]);
    for (std::size_t i = firstOrder ? 1 : 0; i < sections.size(); ++i) {
        if (k[i] != 0)
            sections[i] = SecondOrderHighPass(k[i], sinW0, cosW0);
    }
    return sections;
}

CrossoverSections LowPassSections(int hz, int type, int slope)
{
    CrossoverSections sections{};
    if (hz == FlatLowPassHz || !IsSlopeCode(slope))
        return sections;

    const double w0 = hz * CornerRadiansPerHz;
    // Slope code 0 is a first-order low pass with k 1 for every type. It is checked before the
    // type, so even an unknown type gets it.
    if (slope == 0) {
        sections[0] = FirstOrderLowPass(w0, FirstOrderLowPassK);
        return sections;
    }

    SectionK k{};
    switch (type) {
    case HLPItem::TypeLinkwitzRiley: k = LinkwitzRileyK[std::size_t(slope)]; break;
    case HLPItem::TypeButterworth: k = ButterworthK[std::size_t(slope)]; break;
    // A Bessel low pass works from hz and its own divisor, so the w0 above goes unused.
    case HLPItem::TypeBessel: return BesselLowPass(hz, slope);
    default: return sections;
    }

    const double sinW0 = std::sin(w0);
    const double cosW0 = std::cos(w0);
    const bool firstOrder = IsOddOrder(slope);
    if (firstOrder)
        sections[0] = FirstOrderLowPass(w0, k[0]);
    for (std::size_t i = firstOrder ? 1 : 0; i < sections.size(); ++i) {
        if (k[i] != 0)
            sections[i] = SecondOrderLowPass(k[i], sinW0, cosW0);
    }
    return sections;
}

Biquad PeakingSection(int hz, int gainWord, int bandwidthIndex)
{
    const double f0 = FreqGrid[std::size_t(GetFreqIndex(hz))];
    const double w0 = f0 * CornerRadiansPerHz;
    // The centre gain is A²: +6 dB gives A ≈ 1.413. At 0 dB, A = 1 makes numerator and denominator
    // equal, a flat section.
    const double a = std::pow(10.0, GainToDB(gainWord) / PeakingDBPerDecadeOfA);
    const double sinW0 = std::sin(w0);
    const double cosW0 = std::cos(w0);
    // Bandwidth form of alpha: sin w0 · sinh(ln2/2 · BW · w0 / sin w0).
    const double alpha = sinW0 * std::sinh(HalfLn2 * BandwidthOctaves(bandwidthIndex) * w0 / sinW0);
    return {GuardA0(1 + alpha / a), -2 * cosW0, 1 - alpha / a, 1 + alpha * a, -2 * cosW0, 1 - alpha * a};
}
