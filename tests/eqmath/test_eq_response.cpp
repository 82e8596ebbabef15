// The rules of the summed response: flat crossovers, the first-order corners,
// the stopband slope of each order, hidden bands, and the pixel mapping with
// its guard for a response of zero magnitude.

#include "support/TestMain.h"

#include "eqmath/EQFilter.h"
#include "model/Defaults.h"
#include "model/ProgramImages.h"

#include <algorithm>
#include <cmath>

namespace {
// Left edge at x 30 and 900 pixels wide, so 20 Hz maps to x 30 and 20000 Hz to x 930, three
// decades further on.
const QRect Plot(30, 10, 900, 240);   // 300 pixels per decade
// With +12 dB at the top inset y 10 and 10 pixels per dB, 0 dB sits at 10 + 120 = 130 and +6 dB at
// 70.
constexpr double ZeroLineY = 130;     // 120 pixels below the plot's top inset
// 20·log10(2): the fall per octave that each order of a filter adds far in its stopband.
constexpr double DBPerOrderAndOctave = 6.0206;

// Indices into the frequency grid, 24 points to the octave: 0 to 24 and 136 to 160 are each one
// octave.
constexpr int Grid19_7Hz = 0;
constexpr int Grid39_4Hz = 24;   // one octave above Grid19_7Hz
constexpr int Grid1000Hz = 136;
constexpr int Grid2000Hz = 160;

// True when every value is exactly zero, the sign of a section that shapes nothing; std::all_of
// also gives true for an empty grid.
bool AllZero(const GridDB& db)
{
    return std::all_of(db.begin(), db.end(), [](double v) { return v == 0.0; });
}
}

// Builds an EQFilter for an output channel of CurProgram and checks its per-section dB grids, the
// summed response and the pixels derived from it; Crossover returns a channel's HLP item so a row
// can set both crossover sides in one call.
class TestEqResponse : public QObject {
    Q_OBJECT

    HLPItem& Crossover(int channel = 0) { return CurProgram.channels[std::size_t(channel)].hlp; }

private slots:
    // Restores the default program before each test, so crossovers and bands set by one row do not
    // leak into the next.
    void init() { InitDefaultData(); }

    // Handle left edges follow 30 + x − 8 with x = 300·log10(f / 20), taken to the pixel below:
    // 1000 Hz gives 30 + 509.7 − 8 = 531.7, so 531.
    void flatCrossoverStillPlacesItsHandles_data()
    {
        QTest::addColumn<int>("hpHz");
        QTest::addColumn<int>("hpSlope");
        QTest::addColumn<int>("lpHz");
        QTest::addColumn<int>("lpSlope");
        QTest::addColumn<double>("hpLeft");
        QTest::addColumn<double>("lpLeft");
        QTest::addColumn<bool>("off");
        // 20 Hz at x 0 is clamped to the span [-8, 8]; 20000 Hz lies at x 900.
        QTest::newRow("at 20 Hz and 20000 Hz") << 20 << 3 << 20000 << 3 << 22.0 << 922.0 << false;
        QTest::newRow("slope code 8 at 1000 Hz") << 1000 << 8 << 1000 << 8 << 531.0 << 531.0 << true;
    }
    void flatCrossoverStillPlacesItsHandles()
    {
        QFETCH(int, hpHz);
        QFETCH(int, hpSlope);
        QFETCH(int, lpHz);
        QFETCH(int, lpSlope);
        QFETCH(double, hpLeft);
        QFETCH(double, lpLeft);
        QFETCH(bool, off);
        // Each of the three types must give the same flat sections and the same handle placement
        // for these settings.
        for (Byte type : {HLPItem::TypeLinkwitzRiley, HLPItem::TypeButterworth, HLPItem::TypeBessel}) {
            Crossover().set(std::uint16_t(hpHz), type, Byte(hpSlope), std::uint16_t(lpHz), type, Byte(lpSlope));
            EQFilter filter;
            filter.InitFilter(Plot, 0, KindOutput);
            // Sections at the band edges, and slope code 8, contribute 0 dB at every grid point.
            QVERIFY(AllZero(filter.HPDB));
            QVERIFY(AllZero(filter.LPDB));
            // Only a handle's x follows its frequency; the high-pass handles sit at y 190 and the
            // low-pass at y 220, each 17 pixels square.
            QCOMPARE(filter.HPRect, QRectF(hpLeft, 190, 17, 17));
            QCOMPARE(filter.LPRect, QRectF(lpLeft, 220, 17, 17));
            QCOMPARE(filter.PointRects[std::size_t(filter.HPIndex)], filter.HPRect);
            QCOMPARE(filter.PointRects[std::size_t(filter.LPIndex)], filter.LPRect);
            // A slope-code-8 side reports OffText instead of its frequency in Hz.
            QCOMPARE(filter.GetPointInfo(filter.HPIndex), off ? filter.OffText : QString::number(hpHz) + "Hz");
            QCOMPARE(filter.GetPointInfo(filter.LPIndex), off ? filter.OffText : QString::number(lpHz) + "Hz");
        }
    }

