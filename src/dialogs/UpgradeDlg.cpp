/*
 * Lets the user choose a firmware file and a target processor for UpgradeFlow. The file path and
 * folder live in HexFileName and HexFileDir and are also stored in QSettings. Each upgrade press
 * checks the file through FirmwareImage before listing processors, and a single pick leaves
 * through the picked signal. With one processor it is picked at once. With several, the button
 * gets a menu that is refilled whenever it opens or a device arrives or leaves.
 */
#include "dialogs/UpgradeDlg.h"

#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "controls/FileDialogs.h"
#include "controls/QMsgBox.h"
#include "controls/ShowMsgBox.h"
#include "controls/WindowScaling.h"
#include "tuning/FirmwareImage.h"
#include "dialogs/UpgradeFlow.h"
#include "link/DeviceWatcher.h"
#include "link/UpgradeState.h"
#include "link/UsbAccess.h"
#include "model/GlobalConfig.h"
#include "model/ParamImage.h"
#include "model/TextHelpers.h"
#include "ui_UpgradeDlg.h"

namespace {
// Presses in the top rows (y 0..24) drag the dialog; not scaled.
constexpr int DragZoneHeight = 25;
constexpr int RefusalAutoCloseMs = 2200;
const char* const FirmwareFilter = "files(*.bin);;All files (*.*)";
const char* const RootFolder = "/";

void Refuse(const QString& text, int iconKind)
{
    ShowMsgBox(text, iconKind, MsgBoxYes, RefusalAutoCloseMs);
}
}

// flow_ may be null, and TakesPicks then accepts every press.
UpgradeDlg::UpgradeDlg(const UpgradeFlow* flow, QWidget* parent)
    : QDialog(parent)
    , flow_(flow)
    , ui_(std::make_unique<Ui::UpgradeDlg>())
    , drag_(this, DragZoneHeight)
{
    ui_->setupUi(this);
    SetLocaleTextCodec("GB2312");
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    InitHexFileEdit();
    ScaleDialogToFactor(this);
    // The choices follow the bus while the dialog is open.
    if (DeviceWatcher* watcher = UsbNotifier()) {
        connect(watcher, &DeviceWatcher::deviceArrived, this, &UpgradeDlg::ListChoicesIfOffered);
        connect(watcher, &DeviceWatcher::deviceRemoved, this, &UpgradeDlg::ListChoicesIfOffered);
    }
}

UpgradeDlg::~UpgradeDlg() = default;

void UpgradeDlg::InitHexFileEdit()
{
    ui_->m_EHexFile->setText(HexFileName);
    ui_->QWidget_Title_Label->hide();
    ui_->QB_CloseDlg->hide();
}

void UpgradeDlg::on_m_bBrowse_clicked()
{
    // A remembered folder that no longer exists falls back to "/".
    if (!IsDirExist(HexFileDir))
        HexFileDir = QString::fromLatin1(RootFolder);
    const QString path = ChooseOpenFile(this, tr("请选择固件文件"), HexFileDir, QString::fromLatin1(FirmwareFilter));
    // Cancelling keeps the earlier file; the warning shows only when no file has been chosen yet.
    if (path.isEmpty()) {
        if (HexFileName.isEmpty())
            Refuse(tr("请选择固件文件"), MsgBoxIconWarning);
        return;
    }
    HexFileName = path;
    HexFileDir = QFileInfo(path).absolutePath();
    ui_->m_EHexFile->setText(path);
    QSettings settings(SettingsOrg, PcFileGroup);
    settings.setValue(HexNameKey, HexFileName);
    settings.setValue(HexPathKey, HexFileDir);
}

bool UpgradeDlg::TakesPicks() const
{
    // Example: with a null flow this returns true; with a flow in any state other than Choosing it
    // returns false and the press is ignored.
    return !flow_ || flow_->CurrentState() == UpgradeFlow::State::Choosing;
}

