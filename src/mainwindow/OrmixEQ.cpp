// The EQ of the current output channel from the main window's own buttons and
// the band edits the columns and the curve view report: bypass state, reset,
// bypass and restore, the PEQ/GEQ switch, and the copy to linked channels.
// The curve view's filter takes the image lock for its own writes; the lock
// is not held around its calls.

#include "mainwindow/Ormix.h"

#include "ui_Ormix.h"

#include "controls/QMsgBox.h"
#include "controls/ShowMsgBox.h"
#include "mainwindow/panels/CCFStatic.h"
#include "mainwindow/panels/HLP_Dlg.h"
#include "mainwindow/panels/OutEQControls.h"
#include "model/Defaults.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/ToolSettings.h"
#include "model/ImageLock.h"
#include "tuning/OutputEQ.h"
#include "tuning/OutputEdits.h"

namespace {
bool Confirmed(const QString& question, int layout)
{
    return ShowMsgBox(question, MsgBoxIconWarning, layout, 0) == 1;
}

ChannelBlock& Channel(ProgramBlock& program, int c) { return program.channels[std::size_t(c)]; }
}

void Ormix::SLOT_CheckEQByPass()
{
    const bool changed = IsEQGainChanged(CurOutCH, KindOutput);
    const bool saved = IsByPassEQGainChanged(CurOutCH, KindOutput);
    ui_->QOutputEQ_Map->SetBypassShown(!changed);
    ui_->QBtn_EQ_Bypass->setBtnChecked(changed, false);
    EQBypassEnabled = changed || saved;
}

void Ormix::SLOT_UpdateEQData(int mEQ_Num, bool updateEQMap)
{
    if (mEQ_Num >= HighPassItem) {
        HLP_Dlg* pass = mEQ_Num == HighPassItem ? HiPassPanel : LoPassPanel;
        pass->UpdateHLPControls();
        pass->FocusFreqBox();
        return;
    }
    SLOT_CheckEQByPass();
    CopyBandToLinked(CurOutCH, mEQ_Num);
    OutEQControls* column = EQColumns[std::size_t(mEQ_Num)];
    if (updateEQMap) {
        ui_->QOutputEQ_Map->RefreshCurve(mEQ_Num);
    } else {
        column->UpdateEQControls();
        column->FocusGainBox();
    }
    EQColumns[std::size_t(CurEQBand)]->SetSelected(false);
    column->SetSelected(true);
    CurEQBand = mEQ_Num;
}

void Ormix::on_QBtn_EQ_Reset_clicked()
{
    if (!Confirmed(tr("确认重置所有均衡？"), MsgBoxYesCancel))
        return;
    ui_->QOutputEQ_Map->ResetEQ();
    SLOT_CheckEQByPass();
    ui_->QOutputEQ_Map->RefreshCurve(NoBand);
    for (int band = 0; band < EQBandCount; ++band)
        EQColumns[std::size_t(band)]->UpdateEQControls();
}

void Ormix::on_QBtn_EQ_Bypass_clicked()
{
    if (!EQBypassEnabled)
        return;
    const bool bypassing = ui_->QBtn_EQ_Bypass->isBtnChecked();
    if (!Confirmed(bypassing ? tr("是否直通所有均衡?") : tr("是否恢复所有均衡?"), MsgBoxYesNo))
        return;
    ui_->QOutputEQ_Map->SetEQByPass(!bypassing);
    for (int band = 0; band < EQBandCount; ++band)
        EQColumns[std::size_t(band)]->UpdateEQControls();
    {
        ImageLock lock;
        ForEachLinkedOutput(CurOutCH, [](int c) {
            for (int band = 0; band < EQBandCount; ++band) {
                const std::uint16_t gain = Channel(CurProgram, CurOutCH).bands[std::size_t(band)].gain();
                Channel(CurProgram, c).bands[std::size_t(band)].setGain(gain);
            }
        });
    }
    ui_->QOutputEQ_Map->RefreshCurve(NoBand);
    ui_->QBtn_EQ_Bypass->setBtnChecked(!bypassing, false);
}

void Ormix::on_QBtn_PEQ_GEQ_clicked()
{
    const Byte mode = ui_->QBtn_PEQ_GEQ->isBtnChecked() ? 0 : 1;
    if (!Confirmed(mode ? tr("确认PEQ转GEQ模式？") : tr("确认GEQ转PEQ模式？"), MsgBoxYesCancel))
        return;
    SwitchEQMode(mode);
}

void Ormix::SwitchEQMode(Byte mode)
{
    SwitchOutputEQMode(CurOutCH, mode);
    ui_->QOutputEQ_Map->SetGEQMode(mode != 0);
    for (int band = 0; band < EQColumnCount; ++band) {
        EQColumns[std::size_t(band)]->UpdateEQControls();
        EQColumns[std::size_t(band)]->SetFreqBWEnabled(mode == 0);
    }
    SLOT_CheckEQByPass();
    GEQMode = mode;
    ui_->QOutputEQ_Map->RefreshCurve(NoBand);
    ui_->QBtn_PEQ_GEQ->setBtnChecked(mode != 0, false);
}

// The file menu checked the filters against the shown bands; they go in as
// band edits would, the linked outputs following.
void Ormix::ApplyEQFilters(const QVector<PeakingFilter>& filters)
{
    if (ImportEQFilters(CurOutCH, filters))
        UpdateAllControls(true);
}
