// The crossover panels edited through their own controls: what each edit
// writes into the current channel's crossover and its linked channels', the
// limits the two filters set each other, and the slopes each output offers.

#include "PanelWindow.h"
#include "controls/ComBoxBtn.h"
#include "mainwindow/panels/HLP_Dlg.h"
#include "skin/Skin.h"
#include "model/ChannelTypes.h"
#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/Units.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {
// Upper bound for each wait on a panel's refill guard, used by QTRY_VERIFY_WITH_TIMEOUT; the guard
// clears on its own after a choice refill, and the wait ends as soon as it does.
constexpr int GuardWaitMs = 5000;
// Channel that editWritesTheCrossover joins to channel 0's link group when a row's linked column
// is true; in unlinked rows its crossover must still read LinkedStart afterwards.
constexpr int LinkedChannel = 1;
// Highest dial index; the rows show dial values running from 0 at 20 Hz up to this index at 20000
// Hz.
constexpr int LastDialIndex = HLPFreqCount - 1;
// The part of a panel the main window shows: the column at its left.
const QRect ShownPart(0, 0, 86, 195);

// Each value is one user action, carried out by apply on the panel chosen by the row.
enum class Edit { TypeFreq, DialStepUp, DialDragTop, DialDragBottom, SlopeUp, TypeDown, BesselButton };

// A crossover as the bytes hold it; words as signed numbers.
struct Crossover {
    // Frequencies are whole hertz; the types and slopes are single bytes as Store writes them.
    int hp;
    int hpType;
    int hpSlope;
    int lp;
    int lpType;
    int lpSlope;
};

// Item 35 of the current channel: the two switch bytes and the two limit words.
struct Switches {
    // With lp set, a high-pass edit is capped by hpCeiling instead of the stored low pass; with hp
    // set, a low-pass edit is floored by lpFloor instead of the stored high pass, as the item 35
    // rows show.
    bool hp = false;
    bool lp = false;
    int lpFloor = 0;     // bytes 0..1
    int hpCeiling = 0;   // bytes 2..3
};

// The current channel's crossover before every edit row: high pass 100 Hz, type 1, slope 1; low
// pass 2000 Hz, type 0, slope 1.
constexpr Crossover Start{100, 1, 1, 2000, 0, 1};
// The linked channel's own low pass lies below the current channel's high pass.
constexpr Crossover LinkedStart{50, 0, 0, 60, 2, 1};

void Store(HLPItem& h, const Crossover& c)
{
    // The frequencies are narrowed to 16-bit words, so a negative value is stored as its
    // two's-complement word.
    h.set(std::uint16_t(c.hp), Byte(c.hpType), Byte(c.hpSlope), std::uint16_t(c.lp), Byte(c.lpType), Byte(c.lpSlope));
}

Crossover Read(const HLPItem& h)
{
    // Casting the words to int16 reads a word of 32768 or more back as negative, so a wrapped
    // value shows up in Describe.
    return {std::int16_t(h.hpFreq()), h.hpType(), h.hpSlope(), std::int16_t(h.lpFreq()), h.lpType(), h.lpSlope()};
}

QString Describe(const Crossover& c)
{
    // Comparing one string of all six fields makes a failing QCOMPARE print the whole crossover on
    // both sides instead of one field.
    return QStringLiteral("hp %1 type %2 slope %3, lp %4 type %5 slope %6")
        .arg(c.hp).arg(c.hpType).arg(c.hpSlope).arg(c.lp).arg(c.lpType).arg(c.lpSlope);
}
}
// These declarations let the three types serve as QTest data columns and QFETCH targets.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Crossover)
Q_DECLARE_METATYPE(Switches)

