/*
 * Drives the master volume, the master output switch and the delay unit choice. The slider and the
 * spin box each write a change through SetMainGain, which calls SetMasterVolume, and then set the
 * other control; the step buttons only move the slider. The output switch is CurSysData's
 * masterMute, read and written under ImageLock, where nonzero means the output is on. The unit box
 * maps its index to DelayUnit through UnitIndex and is ignored for LanguageGuardMs after
 * ChangeLanguage refills it.
 */
#include "mainwindow/panels/MainGain_Dlg.h"

#include "ui_MainGain_Dlg.h"

#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/ToolSettings.h"
#include "model/ImageLock.h"
#include "tuning/OutputEdits.h"

#include <QSignalBlocker>

namespace {
constexpr int MasterVolumeMin = OutputLimits::VolumeMin;
constexpr int MasterVolumeMax = OutputLimits::VolumeMax;
constexpr int MasterVolumeStep = 1;
constexpr int MasterVolumeZeroDB = 60;
constexpr int LanguageGuardMs = 500;
constexpr Byte MasterOutputOn = 1;
constexpr int GrooveMarginLeft = 3;
constexpr int GrooveMarginTop = 6;
constexpr int GrooveMarginRight = 0;
constexpr int GrooveMarginBottom = 5;

// Box index 0 stands for DelayUnitMs, the first entry ChangeLanguage adds; the handler maps back
// with index + DelayUnitMs.
int UnitIndex(int unit) { return unit - DelayUnitMs; }
}

MainGain_Dlg::MainGain_Dlg(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::MainGain_Dlg>())
{
    ui_->setupUi(this);
    // Single-shot, and start restarts it, so the guard ends LanguageGuardMs after the last
    // ChangeLanguage call rather than the first.
    languageGuardTimer_.setSingleShot(true);
    languageGuardTimer_.setInterval(LanguageGuardMs);
    connect(&languageGuardTimer_, &QTimer::timeout, this, [this] { languageGuard_ = false; });
    // Runs before the connections below, so any value change the slider's or spin box's range
    // setup causes cannot write a volume.
    InitControls();
    connect(ui_->QSlider_Gain, &PixmapSlider::valueChanged, this, &MainGain_Dlg::SLOT_UpdateGainToEdit);
    connect(ui_->QSP_Gain, &NumSpin::spinValue_Changed, this, &MainGain_Dlg::SLOT_UpdateGainToSlider);
    connect(ui_->QBtn_GainAdd, &CustomButton::mouseClicked, this, &MainGain_Dlg::SLOT_GainAdd_clicked);
    connect(ui_->QBtn_GainRedu, &CustomButton::mouseClicked, this, &MainGain_Dlg::SLOT_GainRedu_clicked);
}

MainGain_Dlg::~MainGain_Dlg() = default;

void MainGain_Dlg::InitControls()
{
    NumSpin* box = ui_->QSP_Gain;
    box->setSpecialValueText(tr("关闭"));
    box->setSpinRange(MasterVolumeMin, MasterVolumeMax);
    box->setSpinType(SpinTypeMasterVolume, false);
    box->setSpinScale(MasterVolumeStep);
    box->setSpinOffset(MasterVolumeZeroDB);

    PixmapSlider* slider = ui_->QSlider_Gain;
    slider->setGroovePixmaps(ThemeOutputPath + QStringLiteral("MainVol_Back"), ThemeOutputPath + QStringLiteral("MainVol_Back"));
    slider->setHandlePixmaps(ThemeOutputPath + QStringLiteral("Out_Gain_Thumb"),
                             ThemeOutputPath + QStringLiteral("Out_GainFocus_Thumb"));
    slider->setMargins(GrooveMarginLeft, GrooveMarginTop, GrooveMarginRight, GrooveMarginBottom);
    slider->setRange(MasterVolumeMin, MasterVolumeMax);

    // Checked means the output is on, so the lit mute pictures are the unchecked ones.
    ui_->QButton_GainMute->setPixmaps(ThemeOutputPath + QStringLiteral("MUTESel"), ThemeOutputPath + QStringLiteral("MUTESelFocus"),
                                      ThemeOutputPath + QStringLiteral("MUTENormal"), ThemeOutputPath + QStringLiteral("MUTEFocus"),
                                      QString(), QString());

    ui_->QCombox_DelayUint->setPixmaps(ThemePublicPath + QStringLiteral("InputSouce_Normal"),
                                       ThemePublicPath + QStringLiteral("InputSouce_Focus"));
    ui_->QCombox_DelayUint->setCurrentIndex(UnitIndex(DelayUnit));
}