    void firstOrderCorners_data()
    {
        QTest::addColumn<bool>("highPass");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("dbAtCorner");
        // The high-pass Butterworth section scales its corner by k = 0.70422535:
        // 10 log10(1 / (1 + k²)) at the nominal frequency instead of -3.01 dB.
        QTest::newRow("Butterworth high pass") << true << int(HLPItem::TypeButterworth) << -1.74913;
        QTest::newRow("Butterworth low pass") << false << int(HLPItem::TypeButterworth) << -3.01030;
        QTest::newRow("Linkwitz-Riley high pass") << true << int(HLPItem::TypeLinkwitzRiley) << -3.01030;
        QTest::newRow("Bessel low pass, no divisor") << false << int(HLPItem::TypeBessel) << -3.01030;
        // Type 3 lies outside the three named types and is expected to give the plain -3.01 dB
        // corner.
        QTest::newRow("low pass of an unknown type") << false << 3 << -3.01030;
    }
    void firstOrderCorners()
    {
        QFETCH(bool, highPass);
        QFETCH(int, type);
        QFETCH(double, dbAtCorner);
        // Slope code 0 is the first order; the other side is switched off with SlopeOff so the
        // checked grid holds one lone section.
        if (highPass)
            Crossover().set(1000, Byte(type), 0, 20000, 0, HLPItem::SlopeOff);
        else
            Crossover().set(20, 0, HLPItem::SlopeOff, 1000, Byte(type), 0);
        EQFilter filter;
        filter.InitFilter(Plot, 0, KindOutput);
        const GridDB& db = highPass ? filter.HPDB : filter.LPDB;
        // On failure the message prints the value to 9 significant digits, enough to see a 1e-4
        // miss.
        QVERIFY2(std::abs(db[Grid1000Hz] - dbAtCorner) < 1e-4, qPrintable(QString::number(db[Grid1000Hz], 'g', 9)));
    }

    void stopbandFallsSixDBPerOctaveAndOrder_data()
    {
        QTest::addColumn<bool>("highPass");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("slope");
        for (bool highPass : {true, false}) {
            for (int type = 0; type <= 2; ++type) {
                for (int slope = 0; slope <= 7; ++slope)
                    QTest::addRow("%s type %d slope %d", highPass ? "high pass" : "low pass", type, slope)
                        << highPass << type << slope;
            }
        }
    }
    void stopbandFallsSixDBPerOctaveAndOrder()
    {
        QFETCH(bool, highPass);
        QFETCH(int, type);
        QFETCH(int, slope);
        // Octaves far in the stopband: 19.7 / 39.4 Hz below a 12 kHz high pass,
        // 1 / 2 kHz above a 20 Hz low pass.
        if (highPass)
            Crossover().set(12000, Byte(type), Byte(slope), 20000, 0, HLPItem::SlopeOff);
        else
            Crossover().set(20, 0, HLPItem::SlopeOff, 20, Byte(type), Byte(slope));
        EQFilter filter;
        filter.InitFilter(Plot, 0, KindOutput);
        // Both differences are positive in the stopband: the high pass rises from 19.7 to 39.4 Hz,
        // the low pass falls from 1 to 2 kHz.
        const double fall = highPass ? filter.HPDB[Grid39_4Hz] - filter.HPDB[Grid19_7Hz]
                                     : filter.LPDB[Grid1000Hz] - filter.LPDB[Grid2000Hz];
        // Slope code s is order s + 1: code 7 expects 8 × 6.0206 = 48.16 dB per octave, within 0.1
        // dB.
        const double expected = DBPerOrderAndOctave * (slope + 1);
        QVERIFY2(std::abs(fall - expected) < 0.1, qPrintable(QStringLiteral("%1 dB per octave").arg(fall)));
    }

