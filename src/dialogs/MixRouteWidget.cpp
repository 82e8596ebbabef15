/*
 * Builds one output channel's column as a stack of MixRowCount cells. Each cell gets its input
 * index and the column's channel. On each mode change, only the mode's rows are shown, and only
 * the cells whose input the current source feeds are enabled.
 */
#include "dialogs/MixRouteWidget.h"

#include "dialogs/MixControl.h"
#include "dialogs/MixInputs.h"
#include "model/ProgramImages.h"
#include "model/ToolSettings.h"
#include "ui_MixRouteWidget.h"

namespace {
constexpr int CellTop = 10;
constexpr int CellPitch = 39;
constexpr int CellWidth = 86;
constexpr int CellHeight = 35;   // the cell's form fixes its height at 68
}

MixRouteWidget::MixRouteWidget(QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::MixRouteWidget>())
{
    ui_->setupUi(this);
    InitControls();
}

MixRouteWidget::~MixRouteWidget() = default;

void MixRouteWidget::InitControls()
{
    for (int i = 0; i < MixRowCount; ++i) {
        auto* cell = new MixControl(this);
        cell->SetInputIndex(i);
        // Cell i's top is 10 + 39·i, so the last of 16 cells starts at 595, with 4 pixels between
        // cells.
        cell->setGeometry(0, CellTop + CellPitch * i, CellWidth, CellHeight);
        Cells.append(cell);
    }
    ApplyMode();
}

void MixRouteWidget::SetChannel(int ch)
{
    RouteChannel = ch;
    for (MixControl* cell : Cells)
        cell->SetChannel(ch);
}

void MixRouteWidget::Reload()
{
    for (MixControl* cell : Cells)
        cell->Reload();
}

void MixRouteWidget::Refresh() {}

void MixRouteWidget::ApplyMode()
{
    const int rows = MixRowsInMode(DeviceMode);
    for (int i = 0; i < Cells.size(); ++i) {
        MixControl* cell = Cells[i];
        cell->setVisible(i < rows);
        // Hidden rows are disabled too, so the keyboard never walks into them.
        cell->SetActive(MixRowFedBySource(DeviceMode, i, CurSysData.inputSource()));
        // Rows outside the mode get no tooltip, since MixRowText returns an empty string for them.
        if (i < rows)
            cell->setToolTip(MixRowText("MixRouteWidget", DeviceMode, i));
    }
}
