// The master-gain panel edited through its own controls: each edit writes the
// volume byte of the source in use and the master output byte, nothing else;
// the refresh shows them and writes nothing; the unit box sets DelayUnit.

#include "PanelWindow.h"
#include "controls/ComBoxBtn.h"
#include "controls/CustomButton.h"
#include "controls/SetLanguage.h"
#include "controls/myPushButton.h"
#include "mainwindow/panels/MainGain_Dlg.h"
#include "skin/Skin.h"
#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/ToolSettings.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QSignalSpy>

#include <memory>

namespace {
using Volumes = QList<int>;   // SysData.MainGain of sources 0..3
// Drives the master-gain panel as a user would and checks what lands in CurSysData. init gives
// each row fresh default data, milliseconds as DelayUnit and a newly shown MainGain_Dlg. A row
// sets the input source, the four volume bytes and the master output byte, then runs one edit or
// refresh. Each edit goes through Apply, which turns an Edit into typing, a slider press, a held
// step button or a mute click. Checks cover the bytes, the widgets and the setBusyFlag or
// updateDelayUnit signals; OtherSource is a source number past the four stored volumes.
constexpr int OtherSource = 4;
// Number of slider steps Hold waits for before it releases the button; the hold rows then expect a
// volume of exactly 62 or 58 from 60.
constexpr int HoldSteps = 2;

// One user action per row: Type enters text in the gain box, PressAbove and PressBelow press the
// slider one pixel inside its top or bottom edge, HoldAdd and HoldRedu hold the step buttons,
// ClickMute clicks the mute button.
enum class Edit { Type, PressAbove, PressBelow, HoldAdd, HoldRedu, ClickMute };

// State written into CurSysData before the edit; output 1 means the master output is on, which the
// mute button shows as checked.
struct Start {
    int source;
    Volumes volumes;
    int output;
};
// What the edit must leave: all four volume bytes, the output byte and the gain box text. The
// slider is not listed because the test requires it to match the box.
struct Expected {
    Volumes volumes;
    int output;
    QString boxText;
};
}
// Registering the three types lets QTest data columns carry them.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Start)
Q_DECLARE_METATYPE(Expected)

