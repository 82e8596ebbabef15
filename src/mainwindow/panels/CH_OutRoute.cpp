/*
 * Drives one output strip. SetRouteID binds it to an output, and UpdateRouteControls copies that
 * output's phase, mute, gain, delay and type from CurProgram into the controls. User edits flow
 * back: phase, mute and delay are written to the channel's settings under an ImageLock held only
 * for the write. Gain goes through SetOutputGain, and each channel that call reports gets
 * update_LinkCHGain. Gain and delay each have a box and a slider kept in step, and a handler
 * returns early when the value equals the stored one. A type change on the current channel asks
 * the window to refresh its panels.
 */
#include "mainwindow/panels/CH_OutRoute.h"

#include "ui_CH_OutRoute.h"

#include <QList>

#include <algorithm>
#include <cstdint>

#include "controls/SetLanguage.h"
#include "mainwindow/panels/PolarityDialog.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/ToolSettings.h"
#include "model/ImageLock.h"
#include "tuning/OutputEdits.h"

namespace {
using OutputLimits::DelayMax;
using OutputLimits::DelayMaxMs;
using OutputLimits::DelayMin;
using OutputLimits::GainMax;
using OutputLimits::GainMin;
using OutputLimits::GainStepsPerDB;
using OutputLimits::GainZeroDBWord;

constexpr int GainSliderMargins[] = {2, 3, 0, 3};    // left, top, right, bottom
constexpr int DelaySliderMargins[] = {2, 1, 1, 0};

ChannelSettings& SettingsOf(int channel)
{
    return CurProgram.channels[std::size_t(channel)].settings;
}

int DelayOf(int channel)
{
    // The setting is held as an unsigned 16-bit word and read back as signed, so 65531 reads as
    // -5; the setters cast the other way, so the round trip keeps the value.
    return std::int16_t(SettingsOf(channel).delay());
}
}

CH_OutRoute::CH_OutRoute(QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::CH_OutRoute>())
{
    ui_->setupUi(this);
    InitControls();
    // Box and slider each drive the other, and the equality checks in the handlers end the echo
    // after one round.
    connect(ui_->QSpin_CH_Gain, &NumSpin::spinValue_Changed, this, &CH_OutRoute::On_Change_GainToSlider);
    connect(ui_->QSlider_Gain, &PixmapSlider::valueChanged, this, &CH_OutRoute::On_Change_GainToSpin);
    connect(ui_->QB_CH_TypeName, &CH_Map_Button::CHTypeChanged, this, &CH_OutRoute::On_CHType_Changed);
    // The type button lies outside the strip's shown area: a right click on
    // the name button opens its menu, at the name button.
    connect(ui_->QButton_CH, &myPushButton::rightButtonClicked, this, [this] {
        ui_->QB_CH_TypeName->OpenMenuAt(ui_->QButton_CH->mapToGlobal(QPoint(0, ui_->QButton_CH->height())));
    });
    connect(ui_->QSpin_CH_Delay, &NumSpin::spinValue_Changed, this, &CH_OutRoute::On_SPDelay_Changed);
    connect(ui_->QSlider_Delay, &PixmapSlider::valueChanged, this, &CH_OutRoute::On_SliderDelay_Changed);
}

CH_OutRoute::~CH_OutRoute() = default;

