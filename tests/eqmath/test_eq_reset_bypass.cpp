// The EQ reset, the EQ bypass and the graphic-EQ switch on a linked pair of
// outputs and on the music block.

#include "support/TestMain.h"

#include "eqmath/EQFilter.h"
#include "model/Defaults.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"

#include <algorithm>

namespace {
const QRect Plot(30, 10, 900, 240);
// The edited values differ from the defaults, and SavedGain differs from both EditedGain and
// FlatGain. Each copy's gains therefore show which step last wrote them.
constexpr std::uint16_t EditedFreq = 5000;
constexpr std::uint16_t EditedGain = 650;
constexpr std::uint16_t EditedBandwidth = 100;
constexpr std::uint16_t SavedGain = 700;

template <std::size_t N>
void Edit(std::array<EQBand, N>& bands)
{
    for (EQBand& band : bands)
        band.set(EditedFreq, EditedGain, EditedBandwidth);
}
template <std::size_t N>
void SetGains(std::array<EQBand, N>& bands, std::uint16_t gain)
{
    for (EQBand& band : bands)
        band.setGain(gain);
}
// True only when every band holds all three of the given values.
template <std::size_t N>
bool AllBands(const std::array<EQBand, N>& bands, int freq, int gain, int bandwidth)
{
    return std::all_of(bands.begin(), bands.end(), [&](const EQBand& b) {
        return b.freq() == freq && b.gain() == gain && b.bandwidth() == bandwidth;
    });
}
template <std::size_t N>
bool AllGains(const std::array<EQBand, N>& bands, int gain)
{
    return std::all_of(bands.begin(), bands.end(), [&](const EQBand& b) { return b.gain() == gain; });
}
// Compares frequency, gain and bandwidth only, band by band in order.
template <std::size_t N>
bool SameAsDefaults(const std::array<EQBand, N>& bands, const std::array<EQBand, N>& defaults)
{
    return std::equal(bands.begin(), bands.end(), defaults.begin(), [](const EQBand& a, const EQBand& b) {
        return a.freq() == b.freq() && a.gain() == b.gain() && a.bandwidth() == b.bandwidth();
    });
}
}

class TestEqResetBypass : public QObject {
    Q_OBJECT

    static auto& Bands(ProgramBlock& program, int channel) { return program.channels[std::size_t(channel)].bands; }

private slots:
    // Outputs 1 and 2 linked; outputs 1 to 3 edited, with other gains saved.
    void init()
    {
        InitDefaultData();
        // Output 2 joins link group 0. Output 3 is edited but stays unlinked, as a control.
        LinkGroupID[1] = 0;
        for (int channel = 0; channel < 3; ++channel) {
            Edit(Bands(CurProgram, channel));
            // Both copies are preset to SavedGain so each test can see whether a reset or bypass
            // wrote into them.
            SetGains(Bands(ByPassCopy, channel), SavedGain);
            SetGains(Bands(BandByPassCopy, channel), SavedGain);
        }
        Edit(CurProgram.music.bands);
        SetGains(ByPassCopy.music.bands, SavedGain);
        SetGains(BandByPassCopy.music.bands, SavedGain);
    }

    void resetRestoresTheLinkedPair()
    {
        EQFilter filter;
        filter.InitFilter(Plot, 0, KindOutput);
        // The reset restores the defaults on both linked outputs and flattens both of their
        // copies.
        filter.ResetEQ();
        for (int channel : {0, 1}) {
            QVERIFY(SameAsDefaults(Bands(CurProgram, channel), Bands(DefaultProgram, channel)));
            QVERIFY(AllGains(Bands(ByPassCopy, channel), EQBand::FlatGain));
            QVERIFY(AllGains(Bands(BandByPassCopy, channel), EQBand::FlatGain));
        }
        // The filter rereads its own copies after the reset: output 1 band 1's defaults are 25 Hz,
        // flat gain and bandwidth index 14.
        QCOMPARE(filter.BandFreq[0], 25);
        QCOMPARE(filter.BandGain[0], 600);
        QCOMPARE(filter.BandBWIndex[0], 14);
        // Not linked.
        QVERIFY(AllBands(Bands(CurProgram, 2), EditedFreq, EditedGain, EditedBandwidth));
        QVERIFY(AllGains(Bands(ByPassCopy, 2), SavedGain));
        QVERIFY(AllBands(CurProgram.music.bands, EditedFreq, EditedGain, EditedBandwidth));
    }

