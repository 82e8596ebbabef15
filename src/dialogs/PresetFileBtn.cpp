#include "dialogs/PresetFileBtn.h"

#include "controls/FileDialogs.h"
#include "controls/QMsgBox.h"
#include "controls/ShowMsgBox.h"
#include "link/RequestFlags.h"
#include "model/GlobalConfig.h"
#include "model/LinkState.h"
#include "model/ImageLock.h"
#include "model/TextHelpers.h"
#include "programs/ProgramName.h"
#include "skin/SkinPictures.h"
#include "tuning/PresetFileJobs.h"

#include <QAction>
#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QSettings>
#include <QShortcut>

namespace {
constexpr int MessageMs = 2200;
// No program button stays lit: the live program is no stored one any more.
constexpr int NoProgramButton = -1;
const char* const PresetPathKey = "Preset_Path";
const char* const RootFolder = "/";
const char* const SaveShortcut = "Ctrl+S";
const char* const OpenShortcut = "Ctrl+O";
const char* const MenuIconFolder = "Menu_ico/";

QIcon MenuIcon(const char* name)
{
    return QIcon(LoadPicture(ThemePath + QLatin1String(MenuIconFolder) + QLatin1String(name)));
}
}

PresetFileBtn::PresetFileBtn(QWidget* parent) : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    CreateMenu();
}

void PresetFileBtn::CreateMenu()
{
    Menu = new QMenu(this);
    ActSaveSingle = new QAction(this);
    ActSaveAll = new QAction(this);
    ActOpenSingle = new QAction(this);
    ActOpenAll = new QAction(this);
    ActImportEQ = new QAction(this);
    ActExportEQ = new QAction(this);

    ActSaveSingle->setIcon(MenuIcon("savesignal_ico"));
    ActSaveSingle->setShortcut(QKeySequence(QLatin1String(SaveShortcut)));
    ActOpenSingle->setIcon(MenuIcon("open_ico"));
    ActOpenSingle->setShortcuts(QKeySequence::Open);

    Menu->addAction(ActOpenSingle);
    Menu->addAction(ActSaveSingle);
    Menu->addAction(ActOpenAll);
    Menu->addAction(ActSaveAll);
    Menu->addAction(ActImportEQ);
    Menu->addAction(ActExportEQ);
    ChangeLanguage();

    connect(this, &QPushButton::clicked, this, &PresetFileBtn::popupmenu);
    connect(ActOpenSingle, &QAction::triggered, this, &PresetFileBtn::OnOpenSiglePreset);
    connect(ActSaveSingle, &QAction::triggered, this, &PresetFileBtn::OnSaveSiglePreset);
    connect(ActOpenAll, &QAction::triggered, this, &PresetFileBtn::OnOpenAllPreset);
    connect(ActSaveAll, &QAction::triggered, this, &PresetFileBtn::OnSaveAllPreset);
    connect(ActImportEQ, &QAction::triggered, this, &PresetFileBtn::OnImportEQFilters);
    connect(ActExportEQ, &QAction::triggered, this, &PresetFileBtn::OnExportEQFilters);

    auto* save = new QShortcut(QKeySequence(QLatin1String(SaveShortcut)), this);
    save->setContext(Qt::WindowShortcut);
    connect(save, &QShortcut::activated, this, &PresetFileBtn::OnSaveSiglePreset);
    auto* open = new QShortcut(QKeySequence(QLatin1String(OpenShortcut)), this);
    open->setContext(Qt::WindowShortcut);
    connect(open, &QShortcut::activated, this, &PresetFileBtn::OnOpenSiglePreset);

    SetAllPresetEnabled(true);

    PathKey = QLatin1String(PresetPathKey);
    PresetDir = QSettings(SettingsOrg, PcFileGroup).value(PathKey).toString();
    CheckPresetDir();
}

void PresetFileBtn::ChangeLanguage()
{
    ActSaveSingle->setText(tr("另存为 电脑上场景文件"));
    ActSaveAll->setText(tr("保存 整机场景"));
    ActOpenSingle->setText(tr("加载 电脑上场景文件"));
    ActOpenAll->setText(tr("加载 整机场景"));
    ActImportEQ->setText(tr("导入EQ滤波器…"));
    ActExportEQ->setText(tr("导出EQ滤波器…"));
}

void PresetFileBtn::SetAllPresetEnabled(bool enabled)
{
    ActOpenAll->setEnabled(enabled);
    ActSaveAll->setEnabled(enabled);
}

void PresetFileBtn::popupmenu()
{
    Menu->exec(mapToGlobal(QPoint(0, height())));
}

void PresetFileBtn::CheckPresetDir()
{
    if (PresetDir.isEmpty() || !IsDirExist(PresetDir))
        PresetDir = QLatin1String(RootFolder);
}

