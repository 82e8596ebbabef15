// The summed response that a filter keeps up to date band by band equals,
// after every edit of a sequence, the sum of every section computed afresh
// from the image, and a new filter's curve to the pixel.

#include "support/TestMain.h"

#include "eqmath/EQFilter.h"
#include "eqmath/FilterSections.h"
#include "model/Defaults.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {
const QRect Plot(30, 10, 900, 240);
const QRect WiderPlot(30, 10, 1118, 195);
// The cached sum and the fresh sum are built from the same sections, so they may differ only by
// rounding in the last digits, which this bound allows.
constexpr double ToleranceDB = 1e-9;
constexpr int PlotXOf1000Hz = 30 + 531;
// Plot top 10 plus half its 240-pixel height gives 130, the vertical middle of the plot.
constexpr int ZeroLineY = 130;

// Every section of the block's bands and crossover filters, each computed
// on its own and added in the order the curve adds them.
GridDB FullSum(const EQBand* bands, int bandCount, const HLPItem& hlp)
{
    // Both grids start zeroed. db is handed to SectionsDB once per band and then added into sum.
    GridDB sum{};
    GridDB db{};
    for (int i = 0; i < bandCount; ++i) {
        const EQBand& band = bands[i];
        // Each band becomes one peaking biquad built from its stored frequency, gain word and
        // bandwidth index.
        const Biquad section = PeakingSection(band.freq(), band.gain(), band.bandwidth());
        SectionsDB(&section, 1, db);
        for (std::size_t j = 0; j < sum.size(); ++j)
            sum[j] += db[j];
    }
    // Each crossover side can have several sections; SectionsDB turns the whole side into one
    // response.
    const CrossoverSections hp = HighPassSections(hlp.hpFreq(), hlp.hpType(), hlp.hpSlope());
    const CrossoverSections lp = LowPassSections(hlp.lpFreq(), hlp.lpType(), hlp.lpSlope());
    GridDB hpDB{};
    GridDB lpDB{};
    SectionsDB(hp.data(), int(hp.size()), hpDB);
    SectionsDB(lp.data(), int(lp.size()), lpDB);
    // The crossover responses are added only after all bands, so the fresh sum keeps that order of
    // additions.
    for (std::size_t j = 0; j < sum.size(); ++j)
        sum[j] = sum[j] + hpDB[j] + lpDB[j];
    return sum;
}

// Reads the image in CurProgram, not the filter's own copies. For the music kind the filter's
// channel is ignored.
GridDB FullSumOf(const EQFilter& filter)
{
    if (filter.FilterKind == KindMusic)
        return FullSum(CurProgram.music.bands.data(), MusicBlock::BandCount, CurProgram.music.hlp);
    const ChannelBlock& channel = CurProgram.channels[std::size_t(filter.FilterChannel)];
    return FullSum(channel.bands.data(), ChannelBlock::BandCount, channel.hlp);
}

// what labels failure messages. apply acts on the single filter that carries its state from one
// step to the next.
struct Edit {
    const char* what;
    std::function<void(EQFilter&)> apply;
};

// Every band of both outputs at a gain and bandwidth of its own; output 2
// is linked to output 1.
void SpreadBands()
{
    // Only outputs 1 and 2 (c = 0 and 1) are spread.
    for (int c = 0; c < 2; ++c) {
        ChannelBlock& channel = CurProgram.channels[std::size_t(c)];
        for (int i = 0; i < ChannelBlock::BandCount; ++i) {
            // Step runs from 10 to 115 gain words. Odd bands go above flat and even bands below,
            // so neighbours differ. For example, i = 3 and c = 0 give 10 + 7·3 = 31 words above
            // flat.
            const int step = 10 + 7 * ((i + c) % 16);
            EQBand& band = channel.bands[std::size_t(i)];
            band.setGain(std::uint16_t(EQBand::FlatGain + (i % 2 ? step : -step)));
            // The modulo keeps the index inside the bandwidth table. The c term makes output 2's
            // widths differ from output 1's.
            band.setBandwidth(std::uint16_t((i * 37 + c * 11) % QTableSize));
        }
        // Output 2's crossover frequencies differ from output 1's (50 Hz against 40 Hz, 11000 Hz
        // against 12000 Hz), so a curve drawn from the wrong output would fail.
        channel.hlp.set(std::uint16_t(40 + 10 * c), HLPItem::TypeBessel, 7, std::uint16_t(12000 - 1000 * c),
                        HLPItem::TypeLinkwitzRiley, 7);
    }
    // Music gains run from 60 words below flat at band 0, through flat at band 4, to 75 above at
    // band 9.
    for (int i = 0; i < MusicBlock::BandCount; ++i)
        CurProgram.music.bands[std::size_t(i)].setGain(std::uint16_t(EQBand::FlatGain + 15 * (i - 4)));
    // Putting output 2 in output 1's link group means the edits below reach both outputs through
    // the filter.
    LinkGroupID[1] = LinkGroupID[0];
}

EQBand& OutputBand(int channel, int band)
{
    return CurProgram.channels[std::size_t(channel)].bands[std::size_t(band)];
}
}

class TestEqCurveCache : public QObject {
    Q_OBJECT

private slots:
    // Qt runs init before each test function, so each one starts from the default image.
    void init() { InitDefaultData(); }

