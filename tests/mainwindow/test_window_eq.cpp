// The EQ of the selected output through the main window: band edits copied to
// a linked channel, the EQ reset and the bypass with their questions answered,
// and the band columns each output shows.

#include "WindowActions.h"
#include "support/TestMain.h"
#include "support/WindowInput.h"

#include "eqmath/EQFilter.h"
#include "model/ProgramImages.h"
#include "model/ToolSettings.h"
#include "model/Selection.h"

#include <QPushButton>

#include <functional>

using namespace testsupport;

namespace {
// Output 3's seven shown bands, each on a point of its own on the curve.
constexpr std::array<int, 7> SpreadHz{40, 100, 250, 630, 1600, 4000, 10000};
// Every band of output 3 gets this same bandwidth, so the bands differ only in frequency and gain.
constexpr int NarrowBandwidth = 30;
// Type byte written into each of output 3's bands.
constexpr Byte OwnType = 1;
// Type byte given to every band of output 4 after linking; the partner's band must still hold it
// after an edit is copied over.
constexpr Byte PartnerType = 2;
constexpr int DragUpPixels = 48;

// Band b gets SpreadHz[b] and gain FlatGain + 20*b: band 0 sits at the flat gain and band 6 at
// FlatGain + 120, so no two points share a height.
void SpreadBands(int channel)
{
    for (int b = 0; b < int(SpreadHz.size()); ++b)
        CurProgram.channels[std::size_t(channel)].bands[std::size_t(b)].set(
            std::uint16_t(SpreadHz[std::size_t(b)]), std::uint16_t(EQBand::FlatGain + 20 * b), NarrowBandwidth, OwnType);
}

// Presses a band's point on the curve, moves the held pointer up and lets go.
bool DragBandUp(Ormix* w, int band)
{
    // Screen position where the curve draws this band's point.
    const QPoint from = BandPoint(w, band);
    DragAsUser(w, from, from - QPoint(0, DragUpPixels));
    // The drag has no result to check, so it reports success to fit the edit signature the other
    // cases fill with TypeInto and Click.
    return true;
}

// One way of editing output 3: band is the band the edit must change, and edit fails the test when
// it returns false.
struct BandEditCase {
    const char* name;
    int band;
    std::function<bool(Ormix*)> edit;
};

// Built anew on each call; the data rows carry only an index, and the test looks its case up here
// by that index.
QList<BandEditCase> BandEditCases()
{
    return {
        {"gain typed in a column", 1, [](Ormix* w) { return TypeInto(ColumnBox(w, 1, "QSpin_EQDB"), "4.5"); }},
        {"frequency typed in a column", 2, [](Ormix* w) { return TypeInto(ColumnBox(w, 2, "QSpin_Freq"), "320"); }},
        {"bandwidth typed in a column", 3, [](Ormix* w) { return TypeInto(ColumnBox(w, 3, "QSpin_EQBW"), "2"); }},
        {"band bypassed in its column", 5, [](Ormix* w) { return Click(ChildOf<myPushButton>(w->EQColumns[5], "QB_ByPass")); }},
        {"band point dragged on the curve", 4, [](Ormix* w) { return DragBandUp(w, 4); }},
    };
}

// Readable form of a band, used as the failure text and for comparing two bands field by field.
QString BandText(const EQBand& b)
{
    return QStringLiteral("%1 Hz, gain %2, bandwidth %3, type %4").arg(b.freq()).arg(b.gain()).arg(b.bandwidth()).arg(b.type());
}

enum class Step { Bypass, Reset };
struct Action {
    Step step;
    int answer;   // 1 yes, 0 no
};
// The channel's bands: as shaped by the test, shaped with every gain at 0 dB, or the defaults.
enum class Bands { Shaped, ShapedFlat, Defaults };
// The gains expected in ByPassCopy afterwards: the shaped gains, or FlatGain in every band.
enum class Saved { Shaped, Flat };

// Asked by the first bypass click on a channel whose EQ does something.
const QString BypassQuestion = QStringLiteral("是否直通所有均衡?");
// Asked by the bypass button once a bypass has flattened the gains.
const QString RestoreQuestion = QStringLiteral("是否恢复所有均衡?");
// Asked by the reset button.
const QString ResetQuestion = QStringLiteral("确认重置所有均衡？");

// asked lists the questions in the order shown, live the bands expected on output 1 afterwards,
// and saved the gains expected in ByPassCopy.
struct EQButtonCase {
    const char* name;
    bool shaped;   // else the channel keeps its flat defaults
    bool linked;   // outputs 1/2 linked left to right first
    QList<Action> actions;
    QStringList asked;
    Bands live;
    Saved saved;
};

// The record fx.Shown() holds for a question; only the reset question expects 1 rather than 4 in
// the third argument.
QString Asked(const QString& text)
{
    return MessageRecord(text, 1, text == ResetQuestion ? 1 : 4, 0);
}

// As the rows expect it, a bypass flattens the live gains and keeps the shaped ones in ByPassCopy,
// a second bypass restores them, and a reset goes to the defaults with ByPassCopy flat, so a later
// bypass asks nothing.
QList<EQButtonCase> EQButtonCases()
{
    using S = Step;
    return {
        {"flat and nothing saved: the bypass button asks nothing", false, false, {{S::Bypass, 1}}, {}, Bands::Defaults,
         Saved::Flat},
        {"bypass answered no", true, false, {{S::Bypass, 0}}, {BypassQuestion}, Bands::Shaped, Saved::Flat},
        {"bypass", true, false, {{S::Bypass, 1}}, {BypassQuestion}, Bands::ShapedFlat, Saved::Shaped},
        {"bypass, then restore", true, true, {{S::Bypass, 1}, {S::Bypass, 1}}, {BypassQuestion, RestoreQuestion},
         Bands::Shaped, Saved::Shaped},
        {"bypass, restore answered no", true, false, {{S::Bypass, 1}, {S::Bypass, 0}},
         {BypassQuestion, RestoreQuestion}, Bands::ShapedFlat, Saved::Shaped},
        {"reset", true, true, {{S::Reset, 1}}, {ResetQuestion}, Bands::Defaults, Saved::Flat},
        {"reset answered no", true, false, {{S::Reset, 0}}, {ResetQuestion}, Bands::Shaped, Saved::Flat},
        {"bypass, reset, then the bypass button asks nothing", true, true,
         {{S::Bypass, 1}, {S::Reset, 1}, {S::Bypass, 1}}, {BypassQuestion, ResetQuestion}, Bands::Defaults,
         Saved::Flat},
    };
}

// Every band of output 1 away from its default frequency, gain and bandwidth.
void ShapeOutput1()
{
    // Frequency +3 and bandwidth +5 move every band off its default in those fields too.
    for (int b = 0; b < ChannelBlock::BandCount; ++b) {
        EQBand& band = CurProgram.channels[0].bands[std::size_t(b)];
        band.setFreq(std::uint16_t(band.freq() + 3));
        // Band 0 gets FlatGain - 60 and band 14 FlatGain - 4; band 15 would land on FlatGain (−60
        // + 60), so the +1 keeps it off flat and makes a flattening visible in every band.
        band.setGain(std::uint16_t(EQBand::FlatGain - 60 + 4 * b + (b >= 15 ? 1 : 0)));
        band.setBandwidth(std::uint16_t(band.bandwidth() + 5));
    }
}

// shownColumns is how many columns, from column 1 on, must be visible once the last output in
// selected is chosen.
struct ColumnCase {
    const char* name;
    QList<int> selected;   // outputs 0..5 clicked in turn
    int shownColumns;
};

// Outputs 1 and 2 show 15 columns and outputs 3, 4 and 6 show 7; the last output selected decides.
const ColumnCase ColumnCases[] = {
    {"output 3", {2}, 7},
    {"output 1", {0}, 15},
    {"output 2", {1}, 15},
    {"output 6", {5}, 7},
    {"output 3, then output 1", {2, 0}, 15},
    {"output 2, then output 4", {1, 3}, 7},
};
}

