/*
 * Qt Test cases for the unit conversions behind band settings and the plot. They cover dB against
 * gain words, dB and frequency against pixel positions on a 240-pixel span and a 900-pixel width,
 * the Q table and the two frequency lists with index lookups into them, delay samples shown as
 * time or distance, rounding, NaN and infinity checks, reading numbers from typed text, and
 * clamping a band frequency between its neighbours. init saves and cleanup restores CurProgram and
 * TempSetting, which getDelayValue and clampEQFreq write into, so each row starts from the same
 * program.
 */
#include "support/TestMain.h"

#include "model/ProgramImages.h"
#include "model/ToolSettings.h"
#include "model/Units.h"

#include <climits>
#include <cmath>
#include <limits>

class TestUnits : public QObject {
    Q_OBJECT

    ProgramBlock savedProgram;
    int savedTempSetting = 0;

private slots:
    void init()
    {
        savedProgram = CurProgram;
        savedTempSetting = TempSetting;
    }
    void cleanup()
    {
        CurProgram = savedProgram;
        TempSetting = savedTempSetting;
    }

    // Six entries are pinned by value. The body also checks, on every row, that each entry is
    // strictly below the one before.
    void qTableHoldsTheListedEntriesAndFallsStrictly_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("q");
        QTest::newRow("0") << 0 << 28.852;
        QTest::newRow("1") << 1 << 24.043;
        QTest::newRow("14") << 14 << 7.588;
        QTest::newRow("52") << 52 << 2.515;
        QTest::newRow("60") << 60 << 2.201;
        QTest::newRow("295") << 295 << 0.404;
    }
    void qTableHoldsTheListedEntriesAndFallsStrictly()
    {
        QFETCH(int, index);
        QFETCH(double, q);
        QCOMPARE(QTable[std::size_t(index)], q);
        for (int i = 1; i < QTableSize; ++i)
            QVERIFY2(QTable[std::size_t(i)] < QTable[std::size_t(i - 1)], qPrintable(QString::number(i)));
    }

    // HLPFreqList runs from 20 to 20000 Hz and FreqGrid from 19.7 to 20000 Hz. Both must rise
    // strictly, which the first-not-below and nearest-point lookups further down assume.
    void frequencyListsRiseStrictlyBetweenTheirEnds()
    {
        QCOMPARE(HLPFreqList.front(), 20);
        QCOMPARE(HLPFreqList.back(), 20000);
        QCOMPARE(HLPFreqList[20], 289);
        for (int i = 1; i < HLPFreqCount; ++i)
            QVERIFY(HLPFreqList[std::size_t(i)] > HLPFreqList[std::size_t(i - 1)]);
        QCOMPARE(FreqGrid.front(), 19.7);
        QCOMPARE(FreqGrid.back(), 20000.0);
        QCOMPARE(FreqGrid[76], 179.0);
        QCOMPARE(FreqGrid[192], 5000.0);
        for (int i = 1; i < FreqGridSize; ++i)
            QVERIFY(FreqGrid[std::size_t(i)] > FreqGrid[std::size_t(i - 1)]);
    }

    // The rows fit 600 as 0 dB with 0.1 dB per step: 480 gives (480−600)/10 = −12 dB, and 601
    // gives 0.1 dB.
    void gainToDB_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<double>("db");
        QTest::newRow("flat") << 600 << 0.0;
        QTest::newRow("lowest") << 480 << -12.0;
        QTest::newRow("highest") << 720 << 12.0;
        QTest::newRow("tenth") << 601 << 0.1;
    }
    void gainToDB()
    {
        QFETCH(int, word);
        QFETCH(double, db);
        QCOMPARE(GainToDB(word), db);
    }

    // The rows fit ±12 dB over the 240-pixel span, 10 pixels per dB from the middle. 1.25 dB is
    // 120 − 12.5 = 107.5, which the float form keeps and the int form rounds up to 108.
    void dbToPosY_data()
    {
        QTest::addColumn<double>("db");
        QTest::addColumn<int>("y");
        QTest::addColumn<float>("yf");
        QTest::newRow("0 dB mid") << 0.0 << 120 << 120.0f;
        QTest::newRow("+12 dB top") << 12.0 << 0 << 0.0f;
        QTest::newRow("-12 dB bottom") << -12.0 << 240 << 240.0f;
        QTest::newRow("half pixel rounds up") << 1.25 << 108 << 107.5f;
    }
    void dbToPosY()
    {
        QFETCH(double, db);
        QFETCH(int, y);
        QFETCH(float, yf);
        QCOMPARE(DBToPosY(db, 240), y);
        QCOMPARE(DBToPosYF(db, 240), yf);
    }

    // The inverse adds half a dB away from the middle. y=110 is (120−110)/10 = 1 dB, plus 0.5
    // gives 1.5. y=130 gives −1.5, and the middle itself takes the negative side, −0.5.
    void posYToDB_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<double>("db");
        QTest::newRow("mid takes the negative branch") << 120 << -0.5;
        QTest::newRow("top") << 0 << 12.5;
        QTest::newRow("bottom") << 240 << -12.5;
        QTest::newRow("above mid") << 110 << 1.5;
        QTest::newRow("below mid") << 130 << -1.5;
    }
    void posYToDB()
    {
        QFETCH(int, y);
        QFETCH(double, db);
        QCOMPARE(PosYToDB(y, 240), db);
    }

    // One decade spans a third of the width, 300 of 900 pixels, starting at 20 Hz. 10 Hz is
    // log10(0.5)·300 ≈ −90.3, cut toward zero to −90. 0 Hz, whose logarithm is −∞, saturates to
    // INT_MIN.
    void freqToPosX_data()
    {
        QTest::addColumn<double>("hz");
        QTest::addColumn<int>("x");
        QTest::newRow("20 Hz at 0") << 20.0 << 0;
        QTest::newRow("one decade") << 200.0 << 300;
        QTest::newRow("below 20 Hz truncates toward zero") << 10.0 << -90;
        QTest::newRow("0 Hz saturates") << 0.0 << INT_MIN;
    }
    void freqToPosX()
    {
        QFETCH(double, hz);
        QFETCH(int, x);
        QCOMPARE(FreqToPosX(hz, 900), x);
    }

    void freqToPosXUsesAWholeThirdOfTheWidth()
    {
        // 901 / 3 is 300, so one decade still spans 300 pixels.
        QCOMPARE(FreqToPosX(200, 901), 300);
        QCOMPARE(FreqToPosXF(200, 901), 300.0f);
        // 20·√10 Hz is half a decade above 20 Hz, so it lands exactly at 150 of the 300 pixels.
        QCOMPARE(FreqToPosXF(20 * std::sqrt(10.0), 900), 150.0f);
    }

    // The inverse: 150 pixels is 20·10^0.5 ≈ 63.2 Hz, truncated to 63. Positions left or right of
    // the plot clamp to 20 and 20000. With width 2 a decade is 2/3 = 0 pixels, and the row expects
    // 20 Hz.
    void posXToFreq_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("hz");
        QTest::newRow("one decade") << 300 << 900 << 200;
        QTest::newRow("half decade truncates") << 150 << 900 << 63;
        QTest::newRow("left of plot") << -10 << 900 << 20;
        QTest::newRow("right of plot") << 1000 << 900 << 20000;
        QTest::newRow("right edge") << 900 << 900 << 20000;
        QTest::newRow("plot narrower than three pixels") << 0 << 2 << 20;
    }
    void posXToFreq()
    {
        QFETCH(int, x);
        QFETCH(int, width);
        QFETCH(int, hz);
        QCOMPARE(PosXToFreq(x, width), hz);
    }

    // The lookup returns the first index whose entry is not above q. 28.851 is below entry 0, so
    // it gives 1. 2.52 lies above entry 52 and takes 52, the lower Q. Values past either end clamp
    // to 0 or 295.
    void qValueToIndex_data()
    {
        QTest::addColumn<double>("q");
        QTest::addColumn<int>("index");
        QTest::newRow("above the table") << 30.0 << 0;
        QTest::newRow("first entry") << 28.852 << 0;
        QTest::newRow("just below the first") << 28.851 << 1;
        QTest::newRow("exact entry") << 2.515 << 52;
        QTest::newRow("between entries takes the lower Q") << 2.52 << 52;
        QTest::newRow("below the table") << 0.3 << 295;
    }
    void qValueToIndex()
    {
        QFETCH(double, q);
        QFETCH(int, index);
        QCOMPARE(QValueToIndex(q), index);
    }

    // An index outside the table is clamped: −1 gives the first entry and 0xFFFF the last.
    void getQValueStaysInsideTheTable()
    {
        QCOMPARE(GetQValue(52), 2.515);
        QCOMPARE(GetQValue(-1), QTable.front());
        QCOMPARE(GetQValue(0xFFFF), QTable.back());
    }

    // The lookup returns the first list entry not below hz: 289 is entry 20, and 290 goes up to
    // 21. Below 20 Hz gives 0, and above 20 kHz also gives 0, not the last index 53.
    void getHLPFreqIndex_data()
    {
        QTest::addColumn<int>("hz");
        QTest::addColumn<int>("index");
        QTest::newRow("listed 289") << 289 << 20;
        QTest::newRow("290 goes up") << 290 << 21;
        QTest::newRow("above 20 kHz") << 25000 << 0;
        QTest::newRow("20 kHz") << 20000 << 53;
        QTest::newRow("below the list") << 10 << 0;
        QTest::newRow("just above 20 Hz") << 21 << 1;
    }
    void getHLPFreqIndex()
    {
        QFETCH(int, hz);
        QFETCH(int, index);
        QCOMPARE(GetHLPFreqIndex(hz), index);
    }

    // The nearest grid point wins, and a tie goes up: 1014 Hz stays at 136 (1000 Hz), while 1015
    // and 1016 move to 137. Values outside the grid clamp to 0 or 240.
    void getFreqIndex_data()
    {
        QTest::addColumn<double>("hz");
        QTest::addColumn<int>("index");
        QTest::newRow("below the grid") << 19.0 << 0;
        QTest::newRow("first point") << 19.7 << 0;
        QTest::newRow("above the grid") << 30000.0 << 240;
        QTest::newRow("last point") << 20000.0 << 240;
        QTest::newRow("exact point") << 1000.0 << 136;
        QTest::newRow("nearer the lower") << 1014.0 << 136;
        QTest::newRow("midpoint goes to the higher") << 1015.0 << 137;
        QTest::newRow("nearer the higher") << 1016.0 << 137;
    }
    void getFreqIndex()
    {
        QFETCH(double, hz);
        QFETCH(int, index);
        QCOMPARE(GetFreqIndex(hz), index);
    }

    // The rows fit 48 samples per ms: 960 samples is 20 ms, 7 samples is 0.1458 ms shown as 0.146,
    // and 5 is 0.1041 shown as 0.104. The row names make TempSetting 75 mean 25 °C and 50 mean 0
    // °C, and the distance grows with it. Unit 3 is none of the three units and yields 0.
    void getDelayValue_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("tempSetting");
        QTest::addColumn<double>("value");
        QTest::newRow("1 ms") << 48 << int(DelayUnitMs) << 75 << 1.0;
        QTest::newRow("full delay ms") << 960 << int(DelayUnitMs) << 75 << 20.0;
        QTest::newRow("ms rounds half up") << 7 << int(DelayUnitMs) << 75 << 0.146;
        QTest::newRow("ms rounds down") << 5 << int(DelayUnitMs) << 75 << 0.104;
        QTest::newRow("full delay cm at 25 C") << 960 << int(DelayUnitCm) << 75 << 692.0;
        QTest::newRow("full delay cm at 0 C") << 960 << int(DelayUnitCm) << 50 << 662.0;
        QTest::newRow("10 ms cm") << 480 << int(DelayUnitCm) << 75 << 346.0;
        QTest::newRow("full delay inch adds a half") << 960 << int(DelayUnitInch) << 75 << 273.0;
        QTest::newRow("10 ms inch") << 480 << int(DelayUnitInch) << 75 << 136.0;
        QTest::newRow("unknown unit") << 480 << 3 << 75 << 0.0;
    }
    void getDelayValue()
    {
        QFETCH(int, samples);
        QFETCH(int, unit);
        QFETCH(int, tempSetting);
        QFETCH(double, value);
        constexpr int channel = 2;
        // Only channel 2 is written, and GetDelayValue is asked for the same channel.
        CurProgram.channels[channel].settings.setDelay(std::uint16_t(samples));
        TempSetting = tempSetting;
        QCOMPARE(GetDelayValue(channel, unit), value);
    }

    // The rows fit scaling, adding one half and cutting toward zero: −2.349 becomes −234.9 + 0.5 =
    // −234.4, cut to −234, giving −2.34. Likewise 2.346 becomes 235, giving 2.35, and −1.5 becomes
    // −1.0.
    void roundToDecimals_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("rounded");
        QTest::newRow("half up") << 2.346 << 2 << 2.35;
        QTest::newRow("down") << 2.344 << 2 << 2.34;
        QTest::newRow("negative is cut toward zero") << -2.349 << 2 << -2.34;
        QTest::newRow("whole number") << 1.5 << 0 << 2.0;
        QTest::newRow("negative whole number") << -1.5 << 0 << -1.0;
        QTest::newRow("negative decimals count as zero") << 2.6 << -1 << 3.0;
    }
    void roundToDecimals()
    {
        QFETCH(double, x);
        QFETCH(int, decimals);
        QFETCH(double, rounded);
        QCOMPARE(RoundToDecimals(x, decimals), rounded);
    }

    // Only NaN counts as NaN, and only the two infinities count as infinite. The largest finite
    // double is neither.
    void nanAndInf_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<bool>("nan");
        QTest::addColumn<bool>("inf");
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << true << false;
        QTest::newRow("+inf") << std::numeric_limits<double>::infinity() << false << true;
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << false << true;
        QTest::newRow("largest") << std::numeric_limits<double>::max() << false << false;
        QTest::newRow("zero") << 0.0 << false << false;
    }
    void nanAndInf()
    {
        QFETCH(double, v);
        QFETCH(bool, nan);
        QFETCH(bool, inf);
        QCOMPARE(IsNaNValue(v), nan);
        QCOMPARE(IsInfValue(v), inf);
    }

    // Digits, one point and a leading minus are kept, and every other character, including spaces,
    // '+' and 'e', is dropped, so "1e3" reads as 13 and "1 2 ms" as 12. A second point, a minus
    // with no digits, or a minus after the point make the text no number, and the value is then 0.
    // "0.0dB" is told apart from that failure only by ReadsAsNumber.
    void textToNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("number");
        QTest::newRow("with unit") << QStringLiteral("-12.5dB") << -12.5 << true;
        QTest::newRow("letters only") << QStringLiteral("abc") << 0.0 << false;
        QTest::newRow("empty") << QString() << 0.0 << false;
        QTest::newRow("inner space dropped") << QStringLiteral("1 2 ms") << 12.0 << true;
        QTest::newRow("exponent letter dropped") << QStringLiteral("1e3") << 13.0 << true;
        QTest::newRow("plus sign dropped") << QStringLiteral("+5") << 5.0 << true;
        QTest::newRow("two points") << QStringLiteral("1.2.3") << 0.0 << false;
        QTest::newRow("lone minus") << QStringLiteral("x-") << 0.0 << false;
        QTest::newRow("minus after the point") << QStringLiteral("-16.-65dB") << 0.0 << false;
        QTest::newRow("zero") << QStringLiteral("0.0dB") << 0.0 << true;
    }
    void textToNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(bool, number);
        QCOMPARE(TextToNumber(text), value);
        QCOMPARE(ReadsAsNumber(text), number);
    }

    // Band b is set to 100·(b+1) Hz, so band 4 is 500, band 5 is 600 and band 6 is 700. For band
    // 5, 800 clamps down to 700 and 400 up to 500. The first band has only an upper bound (band 1,
    // 200 Hz), and the last, 30, only a lower one (band 29, 3000 Hz).
    void clampEQFreq_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("hz");
        QTest::addColumn<int>("clamped");
        QTest::newRow("first band below its upper neighbour") << 0 << 150 << 150;
        QTest::newRow("first band above its upper neighbour") << 0 << 500 << 200;
        QTest::newRow("last band below its lower neighbour") << 30 << 100 << 3000;
        QTest::newRow("last band above its lower neighbour") << 30 << 5000 << 5000;
        QTest::newRow("inner band above the upper neighbour") << 5 << 800 << 700;
        QTest::newRow("inner band below the lower neighbour") << 5 << 400 << 500;
        QTest::newRow("inner band between") << 5 << 650 << 650;
    }
    void clampEQFreq()
    {
        QFETCH(int, band);
        QFETCH(int, hz);
        QFETCH(int, clamped);
        constexpr int channel = 1;
        // Every band of channel 1 gets a known frequency, so the neighbours used for clamping are
        // fixed.
        for (int b = 0; b < ChannelBlock::BandCount; ++b)
            CurProgram.channels[channel].bands[std::size_t(b)].setFreq(std::uint16_t(100 * (b + 1)));
        QCOMPARE(ClampEQFreq(channel, band, hz), clamped);
    }
};

TAVRIK_TEST_MAIN(TestUnits)
#include "test_units.moc"