void CH_OutRoute::InitControls()
{
    UpdatePolarityPixmaps();
    ui_->QCH_B_Mute->setPixmaps(ThemeOutputPath + "MUTENormal", ThemeOutputPath + "MUTEFocus",
                               ThemeOutputPath + "MUTESel", ThemeOutputPath + "MUTESelFocus", QString(), QString());

    NumSpin* gain = ui_->QSpin_CH_Gain;
    gain->setSpinType(SpinTypeChannelVolume, false);
    gain->setSpinRange(GainMin, GainMax);
    gain->setSpinScale(GainStepsPerDB);
    gain->setSpinOffset(GainZeroDBWord);
    gain->setSpecialValueText(tr("关闭"));

    PixmapSlider* gainSlider = ui_->QSlider_Gain;
    gainSlider->setRange(GainMin, GainMax);
    gainSlider->setGroovePixmaps(ThemeOutputPath + "Out_Gain_Back", ThemeOutputPath + "Out_Gain_Back");
    gainSlider->setHandlePixmaps(ThemeOutputPath + "Out_Gain_Thumb", ThemeOutputPath + "Out_GainFocus_Thumb");
    gainSlider->setMargins(GainSliderMargins[0], GainSliderMargins[1], GainSliderMargins[2], GainSliderMargins[3]);
    gainSlider->setLinkSpin(gain, true);

    NumSpin* delay = ui_->QSpin_CH_Delay;
    delay->maxDisplayValue = DelayMaxMs;
    delay->setSpinRange(DelayMin, DelayMax);
    delay->setSpinType(DelayUnit, false);

    PixmapSlider* delaySlider = ui_->QSlider_Delay;
    delaySlider->setRange(DelayMin, DelayMax);
    delaySlider->setGroovePixmaps(ThemeOutputPath + "Out_Delay_Back", ThemeOutputPath + "Out_Delay_Back");
    delaySlider->setHandlePixmaps(ThemeOutputPath + "Out_Delay_Thumb", ThemeOutputPath + "Out_DelayFocus_Thumb");
    delaySlider->setMargins(DelaySliderMargins[0], DelaySliderMargins[1], DelaySliderMargins[2],
                            DelaySliderMargins[3]);
    delaySlider->setLinkSpin(delay, true);
}

void CH_OutRoute::UpdatePolarityPixmaps()
{
    // Chinese uses the Pol_ pictures and any other language the EN_ set, whose selected states are
    // named EN_Sel_Pol_ instead of taking a Sel suffix.
    const bool chinese = CurLanguage == LanguageChinese;
    const QString& dir = ThemeOutputPath;
    if (chinese)
        ui_->QCH_B_Pharse->setPixmaps(dir + "Pol_Normal", dir + "Pol_Focus", dir + "Pol_Sel", dir + "Pol_SelFocus",
                                     QString(), QString());
    else
        ui_->QCH_B_Pharse->setPixmaps(dir + "EN_Pol_Normal", dir + "EN_Pol_Focus", dir + "EN_Sel_Pol_Normal",
                                     dir + "EN_Sel_Pol_Focus", QString(), QString());
}

void CH_OutRoute::SetRouteID(int channel)
{
    routeID_ = channel;
    // This only lights the button for the current channel and never clears it; SetSelected handles
    // both.
    if (channel == CurOutCH)
        ui_->QButton_CH->setBtnChecked(true);
    const QString base = ThemePath + "CH_TypeName/";
    // Picture names count from 1, so output 0 loads CHTypeName_Normal_1.
    const QString number = QString::number(channel + 1);
    ui_->QButton_CH->setPixmaps(base + "CHTypeName_Normal_" + number, base + "CHTypeName_Focus_" + number,
                               base + "CHTypeName_Sel_" + number, QString(), QString(), QString());
    // Handing the channel on also makes the type button show that output's type at once.
    ui_->QB_CH_TypeName->SetChannel(channel);
}

void CH_OutRoute::UpdateRouteControls()
{
    const ChannelSettings& settings = SettingsOf(routeID_);
    // A lit polarity button means a nonzero phase; a lit mute button means an output that is off
    // (outOn 0).
    ui_->QCH_B_Pharse->setBtnChecked(settings.phase() != 0);
    ui_->QCH_B_Mute->setBtnChecked(settings.outOn() == 0);
    const int gain = OutputGain(routeID_);
    ui_->QSpin_CH_Gain->setSpinValue(gain);
    ui_->QSlider_Gain->setValue(gain, false);
    ui_->QB_CH_TypeName->UpdateCHTypeText();
    const int delay = DelayOf(routeID_);
    ui_->QSpin_CH_Delay->setSpinValue(delay);
    ui_->QSlider_Delay->setValue(delay, false);
    // QPointer turns null once the dialog is destroyed, so a closed dialog is skipped.
    if (polarityDlg_)
        polarityDlg_->UpdatePhaseControls();
}

void CH_OutRoute::SetPolarityDialog(PolarityDialog* dialog)
{
    polarityDlg_ = dialog;
}

void CH_OutRoute::UpdateDelayUnit()
{
    ui_->QSpin_CH_Delay->setSpinType(DelayUnit, false);
    ui_->QSpin_CH_Delay->setSpinValue(DelayOf(routeID_));
}

