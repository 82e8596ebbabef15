// The text of each entry-box type for a value, and the value of a typed text.

#include "SpinSetup.h"
#include "controls/NumSpin.h"
#include "model/ToolSettings.h"
#include "support/TestMain.h"

#include <climits>

namespace {
// Setups that Configure applies for the rows below; of these, only StripInchAt17C names a
// temperature.
const SpinSetup Q{SpinTypeQ, 0, 295, 0, 0, 20.0};
const SpinSetup EQGain{SpinTypeEQGain, 480, 720, 10, 600, 20.0};
const SpinSetup DialogMs{SpinTypeDelayMs, 0, 960, 0, 0, 20.0};
const SpinSetup DialogCm{SpinTypeDelayCm, 0, 960, 0, 0, 20.0};
const SpinSetup StripInchAt17C{SpinTypeDelayInch, 0, 259, 0, 0, 5.396, Temp17C};
const SpinSetup HLFreq{SpinTypeHLFreq, 20, 20000, 0, 0, 20.0};
const SpinSetup MasterVolume{SpinTypeMasterVolume, 0, 66, 1, 60, 20.0};
const SpinSetup Attenuation{SpinTypeMasterAttenuation, 0, 100, 1, 100, 20.0};
const SpinSetup LevelDB{SpinTypeLevelDB, -20, 20, 0, 10, 20.0};
const SpinSetup Mix{SpinTypeMixLevel, 0, 100, 0, 0, 20.0};
const SpinSetup Plain{SpinTypePlain, -100, 100, 0, 0, 20.0};
const SpinSetup NoiseGate{SpinTypeNoiseGate, 0, 80, 1, 120, 20.0};
const SpinSetup Threshold{SpinTypeSignalThreshold, 1, 3, 1, 0, 20.0};
const SpinSetup Release{SpinTypeReleaseTime, 2, 30, 0, 0, 20.0};
const SpinSetup Unknown{SpinTypeCount, 0, 100, 1, 0, 20.0};
}

class TestNumSpinText : public QObject {
    Q_OBJECT
private slots:
    // TempSetting is shared by every box, so it is set back after each test to the value read when
    // the test object was made.
    void cleanup() { TempSetting = defaultTemp_; }

