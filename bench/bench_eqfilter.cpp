// EQFilter::CalcCurve of one output channel (4 + 4 + 31 sections at 241
// points), which takes the cosine and sine of each grid angle from one table,
// against the same computation with a sine and a cosine per section and point,
// every section changed before each run; and CalcCurve after one band's
// change, which computes that band alone. Prints the medians in microseconds
// per channel and the first two's ratio; not a test.

#include "eqmath/EQFilter.h"
#include "eqmath/FilterSections.h"
#include "model/Defaults.h"
#include "model/ProgramImages.h"
#include "model/Units.h"

#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {
constexpr int WarmUpRuns = 200;
constexpr int TimedRuns = 2000;
constexpr int Channel = 0;
constexpr std::size_t OneBand = 8;
const QRect Plot(30, 10, 900, 240);
constexpr double TargetMicroseconds = 50;
constexpr double TargetRatio = 3;

// Every band at a gain of its own (never 0 dB) and a bandwidth of its own;
// both crossover filters of slope code 7, four sections each.
void SetUpChannel()
{
    InitDefaultData();
    ChannelBlock& channel = CurProgram.channels[Channel];
    for (int i = 0; i < ChannelBlock::BandCount; ++i) {
        const int step = 10 + 7 * (i % 16);
        EQBand& band = channel.bands[std::size_t(i)];
        band.setGain(std::uint16_t(EQBand::FlatGain + (i % 2 ? step : -step)));
        band.setBandwidth(std::uint16_t((i * 37) % QTableSize));
    }
    channel.hlp.set(60, HLPItem::TypeBessel, 7, 12000, HLPItem::TypeLinkwitzRiley, 7);
}

// SectionsDB with the cosine and sine computed for every section and point.
void PerSectionDB(const Biquad* sections, int count, GridDB& db, GridDB* total = nullptr)
{
    GridDB power;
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
        for (int j = 0; j < FreqGridSize; ++j) {
            const double w = GridAngle(j);
            const double c = std::cos(w);
            const double sn = std::sin(w);
            const double nRe = b0 * c + b1 + b2 * c;
            const double nIm = b0 * sn - b2 * sn;
            const double dRe = c + a1 + a2 * c;
            const double dIm = sn - a2 * sn;
            power[std::size_t(j)] *= (nRe * nRe + nIm * nIm) / (dRe * dRe + dIm * dIm);
        }
    }
    if (flat) {
        db.fill(0.0);
        return;
    }
    for (std::size_t j = 0; j < db.size(); ++j) {
        db[j] = PowerToDB(power[j]);
        if (total)
            (*total)[j] += db[j];
    }
}

struct Curve {
    GridDB hp;
    GridDB lp;
    std::array<GridDB, ChannelBlock::BandCount> bands;
    GridDB sum;
    GridDB x;
    GridDB y;
    QVector<QPointF> points;
};

// CalcCurve's work on the filter's loaded channel, in the per-section form.
void PerSectionCurve(const EQFilter& f, Curve& out)
{
    out.points.clear();
    const CrossoverSections hp = HighPassSections(f.HPFreq, f.HPType, f.HPSlope);
    PerSectionDB(hp.data(), int(hp.size()), out.hp);
    const CrossoverSections lp = LowPassSections(f.LPFreq, f.LPType, f.LPSlope);
    PerSectionDB(lp.data(), int(lp.size()), out.lp);
    out.sum.fill(0.0);
    for (int i = 0; i < f.BandCount; ++i) {
        const std::size_t b = std::size_t(i);
        const Biquad peak = PeakingSection(f.BandFreq[b], f.BandGain[b], f.BandBWIndex[b]);
        PerSectionDB(&peak, 1, out.bands[b], &out.sum);
    }
    for (std::size_t j = 0; j < out.sum.size(); ++j) {
        out.sum[j] = out.sum[j] + out.hp[j] + out.lp[j];
        out.x[j] = FreqToPosXF(FreqGrid[j], f.PlotW) + EQFilter::PlotLeft;
        out.y[j] = DBToPosYF(out.sum[j], f.PlotH) + EQFilter::PlotTop;
        if (IsNaNValue(out.y[j]) || IsInfValue(out.y[j]))
            out.y[j] = f.ZeroLineY;
        out.points.append(QPointF(out.x[j], out.y[j]));
    }
}

template <class Run>
double MedianMicroseconds(Run run)
{
    for (int i = 0; i < WarmUpRuns; ++i)
        run();
    std::vector<double> times;
    times.reserve(TimedRuns);
    QElapsedTimer timer;
    for (int i = 0; i < TimedRuns; ++i) {
        timer.start();
        run();
        times.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    std::nth_element(times.begin(), times.begin() + TimedRuns / 2, times.end());
    return times[TimedRuns / 2];
}
}

int main()
{
    SetUpChannel();
    EQFilter filter;
    filter.InitFilter(Plot, Channel, KindOutput);
    Curve perSection;

    // Each run moves every band's gain and both crossover frequencies by a
    // step, so that the filter computes every section anew.
    const std::array<int, EQFilter::MaxBands> gains = filter.BandGain;
    const int hpFreq = filter.HPFreq;
    const int lpFreq = filter.LPFreq;
    int run = 0;
    const auto changeEverySection = [&] {
        const int step = ++run % 2;
        for (std::size_t b = 0; b < gains.size(); ++b)
            filter.BandGain[b] = gains[b] + step;
        filter.HPFreq = hpFreq + step;
        filter.LPFreq = lpFreq + step;
    };
    const double table = MedianMicroseconds([&] {
        changeEverySection();
        filter.CalcCurve();
    });
    const double direct = MedianMicroseconds([&] {
        changeEverySection();
        PerSectionCurve(filter, perSection);
    });
    const double oneBand = MedianMicroseconds([&] {
        filter.BandGain[OneBand] = gains[OneBand] + ++run % 2;
        filter.CalcCurve();
    });
    filter.CalcCurve();
    PerSectionCurve(filter, perSection);

    double largestDifference = 0;
    for (std::size_t j = 0; j < filter.SumDB.size(); ++j)
        largestDifference = std::max(largestDifference, std::abs(filter.SumDB[j] - perSection.sum[j]));

    std::printf("CalcCurve of one output channel (4 + 4 + 31 sections at %d points), median of %d runs:\n",
                FreqGridSize, TimedRuns);
    std::printf("  %-44s %8.2f us per channel (target < %.0f us)\n", "angle table (EQFilter::CalcCurve)", table,
                TargetMicroseconds);
    std::printf("  %-44s %8.2f us per channel\n", "sine and cosine per section and point", direct);
    std::printf("  %-44s %8.2f x (target >= %.0f x)\n", "ratio", direct / table, TargetRatio);
    std::printf("  %-44s %8.2f us per channel\n", "one band changed (EQFilter::CalcCurve)", oneBand);
    std::printf("  %-44s %8.3g dB\n", "largest difference of the summed response", largestDifference);
    return 0;
}