class TestMasterGain : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before any init builds a panel.
    void initTestCase()
    {
        InitGlobalConfig();
        LoadSkin(0);
    }

    // Every data row gets new defaults and a new panel, so no row sees another row's edits.
    void init()
    {
        InitDefaultData();
        // DelayUnit is a global that the unit tests change, so each row puts it back to
        // milliseconds.
        DelayUnit = DelayUnitMs;
        window_ = std::make_unique<PanelWindow>();
        panel_ = new MainGain_Dlg;
        QVERIFY(window_->Show({panel_}));
    }
    void cleanup() { window_.reset(); }

    void editWritesTheSourcesVolume_data()
    {
        QTest::addColumn<Start>("start");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Expected>("expected");

        const Volumes flat{60, 60, 60, 60};
        // The byte is the dB value plus 60: source 1 starts at 50, which refresh shows as -10dB,
        // so typing -5 stores 55.
        QTest::newRow("high level, typed -5 dB")
            << Start{1, {60, 50, 60, 60}, 1} << Edit::Type << "-5" << Expected{{60, 55, 60, 60}, 1, "-5dB"};
        // Typing the value already shown changes no byte, and the output stays 0, unlike the step
        // press in the next row, which switches it on.
        QTest::newRow("typed the volume it has: output stays off")
            << Start{0, flat, 0} << Edit::Type << "0" << Expected{flat, 0, "0dB"};
        // One step from 60 gives 61, shown as 1dB, and the output byte goes from 0 to 1.
        QTest::newRow("output off, a step up switches it on")
            << Start{0, flat, 0} << Edit::PressAbove << "" << Expected{{61, 60, 60, 60}, 1, "1dB"};
        // Byte 1 steps down to 0, which the box shows as the OFF text rather than -60dB.
        QTest::newRow("down to OFF keeps the output on")
            << Start{3, {60, 60, 60, 1}, 1} << Edit::PressBelow << "" << Expected{{60, 60, 60, 0}, 1, "关闭"};
        QTest::newRow("down to OFF from an output that was off")
            << Start{3, {60, 60, 60, 1}, 0} << Edit::PressBelow << "" << Expected{{60, 60, 60, 0}, 1, "关闭"};
        // Source 4 has no volume byte, so all four stay 60. Refresh shows 0 for it, so one step up
        // gives 1, shown as 1 - 60 = -59dB, and the output still switches on.
        QTest::newRow("another source: nothing stored, output on")
            << Start{OtherSource, flat, 0} << Edit::PressAbove << "" << Expected{flat, 1, "-59dB"};
        QTest::newRow("+ held steps up") << Start{2, flat, 1} << Edit::HoldAdd << "" << Expected{{60, 60, 62, 60}, 1, "2dB"};
        QTest::newRow("- held steps down") << Start{0, flat, 1} << Edit::HoldRedu << "" << Expected{{58, 60, 60, 60}, 1, "-2dB"};
        // The mute button only flips the output byte; the volume of 60 stays and still shows 0dB.
        QTest::newRow("mute switches the output off") << Start{0, flat, 1} << Edit::ClickMute << "" << Expected{flat, 0, "0dB"};
        QTest::newRow("mute switches the output on") << Start{0, flat, 0} << Edit::ClickMute << "" << Expected{flat, 1, "0dB"};
    }
    // Sets the start state, edits once, then checks the volumes, the output byte, the mute button,
    // the box text, that slider and box agree, that setBusyFlag fired, and that no other SysData
    // byte moved.
    void editWritesTheSourcesVolume()
    {
        QFETCH(Start, start);
        QFETCH(Edit, edit);
        QFETCH(QString, typed);
        QFETCH(Expected, expected);
        CurSysData.setInputSource(Byte(start.source));
        for (int s = 0; s < start.volumes.size(); ++s)
            CurSysData.setMainGain(s, Byte(start.volumes[s]));
        CurSysData.setMasterMute(Byte(start.output));
        // The refresh runs before the snapshot and spy, so the widgets start from the stored
        // values and the refresh's own effects are not counted.
        panel_->UpdateGainControls();
        SysData before = CurSysData;
        // Created after the refresh, so only signals from the edit are recorded.
        QSignalSpy busy(panel_, &MainGain_Dlg::setBusyFlag);

        Apply(edit, typed);

        QCOMPARE(Volumes() << CurSysData.mainGain(0) << CurSysData.mainGain(1) << CurSysData.mainGain(2)
                           << CurSysData.mainGain(3),
                 expected.volumes);
        QCOMPARE(int(CurSysData.masterMute()), expected.output);
        QCOMPARE(find<myPushButton>("QButton_GainMute")->isBtnChecked(), expected.output != 0);
        QCOMPARE(find<NumSpin>("QSP_Gain")->text(), expected.boxText);
        QCOMPARE(find<PixmapSlider>("QSlider_Gain")->value(), find<NumSpin>("QSP_Gain")->value());
        // Every edit must raise the busy flag at least once.
        QVERIFY(!busy.isEmpty());

        // The bytes the edit may change are copied into the snapshot, so any other difference
        // makes SameBytes fail.
        for (int s = 0; s < 4; ++s)
            before.setMainGain(s, CurSysData.mainGain(s));
        before.setMasterMute(CurSysData.masterMute());
        QVERIFY(SameBytes(before, CurSysData));
    }

    // Volumes are fixed at 40, 50, 66 and 0 for sources 0..3, so each row's shown value is its
    // source's byte: 40 shows -20dB, 66 shows 6dB and 0 the OFF text.
    void refreshShowsTheSourcesVolume_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("boxText");

        QTest::newRow("digital") << 0 << 1 << 40 << "-20dB";
        QTest::newRow("high level, -10 dB") << 1 << 1 << 50 << "-10dB";
        QTest::newRow("Bluetooth, output off") << 2 << 0 << 66 << "6dB";
        QTest::newRow("low level, OFF") << 3 << 1 << 0 << "关闭";
        // Source 4 has no byte and shows 0, the OFF text.
        QTest::newRow("another source shows OFF") << OtherSource << 1 << 0 << "关闭";
    }
    // A refresh only reads: SysData must stay byte for byte the same and setBusyFlag must never
    // fire, while the slider, box and mute button show the source's volume and the output byte.
    void refreshShowsTheSourcesVolume()
    {
        QFETCH(int, source);
        QFETCH(int, output);
        QFETCH(int, shown);
        QFETCH(QString, boxText);
        const Volumes volumes{40, 50, 66, 0};
        CurSysData.setInputSource(Byte(source));
        for (int s = 0; s < volumes.size(); ++s)
            CurSysData.setMainGain(s, Byte(volumes[s]));
        CurSysData.setMasterMute(Byte(output));
        const SysData before = CurSysData;
        QSignalSpy busy(panel_, &MainGain_Dlg::setBusyFlag);

        panel_->UpdateGainControls();

        QCOMPARE(find<PixmapSlider>("QSlider_Gain")->value(), shown);
        QCOMPARE(find<NumSpin>("QSP_Gain")->text(), boxText);
        QCOMPARE(find<myPushButton>("QButton_GainMute")->isBtnChecked(), output != 0);
        QVERIFY(SameBytes(before, CurSysData));
        QVERIFY(busy.isEmpty());
    }

    // The box index is the unit minus DelayUnitMs, so index 0 is ms, 1 is cm and 2 is inch.
    void unitChoiceSetsDelayUnit_data()
    {
        QTest::addColumn<int>("startUnit");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("expectedUnit");

        QTest::newRow("ms to inch") << int(DelayUnitMs) << 2 << int(DelayUnitInch);
        QTest::newRow("ms to cm") << int(DelayUnitMs) << 1 << int(DelayUnitCm);
        QTest::newRow("inch to ms") << int(DelayUnitInch) << 0 << int(DelayUnitMs);
    }
    // DelayUnit is set before the panel is built, because the box must take its starting index at
    // construction. Choosing an index must set DelayUnit, emit updateDelayUnit once and leave
    // SysData alone.
    void unitChoiceSetsDelayUnit()
    {
        QFETCH(int, startUnit);
        QFETCH(int, chosen);
        QFETCH(int, expectedUnit);
        DelayUnit = startUnit;
        MainGain_Dlg panel;
        auto* box = panel.findChild<ComBoxBtn*>(QStringLiteral("QCombox_DelayUint"));
        QCOMPARE(box->currentIndex(), startUnit - DelayUnitMs);
        QSignalSpy strips(&panel, &MainGain_Dlg::updateDelayUnit);
        const SysData before = CurSysData;

        box->setCurrentIndex(chosen);

        QCOMPARE(DelayUnit, expectedUnit);
        QCOMPARE(strips.count(), 1);
        QVERIFY(SameBytes(before, CurSysData));
    }

    // A choice made at once after ChangeLanguage is dropped: DelayUnit stays ms and
    // updateDelayUnit is not emitted.
    void unitChosenRightAfterALanguageSwitchIsIgnored()
    {
        auto* box = find<ComBoxBtn>("QCombox_DelayUint");
        QSignalSpy strips(panel_, &MainGain_Dlg::updateDelayUnit);

        panel_->ChangeLanguage();
        // init set ms, so the relabelled box is at index 0.
        QCOMPARE(box->currentIndex(), 0);
        box->setCurrentIndex(1);
        QCOMPARE(DelayUnit, int(DelayUnitMs));
        QVERIFY(strips.isEmpty());

        // Once the guard is over, the same choice is applied.
        QVERIFY(QTest::qWaitFor(
            [box] {
                // Going back to 0 first makes each poll a real change of index, so a new selection
                // is offered until the guard lets one through.
                box->setCurrentIndex(0);
                box->setCurrentIndex(1);
                return DelayUnit == DelayUnitCm;
            },
            PanelWaitMs));
        // Only the accepted choice may emit, so the count is one however many polls ran.
        QCOMPARE(strips.count(), 1);
    }

    // Each list holds the function label, the unit label, the three unit names in index order and
    // the box text for a volume of 0.
    void languageSwitchSetsTheTexts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");   // label, unit label, units, OFF

        QTest::newRow("English") << LanguageEnglish << QStringList{"Master Vol", "Uint", "ms", "cm", "inch", "OFF"};
        QTest::newRow("Chinese") << LanguageChinese << QStringList{"主音量", "单位", "毫秒", "厘米", "英寸", "关闭"};
    }
    // DelayUnit is inch before the switch, so the test can see the renamed box keep index 2 and
    // DelayUnit stay unchanged.
    void languageSwitchSetsTheTexts()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        DelayUnit = DelayUnitInch;
        QVERIFY(SetLanguage::instance()->setLanguage(language));
        CurSysData.setInputSource(0);
        // Volume 0 on source 0 makes the box show the OFF text in the new language.
        CurSysData.setMainGain(0, 0);
        panel_->UpdateGainControls();

        panel_->ChangeLanguage();

        auto* box = find<ComBoxBtn>("QCombox_DelayUint");
        QCOMPARE(QStringList() << find<QLabel>("Qlabel_Func_Text")->text() << find<QLabel>("QLabel_DelayUint")->text()
                               << box->itemText(0) << box->itemText(1) << box->itemText(2)
                               << find<NumSpin>("QSP_Gain")->text(),
                 texts);
        QCOMPARE(box->currentIndex(), DelayUnitInch - DelayUnitMs);
        QCOMPARE(DelayUnit, int(DelayUnitInch));
    }

    // While the processor's lock marker reads 0x83 the unit box and its label are greyed.
    void lockMarkerDisablesTheUnitBox_data()
    {
        QTest::addColumn<int>("marker");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("locked") << 0x83 << false;
        QTest::newRow("not locked") << 0x00 << true;
        QTest::newRow("another marker") << 0x82 << true;
    }
    // Both widgets are first set to the opposite of the expected state, so each row shows that
    // UpdateLockState sets them. Only 0x83 greys them; 0x82 and 0 leave them enabled.
    void lockMarkerDisablesTheUnitBox()
    {
        QFETCH(int, marker);
        QFETCH(bool, enabled);
        auto* box = find<ComBoxBtn>("QCombox_DelayUint");
        auto* label = find<QLabel>("QLabel_DelayUint");
        box->setEnabled(!enabled);
        label->setEnabled(!enabled);
        CurSysData.setLockMarker(Byte(marker));
        panel_->UpdateLockState();
        QCOMPARE(box->isEnabled(), enabled);
        QCOMPARE(label->isEnabled(), enabled);
    }

