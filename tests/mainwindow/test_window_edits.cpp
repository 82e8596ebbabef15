// Every kind of edit on the main window's real controls, as a user makes it,
// gives the frames the change detector finds for it: one table on the path
// without a thread, and the same table once more against the substitute
// processor.

#include "WindowActions.h"
#include "support/DetectorFrames.h"
#include "support/FrameBytes.h"
#include "support/TestMain.h"

#include "controls/ComBoxBtn.h"
#include "controls/NumSpin.h"
#include "controls/myPushButton.h"
#include "mainwindow/panels/CH_OutRoute.h"
#include "mainwindow/panels/HLP_Dlg.h"
#include "mainwindow/panels/MainGain_Dlg.h"
#include "mainwindow/panels/OutEQControls.h"
#include "model/ProgramImages.h"

#include <functional>

using namespace testsupport;

namespace {
// This is the program number passed to every expected WriteFrame.
constexpr int Live = 0;

// A crossover combo box as the user picks from it, once its refill guard is over.
bool ChooseUnguarded(HLP_Dlg* pass, const char* name, int index)
{
    // If the guard is still on after LinkWaitMs, false is returned, and the row fails at its edit
    // instead of making a choice the panel would not write.
    if (!QTest::qWaitFor([pass] { return !pass->IsRefillGuarded(); }, LinkWaitMs))
        return false;
    auto* combo = ChildOf<ComBoxBtn>(pass, name);
    combo->setCurrentIndex(index);
    // The result is true only if the index took; an index outside the list leaves the current one
    // and gives false.
    return combo->currentIndex() == index;
}

// One row of the table: a control edit and the frames it must produce, in order, byte for byte.
struct EditCase {
    const char* name;
    // Done before the image is settled: what the processor already has.
    std::function<void()> before;
    // This returns false when the control could not be found or operated, which fails the row.
    std::function<bool(Ormix*)> edit;
    QList<QByteArray> expected;
};

// The table is built anew on each call. The data functions store only a name and an index, and the
// test functions rebuild it and pick by index, so the std::function members never pass through
// QTest's data table.
QList<EditCase> EditCases()
{
    const auto none = [] {};
    // The bypass and reset rows first give one band a gain of 660, and the frame they expect is
    // for that band.
    return {
        {"output 3 gain typed", none, [](Ormix* w) { return TypeInto(StripBox(w, 2, "QSpin_CH_Gain"), "-6.5"); },
         {WriteFrame(Frame::TypeOutput, 2, ChannelBlock::SettingsItem, Live, Hex("01 00 17 02 00 00 00 03"))}},
        {"output 3 muted", none, [](Ormix* w) { return Click(StripButton(w, 2, "QCH_B_Mute")); },
         {WriteFrame(Frame::TypeOutput, 2, ChannelBlock::SettingsItem, Live, Hex("00 00 58 02 00 00 00 03"))}},
        {"output 1 polarity inverted", none, [](Ormix* w) { return Click(StripButton(w, 0, "QCH_B_Pharse")); },
         {WriteFrame(Frame::TypeOutput, 0, ChannelBlock::SettingsItem, Live, Hex("01 01 58 02 00 00 00 01"))}},
        {"output 2 delay typed in ms", none, [](Ormix* w) { return TypeInto(StripBox(w, 1, "QSpin_CH_Delay"), "1"); },
         {WriteFrame(Frame::TypeOutput, 1, ChannelBlock::SettingsItem, Live, Hex("01 00 58 02 30 00 00 01"))}},
        {"band 3 gain typed", none, [](Ormix* w) { return TypeInto(ColumnBox(w, 2, "QSpin_EQDB"), "3.5"); },
         {WriteFrame(Frame::TypeOutput, 0, 2, Live, Hex("3F 00 7B 02 0E 00 00 00"))}},
        {"band 1 frequency typed", none, [](Ormix* w) { return TypeInto(ColumnBox(w, 0, "QSpin_Freq"), "100"); },
         {WriteFrame(Frame::TypeOutput, 0, 0, Live, Hex("64 00 58 02 0E 00 00 00"))}},
        {"band 1 bandwidth typed as Q", none, [](Ormix* w) { return TypeInto(ColumnBox(w, 0, "QSpin_EQBW"), "2"); },
         {WriteFrame(Frame::TypeOutput, 0, 0, Live, Hex("19 00 58 02 43 00 00 00"))}},
        {"band 5 bypassed", [] { CurProgram.channels[0].bands[4].setGain(660); },
         [](Ormix* w) { return Click(ChildOf<myPushButton>(w->EQColumns[4], "QB_ByPass")); },
         {WriteFrame(Frame::TypeOutput, 0, 4, Live, Hex("A0 00 58 02 0E 00 00 00"))}},
        {"whole EQ bypassed", [] { CurProgram.channels[0].bands[1].setGain(660); },
         [](Ormix* w) { return Click(ChildOf<myPushButton>(w, "QBtn_EQ_Bypass")); },
         {WriteFrame(Frame::TypeOutput, 0, 1, Live, Hex("28 00 58 02 0E 00 00 00"))}},
        {"whole EQ reset", [] { CurProgram.channels[0].bands[1].setGain(660); },
         [](Ormix* w) { return Click(ChildOf<QPushButton>(w, "QBtn_EQ_Reset")); },
         {WriteFrame(Frame::TypeOutput, 0, 1, Live, Hex("28 00 58 02 0E 00 00 00"))}},
        {"high-pass type chosen", none, [](Ormix* w) { return ChooseUnguarded(w->HiPassPanel, "QComBox_HiType", 1); },
         {WriteFrame(Frame::TypeOutput, 0, ChannelBlock::HLPItemNo, Live, Hex("14 00 01 01 20 4E 00 01"))}},
        {"high-pass slope chosen", none, [](Ormix* w) { return ChooseUnguarded(w->HiPassPanel, "QComBox_HiOct", 0); },
         {WriteFrame(Frame::TypeOutput, 0, ChannelBlock::HLPItemNo, Live, Hex("14 00 00 00 20 4E 00 01"))}},
        {"high-pass frequency typed", none, [](Ormix* w) { return TypeInto(ChildOf<NumSpin>(w->HiPassPanel, "QSP_Hi_Freq"), "80"); },
         {WriteFrame(Frame::TypeOutput, 0, ChannelBlock::HLPItemNo, Live, Hex("50 00 00 01 20 4E 00 01"))}},
        {"master volume typed", none, [](Ormix* w) { return TypeInto(ChildOf<NumSpin>(w->MainGainPanel, "QSP_Gain"), "-10"); },
         {WriteFrame(Frame::TypeSystem, SysId::Input, 0, Live, Hex("01 00 3C 32 3C 3C 3C 3C"))}},
        {"master output switched off", none,
         [](Ormix* w) { return Click(ChildOf<myPushButton>(w->MainGainPanel, "QButton_GainMute")); },
         {WriteFrame(Frame::TypeSystem, SysId::Output, 0, Live, Hex("1B 00 00 00 00 00 00 01"))}},
    };
}
}

