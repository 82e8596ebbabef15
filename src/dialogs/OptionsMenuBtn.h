#pragma once
// The main window's options button: a menu to switch the language, update
// the firmware, restore the processor's factory settings and show the about
// box (and, for other processor variants, two settings dialogs); and to open
// the delay dialog, the listening-position view and the settings, which the
// main window opens and keeps.

#include <QPushButton>

class QAction;
class QMenu;

class OptionsMenuBtn : public QPushButton {
    Q_OBJECT
public:
    explicit OptionsMenuBtn(QWidget* parent = nullptr);

    void CreateMenu();
    // Sets the entries' texts again, in the current language.
    void ChangeLanguage();
    QMenu* Menu() const { return menu_; }

signals:
    // The firmware-upgrade entry: the window's upgrade flow opens its dialog.
    void openUpgradeDlg();
    // The entries of the windows the main window owns.
    void openDelayWindow();
    void openListeningWindow();
    void openSettingsWindow();

public slots:
    void popupmenu();
    void ResetFactoryFunc();
    void ShowAboutDlg();
    void On_Open_Language_Dlg();
    void On_Open_Advanced_Dlg();
    void On_Open_InputNoise_Dlg();
    void On_Open_Upgrade_Dlg();
    void On_Open_DefultSource();

private:
    QMenu* menu_ = nullptr;
    QAction* upgradeAction_ = nullptr;
    QAction* noiseAction_ = nullptr;
    QAction* factoryAction_ = nullptr;
    QAction* delayAction_ = nullptr;
    QAction* listeningAction_ = nullptr;
    QAction* settingsAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* languageAction_ = nullptr;
    QAction* defaultSourceAction_ = nullptr;
};
