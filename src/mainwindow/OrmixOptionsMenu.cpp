// The main window's options menu: its language texts and its hand-over to
// the window's firmware-upgrade flow.

#include "mainwindow/Ormix.h"

#include "ui_Ormix.h"

#include "controls/SetLanguage.h"
#include "dialogs/OptionsMenuBtn.h"

void Ormix::ConnectOptionsMenu()
{
    OptionsMenuBtn* menu = ui->QB_Option_Menu;
    connect(menu, &OptionsMenuBtn::showUpgradeProcess, this, &Ormix::ShowUpgradeProcess);
    connect(menu, &OptionsMenuBtn::unlinkUsb, this, [this](bool showMessage) {
        relinkOnUpgradeCancel_ = UsbLinked;
        SLOT_USB_UnLink(showMessage);
    });
    connect(SetLanguage::instance(), &SetLanguage::LanguageChaned, menu, &OptionsMenuBtn::ChangeLanguage);
}