class TestWindowEdits : public QObject {
    Q_OBJECT

private slots:
    void withoutThread_data()
    {
        QTest::addColumn<int>("index");
        const QList<EditCase> cases = EditCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(cases[i].name) << i;
    }
    void withoutThread()
    {
        QFETCH(int, index);
        const EditCase c = EditCases()[index];
        WindowFixture fx;
        Ormix* window = fx.Open();
        QVERIFY(QTest::qWaitForWindowActive(window, LinkWaitMs));
        DetectorFrames detector;
        // Order matters here. The detector exists first, before() changes the model,
        // UpdateAllControls shows it, and SettleImage takes it as the starting image, so only the
        // edit's own frames are drained below.
        c.before();
        window->UpdateAllControls(false);
        DetectorFrames::SettleImage();
        QVERIFY(c.edit(window));
        QStringList got, want;
        for (const QByteArray& f : detector.Drain())
            got << ToHex(f);
        for (const QByteArray& f : c.expected)
            want << ToHex(f);
        // Frames are compared as hex strings, so a failure prints readable bytes. Both count and
        // order must match.
        QCOMPARE(got, want);
    }

    // The same edits reach the processor, on one connection: each row starts
    // from the defaults the table assumes, once the link has sent them and
    // polls again.
    void throughTheProcessor_data() { withoutThread_data(); }
    void throughTheProcessor()
    {
        QFETCH(int, index);
        const EditCase c = EditCases()[index];
        // One connected window serves every row, so each row must undo what the previous row left.
        Ormix* window = ConnectedWindow();
        QVERIFY(window);
        {
            // The link's mutex is held while the globals are reset and before() runs, so the link
            // thread never sees them half changed.
            QMutexLocker lock(&window->CurrentLink()->LinkMutex);
            ForgetReceivedFrames(*device_);
            // Every row starts from DefaultProgram and InitSysData, whatever the previous row
            // wrote.
            CurProgram = DefaultProgram;
            CurSysData = InitSysData;
            c.before();
        }
        window->UpdateAllControls(false);
        // Polls come only when the detector finds nothing: three after the
        // reset, and it has all been sent.
        QTRY_VERIFY_WITH_TIMEOUT(PollsAfterLastRequest(*device_, 3), LinkWaitMs);
        // Frames from the reset are dropped, so only the edit's requests are compared.
        ForgetReceivedFrames(*device_);
        QVERIFY(c.edit(window));
        // At least as many requests as expected, followed by three polls, means the detector has
        // nothing more to send. The exact compare below still catches any extra frame.
        QTRY_VERIFY_WITH_TIMEOUT(ReceivedRequests(*device_).size() >= c.expected.size()
                                     && PollsAfterLastRequest(*device_, 3),
                                 LinkWaitMs);
        QStringList got, want;
        for (const QByteArray& f : ReceivedRequests(*device_))
            got << ToHex(f);
        for (const QByteArray& f : c.expected)
            want << ToHex(f);
        QCOMPARE(got, want);
    }

    void cleanupTestCase()
    {
        // The window goes before the device it is connected to.
        connected_.reset();
        device_.reset();
    }

private:
    // The window is opened lazily on the first row and reused. It returns null if connecting or
    // activation fails within LinkWaitMs.
    Ormix* ConnectedWindow()
    {
        if (!connected_) {
            device_ = std::make_unique<SimBusDevice>();
            connected_ = std::make_unique<WindowFixture>();
            if (!connected_->OpenConnected(*device_))
                return nullptr;
            connected_->window->activateWindow();
            if (!QTest::qWaitForWindowActive(connected_->window.get(), LinkWaitMs))
                return nullptr;
        }
        return connected_->window.get();
    }

    // Declared before connected_, so on destruction the window would also go first.
    std::unique_ptr<SimBusDevice> device_;
    std::unique_ptr<WindowFixture> connected_;
};

TAVRIK_TEST_MAIN(TestWindowEdits)
#include "test_window_edits.moc"
