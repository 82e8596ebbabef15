// The main window's file menu: its signals to the window and the program
// strip, and its complete-state entries following the link.

#include "mainwindow/Ormix.h"

#include "ui_Ormix.h"

#include "controls/SetLanguage.h"
#include "dialogs/PresetFileBtn.h"
#include "link/DataCommunication.h"
#include "mainwindow/panels/PresetForm.h"

// The preset entries start disabled and stay so until SetFileMenuLink is given a link; the menu's
// signals reach the window, the preset strip and the EQ import.
void Ormix::ConnectFileMenu()
{
    PresetFileBtn* menu = ui_->QB_File_Menu;
    menu->SetAllPresetEnabled(false);
    connect(menu, &PresetFileBtn::updateEffName, this, &Ormix::SLOT_Show_CurEffName);
    connect(menu, &PresetFileBtn::setBusyFlag, this, &Ormix::HoldBusyFlagForDownload);
    connect(menu, &PresetFileBtn::resetLinkButtons, this, &Ormix::ResetLinkButtons);
    connect(menu, &PresetFileBtn::updateAllControls, this, &Ormix::UpdateAllControls);
    connect(menu, &PresetFileBtn::updatePresetButtons, PresetPanel, &PresetForm::UpdatePresetButtons);
    connect(menu, &PresetFileBtn::applyEQFilters, this, &Ormix::ApplyEQFilters);
    connect(SetLanguage::instance(), &SetLanguage::LanguageChaned, menu, &PresetFileBtn::ChangeLanguage);
}

// With a link, the complete-state entries are enabled and the link's full read-out is queued to
// the menu's thread to be saved; with null they are only disabled.
void Ormix::SetFileMenuLink(DataCommunication* link)
{
    PresetFileBtn* menu = ui_->QB_File_Menu;
    menu->SetAllPresetEnabled(link != nullptr);
    if (link)
        connect(link, &DataCommunication::readOutAllData, menu, &PresetFileBtn::SaveAllPresetFile,
                Qt::QueuedConnection);
}
