// Drags of band points, bandwidth handles and crossover points: the values
// they store, the clamps, the graphic-EQ mode and what reaches linked channels.

#include "support/TestMain.h"

#include "eqmath/EQFilter.h"
#include "model/Defaults.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"

#include <limits>

namespace {
const QRect Plot(30, 10, 900, 240);   // 300 pixels per decade, 10 pixels per dB
constexpr int Band = 8;               // 1000 Hz on outputs 1 and 2
constexpr int PlotXOf200Hz = 330;     // widget x: 30 + 300
constexpr int PlotXOf2000Hz = 630;
constexpr int ZeroLineY = 130;
}

class TestEqDrags : public QObject {
    Q_OBJECT

    EQBand& BandOf(int channel) { return CurProgram.channels[std::size_t(channel)].bands[Band]; }

    // Outputs 1 and 2 linked; the filter edits output 1.
    void LinkFirstTwo()
    {
        LinkGroupID[1] = 0;
        BandOf(1).set(1234, 600, 30);
        CurProgram.channels[1].hlp.set(50, 0, 1, 5000, 0, 1);
    }

private slots:
    void init() { InitDefaultData(); }

    void bandDragStoresTheGain_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("gainWord");
        QTest::addColumn<double>("pointTop");
        // The stored gain lies half a dB further from 0 dB than the pointer,
        // cut to a tenth toward 0; it stays within +-12 dB, the point inside the plot.
        QTest::newRow("above the plot: +12 dB") << -50 << 720 << 10.0;
        QTest::newRow("top edge") << 10 << 720 << 10.0;
        QTest::newRow("bottom edge") << 250 << 480 << 234.0;
        QTest::newRow("below the plot: -12 dB") << 400 << 480 << 234.0;
        QTest::newRow("1 px below the 0 dB line: -0.6 dB") << ZeroLineY + 1 << 594 << 128.0;
        QTest::newRow("2 dB up: +2.5 dB") << ZeroLineY - 20 << 625 << 97.0;
        QTest::newRow("1.4 dB down: -1.9 dB") << ZeroLineY + 14 << 581 << 141.0;
        QTest::newRow("1.6 dB down: -2.1 dB") << ZeroLineY + 16 << 579 << 143.0;
    }
    void bandDragStoresTheGain()
    {
        QFETCH(int, y);
        QFETCH(int, gainWord);
        QFETCH(double, pointTop);
        LinkFirstTwo();
        EQFilter filter;
        filter.InitFilter(Plot, 0, KindOutput);
        filter.BypassShown = true;
        filter.SetDragOffset(539, ZeroLineY, Band);   // the centre of the 1000 Hz point
        QCOMPARE(filter.DragOffsetX, 0);
        QCOMPARE(filter.DragOffsetY, 0);

        // The band starts at 0 dB, which no drag stores: every row is a change.
        QVERIFY(filter.DragEQPoint(800, y, Band));
        QCOMPARE(filter.BandGain[Band], gainWord);
        QCOMPARE(int(BandOf(0).gain()), gainWord);
        QVERIFY(!filter.BypassShown);
        // Graphic-EQ mode (the default) keeps the frequency.
        QCOMPARE(int(BandOf(0).freq()), 1000);
        // The linked output takes the gain but keeps its frequency; others stay.
        QCOMPARE(int(BandOf(1).gain()), gainWord);
        QCOMPARE(int(BandOf(1).freq()), 1234);
        QCOMPARE(int(BandOf(2).gain()), 600);
        QCOMPARE(filter.PointRects[Band].top(), pointTop);
    }

    void pressOffsetIsKept()
    {
        EQFilter filter;
        filter.InitFilter(Plot, 0, KindOutput);
        filter.SetDragOffset(541, ZeroLineY - 3, Band);
        QCOMPARE(filter.DragOffsetX, 2);
        QCOMPARE(filter.DragOffsetY, -3);
        filter.SetGEQMode(false, false);
        // Pointer 2 px right of and 3 px above the centre: the centre lands on
        // 200 Hz; on the press's line the gain stays.
        QVERIFY(filter.DragEQPoint(PlotXOf200Hz + 2, ZeroLineY - 3, Band));
        QCOMPARE(int(BandOf(0).freq()), 200);
        QCOMPARE(int(BandOf(0).gain()), int(EQBand::FlatGain));
    }

    // Off the press's line the gain follows the pointer; back on it, the gain
    // is the one the band had at the press, whatever the position reads as.
    void thePressLineKeepsTheGain_data()
    {
        QTest::addColumn<int>("gain");
        QTest::newRow("flat") << int(EQBand::FlatGain);
        QTest::newRow("+12 dB") << EQBand::FlatGain + 120;
        QTest::newRow("-7.3 dB") << EQBand::FlatGain - 73;
    }
    void thePressLineKeepsTheGain()
    {
        QFETCH(int, gain);
        BandOf(0).setGain(std::uint16_t(gain));
        EQFilter filter;
        filter.InitFilter(Plot, 0, KindOutput);
        const QPoint centre = filter.PointRects[Band].center().toPoint();
        filter.SetDragOffset(centre.x(), centre.y(), Band);
        QVERIFY(!filter.DragEQPoint(centre.x() + 40, centre.y(), Band));
        QCOMPARE(int(BandOf(0).gain()), gain);
        QVERIFY(filter.DragEQPoint(centre.x(), centre.y() + 30, Band));
        QVERIFY(int(BandOf(0).gain()) < gain);
        QVERIFY(filter.DragEQPoint(centre.x(), centre.y(), Band));
        QCOMPARE(int(BandOf(0).gain()), gain);
    }

    void parametricModeMovesTheFrequency_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("hz");
        QTest::newRow("200 Hz") << PlotXOf200Hz << 200;
        QTest::newRow("left of the plot: 20 Hz") << 0 << 20;
        QTest::newRow("right of the plot: 20000 Hz") << 2000 << 20000;
    }
    void parametricModeMovesTheFrequency()
    {
        QFETCH(int, x);
        QFETCH(int, hz);
        LinkFirstTwo();
        EQFilter filter;
        filter.InitFilter(Plot, 0, KindOutput);
        filter.SetGEQMode(false, false);
        QVERIFY(filter.DragEQPoint(x, ZeroLineY, Band));
        QCOMPARE(filter.BandFreq[Band], hz);
        QCOMPARE(int(BandOf(0).freq()), hz);
        QCOMPARE(int(BandOf(1).freq()), 1234);
    }

    void dragThatChangesNothingIsNotReported()
    {
        BandOf(0).setGain(610);   // +1.0 dB
        EQFilter filter;
        filter.InitFilter(Plot, 0, KindOutput);
        // +0.5 dB at the pointer gives +1.0 dB, the whole-dB part of the old gain.
        QVERIFY(!filter.DragEQPoint(539, ZeroLineY - 5, Band));
        QCOMPARE(int(BandOf(0).gain()), 610);
    }

    void bandwidthDrag_data()
    {
        QTest::addColumn<int>("centreHz");
        QTest::addColumn<bool>("low");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("index");
        QTest::newRow("high edge one octave up: 2 octaves wide") << 1000 << false << PlotXOf2000Hz << 195;
        QTest::newRow("high edge far out: 3 octaves at most") << 1000 << false << 930 << 295;
        QTest::newRow("low edge on the centre: 0.05 octaves at least") << 200 << true << PlotXOf200Hz << 0;
        QTest::newRow("low edge far out") << 200 << true << 30 << 295;
        QTest::newRow("high edge below the centre") << 2000 << false << PlotXOf200Hz << 0;
    }
    void bandwidthDrag()
    {
        QFETCH(int, centreHz);
        QFETCH(bool, low);
        QFETCH(int, x);
        QFETCH(int, index);
        LinkFirstTwo();
        BandOf(0).setFreq(std::uint16_t(centreHz));
        EQFilter filter;
        filter.InitFilter(Plot, 0, KindOutput);
        filter.QDragLow = low;
        filter.QDragHigh = !low;
        QVERIFY(filter.DragEQBW(x, 0, Band));
        QCOMPARE(filter.BandBWIndex[Band], index);
        QCOMPARE(int(BandOf(0).bandwidth()), index);
        QCOMPARE(int(BandOf(1).bandwidth()), 30);
    }

    void bandwidthDragWithoutAHandleChangesNothing()
    {
        EQFilter filter;
        filter.InitFilter(Plot, 0, KindOutput);
        QVERIFY(filter.DragEQBW(PlotXOf2000Hz, 0, Band));
        QCOMPARE(int(BandOf(0).bandwidth()), 14);
    }

    void setEQBW_data()
    {
        QTest::addColumn<double>("octaves");
        QTest::addColumn<int>("index");
        QTest::newRow("wider than 3") << 3.5 << 295;
        QTest::newRow("3") << 3.0 << 295;
        QTest::newRow("1") << 1.0 << 95;
        QTest::newRow("0.05") << 0.05 << 0;
        QTest::newRow("narrower than 0.05") << 0.01 << 0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void setEQBW()
    {
        QFETCH(double, octaves);
        QFETCH(int, index);
        EQFilter filter;
        filter.InitFilter(Plot, 0, KindOutput);
        filter.SetEQBW(Band, octaves);
        QCOMPARE(int(BandOf(0).bandwidth()), index);
    }

    void crossoverDragStopsAtTheOtherFilter()
    {
        LinkFirstTwo();
        CurProgram.channels[0].hlp.set(80, 0, 3, 1000, 0, 3);
        EQFilter filter;
        filter.InitFilter(Plot, 0, KindOutput);
        filter.SetDragOffset(210, 198, filter.HPIndex);   // the high-pass point's centre
        QCOMPARE(filter.DragOffsetX, 0);

        const auto hp = [] { return int(CurProgram.channels[0].hlp.hpFreq()); };
        const auto lp = [] { return int(CurProgram.channels[0].hlp.lpFreq()); };
        QVERIFY(filter.DragHLPPoint(PlotXOf2000Hz, 0, filter.LPFreq, filter.HPIndex));
        QCOMPARE(hp(), 1000);
        QVERIFY(filter.DragHLPPoint(PlotXOf200Hz, 0, filter.LPFreq, filter.HPIndex));
        QCOMPARE(hp(), 200);
        QCOMPARE(filter.HPRect.left(), 322.0);   // 200 Hz at x 300
        QVERIFY(!filter.DragHLPPoint(PlotXOf200Hz, 0, filter.LPFreq, filter.HPIndex));

        filter.SetDragOffset(539, 228, filter.LPIndex);
        QCOMPARE(filter.DragOffsetX, 0);
        QVERIFY(filter.DragHLPPoint(30, 0, filter.HPFreq, filter.LPIndex));
        QCOMPARE(lp(), 200);
        QVERIFY(!filter.DragHLPPoint(30, 0, filter.HPFreq, Band));

        // The linked output takes both frequencies; its slopes stay.
        const HLPItem& linked = CurProgram.channels[1].hlp;
        QCOMPARE(int(linked.hpFreq()), 200);
        QCOMPARE(int(linked.lpFreq()), 200);
        QCOMPARE(int(linked.hpSlope()), 1);
        QCOMPARE(int(CurProgram.channels[2].hlp.hpFreq()), 20);
    }
};

TAVRIK_TEST_MAIN(TestEqDrags)
#include "test_eq_drags.moc"