    void conversions_data()
    {
        QTest::addColumn<SpinSetup>("setup");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("parsed");

        // Builds one row; the texts go through fromUtf8 so the non-ASCII off text arrives intact.
        const auto row = [](const char* name, const SpinSetup& s, int value, const char* text, const char* typed, int parsed) {
            QTest::newRow(name) << s << value << QString::fromUtf8(text) << QString::fromUtf8(typed) << parsed;
        };
        // Q texts fall as the value rises (0 shows 28.852, 295 shows 0.404), so 30, above the
        // first entry, gives 0, and 0.3, below the last, gives 295.
        row("Q first entry", Q, 0, "28.852", "30", 0);
        row("Q 2.515", Q, 52, "2.515", "2.515", 52);
        row("Q below the table", Q, 295, "0.404", "0.3", 295);
        // The fraction is dropped: 1000.7 gives 1000, as 250.9 gives 250 for the crossover and
        // -3.5 gives -3 for the plain box.
        row("EQ freq", EQFreq, 1000, "1000", "1000.7", 1000);
        row("EQ freq not a number", EQFreq, 20, "20", "", 0);
        // Eighteen digits pass the validator; the result stays an int.
        row("EQ freq beyond int", EQFreq, 20000, "20000", "999999999999999999", INT_MAX);
        // A typed number past the int range is held at INT_MIN here and at INT_MAX above, not
        // wrapped.
        row("volume beyond int", ChannelVolume, 1, "-59.9dB", "-999999999999999999", INT_MIN);
        // The text counts tenths from 600: 612 shows 1.2 and 480 shows -12.0; -1.25 would be
        // 587.5, and the row expects 588.
        row("EQ gain", EQGain, 612, "1.2", "-1.25", 588);
        row("EQ gain off text", EQGain, 480, "-12.0", "关闭", 480);
        row("volume 0 dB", ChannelVolume, 600, "0.0dB", "-6", 540);
        row("volume -0.5 dB", ChannelVolume, 595, "-0.5dB", "-6.04", 540);
        row("volume above the range", ChannelVolume, 0, "-60.0dB", "3", 630);
        row("volume off text", ChannelVolume, 10, "-59.0dB", "关闭", 0);
        row("ms 1", StripMs, 48, "1.000", "1", 48);
        row("ms at the maximum", StripMs, 259, "5.396", "6", 259);
        row("ms negative", StripMs, 1, "0.021", "-1", 0);
        // 5.39 lies 0.006 below the maximum 5.396 and 0.015 above 258's 5.375, and the row expects
        // the nearer step, 259.
        row("ms just below the maximum", StripMs, 258, "5.375", "5.39", 259);
        row("ms dialog maximum", DialogMs, 960, "20.000", "20", 960);
        row("ms dialog", DialogMs, 959, "19.979", "19.979", 959);
        // Centimetres and inches do not round-trip: 48 shows 35 (or 14 in inches), and typing that
        // text back gives 49.
        row("cm 48", StripCm, 48, "35", "35", 49);
        row("cm at the maximum", StripCm, 259, "187", "500", 259);
        row("cm negative", StripCm, 0, "0", "-5", 0);
        row("cm dialog maximum", DialogCm, 960, "692", "692", 960);
        row("inch 48", StripInch, 48, "14", "14", 49);
        row("inch at the maximum", StripInch, 259, "74", "1000", 259);
        row("inch at 17 C below the maximum", StripInchAt17C, 258, "72", "72", 257);
        row("inch at 17 C at the maximum", StripInchAt17C, 259, "73", "73", 259);
        row("crossover", HLFreq, 1000, "1000Hz", "1000Hz", 1000);
        row("crossover fraction", HLFreq, 20000, "20000Hz", "250.9", 250);
        row("master 0 dB", MasterVolume, 60, "0dB", "-6", 54);
        row("master bottom", MasterVolume, 0, "-60dB", "关闭", 0);
        row("attenuation", Attenuation, 30, "70", "70%", 30);
        row("attenuation off text", Attenuation, 100, "0", "关闭", 0);
        row("level dB", LevelDB, 15, "5dB", "-5dB", 5);
        // The level text is the value less 10: 15 shows 5dB and -5dB gives 5; text with no number
        // gives 10, whose text is 0.
        row("level dB not a number", LevelDB, -20, "-30dB", "x", 10);
        row("mix", Mix, 42, "42", "42.9", 42);
        row("plain", Plain, -7, "-7", "-3.5", -3);
        // Two degrees to a step from 20: 90 becomes 20 + 45 = 65, and -91 halves to -45.5, kept at
        // -45, giving 20 - 45 = -25.
        row("bass phase 0", BassPhase, 20, "0°", "90", 65);
        row("bass phase 180", BassPhase, 110, "180°", "-91", -25);
        row("noise gate bottom", NoiseGate, 0, "-120dBu", "关闭", 0);
        row("noise gate", NoiseGate, 80, "-40dBu", "-100", 20);
        row("threshold", Threshold, 2, "2", "3", 3);
        row("release", Release, 10, "10", "10s", 10);
        // With SpinTypeCount as the type, the row expects the text null and 0 for a typed 5.
        row("other type", Unknown, 5, "null", "5", 0);
    }
    void conversions()
    {
        QFETCH(SpinSetup, setup);
        QFETCH(int, value);
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(int, parsed);

        // Set before the box is made, so its texts use this row's temperature.
        TempSetting = setup.tempSetting;
        NumSpin box;
        Configure(box, setup);

        QCOMPARE(box.textFromValue(value), text);
        QCOMPARE(box.textToValue(typed), parsed);
    }

    void refreshedTypeRebuildsTheText()
    {
        TempSetting = Temp25C;
        NumSpin box;
        box.setSpinRange(0, 259);
        box.maxDisplayValue = 5.396;
        box.setSpinType(SpinTypeDelayMs, false);
        box.setSpinValue(48);
        QCOMPARE(box.text(), QStringLiteral("1.000"));

        // With true, the box rebuilds its shown text from the stored 48 under the new type; the
        // value itself is unchanged.
        box.setSpinType(SpinTypeDelayCm, true);
        QCOMPARE(box.text(), QStringLiteral("35"));
        QCOMPARE(box.value(), 48);
    }

private:
    // Read once when the test object is made, before any test changes TempSetting.
    const int defaultTemp_ = TempSetting;
};

TAVRIK_TEST_MAIN(TestNumSpinText)
#include "test_numspin_text.moc"
