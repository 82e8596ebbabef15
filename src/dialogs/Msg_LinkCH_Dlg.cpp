#include "dialogs/Msg_LinkCH_Dlg.h"


#include "controls/WindowScaling.h"
#include "ui_Msg_LinkCH_Dlg.h"

namespace {
// Presses in this many top rows drag the question; not scaled.
constexpr int DragZoneHeight = 30;
}

Msg_LinkCH_Dlg::Msg_LinkCH_Dlg(QWidget* parent)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::Msg_LinkCH_Dlg>())
    , drag_(this, DragZoneHeight)
{
    ui_->setupUi(this);
    ui_->QWidget_Title_Label->hide();
    ui_->QB_CloseDlg->hide();
    // A dialog frame with its title and a close button only; the size is fixed below.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ScaleDialogToFactor(this);
}

Msg_LinkCH_Dlg::~Msg_LinkCH_Dlg() = default;

int Msg_LinkCH_Dlg::CopyDirection() const
{
    return copyDirection_;
}

void Msg_LinkCH_Dlg::SetDirection(int direction)
{
    copyDirection_ = direction;
    ui_->QRB_LeftToRight->setChecked(direction == LinkCopyLeftToRight);
    ui_->QRB_RightToLeft->setChecked(direction == LinkCopyRightToLeft);
}

void Msg_LinkCH_Dlg::on_QRB_LeftToRight_clicked()
{
    SetDirection(LinkCopyLeftToRight);
}

void Msg_LinkCH_Dlg::on_QRB_RightToLeft_clicked()
{
    SetDirection(LinkCopyRightToLeft);
}

void Msg_LinkCH_Dlg::on_QB_CloseDlg_clicked()
{
    close();
}

void Msg_LinkCH_Dlg::on_QB_next_clicked()
{
    accept();
}

void Msg_LinkCH_Dlg::on_QB_skip_clicked()
{
    close();
}