class TestWindowEQ : public QObject {
    Q_OBJECT

private slots:
    void bandEditsFollowToPartner_data()
    {
        QTest::addColumn<int>("index");
        const QList<BandEditCase> cases = BandEditCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(cases[i].name) << i;
    }
    // Outputs 3/4 linked, output 3 selected: the edited band's frequency, gain
    // and bandwidth go to output 4, which keeps its own type byte.
    void bandEditsFollowToPartner()
    {
        QFETCH(int, index);
        const BandEditCase c = BandEditCases()[index];
        // Zero-based channels, that is outputs 3 and 4.
        constexpr int Own = 2;
        constexpr int Partner = 3;
        WindowFixture fx;
        Ormix* w = fx.Open();
        QVERIFY(QTest::qWaitForWindowActive(w, LinkWaitMs));
        SpreadBands(Own);
        QVERIFY(SelectOutput(w, Own));
        // Links output 3 to output 4, answering the link question with a copy from left to right.
        QVERIFY(ClickAnsweringLinkQuestion(FormButton(w, "QBtn_Link34"), LeftToRight));
        QCOMPARE(LinkGroupID[Own], LinkGroupID[Partner]);
        // Any copy that carried the type byte over would now show in the partner's band.
        for (EQBand& band : CurProgram.channels[Partner].bands)
            band.setType(PartnerType);
        // Band 5, the band the bypass case edits, starts at gain 650 on both outputs.
        CurProgram.channels[Own].bands[5].setGain(650);
        CurProgram.channels[Partner].bands[5].setGain(650);
        // The model was changed directly, so the controls are refreshed before any input reaches
        // them.
        w->UpdateAllControls(false);
        QVERIFY(Activated(w));
        // Snapshot taken after all setup, so only the edit itself separates the program from it.
        const ProgramBlock before = CurProgram;

        QVERIFY(c.edit(w));

        const EQBand& own = CurProgram.channels[Own].bands[std::size_t(c.band)];
        const EQBand& partner = CurProgram.channels[Partner].bands[std::size_t(c.band)];
        // The edit must have changed the own band; its text becomes the failure message.
        QVERIFY2(!SameBytes(own, before.channels[Own].bands[std::size_t(c.band)]), qPrintable(BandText(own)));
        // The partner band must equal the own band in every field but the type byte, which stays
        // PartnerType.
        EQBand expected = own;
        expected.setType(PartnerType);
        QCOMPARE(BandText(partner), BandText(expected));
        // Nothing else moved.
        ProgramBlock rest = CurProgram;
        // With the two edited bands put back, any other byte that moved makes the copy differ from
        // the snapshot.
        rest.channels[Own].bands[std::size_t(c.band)] = before.channels[Own].bands[std::size_t(c.band)];
        rest.channels[Partner].bands[std::size_t(c.band)] = before.channels[Partner].bands[std::size_t(c.band)];
        QVERIFY(SameBytes(rest, before));
        // The edited band has become the current EQ band.
        QCOMPARE(CurEQBand, c.band);
    }

