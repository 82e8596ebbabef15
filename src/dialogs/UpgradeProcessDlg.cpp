/*
 * Shows the upgrade's progress in a frameless, translucent window. Its bar starts as a busy
 * indicator and becomes a counted bar once replies arrive, while the percentage text is redone on
 * every count. A close is refused only while the flow reports Running, so a close during the
 * start-up delay still goes through, and the flow takes it as a cancel.
 */
#include "dialogs/UpgradeProcessDlg.h"

#include <QCloseEvent>
#include <QPainter>
#include <QStyleOption>

#include "controls/ShowMsgBox.h"
#include "controls/WindowScaling.h"
#include "dialogs/UpgradeFlow.h"
#include "link/UpgradeState.h"
#include "ui_UpgradeProcessDlg.h"

namespace {
// Presses above this row drag the window; not scaled.
constexpr int DragZoneHeight = 150;
// From this bar value on the bar shows the real range instead of a busy indicator.
constexpr int BusyIndicatorLastValue = 2;
constexpr int PercentDecimals = 2;
constexpr int RefusalIconKind = 1;
constexpr int RefusalButtonLayout = 0;
constexpr int RefusalAutoCloseMs = 2000;
}

UpgradeProcessDlg::UpgradeProcessDlg(const UpgradeFlow* flow, QWidget* parent)
    : QDialog(parent)
    , flow_(flow)
    , ui_(std::make_unique<Ui::UpgradeProcessDlg>())
    , drag_(this, DragZoneHeight)
{
    ui_->setupUi(this);
    InitControls();
    ScaleDialogToFactor(this);
}

UpgradeProcessDlg::~UpgradeProcessDlg() = default;

void UpgradeProcessDlg::InitControls()
{
    ui_->QWidget_Title_Label->hide();
    ui_->QB_CloseDlg->hide();
    drag_.release();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // A 0..0 range makes the bar a busy indicator; SetHexPersent later sets the real maximum.
    ui_->QUpgrade_Bar->setRange(0, 0);
    // Without an expected reply count no percentage can be given; it stays at 0.
    percentFactor_ = PacketTotal > 0 ? 100.0 / PacketTotal : 0.0;
}

void UpgradeProcessDlg::SetHexProcess(QString text)
{
    ui_->Qlabel_Upgrade_Text->setText(tr("固件升级中，当前进度：%1").arg(text));
}

void UpgradeProcessDlg::SetHexPersent(int count)
{
    QProgressBar* bar = ui_->QUpgrade_Bar;
    // The bar still stores values while its range is 0..0, so a count of 2 is left at this value.
    // The next count finds 2 here and sets the maximum, and from then on the bar fills.
    if (bar->value() == BusyIndicatorLastValue)
        bar->setMaximum(PacketTotal);
    // Counts of 0 and 1 leave the bar as it is, but the text below is still updated.
    if (count > 1)
        bar->setValue(count);
    SetHexProcess(QString::number(count * percentFactor_, 'f', PercentDecimals) + QLatin1Char('%'));
}

bool UpgradeProcessDlg::UpgradeRuns() const
{
    return flow_ && flow_->CurrentState() == UpgradeFlow::State::Running;
}

void UpgradeProcessDlg::RefuseClose()
{
    OpenMsgBox(tr("固件更新中，禁止关闭进度窗口···"), RefusalIconKind, RefusalButtonLayout, RefusalAutoCloseMs);
}

void UpgradeProcessDlg::on_QB_CloseDlg_clicked()
{
    if (UpgradeRuns()) {
        RefuseClose();
        return;
    }
    close();
}

void UpgradeProcessDlg::closeEvent(QCloseEvent* event)
{
    // A close the tool makes through close() is not spontaneous, so the flow can close the window
    // after the outcome box whatever the state.
    if (event->spontaneous() && UpgradeRuns()) {
        event->ignore();
        RefuseClose();
        return;
    }
    QDialog::closeEvent(event);
}

void UpgradeProcessDlg::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // Draws the style sheet's background, which a QDialog subclass does not paint on its own.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