    void hiddenBandsEnterTheSum_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("band");
        // Band numbers in the row names count from 1; the index passed on is one less.
        QTest::newRow("output 1, band 16") << 0 << 15;
        QTest::newRow("output 1, band 31") << 0 << 30;
        QTest::newRow("output 3, band 8") << 2 << 7;
        QTest::newRow("output 6, band 31") << 5 << 30;
    }
    void hiddenBandsEnterTheSum()
    {
        QFETCH(int, channel);
        QFETCH(int, band);
        // The same band settings must add +6 dB at 1000 Hz to the sum whichever channel or band
        // holds them, and all 31 bands count.
        CurProgram.channels[std::size_t(channel)].bands[std::size_t(band)].set(1000, 660, 52);
        EQFilter filter;
        filter.InitFilter(Plot, channel, KindOutput);
        QCOMPARE(filter.BandCount, 31);
        QVERIFY(std::abs(filter.SumDB[Grid1000Hz] - 6.0) < 1e-6);
        QVERIFY(std::abs(filter.CurvePoints[Grid1000Hz].y() - 70.0) < 1e-4);   // 10 + 10 px per dB below +12
    }

    // With the default program every point lies on the 0 dB line, so only the x mapping and the
    // fill polygon's layout are checked.
    void curveAndFillFollowTheGrid()
    {
        EQFilter filter;
        filter.InitFilter(Plot, 0, KindOutput);
        filter.CalcCurve();
        QCOMPARE(filter.CurvePoints.size(), FreqGridSize);
        QCOMPARE(filter.ZeroLineY, int(ZeroLineY));
        for (int j = 0; j < FreqGridSize; ++j)
            QCOMPARE(filter.CurvePoints[j].y(), ZeroLineY);
        // Fractional x: 19.7 Hz lies 300 × log10(19.7 / 20) = -1.969 px left of x 0.
        QVERIFY(std::abs(filter.CurvePoints.front().x() - 28.0306) < 1e-3);
        QCOMPARE(filter.CurvePoints.back().x(), 930.0);
        // The fill is closed on the 0 dB line; its x values are whole pixels.
        QCOMPARE(filter.FillPolygon.front(), QPointF(30, ZeroLineY));
        QCOMPARE(filter.FillPolygon.back(), QPointF(930, ZeroLineY));
        QCOMPARE(filter.FillPolygon[1], QPointF(29, ZeroLineY));   // 19.7 Hz: trunc(-1.97) + 30
        QCOMPARE(filter.FillPolygon[FreqGridSize], QPointF(930, ZeroLineY));
    }

    void zeroMagnitudeIsDrawnOnTheZeroLine()
    {
        // A low pass at 0 Hz has no numerator: -infinity dB at every point.
        Crossover().set(20, 0, 1, 0, HLPItem::TypeLinkwitzRiley, 1);
        // A finite band gain cannot lift -infinity, so the sum stays -infinity everywhere.
        CurProgram.channels[0].bands[0].set(1000, 720, 52);
        EQFilter filter;
        filter.InitFilter(Plot, 0, KindOutput);
        for (int j = 0; j < FreqGridSize; ++j) {
            QVERIFY(std::isinf(filter.SumDB[std::size_t(j)]) && filter.SumDB[std::size_t(j)] < 0);
            // The guard maps -infinity to the zero line rather than to an unbounded pixel, in
            // CurveY, the curve and the fill alike.
            QCOMPARE(filter.CurveY[std::size_t(j)], ZeroLineY);
            QCOMPARE(filter.CurvePoints[j].y(), ZeroLineY);
            QCOMPARE(filter.FillPolygon[std::size_t(1 + j)].y(), ZeroLineY);
        }
    }
};

TAVRIK_TEST_MAIN(TestEqResponse)
#include "test_eq_response.moc"
