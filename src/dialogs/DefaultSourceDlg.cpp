#include "dialogs/DefaultSourceDlg.h"

#include <QSignalBlocker>

#include "dialogs/SysDataEdit.h"
#include "model/GlobalConfig.h"
#include "model/ToolSettings.h"
#include "model/ProgramImages.h"
#include "ui_DefaultSourceDlg.h"

namespace {
// Presses in the top rows (y 0..24) drag the dialog; not scaled.
constexpr int DragZoneHeight = 25;
// Only this device mode has the digital input.
constexpr int DigitalInputDeviceMode = 1;

// Power-on source codes of the processor, and the combo's items for them.
constexpr Byte SourceHighLevel = 1;
constexpr Byte SourceLowLevel = 3;
constexpr Byte SourceDigital = 0;
constexpr int ItemHighLevel = 0;
constexpr int ItemLowLevel = 1;
constexpr int ItemDigital = 2;

int ItemOfSource(Byte source)
{
    if (source == SourceDigital)
        return ItemDigital;
    if (source == SourceLowLevel)
        return ItemLowLevel;
    return ItemHighLevel;
}

Byte SourceOfItem(int index)
{
    if (index == ItemHighLevel)
        return SourceHighLevel;
    if (index == ItemLowLevel)
        return SourceLowLevel;
    return SourceDigital;
}
}

DefaultSourceDlg::DefaultSourceDlg(QWidget* parent)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::DefaultSourceDlg>())
    , drag_(this, DragZoneHeight)
{
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    ui_->QWidget_Title_Label->hide();
    ui_->QB_CloseDlg->hide();
    ui_->QCombo_DefSource->setPixmaps(ThemeOutputPath + QStringLiteral("CH_Map_Normal"),
                                      ThemeOutputPath + QStringLiteral("CH_Map_Focus"));
    // Loading the stored choice is no edit.
    const QSignalBlocker blocker(ui_->QCombo_DefSource);
    if (DeviceMode != DigitalInputDeviceMode)
        ui_->QCombo_DefSource->removeItem(ItemDigital);
    // A digital code without the digital item leaves the combo without a selection.
    ui_->QCombo_DefSource->setCurrentIndex(ItemOfSource(CurSysData.defaultSource()));
}

DefaultSourceDlg::~DefaultSourceDlg() = default;

void DefaultSourceDlg::on_QCombo_DefSource_currentIndexChanged(int index)
{
    EditSysByte(&SysData::defaultSource, &SysData::setDefaultSource, SourceOfItem(index));
}

void DefaultSourceDlg::on_QB_CloseDlg_clicked()
{
    close();
}
