// Handle geometry (band points, label boxes, bandwidth handles, crossover
// points) at the plot's edges and inside it, and the info texts.

#include "support/TestMain.h"

#include "eqmath/EQFilter.h"
#include "model/Defaults.h"
#include "model/ProgramImages.h"

namespace {
const QRect Plot(30, 10, 900, 240);   // 300 pixels per decade, 10 pixels per dB

// Built from two corners so the rows read left, top, right, bottom; for a QRectF the width is
// right minus left.
QRectF Edges(double left, double top, double right, double bottom)
{
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}
// A QRect built from corners includes both edges, so Box(481, 85, 487, 91) is 7 by 7.
QRect Box(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
}

class TestEqHandles : public QObject {
    Q_OBJECT

private slots:
    void init() { InitDefaultData(); }

    void bandHandles_data()
    {
        QTest::addColumn<int>("hz");
        QTest::addColumn<int>("gainWord");
        QTest::addColumn<int>("bandwidth");
        // The point box is 17 pixels square with its top-left 8 pixels up and left of the curve
        // position.
        QTest::addColumn<QRectF>("point");
        QTest::addColumn<QRectF>("label");
        QTest::addColumn<QRect>("low");
        QTest::addColumn<QRect>("high");
        // 1000 Hz lies at x 509; one octave wide puts the edges at 707 and 1414 Hz.
        QTest::newRow("inside, gain up: handles below the point")
            << 1000 << 660 << 95 << QRectF(531, 62, 17, 17) << Edges(451, 92, 627, 108) << Box(481, 85, 487, 91)
            << Box(591, 85, 597, 91);
        // 565 words is −3.5 dB, so y = 130 + 35 = 165 and the top is 165 − 8 = 157.
        QTest::newRow("inside, gain down: handles above the point")
            << 1000 << 565 << 95 << QRectF(531, 157, 17, 17) << Edges(451, 187, 627, 203) << Box(481, 144, 487, 150)
            << Box(591, 144, 597, 150);
        // 20 Hz sits at x 30 and +12 dB at y 10. The point keeps left 22 but its top is held at 10
        // instead of 2. The label starts at the plot's left edge. The low handle at 9 is left
        // outside the plot.
        QTest::newRow("top left corner: label pulled right")
            << 20 << 720 << 14 << QRectF(22, 10, 17, 17) << Edges(30, 40, 177, 56) << Box(9, 33, 15, 39)
            << Box(43, 33, 49, 39);
        // −12 dB would put the top at 242; it is held at 234 instead. The label's right edge is
        // 930, the plot's right edge (30 + 900). The high handle lies beyond it.
        QTest::newRow("bottom right corner: point kept in, label above and pulled left")
            << 20000 << 480 << 14 << QRectF(922, 234, 17, 17) << Edges(770, 204, 930, 220) << Box(908, 221, 914, 227)
            << Box(945, 221, 951, 227);
    }
    void bandHandles()
    {
        QFETCH(int, hz);
        QFETCH(int, gainWord);
        QFETCH(int, bandwidth);
        QFETCH(QRectF, point);
        QFETCH(QRectF, label);
        QFETCH(QRect, low);
        QFETCH(QRect, high);
        constexpr int band = 4;
        // Band 4 of output 2 is used, so a channel index other than 0 is covered.
        CurProgram.channels[1].bands[band].set(std::uint16_t(hz), std::uint16_t(gainWord), std::uint16_t(bandwidth));
        EQFilter filter;
        filter.InitFilter(Plot, 1, KindOutput);
        QCOMPARE(filter.PointRects[band], point);
        QCOMPARE(filter.LabelRects[band], label);
        QCOMPARE(filter.QLowRects[band], low);
        QCOMPARE(filter.QHighRects[band], high);
        // This checks the size that Box's inclusive corners produce.
        QCOMPARE(low.size(), QSize(7, 7));
    }

    void crossoverHandles_data()
    {
        QTest::addColumn<int>("hpHz");
        QTest::addColumn<int>("lpHz");
        QTest::addColumn<QRectF>("hpRect");
        QTest::addColumn<QRectF>("hpLabel");
        QTest::addColumn<QRectF>("lpRect");
        QTest::addColumn<QRectF>("lpLabel");
        // The high-pass point is drawn at -6 dB (y 180), the low-pass point at -9 dB (y 210).
        QTest::newRow("inside") << 80 << 1000 << QRectF(202, 190, 17, 17) << Edges(202, 135, 269, 232)
                                << QRectF(531, 220, 17, 17) << Edges(531, 165, 598, 257);
        QTest::newRow("at both ends: spans clamped, low-pass label pulled left")
            << 20 << 20000 << QRectF(22, 190, 17, 17) << Edges(22, 135, 89, 232) << QRectF(922, 220, 17, 17)
            << Edges(864, 165, 930, 257);
        // A high-pass frequency above 20 kHz gives the same rectangles as 20 kHz.
        QTest::newRow("high pass beyond the right edge") << 30000 << 20000 << QRectF(922, 190, 17, 17)
                                                         << Edges(864, 135, 930, 232) << QRectF(922, 220, 17, 17)
                                                         << Edges(864, 165, 930, 257);
    }
    void crossoverHandles()
    {
        QFETCH(int, hpHz);
        QFETCH(int, lpHz);
        QFETCH(QRectF, hpRect);
        QFETCH(QRectF, hpLabel);
        QFETCH(QRectF, lpRect);
        QFETCH(QRectF, lpLabel);
        CurProgram.channels[0].hlp.set(std::uint16_t(hpHz), 0, 3, std::uint16_t(lpHz), 0, 3);
        EQFilter filter;
        filter.InitFilter(Plot, 0, KindOutput);
        QCOMPARE(filter.HPRect, hpRect);
        // Crossover labels share LabelRects with the bands, at HPIndex and LPIndex just past the
        // last band.
        QCOMPARE(filter.LabelRects[std::size_t(filter.HPIndex)], hpLabel);
        QCOMPARE(filter.LPRect, lpRect);
        QCOMPARE(filter.LabelRects[std::size_t(filter.LPIndex)], lpLabel);
    }