    void resetAndBypassButtons_data()
    {
        QTest::addColumn<int>("index");
        const QList<EQButtonCase> cases = EQButtonCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(cases[i].name) << i;
    }
    void resetAndBypassButtons()
    {
        QFETCH(int, index);
        const EQButtonCase c = EQButtonCases()[index];
        WindowFixture fx;
        Ormix* w = fx.Open();
        QVERIFY(QTest::qWaitForWindowExposed(w, LinkWaitMs));
        if (c.shaped)
            ShapeOutput1();
        // Output 1's bands as shaped, or as the defaults when the case leaves them flat, taken
        // before any click.
        const ChannelBlock shaped = CurProgram.channels[0];
        if (c.linked)
            QVERIFY(ClickAnsweringLinkQuestion(FormButton(w, "QBtn_Link12"), LeftToRight));
        w->UpdateAllControls(false);
        const ProgramBlock before = CurProgram;
        // Each click gets its own answer: a button that asks nothing leaves it unused.
        for (const Action& a : c.actions) {
            // Each click gets its own answer; a button that asks nothing leaves the answer unused.
            AnswerMessagesWith(fx, a.answer);
            QVERIFY(Click(ChildOf<QAbstractButton>(w, a.step == Step::Bypass ? "QBtn_EQ_Bypass" : "QBtn_EQ_Reset")));
        }

        QStringList asked;
        for (const QString& text : c.asked)
            asked << Asked(text);
        // The questions, each once and in order, joined by " / " as fx.Shown() reports them.
        QCOMPARE(fx.Shown(), asked.join(QStringLiteral(" / ")));

        const ChannelBlock& defaults = DefaultProgram.channels[0];
        for (int b = 0; b < ChannelBlock::BandCount; ++b) {
            // ShapedFlat expects the shaped bands with only the gain set to FlatGain.
            EQBand want = c.live == Bands::Defaults ? defaults.bands[std::size_t(b)] : shaped.bands[std::size_t(b)];
            if (c.live == Bands::ShapedFlat)
                want.setGain(EQBand::FlatGain);
            const EQBand& live = CurProgram.channels[0].bands[std::size_t(b)];
            QVERIFY2(SameBytes(live, want), qPrintable(QString::number(b) + ": " + BandText(live)));
            const int savedGain = c.saved == Saved::Shaped ? shaped.bands[std::size_t(b)].gain() : EQBand::FlatGain;
            QCOMPARE(int(ByPassCopy.channels[0].bands[std::size_t(b)].gain()), savedGain);
            // A linked output 2 must mirror output 1 both live and in ByPassCopy.
            if (c.linked) {
                QCOMPARE(BandText(CurProgram.channels[1].bands[std::size_t(b)]), BandText(live));
                QCOMPARE(int(ByPassCopy.channels[1].bands[std::size_t(b)].gain()), savedGain);
            }
        }
        // Unlinked, output 2 must be untouched.
        if (!c.linked)
            QVERIFY(SameBytes(CurProgram.channels[1], before.channels[1]));
        // The gain boxes of the columns show output 1's live gains after the clicks.
        for (int b = 0; b < EQBandCount; ++b)
            QCOMPARE(ColumnBox(w, b, "QSpin_EQDB")->value(), int(CurProgram.channels[0].bands[std::size_t(b)].gain()));
        // Lit ("直通") while the channel's EQ does something.
        QCOMPARE(FormButton(w, "QBtn_EQ_Bypass")->isBtnChecked(), c.live == Bands::Shaped);
    }

