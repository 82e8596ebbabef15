// The windows the options menu opens beside the main window, against the
// substitute processor: each opens without a loop of its own (the main
// window keeps taking input), an edit in it reaches the processor as the
// write it makes, and it shows what a later read, recall or file load put
// into the image. A right click on an output's name button opens that
// output's channel-type menu at the button.

#include "WindowActions.h"
#include "support/FrameBytes.h"
#include "support/ProcessorState.h"
#include "support/TestMain.h"
#include "support/WindowInput.h"

#include "controls/NumSpin.h"
#include "delay/DelayDlg.h"
#include "delay/ListeningWindow.h"
#include "controls/FileDialogs.h"
#include "dialogs/OptionsMenuBtn.h"
#include "dialogs/PresetFileBtn.h"
#include "presets/PresetFileInfo.h"
#include "dialogs/SettingsWindow.h"
#include "mainwindow/panels/CH_Map_Button.h"
#include "model/ImageLock.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>

using namespace testsupport;

namespace {
enum Entry { DelayEntry = 3, ListeningEntry = 4, SettingsEntry = 5 };
constexpr int DelaySamplesOfOneMs = 48;

// The delay box standing for an output on the plan.
NumSpin* DelayBoxOf(DelayDlg* dialog, int output)
{
    for (NumSpin* box : dialog->findChildren<NumSpin*>())
        if (box->Route == output && box->isVisible())
            return box;
    return nullptr;
}

QString DelayWrite(int channel)
{
    return DescribedWrite(Frame::TypeOutput, channel, ChannelBlock::SettingsItem, Frame::LiveProgram,
                          ParamItemSize);
}

int Delay(int channel) { return CurProgram.channels[std::size_t(channel)].settings.delay(); }
}

class TestWindowOptionWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx_;
    std::unique_ptr<SimBusDevice> device_;

    Ormix* OpenLinked(const char* name)
    {
        device_ = std::make_unique<SimBusDevice>(NamedSim(name));
        if (!fx_->OpenConnected(*device_) || !Settled(*device_))
            return nullptr;
        ForgetReceivedFrames(*device_);
        return fx_->window.get();
    }
    void Choose(Entry entry)
    {
        fx_->Child<OptionsMenuBtn>("QB_Option_Menu")->Menu()->actions().at(entry)->trigger();
    }
    QStringList Received() { return Described(ReceivedRequests(*device_)); }

