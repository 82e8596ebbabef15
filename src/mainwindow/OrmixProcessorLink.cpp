// The main window's link to the processor: connecting and unlinking, device arrivals and
// removals, the firmware-upgrade link, the loading overlay and the takeover of
// the processor's status.

#include "mainwindow/Ormix.h"

#include "ui_Ormix.h"

#include "controls/QMsgBox.h"
#include "controls/ShowMsgBox.h"
#include "dialogs/LoadDisplayDlg.h"
#include "dialogs/PresetFileBtn.h"
#include "dialogs/UpgradeProcessDlg.h"
#include "link/DataCommunication.h"
#include "link/SendDrain.h"
#include "link/SendQueue.h"
#include "link/UpgradeState.h"
#include "link/UsbAccess.h"
#include "mainwindow/panels/MainGain_Dlg.h"
#include "model/GlobalConfig.h"
#include "model/LinkState.h"
#include "model/ProgramImages.h"
#include "model/ImageLock.h"

#include <QCoreApplication>
#include <QPropertyAnimation>

#include <memory>
#include <utility>

namespace {
// Input-source codes of the combo's entries, and the status values taken over.
constexpr Byte SourceHighLevel = 1;
constexpr Byte SourceLowLevel = 3;
constexpr Byte SourceBluetooth = 2;
constexpr Byte SourceDigital = 0;
constexpr int ComboHighLevel = 0;
constexpr int ComboLowLevel = 1;
constexpr int ComboBluetooth = 2;
constexpr unsigned long CloseWaitSliceMs = 50;

constexpr int LampInputSource = LampIndex::InputSource;
constexpr int LampFirstMainGain = LampIndex::FirstMainGain;
constexpr int MainGainCount = LampIndex::MainGainCount;
constexpr int LampMasterOutput = LampIndex::MasterOutput;

Byte SourceOfComboIndex(int index)
{
    switch (index) {
    case ComboHighLevel:
        return SourceHighLevel;
    case ComboLowLevel:
        return SourceLowLevel;
    case ComboBluetooth:
        return SourceBluetooth;
    default:
        return SourceDigital;
    }
}

int ComboIndexOfSource(Byte source)
{
    if (source == SourceBluetooth)
        return ComboBluetooth;
    if (source == SourceLowLevel)
        return ComboLowLevel;
    return ComboHighLevel;
}
}

DataCommunication* Ormix::CurrentLink() const
{
    return LinkThread.data();
}

LoadDisplayDlg* Ormix::Overlay() const
{
    return LoadOverlay.get();
}

UpgradeProcessDlg* Ormix::UpgradeWindow() const
{
    return upgradeFlow_->ProgressWindow();
}

void Ormix::ConnectUsbDevice(bool silent)
{
    if (UsbLinked)
        return;
    connectRetriesLeft_ = ConnectRetries;
    connectRetrySilent_ = silent;
    passedOverAny_ = false;
    LookAfresh();
    TryConnect();
}

// A processor that is listed but does not open yet (a socket that appears
// before it accepts, a node udev has not handed over) or that went away
// during the open is tried again for a while before the user hears that
// none was found. A look that passed over a processor of another firmware
// and found no other ends as that link did.
void Ormix::TryConnect()
{
    connectRetry_.stop();
    if (UsbLinked || upgradeFlow_->IsUnderWay())
        return;
    if (FindOpenUsbDevice())
        StartUsbLink();
    else if (OpenMayBeRetried() && connectRetriesLeft_-- > 0)
        connectRetry_.start();
    else if (passedOverAny_)
        ShowLinkLost();
    else if (!connectRetrySilent_)
        OpenMsgBox(tr("未找到设备！"), MsgBoxIconWarning, MsgBoxYes, NoDeviceMsgMs);
}

void Ormix::ShowLinkLost()
{
    if (!linkLostBox_)
        linkLostBox_ = OpenMsgBox(tr("USB连接已断开！"), MsgBoxIconUsbLost, MsgBoxYes, LinkLostMsgMs);
}

// The look goes on past a processor of another firmware.
void Ormix::PassOverLinkedProcessor()
{
    PassOverProcessor(UsbDevicePath);
    passedOverAny_ = true;
    SLOT_USB_UnLink(false);
    TryConnect();
}

void Ormix::SLOT_AutoConnectUSB()
{
    ConnectUsbDevice(true);
}

