/*
 * Converts the image's integer words to decibels, delays, distances and Q values, and between
 * those and pixels of a graph running from +12 dB at the top to -12 dB at the bottom and over
 * three decades from 20 Hz at the left. The Q table is computed once at start; crossover and grid
 * frequencies are fixed lists searched by binary or nearest-point lookup. Delay conversions read
 * CurProgram's delay word and scale by the speed of sound at TempSetting.
 */
#include "model/Units.h"

#include "model/ProgramImages.h"
#include "model/ToolSettings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
constexpr double FirstBandwidthOctaves = 0.05;
constexpr double BandwidthStepOctaves = 0.01;
constexpr double QTableScale = 1000;   // three decimals

constexpr double FlatGainWord = 600;
constexpr double GainWordsPerDB = 10;

constexpr double PlotTopDB = 12;       // y 0
constexpr double PlotSpanDB = 24;      // y 0 .. height
constexpr int DecadesAcrossPlot = 3;
constexpr double PlotLowHz = 20;       // x 0

constexpr int FullDelaySamples = 960;
constexpr double FullDelayMs = 20;
constexpr double FullDelayInchCorrection = 0.5;
constexpr double MsScale = 10000;      // keeps four decimals, rounds to three
constexpr double DistanceScale = 10;   // keeps one decimal, rounds to whole units

std::array<double, QTableSize> BuildQTable()
{
    std::array<double, QTableSize> table{};
    for (int i = 0; i < QTableSize; ++i) {
        const double ratio = std::pow(2.0, FirstBandwidthOctaves + BandwidthStepOctaves * i);
        // Index 0 is 0.05 octave, ratio about 1.035, Q about 28.85; index 295 is 3 octaves, ratio
        // 8, Q 0.404, so the table falls as i grows.
        table[std::size_t(i)] = std::round(std::sqrt(ratio) / (ratio - 1) * QTableScale) / QTableScale;
    }
    return table;
}

// Keeps trunc(x * scale) and rounds its last digit away, half up for
// positive values; negative values are cut toward zero, since their
// remainder is never >= 5. Doubles keep the arithmetic defined for any x.
double RoundOffLastDigit(double x, double scale)
{
    // Example: 1.23456 at scale 10000 gives k 12345 and r 5, so 12350 and 1.235.
    double k = std::trunc(x * scale);
    const double r = std::fmod(k, 10.0);
    k -= r;
    if (r >= 5)
        k += 10;
    return k / scale;
}
}

int TruncToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return int(v);
}

const std::array<double, QTableSize> QTable = BuildQTable();

const std::array<int, HLPFreqCount> HLPFreqList{
    20,   23,   27,   32,   37,   42,   50,   55,   63,    71,    76,    80,    90,    100,
    125,  140,  160,  180,  200,  250,  289,  315,  375,   400,   450,   500,   550,   630,
    710,  800,  900,  1000, 1250, 1600, 2000, 2250, 2500,  3000,  3150,  3500,  4000,  4500,
    5000, 5500, 6300, 7100, 8000, 9000, 10000, 12500, 13500, 16000, 18000, 20000};