    void everyEditGivesTheFullSum()
    {
        // This must come before the first InitFilter so the filter loads the spread gains.
        SpreadBands();
        // The steps run in order and each acts on the state the previous one left. Band numbers in
        // the labels count from 1, while the indices passed count from 0.
        const std::vector<Edit> edits = {
            {"first load of output 1", [](EQFilter& f) { f.InitFilter(Plot, 0, KindOutput); }},
            {"band 9 dragged up", [](EQFilter& f) { f.DragEQPoint(PlotXOf1000Hz, ZeroLineY - 40, 8); }},
            {"band 9 dragged further up", [](EQFilter& f) { f.DragEQPoint(PlotXOf1000Hz, ZeroLineY - 70, 8); }},
            {"band 9 back to the first step's gain",
             [](EQFilter& f) { f.DragEQPoint(PlotXOf1000Hz, ZeroLineY - 40, 8); }},
            {"band 4 made wider", [](EQFilter& f) { f.SetEQBW(3, 2.5); }},
            {"band 21 moved in parametric mode",
             [](EQFilter& f) {
                 // Parametric mode lets the drag move the frequency as well as the gain; the
                 // second argument is false, so no reset happens.
                 f.SetGEQMode(false, false);
                 f.DragEQPoint(PlotXOf1000Hz + 120, ZeroLineY + 50, 20);
             }},
            {"high pass dragged", [](EQFilter& f) { f.DragHLPPoint(30 + 200, 0, f.LPFreq, f.HPIndex); }},
            {"low pass dragged", [](EQFilter& f) { f.DragHLPPoint(30 + 700, 0, f.HPFreq, f.LPIndex); }},
            {"crossover types and slopes changed in the image",
             [](EQFilter& f) {
                 // The image is changed behind the filter, so UpdateFilter has to notice new types
                 // and slopes, not only new frequencies.
                 CurProgram.channels[0].hlp.set(80, HLPItem::TypeButterworth, 2, 6000, HLPItem::TypeBessel, 4);
                 f.UpdateFilter();
             }},
            {"band 2 a hertz higher in the image",
             [](EQFilter& f) {
                 // One hertz is the smallest frequency change the image can hold.
                 OutputBand(0, 1).setFreq(std::uint16_t(OutputBand(0, 1).freq() + 1));
                 f.UpdateFilter();
             }},
            {"band 31 to 0 dB in the image",
             [](EQFilter& f) {
                 OutputBand(0, 30).setGain(EQBand::FlatGain);
                 f.UpdateFilter();
             }},
            {"output 2 shown", [](EQFilter& f) { f.InitFilter(Plot, 1, KindOutput); }},
            {"output 1 again on a wider plot", [](EQFilter& f) { f.InitFilter(WiderPlot, 0, KindOutput); }},
            {"the music block", [](EQFilter& f) { f.InitFilter(Plot, 0, KindMusic); }},
            {"a music band changed",
             [](EQFilter& f) {
                 // The filter is back in graphic mode, so only the gain of music band index 2
                 // moves.
                 f.SetGEQMode(true, false);
                 f.DragEQPoint(PlotXOf1000Hz, ZeroLineY + 30, 2);
             }},
            {"output 1 again", [](EQFilter& f) { f.InitFilter(Plot, 0, KindOutput); }},
            {"EQ bypassed",
             [](EQFilter& f) {
                 // false switches the bypass on. Gains in the image go flat, and InitFilter then
                 // rebuilds from them.
                 f.SetEQByPass(false);
                 f.InitFilter(Plot, 0, KindOutput);
             }},
            {"EQ restored",
             [](EQFilter& f) {
                 f.SetEQByPass(true);
                 f.InitFilter(Plot, 0, KindOutput);
             }},
            {"EQ reset",
             [](EQFilter& f) {
                 f.ResetEQ();
                 f.InitFilter(Plot, 0, KindOutput);
             }},
        };

        // A single filter is kept across all edits so that its per-band cache is reused rather
        // than rebuilt.
        EQFilter filter;
        for (const Edit& edit : edits) {
            edit.apply(filter);
            // The expected values come from the image each time, never from the filter.
            const GridDB expected = FullSumOf(filter);
            // 17 significant digits make differences near the tolerance visible in the message.
            for (std::size_t j = 0; j < expected.size(); ++j)
                QVERIFY2(std::abs(filter.SumDB[j] - expected[j]) <= ToleranceDB,
                         qPrintable(QStringLiteral("%1: grid point %2: %3 dB, afresh %4 dB")
                                        .arg(QLatin1String(edit.what))
                                        .arg(j)
                                        .arg(filter.SumDB[j], 0, 'g', 17)
                                        .arg(expected[j], 0, 'g', 17)));

            // The fresh filter sits at the origin with the same plot width and height. Exact
            // equality then shows that the curve depends only on that size and the image, not on
            // the sequence of edits.
            EQFilter fresh;
            fresh.InitFilter(QRect(0, 0, filter.PlotW, filter.PlotH), filter.FilterChannel, filter.FilterKind);
            // These are compared exactly, with no tolerance.
            QVERIFY2(filter.CurvePoints == fresh.CurvePoints, edit.what);
            QVERIFY2(filter.FillPolygon == fresh.FillPolygon, edit.what);
        }
    }
};

TAVRIK_TEST_MAIN(TestEqCurveCache)
#include "test_eq_curve_cache.moc"