void Ormix::SLOT_LinkUSB_Func(bool mFlag)
{
    if (mFlag)
        ConnectUsbDevice(false);
    else
        LetGoOnceSent();
}

// A value typed and committed by the click itself goes out before the link
// ends, as at the close of the tool. A link that ends meanwhile has said so.
void Ormix::LetGoOnceSent()
{
    if (std::exchange(letGoPending_, true))
        return;
    const QPointer<DataCommunication> link(LinkThread);
    auto* sent = new SendDrain(LinkThread.data(), LetGoSendLimitMs, this);
    const auto letGo = [this, sent, link] {
        letGoPending_ = false;
        sent->deleteLater();
        if (UsbLinked && link == LinkThread)
            SLOT_USB_UnLink(true);
    };
    if (sent->IsDone())
        letGo();
    else
        connect(sent, &SendDrain::done, this, letGo);
}

void Ormix::on_QBtn_LinkUSB_clicked()
{
    SLOT_LinkUSB_Func(!ui_->QBtn_LinkUSB->isBtnChecked());
}

void Ormix::SetLinkedState(bool linked)
{
    ui_->QBtn_LinkUSB->setBtnChecked(linked, false);
}

// A link that has been replaced or stopped may still have a USB_Closed() on
// its way; only the current link may end the connection.
void Ormix::ConnectLinkSignals(DataCommunication* link)
{
    connect(link, &QThread::finished, link, &QObject::deleteLater);
    const QPointer<DataCommunication> source(link);
    connect(link, &DataCommunication::USB_Closed, this, [this, source] {
        if (!source || source != LinkThread)
            return;
        if (source->VersionRefused() && !UpgradeMode)
            PassOverLinkedProcessor();
        else
            SLOT_USB_UnLink();
    });
}

void Ormix::StartUsbLink()
{
    UsbLinked = true;
    SetLinkedState(true);

    auto* link = new DataCommunication;
    LinkThread = link;
    ConnectLinkSignals(link);
    SetFileMenuLink(link);
    connect(link, &DataCommunication::reDataOver, this, &Ormix::SLOT_ReDataOver);
    connect(link, &DataCommunication::reLampDataOver, this, &Ormix::SLOT_ReLampDataOver);
    connect(link, &DataCommunication::updateEffName, this, &Ormix::SLOT_Show_CurEffName);
    connect(link, &DataCommunication::showProcessBar, this, &Ormix::SLOT_showProcessBar, Qt::QueuedConnection);
    connect(link, &DataCommunication::submitPersent, LoadOverlay.get(), &LoadDisplayDlg::setPersent,
            Qt::QueuedConnection);
    connect(link, &DataCommunication::sendDownPresetFile, this, &Ormix::SLOT_PresetFile_Func,
            Qt::QueuedConnection);

    link->StartLink();
    link->start();
    LoadOverlay->setMaxRange(link->GetProcessMax());
}

void Ormix::StopUsbLink()
{
    if (LinkThread && LinkThread->isRunning())
        LinkThread->StopLink();
}

void Ormix::ClearLinkedScreen()
{
    ui_->QLabel_CurEffName->clear();
    LoadOverlay->hide();
    // The job the overlay showed ended with the link.
    BusyFlag = false;
    update();
}

// No box here waits: a reconnect and a further loss while one shows go
// through here in full. A box still telling of a lost link stands for the
// next loss too.
void Ormix::SLOT_USB_UnLink(bool mShowDlg)
{
    if (!UsbLinked)
        return;
    SetLinkedState(false);
    const bool saveAllCut = ui_->QB_File_Menu->DropWaitingSaveAll();
    SetFileMenuLink(nullptr);
    StopUsbLink();
    const bool upgradeFailed = UpgradeMode;
    UpgradeMode = 0;
    CloseUsbDevice();
    ClearLinkedScreen();
    if (upgradeFailed)
        upgradeFlow_->Finished(false);
    else if (saveAllCut)
        linkLostBox_ = OpenMsgBox(tr("USB连接已断开，整机场景文件未写入！"), MsgBoxIconUsbLost, MsgBoxYes, LinkLostMsgMs);
    else if (mShowDlg)
        ShowLinkLost();
}

// The processor restarts into its new firmware after the final step; it may
// be back before the window has heard the transfer's end.
void Ormix::SLOT_DeviceArrived(const QString&)
{
    if (upgradeFlow_->IsUnderWay()) {
        arrivedAtUpgradeEnd_ = arrivedAtUpgradeEnd_ || (UpgradeMode && UpgradeStep == UpgradeStepId::FinalEnd);
        return;
    }
    if (!UsbLinked)
        ConnectUsbDevice(false);
}

