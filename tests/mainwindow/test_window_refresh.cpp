// The main window's panels follow the processor: a full read shows what it
// holds and undoes every link, a status reply that changes a master volume,
// the master output or the input source shows in the master-gain panel, and
// a recall from the program panel shows the recalled program everywhere and
// undoes the links. The effect name is shown translated where it is built in.

#include "WindowActions.h"
#include "support/ProcessorState.h"
#include "support/TestMain.h"

#include "controls/ComBoxBtn.h"
#include "controls/SetLanguage.h"
#include "mainwindow/panels/HLP_Dlg.h"
#include "mainwindow/panels/MainGain_Dlg.h"
#include "mainwindow/panels/PresetForm.h"
#include "model/TextHelpers.h"
#include "model/ProgramImages.h"
#include "model/ToolSettings.h"
#include "model/Selection.h"

#include <QLabel>

#include <functional>

using namespace testsupport;

namespace {
// Each output alone in its own group, its index as its group: the state every link-undoing step is
// checked against.
constexpr std::array<int, OutChannelMax> OwnGroups{0, 1, 2, 3, 4, 5};
constexpr int LiveProgram = 0;
// Matches the program button QB_UserID2 clicked in recallRefreshesEveryPanel and the one expected
// checked afterwards.
constexpr int RecalledProgram = 2;
// The locale text codec at the program's start; names in the image are GBK,
// which it is from the moment the window's file menu has its preset-file record.
const char* const StartCodec = "UTF-8";
const char* const NameCodec = "GBK";

// Writes the name into the processor's stored name field for the program at its fixed width; a
// false result, such as for a name SetFixedText refuses, fails the caller's QVERIFY.
bool SetProcessorName(SimBusDevice& device, int program, const QString& name)
{
    return device.WithProcessor([&](SimProcessor& p) { return SetFixedText(p.State().Name(program), ProgramHead::NameTextWidth, name); });
}

QString EffectLabel(Ormix* w) { return ChildOf<QLabel>(w, "QLabel_CurEffName")->text(); }

// True only when none of the three pair buttons is checked.
bool PairButtonsOff(Ormix* w)
{
    for (const char* name : {"QBtn_Link12", "QBtn_Link34", "QBtn_Link56"}) {
        if (FormButton(w, name)->isBtnChecked())
            return false;
    }
    return true;
}

// Holds when exactly one strip, the one for CurOutCH, is marked.
bool OnlyCurrentMarked(Ormix* w)
{
    for (int c = 0; c < OutChannelMax; ++c) {
        if (StripMarked(w, c) != (c == CurOutCH))
            return false;
    }
    return true;
}

// Links outputs 1/2 left to right and 5/6 right to left.
bool LinkTwoPairs(Ormix* w)
{
    // The && chain stops at the first failure. The last check needs strip 1, output 2, marked as
    // well, so that OnlyCurrentMarked afterwards proves the mark was removed.
    return ClickAnsweringLinkQuestion(FormButton(w, "QBtn_Link12"), LeftToRight)
           && ClickAnsweringLinkQuestion(FormButton(w, "QBtn_Link56"), RightToLeft) && LinkGroupID[0] == LinkGroupID[1]
           && LinkGroupID[4] == LinkGroupID[5] && StripMarked(w, 1);
}

// One status change made at the processor and what the master-gain panel and the source combo must
// then show.
struct StatusCase {
    const char* name;
    std::function<void(SimProcessor&)> change;
    int volume;
    bool outputOn;
    int sourceIndex;
};

// The cases run in order and build on each other: the volume 33 set by the first stays expected
// while the output goes off and on, and the start source's index holds until the last case changes
// the source.
QList<StatusCase> StatusCases(int startSource)
{
    // Combo index of the processor's source codes 1, 3, 2.
    const int startIndex = startSource == 3 ? 1 : startSource == 2 ? 2 : 0;
    return {
        {"master volume changed at the processor", [](SimProcessor& p) { p.SetMasterVolume(33); }, 33, true, startIndex},
        {"master output switched off at the processor", [](SimProcessor& p) { p.SetMasterOutput(false); }, 33, false,
         startIndex},
        {"master output switched on again", [](SimProcessor& p) { p.SetMasterOutput(true); }, 33, true, startIndex},
        {"input source changed to low level, with its own volume",
         [](SimProcessor& p) {
             // The volume is set after the source switch, so 21 is the new source's own volume,
             // which statusTakeover reads through mainGain of the shown source.
             p.SetInputSource(3);
             p.SetMasterVolume(21);
         },
         21, true, 1},
    };
}

// The language to show in, the name stored in the program, and the label text expected.
struct NameCase {
    const char* name;
    int language;
    QString stored;
    QString shown;
};

// Built-in names are translated in English and shown as stored in Chinese. An empty name and
// "Custom" both show the custom text. A user's name is shown unchanged in either language.
const NameCase NameCases[] = {
    {"empty", LanguageChinese, QString(), QStringLiteral("当前音效：自定义")},
    {"Custom", LanguageChinese, QStringLiteral("Custom"), QStringLiteral("当前音效：自定义")},
    {"built in", LanguageChinese, QStringLiteral("爵士"), QStringLiteral("当前音效：爵士")},
    {"a name of the user's", LanguageChinese, QStringLiteral("我的低音"), QStringLiteral("当前音效：我的低音")},
    {"empty, in English", LanguageEnglish, QString(), QStringLiteral("Now sound effects: Custom")},
    {"Custom, in English", LanguageEnglish, QStringLiteral("Custom"), QStringLiteral("Now sound effects: Custom")},
    {"built in, in English", LanguageEnglish, QStringLiteral("爵士"), QStringLiteral("Now sound effects: jazz")},
    {"another built in, in English", LanguageEnglish, QStringLiteral("摇滚"), QStringLiteral("Now sound effects: rock")},
    {"a name of the user's, in English", LanguageEnglish, QStringLiteral("我的低音"),
     QStringLiteral("Now sound effects: 我的低音")},
};

// Sets both the global language and the SetLanguage instance, so the two agree.
void UseLanguage(int language)
{
    CurLanguage = language;
    SetLanguage::instance()->setLanguage(language);
}
}

