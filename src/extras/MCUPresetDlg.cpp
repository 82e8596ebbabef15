/*
 * Opens one program dialog at a time for the strip's two buttons and owns it: the built-in variant
 * in device mode 3, the load and save dialog otherwise. A dialog's closeDlg signal schedules its
 * deletion and clears the pointer. CloseDialogs deletes at once and runs before each open and in
 * the destructor. Language and name updates are passed on to whichever dialog is open.
 */
#include "extras/MCUPresetDlg.h"

#include "ui_MCUPresetDlg.h"

#include "extras/MCUPreset_Load_Save_Dlg.h"
#include "extras/NewMCUPresetDlg.h"
#include "model/ToolSettings.h"

namespace {
constexpr int ModeSaveAs = 0;
constexpr int ModeLoad = 1;
// The device mode whose stored programs have built-in names.
constexpr int BuiltInProgramsDeviceMode = 3;
constexpr bool OwnLayout = false;
}

MCUPresetDlg::MCUPresetDlg(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::MCUPresetDlg>())
{
    ui_->setupUi(this);
}

MCUPresetDlg::~MCUPresetDlg()
{
    CloseDialogs();
}

void MCUPresetDlg::on_QB_Read_MCUPreset_clicked()
{
    OpenProgramDialog(ModeLoad);
}

void MCUPresetDlg::on_QB_Write_MCUPreset_clicked()
{
    OpenProgramDialog(ModeSaveAs);
}

void MCUPresetDlg::OpenProgramDialog(int mode)
{
    // Any open dialog is closed first, so an open never leaves two.
    CloseDialogs();
    if (DeviceMode == BuiltInProgramsDeviceMode) {
        // It has no parent, so it is its own window, and this strip deletes it.
        NewDlg = new NewMCUPresetDlg(nullptr);
        connect(NewDlg, &NewMCUPresetDlg::closeDlg, this, &MCUPresetDlg::SLOT_DeleteNewDlg);
        NewDlg->setMode(mode);
        // false keeps the dialog's form layout scaled to the screen instead of the compact column.
        NewDlg->setLayoutMode(OwnLayout);
        NewDlg->show();
        return;
    }
    LoadSaveDlg = new MCUPreset_Load_Save_Dlg(nullptr);
    connect(LoadSaveDlg, &MCUPreset_Load_Save_Dlg::closeDlg, this, &MCUPresetDlg::SLOT_DeleteDlg);
    LoadSaveDlg->setMode(mode);
    LoadSaveDlg->show();
}

// The dialog may be the signal's sender: deleted once the signal is done.
void MCUPresetDlg::SLOT_DeleteDlg()
{
    if (LoadSaveDlg)
        LoadSaveDlg->deleteLater();
    LoadSaveDlg = nullptr;
}

void MCUPresetDlg::SLOT_DeleteNewDlg()
{
    if (NewDlg)
        NewDlg->deleteLater();
    NewDlg = nullptr;
}

void MCUPresetDlg::CloseDialogs()
{
    if (LoadSaveDlg) {
        LoadSaveDlg->close();
        delete LoadSaveDlg;
        LoadSaveDlg = nullptr;
    }
    if (NewDlg) {
        NewDlg->close();
        delete NewDlg;
        NewDlg = nullptr;
    }
}

void MCUPresetDlg::ChangeLanguage()
{
    ui_->retranslateUi(this);
    if (LoadSaveDlg)
        LoadSaveDlg->ChangeLanguage();
    if (NewDlg)
        NewDlg->ChangeLanguage();
}

void MCUPresetDlg::UpdatePresetNames()
{
    if (LoadSaveDlg)
        LoadSaveDlg->UpdatePresetNames();
    if (NewDlg)
        NewDlg->UpdatePresetNames();
}