class TestCrossoverPanel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Config, skin and default program data are set up before either panel is built.
        InitGlobalConfig();
        LoadSkin(0);
        InitDefaultData();
        window_ = std::make_unique<PanelWindow>();
        high_ = new HLP_Dlg;
        low_ = new HLP_Dlg;
        // The two panels share one class; the pass kind is what makes high_ edit the high pass and
        // low_ the low pass.
        high_->SetPassKind(true);
        low_->SetPassKind(false);
        QVERIFY(window_->Show({high_, low_}));
        // Waits for both refill guards to clear, so the first test's edits are not ignored.
        selectChannel(0);
    }
    void cleanupTestCase() { window_.reset(); }

    void editWritesTheCrossover_data()
    {
        QTest::addColumn<bool>("highPass");
        QTest::addColumn<Switches>("switches");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Crossover>("stored");
        QTest::addColumn<Crossover>("linkedStored");
        // The value the frequency box shows after the edit; dialShown is the dial index the
        // frequency lands on.
        QTest::addColumn<int>("freqShown");
        QTest::addColumn<int>("dialShown");

        const Switches none;
        const Crossover L = LinkedStart;
        // Start with only the high-pass frequency replaced; lp below does the same for the low
        // pass.
        auto hp = [](int hz) { return Crossover{hz, 1, 1, 2000, 0, 1}; };
        auto lp = [](int hz) { return Crossover{100, 1, 1, hz, 0, 1}; };

        QTest::newRow("high pass typed") << true << none << false << Edit::TypeFreq << "80" << hp(80) << L << 80 << 11;
        // 2500 typed is above the 2000 Hz low pass, so the high pass stops at 2000 and the dial at
        // index 34.
        QTest::newRow("high pass held at the low pass")
            << true << none << false << Edit::TypeFreq << "2500" << hp(2000) << L << 2000 << 34;
        QTest::newRow("high pass equal to the low pass")
            << true << none << false << Edit::TypeFreq << "2000" << hp(2000) << L << 2000 << 34;
        // The linked channel takes the new high pass of 80 Hz although its own low pass is 60 Hz;
        // its other five fields stay as in LinkedStart.
        QTest::newRow("linked channel takes the high pass beyond its own low pass")
            << true << none << true << Edit::TypeFreq << "80" << hp(80) << Crossover{80, 0, 0, 60, 2, 1} << 80 << 11;
        // 50 Hz typed is below the 100 Hz high pass, so the low pass is raised to 100, dial index
        // 13.
        QTest::newRow("low pass held at the high pass")
            << false << none << false << Edit::TypeFreq << "50" << lp(100) << L << 100 << 13;
        // 300 Hz is kept exactly in the bytes and the box, while the dial moves to index 21.
        QTest::newRow("low pass between list entries")
            << false << none << false << Edit::TypeFreq << "300" << lp(300) << L << 300 << 21;
        QTest::newRow("linked low pass") << false << none << true << Edit::TypeFreq << "5000" << lp(5000)
                                         << Crossover{50, 0, 0, 5000, 2, 1} << 5000 << 42;
        // One dial step up from 100 Hz at index 13 lands on 125 Hz at index 14.
        QTest::newRow("high-pass dial one step") << true << none << false << Edit::DialStepUp << "" << hp(125) << L << 125 << 14;
        QTest::newRow("high-pass dial dragged past the low pass")
            << true << none << false << Edit::DialDragTop << "" << hp(2000) << L << 2000 << 34;
        QTest::newRow("low-pass dial dragged past the high pass")
            << false << none << false << Edit::DialDragBottom << "" << lp(100) << L << 100 << 13;
        QTest::newRow("low-pass dial to the top") << false << none << false << Edit::DialDragTop << "" << lp(20000) << L
                                                  << 20000 << LastDialIndex;

        // With the other filter switched, item 35 sets the limit, kept within 20..20000 Hz.
        QTest::newRow("high pass under item 35's ceiling")
            << true << Switches{false, true, 0, 500} << false << Edit::TypeFreq << "2500" << hp(500) << L << 500 << 25;
        // A zero ceiling is raised to the 20 Hz bottom of the range, so 2500 typed stores 20 and
        // the dial shows index 0.
        QTest::newRow("zero ceiling from item 35")
            << true << Switches{false, true, 0, 0} << false << Edit::TypeFreq << "2500" << hp(20) << L << 20 << 0;
        // -100 is written as a word and still ends at 20 Hz, and the linked channel takes the same
        // 20 Hz high pass.
        QTest::newRow("negative ceiling from item 35")
            << true << Switches{false, true, 0, -100} << true << Edit::TypeFreq << "2500" << hp(20)
            << Crossover{20, 0, 0, 60, 2, 1} << 20 << 0;
        // The 40 Hz floor replaces the 100 Hz high pass as the limit, so 50 Hz is kept.
        QTest::newRow("low pass over item 35's floor")
            << false << Switches{true, false, 40, 0} << false << Edit::TypeFreq << "50" << lp(50) << L << 50 << 6;
        // A floor of 30000 is held at 20000 Hz, so the low pass goes to the top of the range.
        QTest::newRow("floor from item 35 above the range")
            << false << Switches{true, false, 30000, 0} << false << Edit::TypeFreq << "5000" << lp(20000) << L
            << 20000 << LastDialIndex;

        // Key_Up moves the slope from entry 1 to entry 0, the 6 dB/oct choice; frequency, box and
        // dial stay at 100 Hz, index 13.
        QTest::newRow("high-pass slope to 6 dB") << true << none << true << Edit::SlopeUp << ""
                                                 << Crossover{100, 1, 0, 2000, 0, 1} << Crossover{50, 0, 0, 60, 2, 1}
                                                 << 100 << 13;
        QTest::newRow("low-pass slope to 6 dB")
            << false << none << false << Edit::SlopeUp << "" << Crossover{100, 1, 1, 2000, 0, 0} << L << 2000 << 34;
        // The type moves from 1 to 2, and the linked channel's high-pass type follows to 2 while
        // its slope and low pass stay.
        QTest::newRow("high-pass type") << true << none << true << Edit::TypeDown << ""
                                        << Crossover{100, 2, 1, 2000, 0, 1} << Crossover{50, 2, 0, 60, 2, 1} << 100 << 13;
        QTest::newRow("low-pass type")
            << false << none << false << Edit::TypeDown << "" << Crossover{100, 1, 1, 2000, 1, 1} << L << 2000 << 34;
        // The button stores the same type 2 as the TypeDown row.
        QTest::newRow("high-pass type button") << true << none << true << Edit::BesselButton << ""
                                               << Crossover{100, 2, 1, 2000, 0, 1} << Crossover{50, 2, 0, 60, 2, 1}
                                               << 100 << 13;
        QTest::newRow("low-pass type button")
            << false << none << false << Edit::BesselButton << "" << Crossover{100, 1, 1, 2000, 2, 1} << L << 2000 << 34;
    }
    void editWritesTheCrossover()
    {
        QFETCH(bool, highPass);
        QFETCH(Switches, switches);
        QFETCH(bool, linked);
        QFETCH(Edit, edit);
        QFETCH(QString, typed);
        QFETCH(Crossover, stored);
        QFETCH(Crossover, linkedStored);
        QFETCH(int, freqShown);
        QFETCH(int, dialShown);
        // Clears any link groups left by an earlier row, so only this row's linked column decides
        // what channel 1 receives.
        ResetOutLinkGroups();
        if (linked)
            LinkGroupID[LinkedChannel] = LinkGroupID[0];
        ChannelBlock& current = CurProgram.channels[0];
        Store(current.hlp, Start);
        Store(CurProgram.channels[LinkedChannel].hlp, LinkedStart);
        current.item35.setHpSwitch(switches.hp);
        current.item35.setLpSwitch(switches.lp);
        // Word 0 of item 35 is the low-pass floor and word 1 the high-pass ceiling; negatives go
        // in as 16-bit words.
        current.item35.setValue(0, std::uint16_t(switches.lpFloor));
        current.item35.setValue(1, std::uint16_t(switches.hpCeiling));
        HLP_Dlg* panel = highPass ? high_ : low_;
        // Both panels reload from the bytes just written, so the edit starts from Start and not
        // from the previous row's controls.
        high_->UpdateHLPControls();
        low_->UpdateHLPControls();
        // Snapshot of the whole program, used below to prove that nothing beyond the two
        // crossovers changed.
        const ProgramBlock before = CurProgram;
        QSignalSpy reports(panel, &HLP_Dlg::hlpChanged);

        apply(panel, highPass, edit, typed);

        QCOMPARE(Describe(Read(current.hlp)), Describe(stored));
        QCOMPARE(Describe(Read(CurProgram.channels[LinkedChannel].hlp)), Describe(linkedStored));
        // Exactly one report per edit, tagged with the filter that was edited.
        QCOMPARE(reports.count(), 1);
        QCOMPARE(reports.at(0).at(0).toInt(), highPass ? HLP_Dlg::HighPassChanged : HLP_Dlg::LowPassChanged);
        QCOMPARE(freqBox(panel, highPass)->value(), freqShown);
        QCOMPARE(dial(panel, highPass)->value(), dialShown);

        // Puts the two original crossovers back into a copy of the result; if every byte then
        // matches the snapshot, the edit touched nothing else.
        ProgramBlock elsewhere = CurProgram;
        elsewhere.channels[0].hlp = before.channels[0].hlp;
        elsewhere.channels[LinkedChannel].hlp = before.channels[LinkedChannel].hlp;
        QVERIFY(SameBytes(elsewhere, before));
        ResetOutLinkGroups();
    }

    // Outputs 1 to 4 offer 6 and 12 dB/oct, outputs 5 and 6 up to 24 dB/oct; a
    // stored slope not offered, or a switched filter, shows no entry.
    void slopesFollowTheOutput_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("slope");
        QTest::addColumn<bool>("switched");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("shown");

        const QStringList two{"6dB/Oct", "12dB/Oct"};
        const QStringList four{"6dB/Oct", "12dB/Oct", "18dB/Oct", "24dB/Oct"};
        // Slope 1 stored; output 1 offers two entries and shows the second.
        QTest::newRow("output 1") << 0 << 1 << false << two << "12dB/Oct";
        // Slope 3 is past output 4's two entries, so the box shows no current text.
        QTest::newRow("output 4, 24 dB not offered") << 3 << 3 << false << two << "";
        QTest::newRow("output 5") << 4 << 3 << false << four << "24dB/Oct";
        QTest::newRow("output 6, filter off") << 5 << int(HLPItem::SlopeOff) << false << four << "";
        // Both filters switched in item 35 leave the list full but show no entry and disable the
        // frequency controls.
        QTest::newRow("output 6, switched") << 5 << 2 << true << four << "";
    }
    void slopesFollowTheOutput()
    {
        QFETCH(int, channel);
        QFETCH(int, slope);
        QFETCH(bool, switched);
        QFETCH(QStringList, entries);
        QFETCH(QString, shown);
        // Every channel gets the same slope and switches, so whichever channel is selected shows
        // the row's values.
        for (ChannelBlock& block : CurProgram.channels) {
            Store(block.hlp, Crossover{100, 1, slope, 2000, 1, slope});
            block.item35.setHpSwitch(switched);
            block.item35.setLpSwitch(switched);
        }
        // Selecting a channel refills both panels' slope lists for that output and waits out the
        // guard.
        selectChannel(channel);

        for (const bool high : {true, false}) {
            HLP_Dlg* panel = high ? high_ : low_;
            ComBoxBtn* box = slopeBox(panel, high);
            QStringList offered;
            for (int i = 0; i < box->count(); ++i)
                offered << box->itemText(i);
            QCOMPARE(offered, entries);
            QCOMPARE(box->currentText(), shown);
            // A switched filter disables both the frequency box and the dial.
            QCOMPARE(freqBox(panel, high)->isEnabled(), !switched);
            QCOMPARE(dial(panel, high)->isEnabled(), !switched);
        }
        // Clears the switches so later tests see unswitched filters, then returns to channel 0.
        for (ChannelBlock& block : CurProgram.channels) {
            block.item35.setHpSwitch(0);
            block.item35.setLpSwitch(0);
        }
        selectChannel(0);
    }

    // A 6 dB/oct filter has no type: its type box reads "空" and is greyed.
    void typeBoxFollowsTheSlope()
    {
        Store(CurProgram.channels[0].hlp, Start);
        high_->UpdateHLPControls();
        ComBoxBtn* type = typeBox(high_, true);
        QCOMPARE(type->currentText(), QStringLiteral("巴特沃斯"));

        // Moves the slope to 6 dB/oct; the type box must then show its empty entry and be
        // disabled.
        QTest::keyClick(slopeBox(high_, true), Qt::Key_Up);
        QCOMPARE(type->currentText(), QStringLiteral("空"));
        QVERIFY(!type->isEnabled());

        // Back to slope 1 restores the type box's earlier text and enables it.
        QTest::keyClick(slopeBox(high_, true), Qt::Key_Down);
        QCOMPARE(int(CurProgram.channels[0].hlp.hpSlope()), 1);
        QCOMPARE(type->currentText(), QStringLiteral("巴特沃斯"));
        QVERIFY(type->isEnabled());
    }

    // Right after a channel is selected the boxes' changes write nothing.
    void refillIgnoresChoicesForASecond()
    {
        Store(CurProgram.channels[0].hlp, Start);
        // Refilling the slope items starts the guard under which box changes write nothing.
        high_->UpdateSlopeItems();
        QVERIFY(high_->IsRefillGuarded());
        QTest::keyClick(typeBox(high_, true), Qt::Key_Down);
        QTest::keyClick(slopeBox(high_, true), Qt::Key_Up);
        // Both key presses during the guard left the crossover bytes exactly at Start.
        QCOMPARE(Describe(Read(CurProgram.channels[0].hlp)), Describe(Start));

        // Once the guard clears, a type change is written again: type 1 becomes 2.
        QTRY_VERIFY_WITH_TIMEOUT(!high_->IsRefillGuarded(), GuardWaitMs);
        high_->UpdateHLPControls();
        QTest::keyClick(typeBox(high_, true), Qt::Key_Down);
        QCOMPARE(int(CurProgram.channels[0].hlp.hpType()), 2);
    }

    // Nothing outside the shown column takes the focus: a control of the
    // other filter left there would take keys unseen.
    void onlyTheShownColumnTakesTheFocus_data()
    {
        QTest::addColumn<bool>("highPass");
        QTest::newRow("high-pass panel") << true;
        QTest::newRow("low-pass panel") << false;
    }
    void onlyTheShownColumnTakesTheFocus()
    {
        QFETCH(bool, highPass);
        HLP_Dlg* panel = highPass ? high_ : low_;
        // The panel must be on screen, or isVisibleTo would skip nothing useful.
        QVERIFY(typeBox(panel, highPass)->isVisible());
        for (QWidget* w : panel->findChildren<QWidget*>()) {
            // Hidden controls and those that never take focus cannot receive keys, so only the
            // rest are checked.
            if (!w->isVisibleTo(panel) || w->focusPolicy() == Qt::NoFocus)
                continue;
            // Widget rectangle in the panel's coordinates, to compare with ShownPart.
            const QRect at(w->mapTo(panel, QPoint()), w->size());
            // The failing widget's object name goes into the message.
            QVERIFY2(ShownPart.contains(at), qPrintable(w->objectName()));
        }
    }

    // The low-pass panel shows its own controls where the high-pass ones were
    // designed, and keeps its texts through a change of language.
    void lowPassPanelKeepsItsPlaceAndTexts()
    {
        // Low-pass slope 0 is the 6 dB/oct entry, so the low-pass type box must read empty and be
        // disabled.
        Store(CurProgram.channels[0].hlp, Crossover{100, 1, 1, 2000, 1, 0});
        low_->ChangeLanguage();

        // The low-pass controls sit where the high-pass controls were laid out, while the
        // high-pass frequency box and dial stay hidden.
        QCOMPARE(dial(low_, false)->pos(), dial(low_, true)->pos());
        QCOMPARE(freqBox(low_, false)->pos(), freqBox(low_, true)->pos());
        QCOMPARE(slopeBox(low_, false)->pos(), slopeBox(low_, true)->pos());
        QCOMPARE(typeBox(low_, false)->pos(), typeBox(low_, true)->pos());
        QVERIFY(freqBox(low_, false)->isVisible());
        QVERIFY(!freqBox(low_, true)->isVisible());
        QVERIFY(!dial(low_, true)->isVisible());
        // The labels keep their Hi names but show the low-pass texts after the language change.
        QCOMPARE(low_->findChild<QLabel*>("Qlabel_HiType_Text")->text(), QStringLiteral("低通类型"));
        QCOMPARE(low_->findChild<QLabel*>("Qlabel_HiOct_Text")->text(), QStringLiteral("低通斜率"));
        QCOMPARE(low_->findChild<QLabel*>("Qlabel_HiFreq_Text")->text(), QStringLiteral("低通频率"));
        QCOMPARE(typeBox(low_, false)->currentText(), QStringLiteral("空"));
        QVERIFY(!typeBox(low_, false)->isEnabled());
        // Waits for any refill guard to clear before the next test edits this panel.
        QTRY_VERIFY_WITH_TIMEOUT(!low_->IsRefillGuarded(), GuardWaitMs);
    }