const std::array<double, FreqGridSize> FreqGrid{
    19.7,  20.3,  20.9,  21.5,  22.1,  22.7,  23.4,  24.1,  24.8,  25.5,  26.3,  27,    27.8,  28.7,
    29.5,  30.4,  31.3,  32.2,  33.1,  34.1,  35.1,  36.1,  37.2,  38.3,  39.4,  40.5,  41.7,  42.9,
    44.2,  45.5,  46.8,  48.2,  49.6,  51.1,  52.6,  54.1,  55.7,  57.3,  59,    60.7,  62.5,  64.3,
    66.2,  68.2,  70.2,  72.2,  74.3,  76.5,  78.7,  81.1,  83.4,  85.9,  88.4,  91,    93.6,  96.4,
    99.2,  102,   105,   108,   111,   115,   118,   121,   125,   129,   132,   136,   140,   144,
    149,   153,   158,   162,   167,   172,   179,   182,   187,   193,   198,   204,   210,   216,
    223,   229,   236,   243,   250,   257,   265,   273,   281,   289,   297,   306,   315,   324,
    334,   344,   354,   364,   375,   386,   397,   409,   420,   433,   445,   459,   472,   486,
    500,   515,   530,   545,   561,   578,   595,   612,   630,   648,   667,   687,   707,   728,
    749,   771,   794,   817,   841,   866,   891,   917,   944,   972,   1000,  1030,  1060,  1090,
    1123,  1155,  1190,  1224,  1260,  1297,  1335,  1374,  1414,  1456,  1498,  1542,  1587,  1634,
    1682,  1731,  1782,  1834,  1888,  1943,  2000,  2059,  2119,  2181,  2245,  2311,  2378,  2448,
    2520,  2594,  2670,  2748,  2828,  2911,  2997,  3084,  3175,  3268,  3364,  3462,  3564,  3668,
    3776,  3886,  4000,  4117,  4238,  4362,  4490,  4621,  4757,  4896,  5000,  5187,  5339,  5496,
    5657,  5823,  5993,  6169,  6350,  6536,  6727,  6924,  7127,  7336,  7551,  7772,  8000,  8234,
    8476,  8724,  8980,  9243,  9514,  9792,  10079, 10374, 10679, 10992, 11314, 11645, 11987, 12338,
    12699, 13071, 13454, 13849, 14254, 14672, 15102, 15545, 16000, 16469, 16951, 17448, 17959, 18486,
    19027, 19585, 20000};

double GainToDB(int gainWord)
{
    // Word 600 is 0 dB, 720 is +12 dB, 480 is -12 dB.
    return (gainWord - FlatGainWord) / GainWordsPerDB;
}

int DBToPosY(double db, int height)
{
    // At height 240 there are 10 px per dB: +12 dB gives y 0, 0 dB gives 120.5 and so y 120, -12
    // dB gives y 240.
    return TruncToInt(height / PlotSpanDB * (PlotTopDB - db) + 0.5);
}

float DBToPosYF(double db, int height)
{
    return float(height / PlotSpanDB * (PlotTopDB - db));
}

double PosYToDB(int y, int height)
{
    // Example at height 240: y 61 gives 5.9 dB, returned as 6.4, which the caller truncates to 6.
    const double db = PlotTopDB - y * PlotSpanDB / height;
    // The caller truncates; the half makes that round away from zero.
    return db > 0 ? db + 0.5 : db - 0.5;
}

int FreqToPosX(double hz, int width)
{
    // width / 3 is integer division, so widths 600 and 601 both give 200 px per decade and 200 Hz
    // lands at x 200.
    return TruncToInt(std::log10(hz / PlotLowHz) * (width / DecadesAcrossPlot));
}

float FreqToPosXF(double hz, int width)
{
    return float(std::log10(hz / PlotLowHz) * (width / DecadesAcrossPlot));
}

int PosXToFreq(int x, int width)
{
    // At width 600, x 300 gives 20 * 10^1.5, about 632.5, returned as 632.
    const double f = PlotLowHz * std::pow(10.0, double(x) / (width / DecadesAcrossPlot));
    if (f > MaxFreqHz)
        return MaxFreqHz;
    if (f >= MinFreqHz)
        return int(f);
    return MinFreqHz;   // also the NaN of a plot narrower than three pixels
}

int QValueToIndex(double q)
{
    // The table falls, so this finds the first Q not above q: q 30 gives 0, and a q below every
    // entry stops at the last index, 295.
    const auto found = std::find_if(QTable.begin(), QTable.end() - 1, [q](double entry) { return q >= entry; });
    return int(found - QTable.begin());
}

double GetQValue(int index)
{
    // The index comes from a bandwidth word of the image, which may hold anything.
    return QTable[std::size_t(std::clamp(index, 0, QTableSize - 1))];
}

int GetHLPFreqIndex(int hz)
{
    // An exact list value gives its own index and 24 Hz the index of 27 Hz; above 20000 the result
    // is 0, not the last index.
    const auto found = std::lower_bound(HLPFreqList.begin(), HLPFreqList.end(), hz);
    return found == HLPFreqList.end() ? 0 : int(found - HLPFreqList.begin());
}

