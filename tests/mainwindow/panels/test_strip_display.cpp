// A strip shows its channel's settings in the units of the boxes: gain in dB
// with "OFF" at the bottom, delay in the unit of DelayUnit, the polarity and
// mute buttons lit for an inverted and a muted output, the type's name.

#include "StripFixture.h"
#include "controls/SetLanguage.h"
#include "support/TestMain.h"
#include "model/ProgramImages.h"
#include "model/ToolSettings.h"

namespace {
// Each row writes channel 0's gain, delay, polarity and on flag, refreshes a new strip window,
// switches the delay unit and checks what the strip's boxes, sliders and buttons show, then checks
// the program bytes were not changed. The language is set both through SetLanguage and in
// CurLanguage before the window is built. Both tests put Chinese back at the end so later tests do
// not inherit English. The second test switches language on a live window and checks that
// ChangeLanguage renames the OFF text and the type button.
constexpr int Channel = 0;   // of type 6 (front-left full range) by default

// One case: the raw gain and delay steps, the phase and on flags, the delay unit to show, and the
// text and slider position each control must then hold. Gain steps are tenths of a dB below 600:
// 535 is 65 steps down, shown as -6.5dB, and 0 shows the language's OFF text. Delay steps show as
// milliseconds at 48 per ms, so 259 gives 5.396.
struct DisplayRow {
    int language;
    int gain;
    int delay;
    int phase;
    int on;
    int unit;
    const char* gainText;
    int gainSlider;
    const char* delayText;
    int delaySlider;
    const char* typeText;
};

// The cm and inch rows show the same 48 delay steps as 35 and 14, while the slider stays at 48
// whatever the unit.
const DisplayRow Rows[] = {
    {LanguageChinese, 600, 0, 0, 1, DelayUnitMs, "0.0dB", 600, "0.000", 0, "前左全频"},
    {LanguageChinese, 10, 259, 1, 1, DelayUnitMs, "-59.0dB", 10, "5.396", 259, "前左全频"},
    {LanguageChinese, 0, 48, 0, 0, DelayUnitMs, "关闭", 0, "1.000", 48, "前左全频"},
    {LanguageEnglish, 0, 48, 1, 0, DelayUnitMs, "OFF", 0, "1.000", 48, "FL-Full"},
    {LanguageChinese, 535, 48, 0, 1, DelayUnitCm, "-6.5dB", 535, "35", 48, "前左全频"},
    {LanguageEnglish, 535, 48, 0, 1, DelayUnitInch, "-6.5dB", 535, "14", 48, "FL-Full"},
    // Words the processor sent beyond the ranges: the controls hold them at their ends.
    {LanguageChinese, 700, 0xFFFF, 0, 1, DelayUnitMs, "0.0dB", 600, "0.000", 0, "前左全频"},
};
}

class TestStripDisplay : public QObject {
    Q_OBJECT
private slots:
    void showsTheChannelInItsUnits()
    {
        for (const DisplayRow& row : Rows) {
            QVERIFY(SetLanguage::instance()->setLanguage(row.language));
            CurLanguage = row.language;
            StripWindow window;
            ChannelSettings& settings = CurProgram.channels[Channel].settings;
            settings.setGain(std::uint16_t(row.gain));
            settings.setDelay(std::uint16_t(row.delay));
            settings.setPhase(Byte(row.phase));
            settings.setOutOn(Byte(row.on));
            // The snapshot is taken after the settings are written and before anything is shown,
            // so the last check catches a write made by either the refresh or the unit change.
            const ProgramBlock program = CurProgram;
            window.RefreshAll();
            // The unit changes after RefreshAll, so the delay text checked below comes from
            // UpdateDelayUnit redrawing the box.
            DelayUnit = row.unit;
            window.strips[Channel]->UpdateDelayUnit();

            // The QVERIFY2 checks print this so a failing row can be told apart; QCOMPARE prints
            // both values itself.
            const QString context = QStringLiteral("gain %1, delay %2, unit %3, language %4")
                                        .arg(row.gain).arg(row.delay).arg(row.unit).arg(row.language);
            QCOMPARE(window.GainBox(Channel)->text(), QString::fromUtf8(row.gainText));
            QVERIFY2(window.GainSlider(Channel)->value() == row.gainSlider, qPrintable(context));
            QCOMPARE(window.DelayBox(Channel)->text(), QString::fromUtf8(row.delayText));
            QVERIFY2(window.DelaySlider(Channel)->value() == row.delaySlider, qPrintable(context));
            QVERIFY2(window.PolarityButton(Channel)->isBtnChecked() == (row.phase != 0), qPrintable(context));
            // The mute button is lit when the output is off, the reverse of the on flag.
            QVERIFY2(window.MuteButton(Channel)->isBtnChecked() == (row.on == 0), qPrintable(context));
            QCOMPARE(window.TypeButton(Channel)->text(), QString::fromUtf8(row.typeText));
            // Showing writes nothing back.
            QVERIFY2(SameBytes(CurProgram, program), qPrintable(context));
        }
        // Back to Chinese so the tests after this one do not start in the last row's English.
        QVERIFY(SetLanguage::instance()->setLanguage(LanguageChinese));
        CurLanguage = LanguageChinese;
    }

    void languageChangeRenamesOff()
    {
        QVERIFY(SetLanguage::instance()->setLanguage(LanguageChinese));
        CurLanguage = LanguageChinese;
        StripWindow window;
        CurProgram.channels[Channel].settings.setGain(0);
        window.RefreshAll();
        QCOMPARE(window.GainBox(Channel)->text(), QStringLiteral("关闭"));

        QVERIFY(SetLanguage::instance()->setLanguage(LanguageEnglish));
        CurLanguage = LanguageEnglish;
        // The type names are rebuilt for the new language before the strips are told to change, so
        // the type button can show the English name.
        InitCHTypeNames();
        for (CH_OutRoute* strip : window.strips)
            strip->ChangeLanguage();
        QCOMPARE(window.GainBox(Channel)->text(), QStringLiteral("OFF"));
        QCOMPARE(window.TypeButton(Channel)->text(), QStringLiteral("FL-Full"));

        QVERIFY(SetLanguage::instance()->setLanguage(LanguageChinese));
        CurLanguage = LanguageChinese;
    }
};

TAVRIK_TEST_MAIN(TestStripDisplay)
#include "test_strip_display.moc"
