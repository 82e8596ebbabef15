#include "dialogs/AboutDlg.h"


#include "controls/SetLanguage.h"
#include "controls/WindowScaling.h"
#include "model/GlobalConfig.h"
#include "ui_AboutDlg.h"

namespace {
// Presses in the top rows (y 0..24) drag the dialog; not scaled.
constexpr int DragZoneHeight = 25;
// The Chinese titles are shorter; the grid moves in by this much.
constexpr int ChineseGridLeftMargin = 20;
}

AboutDlg::AboutDlg(QWidget* parent)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::AboutDlg>())
    , drag_(this, DragZoneHeight)
{
    ui_->setupUi(this);
    drag_.release();
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    ui_->QB_CloseDlg->hide();
    ui_->QWidget_Title_Label->hide();
    if (CurLanguage == LanguageChinese)
        ui_->gridLayout->setContentsMargins(ChineseGridLeftMargin, 0, 0, 0);
    ui_->QLabel_About_softwareVersion->setText(PcVersion);
    ui_->QLabel_About_DrivceVersion->setText(DeviceVersion);
    ui_->QLabel_About_Maker->setText(OrgName + QStringLiteral("  ") + WebAddress);
    ScaleDialogToFactor(this);
}

AboutDlg::~AboutDlg() = default;

void AboutDlg::on_QB_CloseDlg_clicked()
{
    close();
}