// A removal of what the path held before the open device (a bounce's
// notices read after the open) is no loss.
void Ormix::SLOT_DeviceRemoved(const QString& path)
{
    if (path != UsbDevicePath || !UsbOpened || !UsbLinked || IsOpenedDevice(path))
        return;
    // After the start step the processor restarts into its loader and comes
    // back; the link's restart pause reopens it. After the final step it
    // restarts into its new firmware; the link has its reply or fails its
    // read. Marking the device closed here would stall the link if the
    // notice came before the step's reply.
    const int step = UpgradeStep;
    if (UpgradeMode && step == UpgradeStepId::Start)
        UpgradeDeviceLeft = true;
    if (UpgradeMode
        && (step == UpgradeStepId::Start || step == UpgradeStepId::FinalEnd || step == UpgradeStepId::ConnectBurst))
        return;
    // Before the unlink and its box: a connect during the box sets a path of
    // its own. The unlink also ends the upgrade mode.
    UsbDevicePath.clear();
    SLOT_USB_UnLink(true);
}

void Ormix::ReleaseLinkForUpgrade()
{
    connectRetry_.stop();
    const QString earlier = UsbLinked ? UsbDevicePath : QString();
    const QPointer<DataCommunication> link = LinkThread;
    if (UsbLinked) {
        SetLinkedState(false);
        SetFileMenuLink(nullptr);
        if (link)
            link->RequestStop();
        UsbLinked = false;
        ClearLinkedScreen();
    }
    // The device goes once no transaction uses it any more.
    auto done = std::make_shared<bool>(false);
    auto released = [this, earlier, done] {
        if (std::exchange(*done, true))
            return;
        CloseUsbDevice();
        upgradeFlow_->LinkReleased(earlier);
    };
    if (link)
        connect(link, &QThread::finished, this, released);
    if (!link || !link->isRunning())
        released();
}

void Ormix::RelinkAfterUpgrade(const QString& path)
{
    if (closing_)
        return;
    UsbDevicePath = path;
    ConnectUsbDevice(false);
}

// The link's reopen after the upgrade's start step is a blocking call into
// this window, which runs no more events now: dropping the call frees the link.
// The close has given the last edits their time: a reply still awaited is given up.
void Ormix::StopLinkForClose()
{
    DataCommunication* link = LinkThread.data();
    if (!link)
        return;
    link->AbandonLink();
    while (!link->wait(CloseWaitSliceMs))
        QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    delete link;
}

// The flow asks for this once the earlier link has ended.
void Ormix::OpenUpdateHex_Usb_Connect()
{
    const UpgradePick& pick = upgradeFlow_->Pick();
    if (!OpenUpgradeDevice(pick.path, pick.port)) {
        upgradeFlow_->Finished(false);
        return;
    }
    UpgradeMode = 1;
    UsbLinked = true;
    arrivedAtUpgradeEnd_ = false;

    // The dropped link's last change-detector findings may have been queued
    // after its stop; they are no upgrade steps.
    ClearSendQueue();
    auto* link = new DataCommunication;
    LinkThread = link;
    ConnectLinkSignals(link);
    connect(link, &DataCommunication::submitPersent, this, &Ormix::SLOT_SetHexPersent);
    connect(link, &DataCommunication::showHexProcess, this, &Ormix::SLOT_SetHexProcess);
    connect(link, &DataCommunication::ReOpenUSB, this, &Ormix::SLOT_UpData_ReOpenUSB,
            Qt::BlockingQueuedConnection);
    connect(link, &DataCommunication::closeUpDateHex, this, &Ormix::SLOT_Close_UpdateHex_Func);
    link->start();
    upgradeFlow_->Started();
}

void Ormix::SLOT_UpData_ReOpenUSB()
{
    if (!ReOpenUsbDevice())
        SLOT_USB_UnLink(true);
}

void Ormix::SLOT_Close_UpdateHex_Func()
{
    UpgradeMode = 0;
    SLOT_USB_UnLink(false);
    upgradeFlow_->Finished(true);
    if (std::exchange(arrivedAtUpgradeEnd_, false))
        ConnectUsbDevice(false);
}

