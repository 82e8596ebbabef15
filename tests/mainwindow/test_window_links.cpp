// The pair links of the main window as a user makes them: the question's
// answer decides which channel's EQ and crossover are copied onto the other,
// both channels share one group while linked and get their own back when
// unlinked; a gain edit then follows to the partner, polarity, mute and delay
// do not.

#include "WindowActions.h"
#include "support/TestMain.h"

#include "mainwindow/panels/CH_Map_Button.h"
#include "mainwindow/panels/HLP_Dlg.h"
#include "model/ProgramImages.h"

#include <functional>

using namespace testsupport;

namespace {
// Output n sits in group n when no pair is linked; pairLinkQuestion expects exactly this after a
// closed or skipped question and again after unlinking.
constexpr std::array<int, OutChannelMax> OwnGroups{0, 1, 2, 3, 4, 5};

// One click on a pair's link button: left is the pair's left output as an index from 0 and its
// partner is left + 1; copiedFrom and copiedTo name the channels whose EQ bands and crossover
// move, and group is the ID both outputs then share in LinkGroupID. Those three fields are only
// read when linked is true.
struct PairCase {
    const char* name;
    const char* button;
    int left;
    QStringList answer;
    bool linked;
    int copiedFrom;
    int copiedTo;
    int group;
};

// Each pair is tried in both directions. A closed or skipped question leaves the pair unlinked and
// copies nothing, so its last three fields stay 0.
const PairCase PairCases[] = {
    {"outputs 1/2 left to right", "QBtn_Link12", 0, LeftToRight, true, 0, 1, 1},
    {"outputs 1/2 right to left", "QBtn_Link12", 0, RightToLeft, true, 1, 0, 1},
    {"outputs 3/4 left to right", "QBtn_Link34", 2, LeftToRight, true, 2, 3, 2},
    {"outputs 3/4 right to left", "QBtn_Link34", 2, RightToLeft, true, 3, 2, 2},
    {"outputs 5/6 left to right", "QBtn_Link56", 4, LeftToRight, true, 4, 5, 4},
    {"outputs 5/6 right to left", "QBtn_Link56", 4, RightToLeft, true, 5, 4, 4},
    {"outputs 3/4, question closed", "QBtn_Link34", 2, Closed, false, 0, 0, 0},
    {"outputs 1/2, question skipped", "QBtn_Link12", 0, Skipped, false, 0, 0, 0},
};

// The four strip values as plain ints. An on of 0 is what the mute button shows as checked, as the
// end of linkedStripEdits checks.
struct Settings {
    int on;
    int phase;
    int gain;
    int delay;
};

// Reads straight from CurProgram; channel is an index from 0.
Settings SettingsOf(int channel)
{
    const ChannelSettings& s = CurProgram.channels[std::size_t(channel)].settings;
    return {s.outOn(), s.phase(), s.gain(), s.delay()};
}

// Writes into CurProgram only, so the strips go on showing the old values until UpdateAllControls
// runs. On and phase are narrowed to Byte and gain and delay to 16 bits.
void SetSettings(int channel, Settings v)
{
    ChannelSettings& s = CurProgram.channels[std::size_t(channel)].settings;
    s.setOutOn(Byte(v.on));
    s.setPhase(Byte(v.phase));
    s.setGain(std::uint16_t(v.gain));
    s.setDelay(std::uint16_t(v.delay));
}

// One string per channel, so a failing QCOMPARE prints all four fields side by side.
QString Show(Settings s)
{
    return QStringLiteral("on %1 phase %2 gain %3 delay %4").arg(s.on).arg(s.phase).arg(s.gain).arg(s.delay);
}

// Outputs 1 and 2 linked, output 1 edited on its strip; output 3 is not linked.
struct StripCase {
    // The name of the row.
    const char* name;
    // The gain output 2 starts with; it replaces PartnerStart's gain for this row.
    int partnerGain;
    // The user's action on output 1's strip; it returns false if the action could not be made.
    std::function<bool(Ormix*)> edit;
    // Output 1's settings expected after the edit.
    Settings own;
    // Output 2's settings expected after the edit.
    Settings partner;
};

// Output 1 starts muted (on 0), with normal polarity, gain 500 and delay 24.
const Settings OwnStart{0, 0, 500, 24};
const Settings PartnerStart{0, 1, 0, 96};   // gain per row
// Output 3 is not linked, and every row expects it to come out unchanged.
const Settings UnlinkedStart{0, 1, 300, 12};

// Traced: typing -5 moves output 1 from 500 to 550, and the partner moves by the same +50, from
// 400 to 450. From 580 the partner would reach 630 but stops at 600. Typing -40 takes output 1 to
// 200, a step of -300, so a partner at 250 would fall to -50 and stops at 0 instead. Gain edits
// also switch both outputs on. A typed delay of 1 gives 48 on output 1 only.
QList<StripCase> StripCases()
{
    return {
        {"gain typed: the partner moves by the same step and comes on", 400,
         [](Ormix* w) { return TypeInto(StripBox(w, 0, "QSpin_CH_Gain"), "-5"); }, {1, 0, 550, 24}, {1, 1, 450, 96}},
        {"gain typed: the partner stops at 0 dB", 580,
         [](Ormix* w) { return TypeInto(StripBox(w, 0, "QSpin_CH_Gain"), "-5"); }, {1, 0, 550, 24}, {1, 1, 600, 96}},
        {"gain typed: the partner stops at OFF", 250,
         [](Ormix* w) { return TypeInto(StripBox(w, 0, "QSpin_CH_Gain"), "-40"); }, {1, 0, 200, 24}, {1, 1, 0, 96}},
        {"mute switched off: the partner stays muted", 400,
         [](Ormix* w) { return Click(StripButton(w, 0, "QCH_B_Mute")); }, {1, 0, 500, 24}, {0, 1, 400, 96}},
        {"polarity inverted: the partner keeps its own", 400,
         [](Ormix* w) { return Click(StripButton(w, 0, "QCH_B_Pharse")); }, {0, 1, 500, 24}, {0, 1, 400, 96}},
        {"delay typed: the partner keeps its own", 400,
         [](Ormix* w) { return TypeInto(StripBox(w, 0, "QSpin_CH_Delay"), "1"); }, {0, 0, 500, 48}, {0, 1, 400, 96}},
    };
}
}