void PresetFileBtn::RememberFolder(const QString& path)
{
    PresetDir = QFileInfo(path).absolutePath();
    QSettings(SettingsOrg, PcFileGroup).setValue(PathKey, PresetDir);
}

void PresetFileBtn::OnOpenSiglePreset()
{
    CheckPresetDir();
    const QString path = ChooseOpenFile(this, tr("打开电脑上的场景文件"), PresetDir, SingleFileFilter);
    if (path.isEmpty())
        return;
    const bool linked = UsbLinked;
    if (!LoadPresetBehindGate(FileInfo, path, true, linked)) {
        ShowMsgBox(tr("场景文件错误！"), MsgBoxIconError, MsgBoxYes, MessageMs);
        return;
    }
    if (linked)
        RequestPresetDownload(false);
    ApplyLoadedPreset(path, false);
    emit resetLinkButtons();
    emit updateAllControls(false);
}

// The link may have dropped while a complete-state dialog was open: a job
// asked for now would run on the next connection, over the processor's own
// settings read by then.
bool PresetFileBtn::StillLinked()
{
    if (UsbLinked)
        return true;
    ShowMsgBox(tr("未连接设备！"), MsgBoxIconWarning, MsgBoxYes, MessageMs);
    return false;
}

void PresetFileBtn::OnOpenAllPreset()
{
    CheckPresetDir();
    const QString path = ChooseOpenFile(this, tr("打开电脑上整机场景"), PresetDir, CompleteFileFilter);
    if (path.isEmpty() || !StillLinked())
        return;
    if (!LoadPresetBehindGate(FileInfo, path, false, true)) {
        ShowMsgBox(tr("加载整机场景错误！"), MsgBoxIconError, MsgBoxYes, MessageMs);
        return;
    }
    // The load ran in this thread, so no status reply was taken over during
    // it; from now on, until its download is over, none may overwrite the
    // loaded system data.
    emit setBusyFlag();
    RequestPresetDownload(true);
    ApplyLoadedPreset(path, true);
    emit resetLinkButtons();
    emit updateAllControls(false);
}

void PresetFileBtn::OnSaveSiglePreset()
{
    CheckPresetDir();
    const QString path = ChooseSaveFile(this, tr("另存为电脑上的场景文件"), PresetDir, SingleFileFilter);
    if (path.isEmpty())
        return;
    RememberFolder(path);
    if (!FileInfo.SavePresetFile(path, true)) {
        ShowMsgBox(tr("另存为电脑上场景保存错误！"), MsgBoxIconError, MsgBoxYes, MessageMs);
        return;
    }
    ApplyLoadedPreset(path, false);
    ShowMsgBox(tr("保存场景成功！"), MsgBoxIconInfo, MsgBoxYes, MessageMs);
}

void PresetFileBtn::OnSaveAllPreset()
{
    CheckPresetDir();
    const QString path = ChooseSaveFile(this, tr("保存整机场景"), PresetDir, CompleteFileFilter);
    // A cancelled dialog keeps the path of a read still under way.
    if (path.isEmpty() || !StillLinked())
        return;
    SaveAllPath = path;
    SaveAllWaiting = true;
    {
        ImageLock lock;
        RequestFlags.ReadAll = 1;
    }
    RememberFolder(path);
}

// Reached from the link: the result shows in a box that runs no loop of its
// own, so the link's next events and a close request go on meanwhile.
void PresetFileBtn::SaveAllPresetFile()
{
    // A read that finished after its link was given up writes nothing.
    if (!SaveAllWaiting)
        return;
    SaveAllWaiting = false;
    if (!FileInfo.SavePresetFile(SaveAllPath, false)) {
        OpenMsgBox(tr("保存整机场景错误！"), MsgBoxIconError, MsgBoxYes, MessageMs);
        return;
    }
    ApplyLoadedPreset(SaveAllPath, true);
    OpenMsgBox(tr("保存整机场景成功！"), MsgBoxIconInfo, MsgBoxYes, MessageMs);
}

bool PresetFileBtn::DropWaitingSaveAll()
{
    if (!SaveAllWaiting)
        return false;
    SaveAllWaiting = false;
    {
        // Not served yet: the next connection must not read for it.
        ImageLock lock;
        RequestFlags.ReadAll = 0;
    }
    return true;
}

void PresetFileBtn::ApplyLoadedPreset(const QString& path, bool complete)
{
    if (!NameLiveProgramAfterFile(path, complete))
        return;
    emit updateEffName();
    emit updatePresetButtons(NoProgramButton);
    if (!HasGBKForm(FileNameWithoutExtension(path, complete)))
        OpenMsgBox(UnstorableCharactersMessage(), MsgBoxIconWarning, MsgBoxYes, MessageMs);
}

void PresetFileBtn::On_Open_ConfigPrint_Dlg()
{
    emit openCFP_Dlg();
}