private slots:
    void init() { fx_ = std::make_unique<WindowFixture>(); }
    void cleanup()
    {
        fx_.reset();
        device_.reset();
    }

    void delayDialogWritesTheTypedDelay()
    {
        Ormix* w = OpenLinked("delay-window");
        QVERIFY(w);
        Choose(DelayEntry);
        auto* dialog = ShownWindow<DelayDlg>();
        QVERIFY(dialog);
        QVERIFY(!QApplication::activeModalWidget());
        NumSpin* box = DelayBoxOf(dialog, 2);
        QVERIFY(box);
        QVERIFY(ClickAsUser(box));
        QTRY_VERIFY(box->hasFocus() && box->findChild<QLineEdit*>()->hasSelectedText());
        TypeAsUser(dialog, QStringLiteral("1"));
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        QTRY_COMPARE(Delay(2), DelaySamplesOfOneMs);
        QCOMPARE(StripBox(w, 2, "QSpin_CH_Delay")->value(), DelaySamplesOfOneMs);
        QTRY_VERIFY_WITH_TIMEOUT(Received() == QStringList{DelayWrite(2)} && Settled(*device_), LinkWaitMs);
        // The main window still takes input: its output buttons select.
        QVERIFY(ClickAsUser(StripButton(w, 4, "QButton_CH")));
        QTRY_COMPARE(CurOutCH, 4);
        // A second choice brings the same dialog to the front.
        Choose(DelayEntry);
        QCOMPARE(ShownWindow<DelayDlg>(), dialog);
    }

    void listeningPositionWritesTheSeatsDelays()
    {
        Ormix* w = OpenLinked("listening-window");
        QVERIFY(w);
        Choose(ListeningEntry);
        auto* window = ShownWindow<ListeningWindow>();
        QVERIFY(window);
        QVERIFY(!QApplication::activeModalWidget());
        QStringList expected;
        const int driverSeat[] = {245, 162, 183, 0};
        for (int c = 0; c < 4; ++c)
            if (Delay(c) != driverSeat[c])
                expected << DelayWrite(c);
        QVERIFY(ClickAsUser(window->findChild<QWidget*>(QStringLiteral("QBtn_FrontLeft"))));
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(Delay(c), driverSeat[c]);
            QCOMPARE(StripBox(w, c, "QSpin_CH_Delay")->value(), driverSeat[c]);
        }
        QTRY_VERIFY_WITH_TIMEOUT(Received() == expected && Settled(*device_), LinkWaitMs);
    }

    void settingsWriteTheNoiseGate()
    {
        Ormix* w = OpenLinked("settings-window");
        QVERIFY(w);
        const Byte before = CurSysData.noiseGate();
        Choose(SettingsEntry);
        auto* window = ShownWindow<SettingsWindow>();
        QVERIFY(window);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(ClickAsUser(window->findChild<QWidget*>(QStringLiteral("QBtn_Noise"))));
        QCOMPARE(CurSysData.noiseGate(), Byte(before ? 0 : 1));
        QTRY_VERIFY_WITH_TIMEOUT(Received() == QStringList{SystemWrite(SysId::Output)} && Settled(*device_),
                                 LinkWaitMs);
        // The advanced part leaves the noise gate to the noise-gate part.
        QVERIFY(!window->findChild<QWidget*>(QStringLiteral("QBtn_InputNoise"))->isVisible());
    }

    // The open windows show what the image holds after a read of the processor.
    void windowsFollowTheNextRead()
    {
        Ormix* w = OpenLinked("windows-reread");
        QVERIFY(w);
        Choose(DelayEntry);
        Choose(SettingsEntry);
        auto* dialog = ShownWindow<DelayDlg>();
        QVERIFY(dialog && ShownWindow<SettingsWindow>());
        const int processorDelay = 77;
        ChangeProcessorChannel(*device_, Frame::LiveProgram, 2, [&](ChannelBlock& channel) {
            channel.settings.setDelay(std::uint16_t(processorDelay));
        });
        w->SLOT_USB_UnLink(false);
        QVERIFY(fx_->LinkGone());
        w->SLOT_AutoConnectUSB();
        QVERIFY(fx_->Connected(2));
        QCOMPARE(DelayBoxOf(dialog, 2)->value(), processorDelay);
        QCOMPARE(ShownWindow<SettingsWindow>()
                     ->findChild<myPushButton*>(QStringLiteral("QBtn_Noise"))
                     ->isBtnChecked(),
                 CurSysData.noiseGate() != 0);
    }

    // A refresh while the user is in a box of the delay dialog writes
    // nothing, leaves the user in that box, and the next typed delay shifts
    // the linked output from what the box shows now.
    void delayDialogRefreshKeepsTheBoxBeingEdited()
    {
        Ormix* w = fx_->Open();
        QVERIFY(SelectOutput(w, 0));
        QVERIFY(ClickAnsweringLinkQuestion(FormButton(w, "QBtn_Link12"), LeftToRight));
        Choose(DelayEntry);
        auto* dialog = ShownWindow<DelayDlg>();
        QVERIFY(dialog);
        dialog->activateWindow();
        NumSpin* box = DelayBoxOf(dialog, 0);
        QVERIFY(box && ClickAsUser(box));
        QTRY_VERIFY(box->hasFocus() && box->findChild<QLineEdit*>()->hasSelectedText());
        const int partnerBefore = Delay(1);
        {
            ImageLock lock;
            CurProgram.channels[0].settings.setDelay(DelaySamplesOfOneMs);
        }
        w->UpdateAllControls(true);
        QCOMPARE(box->value(), DelaySamplesOfOneMs);
        QCOMPARE(Delay(1), partnerBefore);
        QVERIFY(box->hasFocus());
        QTRY_VERIFY(box->findChild<QLineEdit*>()->hasSelectedText());
        TypeAsUser(dialog, QStringLiteral("2"));
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        QTRY_COMPARE(Delay(0), 2 * DelaySamplesOfOneMs);
        QCOMPARE(Delay(1), partnerBefore + DelaySamplesOfOneMs);
    }

    // Offline too: a loaded file's delays show in the open delay dialog.
    void delayDialogFollowsALoadedFile()
    {
        Ormix* w = fx_->Open();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("delays.vxis"));
        const int fileDelay = 90;
        {
            ImageLock lock;
            CurProgram.channels[2].settings.setDelay(std::uint16_t(fileDelay));
        }
        PresetFileInfo record;
        QVERIFY(record.SavePresetFile(path, true));
        {
            ImageLock lock;
            CurProgram.channels[2].settings.setDelay(0);
        }
        w->UpdateAllControls(false);
        Choose(DelayEntry);
        auto* dialog = ShownWindow<DelayDlg>();
        QVERIFY(dialog);
        QCOMPARE(DelayBoxOf(dialog, 2)->value(), 0);
        ChooseInFileMenu(w, OpenSingle, path);
        QCOMPARE(Delay(2), fileDelay);
        QCOMPARE(DelayBoxOf(dialog, 2)->value(), fileDelay);
    }

    void rightClickOnNameButtonChoosesTheType()
    {
        Ormix* w = OpenLinked("type-menu");
        QVERIFY(w);
        myPushButton* name = StripButton(w, 2, "QButton_CH");
        const QRect shownBefore = fx_->window->OutRoutes[2]->geometry();
        QTest::mouseClick(w->windowHandle(), Qt::RightButton, Qt::NoModifier, name->mapTo(w, name->rect().center()));
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
        QCOMPARE(menu, ChildOf<CH_Map_Button>(w->OutRoutes[2], "QB_CH_TypeName")->TypeMenu());
        QCOMPARE(menu->pos(), name->mapToGlobal(QPoint(0, name->height())));
        QVERIFY(!QApplication::activeModalWidget());
        // "空" (no type) is the menu's first entry, a click on it as a hand gives it.
        QAction* none = menu->actions().first();
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(none).center());
        QTRY_COMPARE(int(CurSysData.chType(2)), int(ChType::None));
        QTRY_VERIFY_WITH_TIMEOUT(Received().contains(SystemWrite(SysId::ChTypes)) && Settled(*device_),
                                 LinkWaitMs);
        QCOMPARE(fx_->window->OutRoutes[2]->geometry(), shownBefore);
    }
};

TAVRIK_TEST_MAIN(TestWindowOptionWindows)
#include "test_window_option_windows.moc"