void CH_OutRoute::SetSelected(bool selected)
{
    ui_->QButton_CH->setBtnChecked(selected);
    update();
}

void CH_OutRoute::SetCHMapLocked(bool locked)
{
    ui_->QB_CH_TypeName->SetMapLocked(locked);
}

void CH_OutRoute::UpdateCHTypeButton()
{
    ui_->QB_CH_TypeName->UpdateCHTypeText();
}

void CH_OutRoute::ChangeLanguage()
{
    ui_->QB_CH_TypeName->ChangeLanguage();
    ui_->QSpin_CH_Gain->setSpecialValueText(tr("关闭"));
    UpdatePolarityPixmaps();
}

void CH_OutRoute::on_QButton_CH_clicked()
{
    emit selectOutputChannel(routeID_);
}

void CH_OutRoute::on_QCH_B_Pharse_clicked()
{
    // Lit means inverted: pressing a lit button writes phase 0 and unlights it, and pressing an
    // unlit one writes 1 and lights it.
    const bool inverted = ui_->QCH_B_Pharse->isBtnChecked();
    {
        // The inner block limits the lock to the write, so the button is redrawn after the lock is
        // released.
        ImageLock lock;
        SettingsOf(routeID_).setPhase(inverted ? 0 : 1);
    }
    ui_->QCH_B_Pharse->setBtnChecked(!inverted);
}

void CH_OutRoute::on_QCH_B_Mute_clicked()
{
    // A lit mute button switches the output back on: lit as it showed when
    // pressed, before a typed gain that the press committed unmuted it.
    const bool muted = ui_->QCH_B_Mute->isBtnCheckedAtPress();
    {
        ImageLock lock;
        SettingsOf(routeID_).setOutOn(muted ? 1 : 0);
    }
    ui_->QCH_B_Mute->setBtnChecked(!muted);
}

void CH_OutRoute::On_Change_GainToSlider(int m_Gain)
{
    // A value equal to the stored gain means nothing changed, and this is also where the slider's
    // echo of this update ends.
    if (m_Gain == OutputGain(routeID_))
        return;
    ui_->QSlider_Gain->setValue(m_Gain, false);
    ApplyGain(m_Gain);
}

void CH_OutRoute::On_Change_GainToSpin(int m_Gain)
{
    if (m_Gain == OutputGain(routeID_))
        return;
    // The box's own setValue: it reports nothing back.
    ui_->QSpin_CH_Gain->setValue(m_Gain);
    ApplyGain(m_Gain);
}

void CH_OutRoute::ApplyGain(int gain)
{
    const QList<int> moved = SetOutputGain(routeID_, gain);
    // Any gain edit from box or slider leaves the mute button unlit.
    ui_->QCH_B_Mute->setBtnChecked(false);
    // Each channel in the list SetOutputGain returns gets its own signal, so its strip can show
    // the new gain.
    for (int channel : moved)
        emit update_LinkCHGain(channel);
}

void CH_OutRoute::On_CHType_Changed()
{
    // Only the current channel's strip asks for the refresh; for any other channel only the type
    // button's own text changes.
    if (routeID_ == CurOutCH)
        emit updateAllControls(true);
}

// A strip carries no phase control: a phase type has nothing to change here.
void CH_OutRoute::On_Change_PhaseType(int mPhaseType)
{
    Q_UNUSED(mPhaseType);
}

void CH_OutRoute::On_SPDelay_Changed(int nDelay)
{
    // This is the same guard as in the gain handlers; the delay is stored as the 16-bit word
    // described at DelayOf.
    if (nDelay == DelayOf(routeID_))
        return;
    {
        ImageLock lock;
        SettingsOf(routeID_).setDelay(std::uint16_t(nDelay));
    }
    ui_->QSlider_Delay->setValue(nDelay, false);
}

void CH_OutRoute::On_SliderDelay_Changed(int nDelay)
{
    if (nDelay == DelayOf(routeID_))
        return;
    {
        ImageLock lock;
        SettingsOf(routeID_).setDelay(std::uint16_t(nDelay));
    }
    ui_->QSpin_CH_Delay->setSpinValue(nDelay);
}