// Each test builds its own WindowFixture, so no window outlives a row.
class TestWindowLinks : public QObject {
    Q_OBJECT

private slots:
    void pairLinkQuestion_data()
    {
        QTest::addColumn<int>("index");
        // Rows carry an index into PairCases rather than the struct itself.
        for (int i = 0; i < int(std::size(PairCases)); ++i)
            QTest::newRow(PairCases[i].name) << i;
    }
    // The left output of the pair is selected; its partner's strip is lit
    // while linked. Unlinking keeps the copied settings.
    void pairLinkQuestion()
    {
        QFETCH(int, index);
        const PairCase& c = PairCases[index];
        WindowFixture fx;
        Ormix* w = fx.Open();
        QVERIFY(QTest::qWaitForWindowExposed(w, LinkWaitMs));
        // The channels are made to differ first, so that a copy shows up in the byte comparison.
        // The controls are then refreshed from the image.
        MakeChannelsDistinct();
        w->UpdateAllControls(false);
        QVERIFY(SelectOutput(w, c.left));
        // The snapshot is taken after the selection, so the selection step is not counted as part
        // of the link's change.
        const ProgramBlock before = CurProgram;
        myPushButton* button = FormButton(w, c.button);
        const int right = c.left + 1;

        // This returns true for every row, closed and skipped included, because the question shows
        // whenever a link is made.
        QVERIFY(ClickAnsweringLinkQuestion(button, c.answer));

        // Only the target's bands and crossover are replaced; every other byte must match the
        // snapshot. For example, 3/4 right to left copies channel 3 onto channel 2, and both
        // outputs get group 2.
        ProgramBlock expected = before;
        std::array<int, OutChannelMax> groups = OwnGroups;
        if (c.linked) {
            ChannelBlock& to = expected.channels[std::size_t(c.copiedTo)];
            to.bands = before.channels[std::size_t(c.copiedFrom)].bands;
            to.hlp = before.channels[std::size_t(c.copiedFrom)].hlp;
            groups[std::size_t(c.left)] = c.group;
            groups[std::size_t(right)] = c.group;
        }
        QVERIFY(SameBytes(CurProgram, expected));
        QCOMPARE(LinkGroupID, groups);
        QCOMPARE(button->isBtnChecked(), c.linked);
        // The partner's strip is marked only while linked. The left strip is the selected one and
        // is not checked here.
        QCOMPARE(StripMarked(w, right), c.linked);
        for (int other = 0; other < OutChannelMax; ++other) {
            if (other != c.left && other != right)
                QVERIFY2(!StripMarked(w, other), qPrintable(QString::number(other)));
        }
        // The panels show the selected output after the copy.
        const ChannelBlock& shown = CurProgram.channels[std::size_t(c.left)];
        // The panels must show the selected left output after the copy. In right-to-left rows
        // these values are the ones copied from the partner.
        QCOMPARE(ColumnBox(w, 3, "QSpin_EQDB")->value(), int(shown.bands[3].gain()));
        QCOMPARE(ColumnBox(w, 3, "QSpin_Freq")->value(), int(shown.bands[3].freq()));
        QCOMPARE(ChildOf<NumSpin>(w->HiPassPanel, "QSP_Hi_Freq")->value(), int(shown.hlp.hpFreq()));
        QCOMPARE(ChildOf<NumSpin>(w->LoPassPanel, "QSP_Lo_Freq")->value(), int(shown.hlp.lpFreq()));
        // No message box may appear, whatever the answer.
        QVERIFY2(fx.messages.isEmpty(), qPrintable(fx.Shown()));
        if (!c.linked)
            return;

        // Unlinking asks nothing.
        QVERIFY(!ClickAnsweringLinkQuestion(button, LeftToRight));
        QCOMPARE(LinkGroupID, OwnGroups);
        QVERIFY(!button->isBtnChecked());
        QVERIFY(!StripMarked(w, right));
        // The left strip stays marked because it is still the selected output.
        QVERIFY(StripMarked(w, c.left));
        // Unlinking restores the groups but keeps the bytes that were copied.
        QVERIFY(SameBytes(CurProgram, expected));
    }