void MainGain_Dlg::UpdateGainControls()
{
    const int volume = MasterVolume();
    bool outputOn = false;
    {
        ImageLock lock;
        // Nonzero masterMute means the output is on, which the checked button shows.
        outputOn = CurSysData.masterMute() != 0;
    }
    ui_->QSlider_Gain->setValue(volume, false);
    ui_->QSP_Gain->setSpinValue(volume);
    ui_->QButton_GainMute->setBtnChecked(outputOn);
}

void MainGain_Dlg::SetMainGain(int volume)
{
    // Raised before any write, even one SetMasterVolume then refuses.
    emit setBusyFlag();
    bool wasOn = false;
    {
        ImageLock lock;
        wasOn = CurSysData.masterMute() != 0;
    }
    // On false nothing else changes; otherwise, if the write switched an off output on, the button
    // is checked to match.
    if (!SetMasterVolume(volume))
        return;
    if (!wasOn && CurSysData.masterMute() != 0)
        ui_->QButton_GainMute->setBtnChecked(true);
}

void MainGain_Dlg::UpdateLockState()
{
    bool locked = false;
    {
        ImageLock lock;
        // The unit box and its label are disabled while the processor reports itself locked.
        locked = CurSysData.processorLocked();
    }
    ui_->QCombox_DelayUint->setEnabled(!locked);
    ui_->QLabel_DelayUint->setEnabled(!locked);
}

void MainGain_Dlg::SLOT_UpdateGainToEdit(int mGain)
{
    // The slider's value is stored first, then copied into the spin box.
    SetMainGain(mGain);
    ui_->QSP_Gain->setSpinValue(mGain);
}

void MainGain_Dlg::SLOT_UpdateGainToSlider(int mGain)
{
    // The typed value is stored, then the slider follows it.
    SetMainGain(mGain);
    ui_->QSlider_Gain->setValue(mGain, false);
}

void MainGain_Dlg::on_QButton_GainMute_clicked()
{
    emit setBusyFlag();
    // As it showed when pressed: a typed volume that the press committed switched the output on.
    const bool wasOn = ui_->QButton_GainMute->isBtnCheckedAtPress();
    {
        ImageLock lock;
        // Writes the opposite of the state shown at the press: 0 turns the output off,
        // MasterOutputOn turns it on.
        CurSysData.setMasterMute(wasOn ? 0 : MasterOutputOn);
    }
    ui_->QButton_GainMute->setBtnChecked(!wasOn);
}

void MainGain_Dlg::SLOT_GainRedu_clicked()
{
    // Only moves the slider by one step; the volume write follows from the slider's valueChanged
    // through SLOT_UpdateGainToEdit.
    ui_->QSlider_Gain->stepRedu();
}

void MainGain_Dlg::SLOT_GainAdd_clicked()
{
    ui_->QSlider_Gain->stepAdd();
}

void MainGain_Dlg::ChangeLanguage()
{
    // Raised before the box is refilled: if clear reports -1 and the first added entry 0, with the
    // unit on centimetres (index 1) the handler would otherwise set DelayUnit to DelayUnitMs - 1
    // and then to milliseconds.
    languageGuard_ = true;
    languageGuardTimer_.start();
    ui_->QBtn_GainRedu->setText(QString());
    ui_->QBtn_GainAdd->setText(QString());
    ui_->Qlabel_Func_Text->setText(tr("主音量"));
    ui_->QCombox_DelayUint->clear();
    ui_->QCombox_DelayUint->addItems({tr("毫秒"), tr("厘米"), tr("英寸")});
    ui_->QLabel_DelayUint->setText(tr("单位"));
    ui_->QSP_Gain->setSpecialValueText(tr("关闭"));
    // Reselects the stored unit after the refill; the handler sees it equal to DelayUnit and
    // returns.
    ui_->QCombox_DelayUint->setCurrentIndex(UnitIndex(DelayUnit));
}

void MainGain_Dlg::ShowDelayUnit()
{
    ui_->QCombox_DelayUint->setCurrentIndex(UnitIndex(DelayUnit));
}

void MainGain_Dlg::on_QCombox_DelayUint_currentIndexChanged(int index)
{
    // An index equal to the current unit, as ShowDelayUnit and InitControls set it, changes
    // nothing and emits nothing.
    if (index == UnitIndex(DelayUnit) || languageGuard_)
        return;
    // The global unit is written before updateDelayUnit is emitted, so receivers read the new one.
    DelayUnit = index + DelayUnitMs;
    emit updateDelayUnit();
}