private:
    // findChild searches panel_ and its descendants by object name and type, returning null if
    // none matches.
    template <class T>
    T* find(const char* name) const
    {
        T* widget = panel_->findChild<T*>(QString::fromLatin1(name));
        return widget;
    }

    // Presses the button and keeps it down until the slider is at least steps away from its start,
    // or PanelWaitMs runs out, then releases. No events are sent while it waits, so the stepping
    // must come from the held press alone.
    void Hold(const char* buttonName, int steps)
    {
        auto* button = find<CustomButton>(buttonName);
        auto* slider = find<PixmapSlider>("QSlider_Gain");
        const int from = slider->value();
        QTest::mousePress(button, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return std::abs(slider->value() - from) >= steps; }, PanelWaitMs));
        QTest::mouseRelease(button, Qt::LeftButton);
    }

    // Turns one Edit into input on panel_. The slider presses are made at the horizontal middle,
    // where the rows expect one step up or down.
    void Apply(Edit edit, const QString& typed)
    {
        auto* slider = find<PixmapSlider>("QSlider_Gain");
        auto* mute = find<myPushButton>("QButton_GainMute");
        switch (edit) {
        case Edit::Type:
            QVERIFY(window_->TypeInto(find<NumSpin>("QSP_Gain"), typed));
            break;
        case Edit::PressAbove:
            PanelWindow::Press(slider, QPoint(slider->width() / 2, 1));
            break;
        case Edit::PressBelow:
            PanelWindow::Press(slider, QPoint(slider->width() / 2, slider->height() - 1));
            break;
        case Edit::HoldAdd:
            Hold("QBtn_GainAdd", HoldSteps);
            break;
        case Edit::HoldRedu:
            Hold("QBtn_GainRedu", HoldSteps);
            break;
        case Edit::ClickMute:
            // Clicks at the button's centre so the press lands inside it.
            QTest::mouseClick(mute, Qt::LeftButton, {}, mute->rect().center());
            break;
        }
    }

    // Holds the window shown for the current row; cleanup destroys it.
    std::unique_ptr<PanelWindow> window_;
    // Points to the panel shown in window_; init sets it anew for each row.
    MainGain_Dlg* panel_ = nullptr;
};

TAVRIK_TEST_MAIN(TestMasterGain)
#include "test_master_gain.moc"