    void linkedStripEdits_data()
    {
        QTest::addColumn<int>("index");
        const QList<StripCase> cases = StripCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(cases[i].name) << i;
    }
    void linkedStripEdits()
    {
        QFETCH(int, index);
        // The rows are rebuilt here and this one is taken by value.
        const StripCase c = StripCases()[index];
        WindowFixture fx;
        Ormix* w = fx.Open();
        QVERIFY(QTest::qWaitForWindowActive(w, LinkWaitMs));
        // Outputs 1 and 2 are linked before the settings are written, so the link's copy cannot
        // change them.
        QVERIFY(ClickAnsweringLinkQuestion(FormButton(w, "QBtn_Link12"), LeftToRight));
        QCOMPARE(LinkGroupID[0], LinkGroupID[1]);
        SetSettings(0, OwnStart);
        SetSettings(1, {PartnerStart.on, PartnerStart.phase, c.partnerGain, PartnerStart.delay});
        SetSettings(2, UnlinkedStart);
        // The strips must show the new values before the edit reads from them.
        w->UpdateAllControls(false);
        QVERIFY(Activated(w));

        QVERIFY(c.edit(w));

        // The values are compared as strings, so a mismatch prints the whole channel.
        QCOMPARE(Show(SettingsOf(0)), Show(c.own));
        QCOMPARE(Show(SettingsOf(1)), Show(c.partner));
        QCOMPARE(Show(SettingsOf(2)), Show(UnlinkedStart));
        // The partner's strip shows what it now has.
        QCOMPARE(StripBox(w, 1, "QSpin_CH_Gain")->value(), c.partner.gain);
        // The mute button is checked while on is 0, and the polarity button while phase is
        // nonzero.
        QCOMPARE(StripButton(w, 1, "QCH_B_Mute")->isBtnChecked(), c.partner.on == 0);
        QCOMPARE(StripButton(w, 1, "QCH_B_Pharse")->isBtnChecked(), c.partner.phase != 0);
    }

    // The left/right link flag: always on for this processor; on other
    // variants the flag as given, with the channel-type buttons locked while it is on.
    void leftRightLinkFlag_data()
    {
        // Rows with deviceMode 3 are this processor, whose flag always ends at 1 and which leaves
        // the lock as it found it. Other variants take the flag as given and lock to match it.
        QTest::addColumn<int>("deviceMode");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("lockedBefore");
        QTest::addColumn<int>("active");
        QTest::addColumn<bool>("locked");
        QTest::newRow("this processor, off") << 3 << false << false << 1 << false;
        QTest::newRow("this processor, on: nothing locked") << 3 << true << false << 1 << false;
        QTest::newRow("this processor leaves a lock as it is") << 3 << false << true << 1 << true;
        QTest::newRow("other variant, on") << 1 << true << false << 1 << true;
        QTest::newRow("other variant, off") << 1 << false << true << 0 << false;
    }
    void leftRightLinkFlag()
    {
        QFETCH(int, deviceMode);
        QFETCH(bool, flag);
        QFETCH(bool, lockedBefore);
        QFETCH(int, active);
        QFETCH(bool, locked);
        WindowFixture fx;
        Ormix* w = fx.Open();
        w->SetCHMapLocked(lockedBefore);
        // RLLinkActive starts at the opposite of the expected value, so a call that never writes
        // it fails the check.
        RLLinkActive = Byte(1 - active);
        DeviceMode = deviceMode;
        w->SetRLLinkFlag(flag);
        // DeviceMode is changed only around the call and set back to this processor for what
        // follows.
        DeviceMode = 3;
        QCOMPARE(int(RLLinkActive), active);
        // Every output strip's type-name button is disabled exactly when locked is expected.
        for (CH_OutRoute* strip : w->OutRoutes)
            QCOMPARE(!ChildOf<CH_Map_Button>(strip, "QB_CH_TypeName")->isEnabled(), locked);
    }
};

TAVRIK_TEST_MAIN(TestWindowLinks)
#include "test_window_links.moc"