private:
    void selectChannel(int channel)
    {
        // The panels read the selected output from CurOutCH when they refill their slope lists.
        CurOutCH = channel;
        high_->UpdateSlopeItems();
        low_->UpdateSlopeItems();
        // Both guards must clear before returning, or a test's first edits would be ignored.
        QTRY_VERIFY_WITH_TIMEOUT(!high_->IsRefillGuarded() && !low_->IsRefillGuarded(), GuardWaitMs);
    }

    static ComBoxBtn* typeBox(HLP_Dlg* panel, bool high)
    {
        // Each panel holds both the high and the low controls; high picks which set is found by
        // object name.
        return panel->findChild<ComBoxBtn*>(high ? "QComBox_HiType" : "QComBox_LoType");
    }
    static ComBoxBtn* slopeBox(HLP_Dlg* panel, bool high)
    {
        return panel->findChild<ComBoxBtn*>(high ? "QComBox_HiOct" : "QComBox_LoOct");
    }
    static PixmapSlider* dial(HLP_Dlg* panel, bool high)
    {
        return panel->findChild<PixmapSlider*>(high ? "QDial_Hi_Freq" : "QDial_Lo_Freq");
    }
    static NumSpin* freqBox(HLP_Dlg* panel, bool high)
    {
        return panel->findChild<NumSpin*>(high ? "QSP_Hi_Freq" : "QSP_Lo_Freq");
    }

    // The handle centre of a dial along its vertical axis.
    static int handleCentreY(PixmapSlider* slider)
    {
        // Handle height comes from the thumb image the dial draws.
        const int handle = QPixmap(ThemeOutputPath + "Out_Gain_Thumb").height();
        const SliderAxis axis{0, 0, slider->height(), handle, 0, LastDialIndex};
        // The value is inverted because the dial's highest index sits at the top of the slider.
        return valueToPos(axis, LastDialIndex - slider->value());
    }

    void apply(HLP_Dlg* panel, bool high, Edit edit, const QString& typed)
    {
        PixmapSlider* slider = dial(panel, high);
        // The handle's centre: half the slider's width across, and the height derived from the
        // dial's value.
        const QPoint handle(slider->width() / 2, handleCentreY(slider));
        switch (edit) {
        case Edit::TypeFreq:
            QVERIFY(window_->TypeInto(freqBox(panel, high), typed));
            break;
        case Edit::DialStepUp:
            // A press 8 pixels above the handle moves the dial one index up, as in the 100 Hz to
            // 125 Hz row.
            PanelWindow::Press(slider, handle - QPoint(0, 8));
            break;
        case Edit::DialDragTop:
            // Dragging above the slider's top drives the dial to its highest index unless the
            // other filter holds it back.
            PanelWindow::Drag(slider, handle, QPoint(handle.x(), -slider->height()));
            break;
        case Edit::DialDragBottom:
            // Dragging far below the slider's bottom drives the dial down to where the high pass
            // or floor stops it.
            PanelWindow::Drag(slider, handle, QPoint(handle.x(), 2 * slider->height()));
            break;
        case Edit::SlopeUp:
            QTest::keyClick(slopeBox(panel, high), Qt::Key_Up);
            break;
        case Edit::TypeDown:
            QTest::keyClick(typeBox(panel, high), Qt::Key_Down);
            break;
        case Edit::BesselButton: {
            auto* button = panel->findChild<QPushButton*>(high ? "QBtn_Hi_Bessel" : "QBtn_Lo_Bessel");
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            // The button must stay checked after the click for its type to be the one shown.
            QVERIFY(button->isChecked());
            break;
        }
        }
    }

    std::unique_ptr<PanelWindow> window_;
    HLP_Dlg* high_ = nullptr;
    HLP_Dlg* low_ = nullptr;
};

TAVRIK_TEST_MAIN(TestCrossoverPanel)
#include "test_crossover_panel.moc"
