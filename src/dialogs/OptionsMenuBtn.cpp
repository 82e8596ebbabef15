/*
 * Builds the options button's popup menu, whose entries depend on DeviceMode. Each entry leads to
 * one of four things: a modal dialog run here, a request flag for whoever serves RequestFlags, a
 * language switch stored in QSettings, or a signal the main window handles. CreateMenu must run
 * before ChangeLanguage or popupmenu, since both use the menu and actions it creates; the
 * constructor calls it once. Calling it again builds a fresh menu, for example after DeviceMode
 * has changed.
 */
#include "dialogs/OptionsMenuBtn.h"

#include <QMenu>
#include <QSettings>

#include "controls/QMsgBox.h"
#include "controls/SetLanguage.h"
#include "controls/ShowMsgBox.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/AdvDlg.h"
#include "dialogs/DefaultSourceDlg.h"
#include "dialogs/NoiseDialog.h"
#include "link/RequestFlags.h"
#include "model/GlobalConfig.h"
#include "model/LinkState.h"
#include "model/ToolSettings.h"
#include "model/ImageLock.h"

namespace {
// The variants with an entry of their own.
constexpr int DefaultSourceDeviceMode = 1;
constexpr int NoiseGateDeviceMode = 2;
constexpr int NoDeviceMsgMs = 2200;
}

OptionsMenuBtn::OptionsMenuBtn(QWidget* parent)
    : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    CreateMenu();
    connect(this, &QPushButton::clicked, this, &OptionsMenuBtn::popupmenu);
}

void OptionsMenuBtn::CreateMenu()
{
    // Actions made by addAction belong to the menu, so deleting the old menu also drops its
    // actions and their connections before new ones are made.
    delete menu_;
    menu_ = new QMenu(this);
    languageAction_ = menu_->addAction(QString());
    // Only in mode 2 does a noise entry appear, between language and upgrade. Elsewhere the
    // pointer stays null, and the guarded connect below skips it.
    noiseAction_ = DeviceMode == NoiseGateDeviceMode ? menu_->addAction(QString()) : nullptr;
    upgradeAction_ = menu_->addAction(QString());
    // Only in mode 1 does the power-on source entry appear. In any other mode it stays null, like
    // the noise entry.
    defaultSourceAction_ = DeviceMode == DefaultSourceDeviceMode ? menu_->addAction(QString()) : nullptr;
    factoryAction_ = menu_->addAction(QString());
    delayAction_ = menu_->addAction(QString());
    listeningAction_ = menu_->addAction(QString());
    settingsAction_ = menu_->addAction(QString());
    aboutAction_ = menu_->addAction(QString());
    ChangeLanguage();

    connect(languageAction_, &QAction::triggered, this, &OptionsMenuBtn::On_Open_Language_Dlg);
    if (noiseAction_)
        connect(noiseAction_, &QAction::triggered, this, &OptionsMenuBtn::On_Open_InputNoise_Dlg);
    connect(upgradeAction_, &QAction::triggered, this, &OptionsMenuBtn::On_Open_Upgrade_Dlg);
    if (defaultSourceAction_)
        connect(defaultSourceAction_, &QAction::triggered, this, &OptionsMenuBtn::On_Open_DefultSource);
    connect(factoryAction_, &QAction::triggered, this, &OptionsMenuBtn::ResetFactoryFunc);
    connect(delayAction_, &QAction::triggered, this, &OptionsMenuBtn::openDelayWindow);
    connect(listeningAction_, &QAction::triggered, this, &OptionsMenuBtn::openListeningWindow);
    connect(settingsAction_, &QAction::triggered, this, &OptionsMenuBtn::openSettingsWindow);
    connect(aboutAction_, &QAction::triggered, this, &OptionsMenuBtn::ShowAboutDlg);
}

// The language entry names the language it switches to.
void OptionsMenuBtn::ChangeLanguage()
{
    languageAction_->setText(CurLanguage == LanguageEnglish ? QStringLiteral("中文") : QStringLiteral("English"));
    upgradeAction_->setText(tr("固件更新"));
    factoryAction_->setText(tr("恢复出厂设置"));
    delayAction_->setText(tr("延时…"));
    listeningAction_->setText(tr("听音位置…"));
    settingsAction_->setText(tr("设置…"));
    aboutAction_->setText(tr("关于"));
}

void OptionsMenuBtn::popupmenu()
{
    // The menu opens just below the button's bottom-left corner. exec blocks until an entry is
    // chosen or the menu is dismissed.
    menu_->exec(mapToGlobal(QPoint(0, height())));
}

// A switch to English that finds no translation changes nothing, so nothing is stored.
void OptionsMenuBtn::On_Open_Language_Dlg()
{
    const int previous = CurLanguage;
    // Flips between the two languages; any value other than Chinese becomes Chinese.
    CurLanguage = CurLanguage == LanguageChinese ? LanguageEnglish : LanguageChinese;
    if (!SetLanguage::instance()->setLanguage(CurLanguage)) {
        CurLanguage = previous;
        return;
    }
    // Written only after setLanguage succeeded, so the stored key never holds a language that
    // failed to apply.
    QSettings(SettingsOrg, SettingGroup).setValue(LangKey, CurLanguage);
}

void OptionsMenuBtn::On_Open_Upgrade_Dlg()
{
    emit openUpgradeDlg();
}

void OptionsMenuBtn::ResetFactoryFunc()
{
    // The user is asked first; a "no" ends here before the link is even checked.
    if (!ShowMsgBox(tr("是否恢复出厂设置？"), MsgBoxIconWarning, MsgBoxYesNo, 0))
        return;
    if (!UsbLinked) {
        ShowMsgBox(tr("未找到设备！"), MsgBoxIconWarning, MsgBoxYes, NoDeviceMsgMs);
        return;
    }
    // Under the image lock this only raises the request flag; nothing is sent to the processor
    // from this method.
    ImageLock lock;
    RequestFlags.FactoryReset = 1;
}

void OptionsMenuBtn::ShowAboutDlg()
{
    // The dialog lives on the stack without a parent and is destroyed as soon as exec returns.
    AboutDlg dialog;
    dialog.exec();
}

void OptionsMenuBtn::On_Open_InputNoise_Dlg()
{
    NoiseDialog dialog;
    dialog.exec();
}

void OptionsMenuBtn::On_Open_DefultSource()
{
    DefaultSourceDlg dialog;
    dialog.exec();
}

void OptionsMenuBtn::On_Open_Advanced_Dlg()
{
    AdvDlg dialog;
    dialog.exec();
}
