#include "dialogs/MixInputDlg.h"

#include <QLabel>
#include <QPainter>

#include "controls/NumSpin.h"
#include "dialogs/DialogKeys.h"
#include "dialogs/MixInputs.h"
#include "dialogs/MixRouteWidget.h"
#include "model/GlobalConfig.h"
#include "model/ToolSettings.h"
#include "skin/SkinPictures.h"
#include "ui_MixInputDlg.h"

namespace {
constexpr QSize FullSize(1200, 680);
constexpr QSize CompactSize(844, 370);
constexpr int CompactLabelsBottomMargin = 315;
constexpr int ColumnLeft = 90;
constexpr int ColumnPitch = 92;
constexpr int ColumnTop = 30;
constexpr int ColumnWidth = 86;
constexpr int ColumnHeight = 635;
}

MixInputDlg::MixInputDlg(QWidget* parent)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::MixInputDlg>())
{
    ui_->setupUi(this);
    // The dialog type is kept so that a parent does not turn the mixer into a child widget.
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    BuildColumns();
}

MixInputDlg::~MixInputDlg()
{
    // While this window is whole: hiding moves the focus, and a box losing it
    // commits its value to this window's slots.
    hide();
}

void MixInputDlg::BuildColumns()
{
    for (int i = 1; i <= MixRowCount; ++i) {
        auto* label = findChild<QLabel*>(QStringLiteral("Qlabel_%1").arg(i));
        // The skin's font grows with the scale factor, the column does not:
        // a row name too long for it takes two lines, and every row keeps its
        // share of the height, beside its cells.
        label->setWordWrap(true);
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
        RowLabels.append(label);
    }
    for (int i = 0; i < OutChannelMax; ++i) {
        auto* column = new MixRouteWidget(this);
        column->SetChannel(i);
        column->setGeometry(ColumnLeft + ColumnPitch * i, ColumnTop, ColumnWidth, ColumnHeight);
        Columns.append(column);
    }
    ApplyMode();
}

void MixInputDlg::ApplyMode()
{
    const bool full = DeviceMode == FullInputDeviceMode;
    ui_->verticalLayout->setContentsMargins(0, 0, 0, full ? 0 : CompactLabelsBottomMargin);
    for (int i = MixRowsCompact; i < RowLabels.size(); ++i)
        RowLabels[i]->setVisible(full);
    for (MixRouteWidget* column : Columns) {
        column->show();
        column->ApplyMode();
    }
    setFixedSize(full ? FullSize : CompactSize);
    SetInputLabels();
    for (MixRouteWidget* column : Columns)
        column->Reload();
    CollectSpins();
    update();
}

void MixInputDlg::SetInputLabels()
{
    for (int i = 0; i < RowLabels.size(); ++i)
        RowLabels[i]->setText(MixRowText("MixInputDlg", DeviceMode, i));
}

void MixInputDlg::CollectSpins()
{
    SpinList.clear();
    for (MixRouteWidget* column : Columns)
        column->Refresh();
    for (NumSpin* spin : findChildren<NumSpin*>()) {
        if (spin->isEnabled())
            SpinList.append(spin);
    }
}

void MixInputDlg::InitMixData()
{
    for (MixRouteWidget* column : Columns)
        column->Reload();
}

bool MixInputDlg::HandleSpinKeys(QKeyEvent* event)
{
    return WalkSpinList(SpinList, event);
}

void MixInputDlg::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    const QString picture = DeviceMode == FullInputDeviceMode ? QStringLiteral("MixInput/Mixer_BK")
                                                              : QStringLiteral("MixInput/Mixer_BK_Q9ZN");
    painter.drawPixmap(rect(), LoadPicture(ThemePath + picture));
}