    void columnsOfEachOutput_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(ColumnCases)); ++i)
            QTest::newRow(ColumnCases[i].name) << i;
    }
    void columnsOfEachOutput()
    {
        QFETCH(int, index);
        const ColumnCase& c = ColumnCases[index];
        WindowFixture fx;
        Ormix* w = fx.Open();
        QVERIFY(QTest::qWaitForWindowExposed(w, LinkWaitMs));
        // Each channel gets its own band values, so the column values show which channel they come
        // from.
        MakeChannelsDistinct();
        w->UpdateAllControls(false);
        for (int output : c.selected)
            QVERIFY(SelectOutput(w, output));

        const int channel = c.selected.last();
        QString shown;
        // Visible column numbers, one-based, as "1 2 3 ", compared with the first shownColumns
        // numbers.
        for (int column = 0; column < Ormix::EQColumnCount; ++column) {
            if (w->EQColumns[std::size_t(column)]->isVisibleTo(w))
                shown += QString::number(column + 1) + QLatin1Char(' ');
        }
        QString expected;
        for (int column = 0; column < c.shownColumns; ++column)
            expected += QString::number(column + 1) + QLatin1Char(' ');
        QCOMPARE(shown, expected);
        // The visible columns hold the gain and frequency of the last selected output's bands.
        for (int column = 0; column < c.shownColumns; ++column) {
            const EQBand& band = CurProgram.channels[std::size_t(channel)].bands[std::size_t(column)];
            QCOMPARE(ColumnBox(w, column, "QSpin_EQDB")->value(), int(band.gain()));
            QCOMPARE(ColumnBox(w, column, "QSpin_Freq")->value(), int(band.freq()));
        }
        // Only the strip of the last selected output is marked.
        for (int output = 0; output < OutChannelMax; ++output)
            QCOMPARE(StripMarked(w, output), output == channel);
    }
};

TAVRIK_TEST_MAIN(TestWindowEQ)
#include "test_window_eq.moc"
