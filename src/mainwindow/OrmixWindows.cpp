// The windows the options menu opens beside the main window: the delay
// dialog, the listening-position view and the settings. Each opens once
// (a second choice brings it to the front), runs in the window's own event
// loop, and shows the image again whenever the panels do and when it is
// activated, so that it never edits from values the image no longer holds.

#include "mainwindow/Ormix.h"

#include "ui_Ormix.h"

#include "controls/SetLanguage.h"
#include "delay/DelayDlg.h"
#include "delay/DragDelayForm.h"
#include "delay/ListeningGeometry.h"
#include "delay/ListeningWindow.h"
#include "dialogs/OptionsMenuBtn.h"
#include "dialogs/SettingsWindow.h"
#include "mainwindow/panels/CH_OutRoute.h"
#include "mainwindow/panels/MainGain_Dlg.h"
#include "model/Selection.h"
#include "model/ToolSettings.h"

#include <QEvent>

#include <functional>

namespace {
// Runs the refresh when its window becomes the active one: a strip's edit
// in the main window reached the image meanwhile.
class RefreshOnActivation : public QObject {
public:
    RefreshOnActivation(QWidget* window, std::function<void()> refresh)
        : QObject(window), refresh_(std::move(refresh))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            refresh_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> refresh_;
};

// A new window over the middle of the main one.
void ShowCentredOn(QWidget* window, const QWidget* main)
{
    window->adjustSize();
    window->move(main->geometry().center() - window->rect().center());
    window->show();
}

// Shows a window that is already open in front.
bool BringToFront(QWidget* window)
{
    if (!window)
        return false;
    window->showNormal();
    window->raise();
    window->activateWindow();
    return true;
}
}

void Ormix::ConnectWindowMenus()
{
    OptionsMenuBtn* menu = ui_->QB_Option_Menu;
    connect(menu, &OptionsMenuBtn::openDelayWindow, this, &Ormix::OpenDelayWindow);
    connect(menu, &OptionsMenuBtn::openListeningWindow, this, &Ormix::OpenListeningWindow);
    connect(menu, &OptionsMenuBtn::openSettingsWindow, this, &Ormix::OpenSettingsWindow);
    connect(SetLanguage::instance(), &SetLanguage::LanguageChaned, this, [this] {
        if (delayWindow_) {
            delayWindow_->ChangeLanguage();
            delayWindow_->Refresh();
        }
        if (listeningWindow_)
            listeningWindow_->ChangeLanguage();
        if (settingsWindow_)
            settingsWindow_->Reload();
    });
}

void Ormix::OpenDelayWindow()
{
    if (BringToFront(delayWindow_))
        return;
    auto* dialog = new DelayDlg(this);
    delayWindow_ = dialog;
    connect(dialog, &DelayDlg::UpdateDelay, this, [this](int channel) {
        OutRoutes[std::size_t(channel)]->UpdateRouteControls();
        if (listeningWindow_)
            listeningWindow_->Refresh();
    });
    connect(dialog, &DelayDlg::delayUintChanged, this, [this] {
        ShowStripDelayUnits();
        MainGainPanel->ShowDelayUnit();
    });
    new RefreshOnActivation(dialog, [dialog] { dialog->Refresh(); });
    dialog->show();
    dialog->SetCurrentCH(CurOutCH);
}

void Ormix::OpenListeningWindow()
{
    if (BringToFront(listeningWindow_))
        return;
    auto* window = new ListeningWindow(this);
    listeningWindow_ = window;
    connect(window->Form(), &DragDelayForm::delaysChanged, this, [this] {
        for (int channel = 0; channel < CornerSpeakerCount; ++channel)
            OutRoutes[std::size_t(channel)]->UpdateRouteControls();
        if (delayWindow_)
            delayWindow_->Refresh();
    });
    new RefreshOnActivation(window, [window] { window->Refresh(); });
    ShowCentredOn(window, this);
}

void Ormix::OpenSettingsWindow()
{
    if (BringToFront(settingsWindow_))
        return;
    settingsWindow_ = new SettingsWindow(this);
    ShowCentredOn(settingsWindow_, this);
}

void Ormix::RefreshOwnedWindows(bool systemDataToo)
{
    if (delayWindow_)
        delayWindow_->Refresh();
    if (listeningWindow_)
        listeningWindow_->Refresh();
    if (settingsWindow_ && systemDataToo)
        settingsWindow_->Reload();
}