void Ormix::SLOT_SetHexPersent(int mPos)
{
    if (UpgradeProcessDlg* progress = UpgradeWindow())
        progress->SetHexPersent(mPos);
}

void Ormix::SLOT_SetHexProcess(QString str)
{
    if (UpgradeProcessDlg* progress = UpgradeWindow())
        progress->SetHexProcess(str);
}

void Ormix::SetBusyFlag()
{
    BusyFlag = true;
    busyTimer_.start();
}

// After a complete file's load no status reply may take back its system data
// before its download has gone out. A fixed second is not enough on a busy
// machine, where the reply to a poll asked for before the load can come
// later: the flag stays set until the download's overlay clears it.
void Ormix::HoldBusyFlagForDownload()
{
    BusyFlag = true;
    busyTimer_.stop();
}

// The overlay runs until it hides, with no event loop of its own: a nested
// one, still unwinding when a reconnect shows the overlay again, would leave
// the window blocked by an overlay no longer shown.
void Ormix::SLOT_showProcessBar()
{
    BusyFlag = true;
    if (LinkThread)
        LoadOverlay->setMaxRange(LinkThread->GetProcessMax());
    LoadOverlay->SetShadeGeometry(geometry());
    QWidget* close = ui_->btnMenu_Close;
    LoadOverlay->SetCloseSpot(QRect(close->mapToGlobal(QPoint()), close->size()));
    if (LoadOverlay->isVisible())
        return;
    auto* fadeIn = new QPropertyAnimation(LoadOverlay.get(), "windowOpacity", LoadOverlay.get());
    fadeIn->setDuration(OverlayFadeInMs);
    fadeIn->setStartValue(0.0);
    fadeIn->setEndValue(1.0);
    fadeIn->start(QAbstractAnimation::DeleteWhenStopped);
    LoadOverlay->show();
}

// A download's panels are refreshed once its overlay has gone.
void Ormix::SLOT_PresetFile_Func(bool mFlag)
{
    refreshAfterOverlay_ = refreshAfterOverlay_ || mFlag;
    SLOT_showProcessBar();
}

void Ormix::OnOverlayHidden()
{
    if (!std::exchange(refreshAfterOverlay_, false))
        return;
    UpdateAllControls(false);
}

void Ormix::SLOT_ProgressBar_LoadOver() {}

void Ormix::SLOT_ReDataOver()
{
    UpdateAllControls(false);
    SLOT_Show_CurEffName();
    ResetLinkButtons();
}

void Ormix::SLOT_ReLampDataOver()
{
    if (!UsbLinked || BusyFlag)
        return;
    bool sourceChanged = false;
    bool gainsChanged = false;
    {
        ImageLock lock;
        const Byte source = Byte(LampData[LampInputSource]);
        if (source != CurSysData.inputSource()) {
            // Into both copies: the processor already has it.
            CurSysData.setInputSource(source);
            SentSysData.setInputSource(source);
            sourceChanged = true;
        }
        for (int i = 0; i < MainGainCount; ++i)
            gainsChanged |= CurSysData.mainGain(i) != Byte(LampData[std::size_t(LampFirstMainGain + i)]);
        gainsChanged |= CurSysData.masterMute() != Byte(LampData[LampMasterOutput]);
        if (gainsChanged) {
            // The current copy only: the change detector writes them back.
            for (int i = 0; i < MainGainCount; ++i)
                CurSysData.setMainGain(i, Byte(LampData[std::size_t(LampFirstMainGain + i)]));
            CurSysData.setMasterMute(Byte(LampData[LampMasterOutput]));
        }
    }
    if (sourceChanged || gainsChanged)
        MainGainPanel->UpdateGainControls();
    if (sourceChanged)
        UpdateInputSourceCombo();
}

void Ormix::on_QCom_InputSource_currentIndexChanged(int index)
{
    const Byte source = SourceOfComboIndex(index);
    if (source == CurSysData.inputSource() || LanguageGuard)
        return;
    SetBusyFlag();
    {
        ImageLock lock;
        CurSysData.setInputSource(source);
    }
    MainGainPanel->UpdateGainControls();
}

// A refresh: the combo follows the image without writing it back.
void Ormix::UpdateInputSourceCombo()
{
    const QSignalBlocker quiet(ui_->QCom_InputSource);
    ui_->QCom_InputSource->setCurrentIndex(ComboIndexOfSource(CurSysData.inputSource()));
}