int GetFreqIndex(double hz)
{
    if (hz <= FreqGrid.front())
        return 0;
    if (hz > FreqGrid.back())
        return FreqGridSize - 1;
    // Nearest grid point, ties to the upper: 21.0 Hz lies 0.5 below 21.5 and 0.1 above 20.9, so
    // index 2 results.
    const int i = int(std::lower_bound(FreqGrid.begin(), FreqGrid.end(), hz) - FreqGrid.begin());
    const double above = FreqGrid[std::size_t(i)] - hz;
    const double below = hz - FreqGrid[std::size_t(i - 1)];
    return above <= below ? i : i - 1;
}

double SoundSpeed(double atZeroC)
{
    // At TempSetting 75, that is 25 °C: 331 + 0.6 * 25 = 346 m/s.
    return atZeroC + SoundSpeedPerDegree * (TempSetting - TempSettingZeroC);
}

double GetDelayValue(int channel, int unit)
{
    const int samples = CurProgram.channels[std::size_t(channel)].settings.delay();
    // A delay of 960 samples is reported as exactly 20 ms instead of going through the per-ms
    // rate.
    const bool fullDelay = samples == FullDelaySamples;
    const double ms = fullDelay ? FullDelayMs : samples * (1.0 / ChannelSettings::DelaySamplesPerMs);
    const double metresPerMs = SoundSpeed(SoundSpeedAt0C) / 1000;

    switch (unit) {
    case DelayUnitMs:
        return fullDelay ? FullDelayMs : RoundOffLastDigit(ms, MsScale);
    case DelayUnitCm:
        // Centimetres keep one decimal, then round to whole units: 10 ms at 346 m/s gives 346 cm.
        return RoundOffLastDigit(ms * metresPerMs * CmPerMetre, DistanceScale);
    case DelayUnitInch: {
        double inches = ms * metresPerMs * FeetPerMetre * InchesPerFoot;
        if (fullDelay)
            inches += FullDelayInchCorrection;
        return RoundOffLastDigit(inches, DistanceScale);
    }
    default:
        return 0;
    }
}

double RoundToDecimals(double x, int decimals)
{
    // One digit more than asked is kept and rounded away: 3.14159 at 2 decimals keeps 3141, which
    // rounds to 3.14.
    return RoundOffLastDigit(x, std::pow(10.0, std::max(decimals, 0) + 1));
}

bool IsNaNValue(double v)
{
    return std::isnan(v);
}

bool IsInfValue(double v)
{
    static const double positiveInf = std::numeric_limits<double>::infinity();
    static const double negativeInf = -positiveInf;
    // Bit patterns are compared, so only exact +inf and -inf match; NaN and finite values never
    // do.
    return std::memcmp(&v, &positiveInf, sizeof v) == 0 || std::memcmp(&v, &negativeInf, sizeof v) == 0;
}

namespace {
// The digits, points and minus signs of the text, read as a decimal number.
double KeptNumber(const QString& text, bool* ok)
{
    const QString numberCharacters = QStringLiteral("0123456789.-");
    QString kept;
    for (const QChar c : text) {
        if (numberCharacters.contains(c))
            kept.append(c);
    }
    // '12.5 ms' keeps '12.5' and reads as 12.5; '1-2' keeps '1-2', which does not parse, so ok
    // comes back false.
    return kept.toDouble(ok);
}
}

double TextToNumber(const QString& text)
{
    bool ok = false;
    const double value = KeptNumber(text, &ok);
    return ok ? value : 0;
}

bool ReadsAsNumber(const QString& text)
{
    bool ok = false;
    KeptNumber(text, &ok);
    return ok;
}

int ClampEQFreq(int channel, int band, int hz)
{
    const auto& bands = CurProgram.channels[std::size_t(channel)].bands;
    const auto freqOf = [&bands](int b) { return int(bands[std::size_t(b)].freq()); };
    constexpr int lastBand = ChannelBlock::BandCount - 1;

    // Keeps the band between its neighbours' frequencies: with bands 2, 3, 4 at 100, 200, 400 Hz,
    // band 3 given 500 gives 400 and 50 gives 100; an end band has one neighbour only.
    if (band == 0)
        return std::min(hz, freqOf(1));
    if (band == lastBand)
        return std::max(hz, freqOf(lastBand - 1));
    if (hz > freqOf(band + 1))
        return freqOf(band + 1);
    return std::max(hz, freqOf(band - 1));
}
