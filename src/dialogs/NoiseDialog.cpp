/*
 * Shows a single toggle for the noise gate. It is lit from the system data's noiseGate byte when
 * the dialog is built. Each press writes the flipped state back through EditSysByte and then
 * relights the button. DeviceMode decides which byte stands for "on".
 */
#include "dialogs/NoiseDialog.h"

#include "dialogs/SysDataEdit.h"
#include "model/GlobalConfig.h"
#include "model/ToolSettings.h"
#include "model/ProgramImages.h"
#include "ui_NoiseDialog.h"

namespace {
// The firmware of device mode 1 takes the gate's level as its "on" value.
constexpr int GateLevelDeviceMode = 1;
constexpr Byte GateOnLevel = 45;
constexpr Byte GateOn = 1;
constexpr Byte GateOff = 0;
}

NoiseDialog::NoiseDialog(QWidget* parent)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::NoiseDialog>())
{
    ui_->setupUi(this);
    ui_->QBtn_Noise->setPixmaps(ThemePublicPath + QStringLiteral("NoiseB_normal"),
                                ThemePublicPath + QStringLiteral("NoiseB_normal"),
                                ThemePublicPath + QStringLiteral("NoiseB_Focus"), QString(), QString(), QString());
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Any nonzero byte lights the button, so the 45 written in device mode 1 reads back as on,
    // just as 1 does.
    ui_->QBtn_Noise->setBtnChecked(CurSysData.noiseGate() != 0, true);
    if (DeviceMode == GateLevelDeviceMode)
        ui_->labelNoiseTie->hide();
}

NoiseDialog::~NoiseDialog() = default;

void NoiseDialog::on_QBtn_Noise_clicked()
{
    const bool on = !ui_->QBtn_Noise->isBtnChecked();
    // Example: in mode 1, pressing an unlit button writes 45; in any other mode it writes 1;
    // turning the gate off writes 0 in every mode.
    const Byte onValue = DeviceMode == GateLevelDeviceMode ? GateOnLevel : GateOn;
    EditSysByte(&SysData::noiseGate, &SysData::setNoiseGate, on ? onValue : GateOff);
    // The button is relit only after the byte has been written, so it shows what was stored.
    ui_->QBtn_Noise->setBtnChecked(on, true);
}