    // A frequency of 0 has no place on a log axis. The band and high-pass points land where 20 Hz
    // would, and the curve keeps every grid point.
    void zeroFrequenciesOfADamagedImageStayInRange()
    {
        ChannelBlock& channel = CurProgram.channels[0];
        channel.bands[0].set(0, 600, 52);
        channel.hlp.set(0, 0, 3, 0, 0, 3);
        EQFilter filter;
        filter.InitFilter(Plot, 0, KindOutput);
        QCOMPARE(filter.PointRects[0].left(), 22.0);   // clamped like a point at 20 Hz
        QCOMPARE(filter.HPRect.left(), 22.0);
        QVERIFY(filter.LPRect.right() < 0);            // no clamp at the left for the low pass
        QCOMPARE(filter.CurvePoints.size(), FreqGridSize);
    }

    void infoTexts_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<QString>("text");
        // Gain is shown to one decimal (660 words gives 6.0 dB) and Q to three decimals. On
        // outputs, indices 0 to 30 are bands, 31 is the high pass and 32 the low pass.
        QTest::newRow("band, gain up") << 0 << "1000Hz  2.515Q  6.0dB";
        QTest::newRow("band, gain down") << 1 << "250Hz  7.588Q  -3.5dB";
        // A bandwidth word of 400 lies past the table yet still yields a Q.
        QTest::newRow("band, bandwidth word beyond the table") << 2 << "63Hz  0.404Q  0.0dB";
        QTest::newRow("high pass at 20 Hz shows its frequency") << 31 << "20Hz";
        // A crossover whose slope is SlopeOff shows the off text instead of a frequency.
        QTest::newRow("low pass with slope code 8") << 32 << "关闭";
        // An index past the low pass and −1 both give an empty text.
        QTest::newRow("no such handle") << 33 << "";
        QTest::newRow("none") << -1 << "";
    }
    void infoTexts()
    {
        QFETCH(int, handle);
        QFETCH(QString, text);
        ChannelBlock& channel = CurProgram.channels[0];
        channel.bands[0].set(1000, 660, 52);
        channel.bands[1].set(250, 565, 14);
        channel.bands[2].set(63, 600, 400);
        channel.hlp.set(20, 0, 3, 5000, 1, HLPItem::SlopeOff);
        EQFilter filter;
        filter.InitFilter(Plot, 0, KindOutput);
        QCOMPARE(filter.GetPointInfo(handle), text);
    }

    void bypassShownTextsShowZeroGain()
    {
        CurProgram.channels[0].bands[0].set(1000, 660, 52);
        EQFilter filter;
        filter.InitFilter(Plot, 0, KindOutput);
        // The stored 660 stays unchanged; only the shown gain reads 0.0 dB.
        filter.BypassShown = true;
        QCOMPARE(filter.GetPointInfo(0), QStringLiteral("1000Hz  2.515Q  0.0dB"));
    }

    void crossoverTextsReadTheImageNotTheCopy()
    {
        EQFilter filter;
        filter.InitFilter(Plot, 0, KindOutput);
        CurProgram.channels[0].hlp.setHpFreq(90);
        // The filter's own copy keeps the 20 Hz it loaded, while the text follows the image.
        QCOMPARE(filter.HPFreq, 20);
        QCOMPARE(filter.GetPointInfo(filter.HPIndex), QStringLiteral("90Hz"));
        CurProgram.channels[0].hlp.setHpSlope(HLPItem::SlopeOff);
        QCOMPARE(filter.GetPointInfo(filter.HPIndex), filter.OffText);
    }

    void musicKindUsesTheMusicBlock()
    {
        CurProgram.music.hlp.set(40, 0, 1, 20000, 0, 1);
        EQFilter filter;
        filter.InitFilter(Plot, 0, KindMusic);
        // For music the crossover indices follow the 10 bands directly, and the crossover points
        // also occupy their slots in PointRects.
        QCOMPARE(filter.BandCount, 10);
        QCOMPARE(filter.HPIndex, 10);
        QCOMPARE(filter.LPIndex, 11);
        QCOMPARE(filter.GetPointInfo(0), QStringLiteral("31Hz  2.515Q  0.0dB"));
        QCOMPARE(filter.GetPointInfo(filter.HPIndex), QStringLiteral("40Hz"));
        QCOMPARE(filter.GetPointInfo(filter.LPIndex), QStringLiteral("20000Hz"));
        QCOMPARE(filter.PointRects[std::size_t(filter.HPIndex)], filter.HPRect);
    }
};

TAVRIK_TEST_MAIN(TestEqHandles)
#include "test_eq_handles.moc"