class TestWindowRefresh : public QObject {
    Q_OBJECT

private slots:
    // Restores Chinese and the start codec, so each test and each effectName row starts the same
    // whatever the one before it set.
    void cleanup()
    {
        UseLanguage(LanguageChinese);
        SetLocaleTextCodec(StartCodec);
    }

    // Links made before connecting are gone after the connection's full read,
    // and the panels show what the processor holds.
    void fullReadUndoesLinks()
    {
        SimBusDevice device(NamedSim("coord-read"));
        WindowFixture fx;
        // Processor output 2 gets gain 420 in the live program before the window opens, so the
        // full read must bring it in.
        ChannelBlock output2 = ProcessorChannelBlock(device, LiveProgram, 1);
        output2.settings.setGain(420);
        SetProcessorChannel(device, LiveProgram, 1, output2);
        QVERIFY(SetProcessorName(device, LiveProgram, QStringLiteral("爵士")));
        QVERIFY(PlugSeen(device));
        Ormix* w = fx.Open();
        QVERIFY(QTest::qWaitForWindowExposed(w, LinkWaitMs));
        // The links exist only on the window side before any connection.
        QVERIFY(LinkTwoPairs(w));

        // Connecting runs the full read that must undo both links.
        w->SLOT_AutoConnectUSB();
        QVERIFY(fx.Connected());

        QCOMPARE(LinkGroupID, OwnGroups);
        QVERIFY(PairButtonsOff(w));
        QVERIFY(OnlyCurrentMarked(w));
        QCOMPARE(StripBox(w, 1, "QSpin_CH_Gain")->value(), 420);
        QCOMPARE(EffectLabel(w), QStringLiteral("当前音效：爵士"));
    }

    void statusTakeover()
    {
        SimBusDevice device(NamedSim("coord-status"));
        WindowFixture fx;
        QVERIFY(fx.OpenConnected(device));
        Ormix* w = fx.window.get();
        auto* volume = ChildOf<NumSpin>(w->MainGainPanel, "QSP_Gain");
        auto* output = ChildOf<myPushButton>(w->MainGainPanel, "QButton_GainMute");
        auto* source = ChildOf<ComBoxBtn>(w, "QCom_InputSource");
        // The start source is read after the connection, so the case indexes follow what the
        // processor reported.
        for (const StatusCase& c : StatusCases(CurSysData.inputSource())) {
            // WithProcessor needs a return value, hence the 0.
            device.WithProcessor([&](SimProcessor& p) {
                c.change(p);
                return 0;
            });
            // Waits until all three controls match at once, with the case name as the failure
            // message.
            QTRY_VERIFY2_WITH_TIMEOUT(volume->value() == c.volume && output->isBtnChecked() == c.outputOn
                                          && source->currentIndex() == c.sourceIndex,
                                      c.name, LinkWaitMs);
            const int shownSource = CurSysData.inputSource();
            QCOMPARE(int(CurSysData.mainGain(shownSource)), c.volume);
            QCOMPARE(CurSysData.masterMute() != 0, c.outputOn);
        }
        // No message box may come up during any of the status changes.
        QVERIFY2(fx.messages.isEmpty(), qPrintable(fx.Shown()));
    }

