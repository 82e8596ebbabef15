#pragma once
// The tool's only main window: a frameless, skinned dialog that hosts the
// panels of the processor's settings, links to the processor and drives the
// keyboard and wheel stepping of every window.

#include "controls/MainWindowOps.h"
#include "controls/WindowDrag.h"
#include "dialogs/UpgradeFlow.h"
#include "link/UsbAccess.h"
#include "mainwindow/FocusList.h"
#include "model/ToolSettings.h"
#include "model/ParamImage.h"

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QVector>

#include <array>
#include <memory>

class CH_OutRoute;
class DelayDlg;
class ListeningWindow;
class SettingsWindow;
class Channel_LineDlg;
class DataCommunication;
class HLP_Dlg;
class MainGain_Dlg;
class OutEQControls;
class PictureInAdvance;
class PresetForm;
class LoadDisplayDlg;
class QMsgBox;
class MixInputDlg;
class myPushButton;
class NumSpin;
class PixmapSlider;
class QKeyEvent;
class QWheelEvent;
class UpgradeProcessDlg;
struct PeakingFilter;

namespace Ui {
class Ormix;
}

class Ormix : public QDialog, public MainWindowOps {
    Q_OBJECT
public:
    // The title row that drags the window, in design pixels.
    static constexpr int TitleDragRows = 30;
    static constexpr int LanguageGuardMs = 500;
    static constexpr int BusyWindowMs = 1000;
    static constexpr int CloseFadeMs = 1000;
    // How long a close waits beyond its fade for the link to send the last edits.
    static constexpr int CloseSendLimitMs = 2000;
    // How long a click on "Connected" waits for the link to send the last edits.
    static constexpr int LetGoSendLimitMs = 2000;
    static constexpr int OverlayFadeInMs = 300;
    static constexpr int NoDeviceMsgMs = 2000;
    static constexpr int LinkLostMsgMs = 2200;
    // Tries again at a processor that is there but does not open yet: about two seconds.
    static constexpr int ConnectRetryMs = 250;
    static constexpr int ConnectRetries = 8;

    // Band columns built; the first EQBandCount of them are shown.
    static constexpr int EQColumnCount = 31;
    static constexpr int NoBand = -1;
    // Above the band indices: the crossover points of the curve view.
    static constexpr int HighPassItem = 31;
    static constexpr int LowPassItem = 32;

    explicit Ormix(QWidget* parent = nullptr);
    ~Ormix() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    void SelectOutputChannel(int channel);
    void BuildFocusList();
    void ScaleChildWidgets();
    void UpdateLanguageFont();
    bool CreateDefaultDataFile();

    // Panel coordination.
    void UpdateAllControls(bool skipRoutes);
    void ResetLinkButtons();
    void UpdateInputSourceCombo();
    void MarkLinkedChannels(int channel);
    void UnmarkLinkedChannels(int channel);
    void SetCHMapLocked(bool locked);
    // The open delay, listening-position and settings windows show the
    // image again; the settings only when the system data may have changed.
    void RefreshOwnedWindows(bool systemDataToo);
    // The left/right link flag: always on for this processor; on other
    // variants the given flag, which also locks the channel-type buttons.
    void SetRLLinkFlag(bool flag);

    // The link.
    void ConnectUsbDevice(bool silent);
    void StartUsbLink();
    void StopUsbLink();
    // Lets the processor go once the link has sent what was edited before.
    void LetGoOnceSent();
    // Status replies stay ignored until a loaded complete file's download is over.
    void HoldBusyFlagForDownload();

    // What the windows below reach through MainWnd, which is this window while it lives.
    void SetBusyFlag() override;
    void UpdateMainGainPanel() override;
    void SetKeySwallowFlag(bool on) override;

    // The file menu: its signals at construction; its complete-state entries
    // and the link's read of the stored programs while a link runs (null: none).
    void ConnectFileMenu();
    void SetFileMenuLink(DataCommunication* link);
    // The options menu: its signals to the window's upgrade flow and its texts.
    void ConnectOptionsMenu();
    // The options menu's delay, listening-position and settings windows.
    void ConnectWindowMenus();
    void OpenDelayWindow();
    void OpenListeningWindow();
    void OpenSettingsWindow();
    DataCommunication* CurrentLink() const;
    LoadDisplayDlg* Overlay() const;
    UpgradeFlow* Upgrade() const { return upgradeFlow_.get(); }
    UpgradeProcessDlg* UpgradeWindow() const;

    bool KeyStepFocused(QObject* watched, QKeyEvent* event);
    bool WheelStepFocused(QWheelEvent* event);
    bool HasFocusInside() const;

    MainGain_Dlg* MainGainPanel = nullptr;
    std::array<CH_OutRoute*, OutChannelMax> OutRoutes{};
    HLP_Dlg* HiPassPanel = nullptr;
    HLP_Dlg* LoPassPanel = nullptr;
    PresetForm* PresetPanel = nullptr;
    std::array<OutEQControls*, EQColumnCount> EQColumns{};
    Channel_LineDlg* CurveSelector = nullptr;
    // The open mixer, else null: its boxes take the keys and the wheel.
    QPointer<MixInputDlg> MixerDlg;

    Byte EQBypassEnabled = 0;
    Byte GEQMode = 0;
    Byte LanguageGuard = 0;
    QString DefaultDataPath;
    QList<NumSpin*> FocusList;

public slots:
    void ChangeLanguage();
    void on_btnMenu_Min_clicked();
    void on_btnMenu_Close_clicked();
    void SLOT_CloseWindows();

