// The main window's operations as the windows below it reach them through
// MainWnd: the input-source panel's busy second and master-volume refresh,
// and the password gate's switch of the stray-key swallowing.

#include "WindowActions.h"

#include "controls/MainWindowOps.h"
#include "controls/NumSpin.h"
#include "extras/EncryPwd_Dlg.h"
#include "extras/InputSourceDlg.h"
#include "mainwindow/KeyStepping.h"
#include "mainwindow/panels/MainGain_Dlg.h"
#include "support/TestMain.h"
#include "model/ProgramImages.h"

#include <QComboBox>
#include <QDialog>

#include <functional>

using namespace testsupport;

namespace {
// Each source gets its own volume, so the value ShownVolume reads tells which source's gain the
// main window loaded.
constexpr Byte HighLevel = 1;
constexpr Byte Bluetooth = 2;
constexpr Byte LowLevel = 3;
constexpr Byte HighLevelVolume = 60;
constexpr Byte BluetoothVolume = 30;
constexpr Byte LowLevelVolume = 45;

using PanelEdit = std::function<void(InputSourceDlg*)>;

// Reads the gain spin box inside the main window's MainGainPanel, where the master-volume refresh
// leaves the current source's gain.
int ShownVolume(Ormix* w)
{
    return ChildOf<NumSpin>(w->MainGainPanel, "QSP_Gain")->value();
}
}
// QTest data columns and QFETCH need the std::function type registered as a metatype.
Q_DECLARE_METATYPE(PanelEdit)

class TestMainWindowOps : public QObject {
    Q_OBJECT

private slots:
    // Puts swallowing back on after every test, because passwordGateSwitchesTheStrayKeys sets the
    // flag to either value.
    void cleanup() { KeySwallowFlag = 1; }

    void windowStandsAsMainWndWhileItLives()
    {
        WindowFixture fixture;
        // MainWnd is null before Open, points at the window as a MainWindowOps while it lives, and
        // is null again once fixture.window is reset and the window destroyed.
        QCOMPARE(MainWnd, nullptr);
        Ormix* w = fixture.Open();
        QCOMPARE(MainWnd, static_cast<MainWindowOps*>(w));
        fixture.window.reset();
        QCOMPARE(MainWnd, nullptr);
    }

    void sourceChangeGivesTheBusySecondAndTheNewVolume_data()
    {
        QTest::addColumn<PanelEdit>("edit");
        QTest::addColumn<int>("volume");
        QTest::newRow("Bluetooth button") << PanelEdit([](InputSourceDlg* p) {
            Click(ChildOf<QPushButton>(p, "QBtn_BLE"));
        }) << int(BluetoothVolume);
        QTest::newRow("input combo: low level") << PanelEdit([](InputSourceDlg* p) {
            ChildOf<QComboBox>(p, "QCom_InputSource")->setCurrentIndex(1);
        }) << int(LowLevelVolume);
        // Only the mixer changes here and the input source stays high level, so the expected
        // volume is the high-level gain.
        QTest::newRow("mixer combo: off, the volume stays") << PanelEdit([](InputSourceDlg* p) {
            ChildOf<QComboBox>(p, "QCom_MixerSource")->setCurrentIndex(4);
        }) << int(HighLevelVolume);
    }
    void sourceChangeGivesTheBusySecondAndTheNewVolume()
    {
        QFETCH(PanelEdit, edit);
        QFETCH(int, volume);
        WindowFixture fixture;
        CurSysData.setInputSource(HighLevel);
        CurSysData.setMainGain(HighLevel, HighLevelVolume);
        CurSysData.setMainGain(Bluetooth, BluetoothVolume);
        CurSysData.setMainGain(LowLevel, LowLevelVolume);
        // The input is high level and the mixer low level, so both combos start on a value the
        // edits can move away from.
        CurSysData.setMixerSource(LowLevel);
        Ormix* w = fixture.Open();
        // Before any edit the window shows the high-level gain, the gain of the stored source.
        QCOMPARE(ShownVolume(w), int(HighLevelVolume));
        InputSourceDlg panel;
        // Fills the combos from CurSysData before the edit, so the index each row sets is a change
        // from the stored source.
        panel.UpdateSourceControls();
        panel.show();

        edit(&panel);
        // Nothing processes events between the edit and these checks, so the busy flag and the new
        // volume must both be set during the edit itself.
        QVERIFY(BusyFlag);
        QCOMPARE(ShownVolume(w), volume);
        // The busy flag then clears on its own within LinkWaitMs.
        QTRY_VERIFY_WITH_TIMEOUT(!BusyFlag, LinkWaitMs);
    }

    void passwordGateSwitchesTheStrayKeys_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<bool>("escapeCloses");
        QTest::newRow("UpdateKeyStatus_FALSE: Escape reaches a dialog") << "UpdateKeyStatus_FALSE" << true;
        QTest::newRow("UpdateKeyStatus_TRUE: Escape is swallowed") << "UpdateKeyStatus_TRUE" << false;
    }
    void passwordGateSwitchesTheStrayKeys()
    {
        QFETCH(QString, slot);
        QFETCH(bool, escapeCloses);
        WindowFixture fixture;
        Ormix* w = fixture.Open();
        // The window filters the whole application's events, as in the program, so the Escape
        // below passes the stray-key swallowing.
        qApp->installEventFilter(w);
        // The flag starts opposite to what the slot should leave: 1 before UpdateKeyStatus_FALSE
        // and 0 before UpdateKeyStatus_TRUE, so the comparison proves the slot changed it.
        KeySwallowFlag = escapeCloses ? 1 : 0;
        EncryPwd_Dlg gate;
        // The slot is called by name through the meta-object; invokeMethod returns false if the
        // gate has no such slot.
        QVERIFY(QMetaObject::invokeMethod(&gate, qPrintable(slot)));
        QCOMPARE(int(KeySwallowFlag), escapeCloses ? 0 : 1);

        QDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // The plain dialog closes on Escape only when the gate has cleared the flag.
        QCOMPARE(dialog.isVisible(), !escapeCloses);
    }
};

TAVRIK_TEST_MAIN(TestMainWindowOps)
#include "test_main_window_ops.moc"
