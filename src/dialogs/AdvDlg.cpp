/*
 * A frameless dialog over system settings in CurSysData. Four NumSpin boxes are set up from
 * EntrySetup rows, and three of them are hidden along with two labels. The reduction box and two
 * toggles show the current values and write edits back through EditSysByte, which receives the
 * field's getter, its setter and the new value. All NumSpin children go into AdvSpinList so
 * HandleSpinKeys can walk them, and the children and the window are scaled after setup.
 */
#include "dialogs/AdvDlg.h"


#include "controls/NumSpin.h"
#include "controls/WindowScaling.h"
#include "dialogs/DialogKeys.h"
#include "dialogs/SysDataEdit.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/ToolSettings.h"
#include "ui_AdvDlg.h"

#include <QKeyEvent>

namespace {
// Presses in the top rows (y 0..24) drag the dialog; not scaled.
constexpr int DragZoneHeight = 25;

// Range, spin type and offset for one box; every box shares EntryScale.
struct EntrySetup {
    int type;
    int min;
    int max;
    double offset;
};
constexpr EntrySetup MixerStartEntry{SpinTypeSignalThreshold, 1, 3, 0};
constexpr EntrySetup MainSourceDecEntry{SpinTypeMasterAttenuation, 0, 100, 100};
constexpr EntrySetup MixDelayOpenEntry{SpinTypeReleaseTime, 2, 30, 1};
constexpr EntrySetup NoiseLevelEntry{SpinTypeNoiseGate, 0, 80, 120};
constexpr double EntryScale = 1;

void SetupEntry(NumSpin* box, const EntrySetup& setup)
{
    box->setSpinRange(setup.min, setup.max);
    box->setSpinType(setup.type, false);
    box->setSpinScale(EntryScale);
    box->setSpinOffset(setup.offset);
}
}

AdvDlg::AdvDlg(QWidget* parent)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::AdvDlg>())
    , drag_(this, DragZoneHeight)
{
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    SetupControls();
}

AdvDlg::~AdvDlg()
{
    // While this window is whole: hiding moves the focus, and a box losing it
    // commits its value to this window's slots.
    hide();
}

bool AdvDlg::HandleSpinKeys(QKeyEvent* event)
{
    // A focused box in AdvSpinList takes the key; otherwise the key is swallowed only while
    // KeySwallowFlag is set and IsStrayKey accepts it.
    if (FocusedIndex(AdvSpinList) >= 0)
        return WalkSpinList(AdvSpinList, event);
    return KeySwallowFlag && IsStrayKey(event->key());
}

void AdvDlg::SetupControls()
{
    drag_.release();
    // The hidden boxes are still set up and connected below, and they stay in AdvSpinList.
    for (QWidget* hidden : {static_cast<QWidget*>(ui_->label_Noise_4), static_cast<QWidget*>(ui_->label_Noise_2),
                            static_cast<QWidget*>(ui_->QSpin_MixerStart), static_cast<QWidget*>(ui_->QSpin_MixDelayOpen),
                            static_cast<QWidget*>(ui_->QSpin_noise)})
        hidden->hide();

    SetupEntry(ui_->QSpin_MixerStart, MixerStartEntry);
    connect(ui_->QSpin_MixerStart, &NumSpin::spinValue_Changed, this, &AdvDlg::SLOT_MixerStart);
    SetupEntry(ui_->QSpin_MainSourceDec, MainSourceDecEntry);
    ui_->QSpin_MainSourceDec->setSuffix(QStringLiteral("%"));
    connect(ui_->QSpin_MainSourceDec, &NumSpin::spinValue_Changed, this, &AdvDlg::SLOT_MainSourceDec);
    SetupEntry(ui_->QSpin_MixDelayOpen, MixDelayOpenEntry);
    ui_->QSpin_MixDelayOpen->setSuffix(QStringLiteral("s"));
    connect(ui_->QSpin_MixDelayOpen, &NumSpin::spinValue_Changed, this, &AdvDlg::SLOT_MixDelayOpen);
    SetupEntry(ui_->QSpin_noise, NoiseLevelEntry);
    ui_->QSpin_noise->setSpecialValueText(tr("关闭"));

    // Loaded only after range, type and offset are in place; the reduction box is the only box
    // given a value.
    ui_->QSpin_MainSourceDec->setSpinValue(CurSysData.mixerReduction());
    ui_->QBtn_AMP_Switch->setChecked(CurSysData.ampMode() != 0);
    ui_->QBtn_InputNoise->setChecked(CurSysData.noiseGate() != 0);
    // Collected after setup, so it holds every NumSpin child, the hidden ones included.
    AdvSpinList = findChildren<NumSpin*>();

    // The children are scaled first, then the window's own size.
    ScaleChildrenToFactor(this);
    resize(Scaled(width()), Scaled(height()));
}

void AdvDlg::SLOT_MixerStart(int nNoise)
{
    EditSysByte(&SysData::mixerThreshold, &SysData::setMixerThreshold, nNoise);
}

void AdvDlg::SLOT_MainSourceDec(int nNoise)
{
    EditSysByte(&SysData::mixerReduction, &SysData::setMixerReduction, nNoise);
}

void AdvDlg::SLOT_MixDelayOpen(int nNoise)
{
    EditSysByte(&SysData::mixerDelay, &SysData::setMixerDelay, nNoise);
}

void AdvDlg::SLOT_InputNoiseFunc(int nNoise)
{
    EditSysByte(&SysData::noiseGate, &SysData::setNoiseGate, nNoise);
}

void AdvDlg::on_QB_CloseDlg_clicked()
{
    close();
}

void AdvDlg::on_QBtn_InputNoise_clicked()
{
    // Writes 1 when checked and 0 when not, as the amplifier toggle below also does.
    EditSysByte(&SysData::noiseGate, &SysData::setNoiseGate, ui_->QBtn_InputNoise->isChecked() ? 1 : 0);
}

void AdvDlg::on_QBtn_AMP_Switch_clicked()
{
    EditSysByte(&SysData::ampMode, &SysData::setAmpMode, ui_->QBtn_AMP_Switch->isChecked() ? 1 : 0);
}
