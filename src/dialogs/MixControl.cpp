/*
 * One mixer cell edits one byte of CurProgram: the mix level of input CellInput in output channel
 * CellChannel. The entry box, the hidden slider and the on/off switch show that same level. Each
 * edit writes the byte under an ImageLock and sets the other two controls to match. Until
 * SetChannel and SetInputIndex give valid indices, the cell reads 0 and writes nothing. The switch
 * keeps the level it cut off in SavedLevel and restores it when turned back on.
 */
#include "dialogs/MixControl.h"

#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <utility>

#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/ImageLock.h"
#include "skin/SkinPictures.h"
#include "ui_MixControl.h"

namespace {
constexpr int MixLevelMin = 0;
constexpr int MixLevelFull = 100;
// The background picture covers the visible part of the cell only.
constexpr QRect BackgroundRect(0, 0, 86, 35);
}

MixControl::MixControl(QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::MixControl>())
{
    ui_->setupUi(this);
    ui_->QSlider_Mix->hide();
    ui_->QSlider_Mix->setRange(MixLevelMin, MixLevelFull);
    ui_->QSP_MixEdit->setSpinRange(MixLevelMin, MixLevelFull);
    ui_->QSP_MixEdit->setSpinType(SpinTypeMixLevel, true);
    connect(ui_->QSP_MixEdit, &NumSpin::spinValue_Changed, this, &MixControl::On_SPMIXEdit_Changed);
    // QLineEdit emits textEdited for the user's edits, not for text set by code, so LevelTyped
    // tells the change slot that a value came from typing.
    connect(ui_->QSP_MixEdit->findChild<QLineEdit*>(), &QLineEdit::textEdited, this, [this] { LevelTyped = true; });
}

MixControl::~MixControl() = default;

void MixControl::SetChannel(int ch)
{
    CellChannel = ch;
}

void MixControl::SetInputIndex(int input)
{
    CellInput = input;
}

int MixControl::Channel() const
{
    return CellChannel;
}

NumSpin* MixControl::Spin() const
{
    return ui_->QSP_MixEdit;
}

void MixControl::SetActive(bool on)
{
    ui_->QSP_MixEdit->setEnabled(on);
    ui_->QBtn_switchOnOff->setEnabled(on);
    CellActive = on;
    update();
}

bool MixControl::HasLevelByte() const
{
    // Checking both indices against their bounds keeps an unset cell (-1), or an input beyond the
    // channel's mix array, from indexing CurProgram.
    return CellChannel >= 0 && CellChannel < OutChannelMax && CellInput >= 0 && CellInput < ChannelBlock::MixInputs;
}

int MixControl::LevelByte() const
{
    if (!HasLevelByte())
        return 0;
    return CurProgram.channels[std::size_t(CellChannel)].mixLevel[std::size_t(CellInput)];
}

void MixControl::WriteLevelByte(int level)
{
    if (!HasLevelByte())
        return;
    ImageLock lock;
    CurProgram.channels[std::size_t(CellChannel)].mixLevel[std::size_t(CellInput)] = Byte(level);
}

void MixControl::Reload()
{
    const int level = LevelByte();
    // A stored byte above full, say 150, shows as 100 in the box and slider, while the switch
    // still reads on because the byte is not 0.
    const int shown = std::min(level, MixLevelFull);
    ui_->QSlider_Mix->setValue(shown, false);
    ui_->QSP_MixEdit->setSpinValue(shown);
    ui_->QBtn_switchOnOff->setChecked(level != 0);
}

void MixControl::On_SPMIXEdit_Changed(int nPos)
{
    const bool typed = std::exchange(LevelTyped, false);
    const int level = LevelByte();
    // A level above full shows as full; only a typed full level replaces it.
    if (nPos == level || (!typed && level > MixLevelFull && nPos == MixLevelFull))
        return;
    WriteLevelByte(nPos);
    ui_->QSlider_Mix->setValue(nPos, false);
    ui_->QBtn_switchOnOff->setChecked(nPos != 0);
}

void MixControl::On_SliderMix_Changed(int nPos)
{
    // A value equal to the stored byte writes nothing and touches no other control.
    if (nPos == LevelByte())
        return;
    WriteLevelByte(nPos);
    ui_->QSP_MixEdit->setSpinValue(nPos);
    ui_->QBtn_switchOnOff->setChecked(nPos != 0);
}

void MixControl::On_Spin_Clicked() {}

void MixControl::On_SpinFocus_Out() {}

void MixControl::on_QBtn_switchOnOff_clicked(bool checked)
{
    if (checked) {
        // A switch turned on with no saved level, as on its first use, restores full (100).
        if (SavedLevel == 0)
            SavedLevel = MixLevelFull;
        ui_->QSlider_Mix->setValue(SavedLevel, false);
        ui_->QSP_MixEdit->setSpinValue(SavedLevel);
        WriteLevelByte(SavedLevel);
    } else {
        // The box's shown value is saved, so a byte above full comes back as 100 when the switch
        // is turned on again.
        SavedLevel = ui_->QSP_MixEdit->value();
        ui_->QSlider_Mix->setValue(0, false);
        ui_->QSP_MixEdit->setSpinValue(0);
        WriteLevelByte(0);
    }
    // Focus returns to the box, so the dialog's key walk continues from this cell.
    ui_->QSP_MixEdit->setFocus(Qt::OtherFocusReason);
}

void MixControl::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    // An inactive cell, one whose input the current source does not feed, draws the other
    // background.
    const QString picture = CellActive ? QStringLiteral("MixInput/Mier_ctrl_Bk") : QStringLiteral("MixInput/no_Mier_ctrl_Bk");
    painter.drawPixmap(BackgroundRect, LoadPicture(ThemePath + picture));
}