    void SLOT_USB_UnLink(bool mShowDlg = true);
    void SLOT_LinkUSB_Func(bool mFlag);
    void OpenUpdateHex_Usb_Connect();
    void SLOT_AutoConnectUSB();
    void SLOT_PresetFile_Func(bool mFlag);
    void SLOT_showProcessBar();
    void SLOT_ReDataOver();
    void SLOT_ReLampDataOver();
    void SLOT_UpData_ReOpenUSB();
    void SLOT_Close_UpdateHex_Func();
    void SLOT_SetHexPersent(int mPos);
    void SLOT_SetHexProcess(QString str);
    void SLOT_ProgressBar_LoadOver();
    // In place of the native device-change messages.
    void SLOT_DeviceArrived(const QString& path);
    void SLOT_DeviceRemoved(const QString& path);

    void SLOT_Show_CurEffName();
    void SLOT_CheckEQByPass();
    void SLOT_Update_EQMap(int mEQ_Num = NoBand);
    void SLOT_UpdateLink_CHGain(int mRouteID);
    void SLOT_UpdateEQData(int mEQ_Num, bool updateEQMap = true);
    // A file's EQ filters into the selected output's bands: a graphic EQ
    // becomes parametric first, as the PEQ/GEQ button makes it.
    void ApplyEQFilters(const QVector<PeakingFilter>& filters);

    void on_QB_Reset_map_clicked();
    void on_QBtn_RL_Link_clicked();
    void on_QBtn_EQ_Reset_clicked();
    void on_QBtn_EQ_Bypass_clicked();
    void on_QBtn_PEQ_GEQ_clicked();
    void on_QBtn_Link12_clicked();
    void on_QBtn_Link34_clicked();
    void on_QBtn_Link56_clicked();
    void on_QBtn_Mixer_clicked();

    void on_QBtn_LinkUSB_clicked();
    void on_QCom_InputSource_currentIndexChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The window manager's close takes the close button's way.
    void closeEvent(QCloseEvent* event) override;

private:
    void SetUpMainWindow();
    void SkinFormButtons();
    void CreatePanels();
    void ConnectPanels();
    // Every strip shows its delay in DelayUnit.
    void ShowStripDelayUnits();
    // What the window shows of a link it no longer has: no program name, no overlay, not busy.
    void ClearLinkedScreen();
    void PlaceCurveView();
    void RetranslatePanels();
    void RefreshShownColumns();
    // The pair of outputs left, left + 1 and its button: unlinks when linked, else asks and links.
    void TogglePairLink(int left, myPushButton* button);
    // The PEQ/GEQ switch of the selected output and its linked ones, without asking.
    void SwitchEQMode(Byte mode);
    void RetranslateButtons();
    void SetLinkedState(bool linked);
    void TryConnect();
    // The lost-link box, unless one shows already (it stands for this loss too).
    void ShowLinkLost();
    void PassOverLinkedProcessor();
    void OnOverlayHidden();
    // The upgrade takes the processor: the link goes without a message, and
    // without waiting in this thread for its transaction in flight.
    void ReleaseLinkForUpgrade();
    // An upgrade that never started gives the link back.
    void RelinkAfterUpgrade(const QString& path);
    void ConnectLinkSignals(DataCommunication* link);
    // Stops and ends the link thread as the window goes.
    void StopLinkForClose();
    const QPixmap& Background();

    HID_UsbTool usbTool_;
    std::unique_ptr<Ui::Ormix> ui_;
    QPointer<DataCommunication> LinkThread;
    std::unique_ptr<LoadDisplayDlg> LoadOverlay;
    QPointer<DelayDlg> delayWindow_;
    QPointer<ListeningWindow> listeningWindow_;
    QPointer<SettingsWindow> settingsWindow_;
    // The panels whose entry boxes make the focus list.
    FocusPanels focusPanels_{};
    FocusListLayout focusLayout_{};
    // Unrounded: at 1.15 the rows end at 34.5, so y 34 still drags.
    WindowDrag drag_{this, TitleDragRows * ScaleFactor};
    // The box telling of a lost link while it shows: it stands for a further loss too.
    QPointer<QMsgBox> linkLostBox_;
    // A file download's overlay is showing: every panel is refreshed when it goes.
    bool refreshAfterOverlay_ = false;
    // The processor came back from its restart after the upgrade's final
    // step before the window heard the end: it is connected then.
    bool arrivedAtUpgradeEnd_ = false;
    // The program is ending: nothing is started any more.
    bool closing_ = false;
    // The close button or the window manager asked to close: the fade runs.
    bool closeRequested_ = false;
    // A click on "Connected" waits for the last edits to go out.
    bool letGoPending_ = false;
    int connectRetriesLeft_ = 0;
    bool connectRetrySilent_ = false;
    // This look let a processor of another firmware go.
    bool passedOverAny_ = false;
    QTimer connectRetry_;
    QTimer languageGuardTimer_;
    QTimer busyTimer_;
    QString backgroundPath_;
    QPixmap background_;
    // Decoded while the window is built; taken at the first paint.
    std::unique_ptr<PictureInAdvance> backgroundInAdvance_;
    // Last: its windows go before the rest of the window.
    std::unique_ptr<UpgradeFlow> upgradeFlow_ = std::make_unique<UpgradeFlow>();
};