// The image is checked before the processors are listed, so that a refused
// file leaves the link as it was. Once the flow has the pick, a further press
// (faster than the dialog goes) starts nothing.
void UpgradeDlg::on_QButton_Upgrade_clicked()
{
    if (!TakesPicks())
        return;
    // The text field is checked here, not HexFileName, so a path cleared after a failed read still
    // counts while it shows.
    if (ui_->m_EHexFile->text().isEmpty()) {
        Refuse(tr("请选择固件文件"), MsgBoxIconWarning);
        return;
    }
    if (!ParseUpgradeFile())
        return;
    const QList<UpgradePick> processors = ListUpgradeChoices();
    if (processors.isEmpty()) {
        Refuse(tr("没有连接可以打开！"), MsgBoxIconWarning);
        return;
    }
    if (processors.size() == 1) {
        emit picked(processors.first());
        return;
    }
    // From the button's next press on, the user picks the processor from a
    // menu listed again as it opens.
    delete ui_->QButton_Upgrade->menu();
    auto* menu = new QMenu(this);
    connect(menu, &QMenu::aboutToShow, this, &UpgradeDlg::ListChoices);
    connect(menu, &QMenu::triggered, this, &UpgradeDlg::On_Select_USB);
    ui_->QButton_Upgrade->setMenu(menu);
    ListChoices();
}

void UpgradeDlg::ListChoices()
{
    QMenu* menu = ui_->QButton_Upgrade->menu();
    // Before the several-processor case there is no menu, so device events change nothing.
    if (!menu)
        return;
    // choices_ is replaced at each listing, so On_Select_USB matches against the list the menu
    // shows. Entries are numbered from 1, and each carries its path as data.
    choices_ = ListUpgradeChoices();
    menu->clear();
    for (int i = 0; i < choices_.size(); ++i)
        menu->addAction(UpgradeChoiceText(i + 1, choices_.at(i)))->setData(choices_.at(i).path);
}

void UpgradeDlg::ListChoicesIfOffered()
{
    if (ui_->QButton_Upgrade->menu())
        ListChoices();
}

// The pick holds the processor as the entry named it.
void UpgradeDlg::On_Select_USB(QAction* mAct)
{
    if (!TakesPicks())
        return;
    const QString path = mAct->data().toString();
    // A path missing from the current choices_ picks nothing.
    for (const UpgradePick& choice : qAsConst(choices_)) {
        if (choice.path == path) {
            // The file is read and checked again at pick time, so a file that became unreadable
            // since the press refuses the pick.
            if (ParseUpgradeFile())
                emit picked(choice);
            return;
        }
    }
}

void UpgradeDlg::on_QButton_Cancle_clicked()
{
    close();
}

void UpgradeDlg::on_QB_CloseDlg_clicked()
{
    close();
}

bool UpgradeDlg::ParseUpgradeFile()
{
    QByteArray bytes;
    // Missing and TooLarge keep HexFileName, while Unreadable and TooShort clear it. After a
    // clear, cancelling the next browse shows the "choose a file" warning.
    switch (FirmwareImage::ReadFile(ui_->m_EHexFile->text(), &bytes)) {
    case FirmwareImage::FileRead::Missing:
        Refuse(tr("文件不存在！"), MsgBoxIconWarning);
        return false;
    case FirmwareImage::FileRead::TooLarge:
        Refuse(tr("更新固件错误!"), MsgBoxIconError);
        return false;
    case FirmwareImage::FileRead::Unreadable:
    case FirmwareImage::FileRead::TooShort:
        Refuse(tr("更新固件错误!"), MsgBoxIconError);
        HexFileName.clear();
        return false;
    case FirmwareImage::FileRead::Read:
        break;
    }
    // A file that reads fine can still be refused here; HexFileName is then kept.
    if (!FirmwareImage::PrepareUpgrade(bytes)) {
        Refuse(tr("更新固件错误!"), MsgBoxIconError);
        return false;
    }
    return true;
}