    // Recall mode, program 2 clicked while outputs 1/2 are linked.
    void recallRefreshesEveryPanel()
    {
        SimBusDevice device(NamedSim("coord-recall"));
        WindowFixture fx;
        // Each output of program 2 gets distinct values. Output c has gain 400+10c, band b has
        // gain 610+b+c, high pass 80+c and low pass 8000+c. For output 3 (c = 2) that is gain 420,
        // band 0 at 612, 82 and 8002.
        std::array<ChannelBlock, OutChannelMax> recalled;
        for (int c = 0; c < OutChannelMax; ++c) {
            ChannelBlock block = ProcessorChannelBlock(device, RecalledProgram, c);
            block.settings.setGain(std::uint16_t(400 + 10 * c));
            block.settings.setPhase(1);
            for (int b = 0; b < ChannelBlock::BandCount; ++b)
                block.bands[std::size_t(b)].setGain(std::uint16_t(610 + b + c));
            block.hlp.setHpFreq(std::uint16_t(80 + c));
            block.hlp.setLpFreq(std::uint16_t(8000 + c));
            recalled[std::size_t(c)] = block;
            SetProcessorChannel(device, RecalledProgram, c, block);
        }
        QVERIFY(fx.OpenConnected(device));
        Ormix* w = fx.window.get();
        QVERIFY(Activated(w));
        // Outputs 1/2 are linked before the recall, so the recall must undo the link.
        QVERIFY(ClickAnsweringLinkQuestion(FormButton(w, "QBtn_Link12"), LeftToRight));
        QCOMPARE(LinkGroupID[0], LinkGroupID[1]);

        // Read puts the program panel in recall mode; the program button click then recalls
        // program 2.
        QVERIFY(Click(ChildOf<myPushButton>(w->PresetPanel, "QRBtn_Read")));
        QVERIFY(Click(ChildOf<QPushButton>(w->PresetPanel, "QB_UserID2")));
        // The recall counts as done only when every channel block matches byte for byte and the
        // overlay is gone.
        const auto arrived = [&] {
            for (int c = 0; c < OutChannelMax; ++c) {
                if (!SameBytes(CurProgram.channels[std::size_t(c)], recalled[std::size_t(c)]))
                    return false;
            }
            return !w->Overlay()->isVisible();
        };
        QTRY_VERIFY_WITH_TIMEOUT(arrived(), LinkWaitMs);

        QCOMPARE(LinkGroupID, OwnGroups);
        QVERIFY(PairButtonsOff(w));
        QVERIFY(OnlyCurrentMarked(w));
        for (int c = 0; c < OutChannelMax; ++c) {
            QCOMPARE(StripBox(w, c, "QSpin_CH_Gain")->value(), 400 + 10 * c);
            QVERIFY(StripButton(w, c, "QCH_B_Pharse")->isBtnChecked());
        }
        // The EQ and filter panels show only the current output, so the expected values use
        // CurOutCH as c.
        for (int b = 0; b < EQBandCount; ++b)
            QCOMPARE(ColumnBox(w, b, "QSpin_EQDB")->value(), 610 + b + CurOutCH);
        QCOMPARE(ChildOf<NumSpin>(w->HiPassPanel, "QSP_Hi_Freq")->value(), 80 + CurOutCH);
        QCOMPARE(ChildOf<NumSpin>(w->LoPassPanel, "QSP_Lo_Freq")->value(), 8000 + CurOutCH);
        // Of the six program buttons, only the recalled one may stay checked.
        for (int program = 1; program <= 6; ++program) {
            const QString name = QStringLiteral("QB_UserID%1").arg(program);
            QCOMPARE(w->PresetPanel->findChild<QPushButton*>(name)->isChecked(), program == RecalledProgram);
        }
    }

    void effectName_data()
    {
        QTest::addColumn<int>("index");
        // Each row carries only an index into NameCases.
        for (int i = 0; i < int(std::size(NameCases)); ++i)
            QTest::newRow(NameCases[i].name) << i;
    }
    void effectName()
    {
        QFETCH(int, index);
        const NameCase& c = NameCases[index];
        WindowFixture fx;
        Ormix* w = fx.Open();
        // The codec is set after the window opens, as the file menu's preset-file record would
        // leave it.
        SetLocaleTextCodec(NameCodec);
        UseLanguage(c.language);
        // The name goes straight into the window's current program, not the processor;
        // SLOT_Show_CurEffName then rebuilds the label from it.
        QVERIFY(SetFixedText(CurProgram.name(), ProgramHead::NameTextWidth, c.stored));
        w->SLOT_Show_CurEffName();
        QCOMPARE(EffectLabel(w), c.shown);
    }
};

TAVRIK_TEST_MAIN(TestWindowRefresh)
#include "test_window_refresh.moc"