    void bypassSavesAndFlattensThenRestores()
    {
        EQFilter filter;
        filter.InitFilter(Plot, 0, KindOutput);
        // false switches the bypass on. Image gains go flat and the edited gains move into
        // ByPassCopy, while frequency, bandwidth and BandByPassCopy stay.
        filter.SetEQByPass(false);
        QVERIFY(filter.BypassShown);
        // The text keeps the edited 5000 Hz and bandwidth index 100, with the gain shown as 0.0
        // dB.
        QCOMPARE(filter.GetPointInfo(0), QStringLiteral("5000Hz  1.344Q  0.0dB"));
        for (int channel : {0, 1}) {
            QVERIFY(AllBands(Bands(CurProgram, channel), EditedFreq, EQBand::FlatGain, EditedBandwidth));
            QVERIFY(AllGains(Bands(ByPassCopy, channel), EditedGain));
            QVERIFY(AllGains(Bands(BandByPassCopy, channel), SavedGain));
        }
        // The filter's own gain copy is flattened as well, down to the last band.
        QCOMPARE(filter.BandGain[30], 600);

        // true restores the gains saved in ByPassCopy.
        filter.SetEQByPass(true);
        QVERIFY(!filter.BypassShown);
        for (int channel : {0, 1})
            QVERIFY(AllBands(Bands(CurProgram, channel), EditedFreq, EditedGain, EditedBandwidth));
        QCOMPARE(filter.BandGain[30], int(EditedGain));
        // Output 3's saved gains are left alone.
        QVERIFY(AllGains(Bands(ByPassCopy, 2), SavedGain));
        QVERIFY(AllBands(Bands(CurProgram, 2), EditedFreq, EditedGain, EditedBandwidth));
    }

    void musicResetTouchesOnlyTheMusicBlock()
    {
        EQFilter filter;
        filter.InitFilter(Plot, 0, KindMusic);
        filter.ResetEQ();
        QVERIFY(SameAsDefaults(CurProgram.music.bands, DefaultProgram.music.bands));
        QVERIFY(AllGains(ByPassCopy.music.bands, EQBand::FlatGain));
        QVERIFY(AllGains(BandByPassCopy.music.bands, SavedGain));   // the music block has no per-band copy
        // Music band 10 is back at its default of 16000 Hz.
        QCOMPARE(filter.BandFreq[9], 16000);
        // Output 1 keeps its edits when only the music block is reset.
        QVERIFY(AllBands(Bands(CurProgram, 0), EditedFreq, EditedGain, EditedBandwidth));
    }

    void musicBypassTouchesOnlyTheMusicBlock()
    {
        EQFilter filter;
        filter.InitFilter(Plot, 0, KindMusic);
        filter.SetEQByPass(false);
        QVERIFY(AllBands(CurProgram.music.bands, EditedFreq, EQBand::FlatGain, EditedBandwidth));
        QVERIFY(AllGains(ByPassCopy.music.bands, EditedGain));
        filter.SetEQByPass(true);
        QVERIFY(AllBands(CurProgram.music.bands, EditedFreq, EditedGain, EditedBandwidth));
        for (int channel : {0, 1})
            QVERIFY(AllGains(Bands(ByPassCopy, channel), SavedGain));
    }

    void graphicModeSwitchResetsOnlyWhenAsked()
    {
        EQFilter filter;
        filter.InitFilter(Plot, 0, KindOutput);
        // Leaving graphic mode without a reset changes only the mode.
        filter.SetGEQMode(false, false);
        QVERIFY(!filter.GEQMode);
        QVERIFY(AllBands(Bands(CurProgram, 0), EditedFreq, EditedGain, EditedBandwidth));
        // With the second argument true, the switch also resets, and the reset reaches linked
        // output 2.
        filter.SetGEQMode(true, true);
        QVERIFY(filter.GEQMode);
        QVERIFY(SameAsDefaults(Bands(CurProgram, 1), Bands(DefaultProgram, 1)));
    }
};

TAVRIK_TEST_MAIN(TestEqResetBypass)
#include "test_eq_reset_bypass.moc"
