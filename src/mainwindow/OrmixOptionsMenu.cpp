// The main window's options menu: its language texts and its hand-over to
// the window's firmware-upgrade flow.

#include "mainwindow/Ormix.h"

#include "ui_Ormix.h"

#include "controls/SetLanguage.h"
#include "dialogs/OptionsMenuBtn.h"

void Ormix::ConnectOptionsMenu()
{
    OptionsMenuBtn* menu = ui_->QB_Option_Menu;
    UpgradeFlow* flow = upgradeFlow_.get();
    connect(menu, &OptionsMenuBtn::openUpgradeDlg, flow, &UpgradeFlow::OpenDialog);
    connect(flow, &UpgradeFlow::releaseLink, this, &Ormix::ReleaseLinkForUpgrade);
    connect(flow, &UpgradeFlow::startUpgrade, this, &Ormix::OpenUpdateHex_Usb_Connect);
    connect(flow, &UpgradeFlow::relink, this, &Ormix::RelinkAfterUpgrade);
    connect(SetLanguage::instance(), &SetLanguage::LanguageChaned, menu, &OptionsMenuBtn::ChangeLanguage);
}
