#include "delay/DelayDlg.h"

#include "controls/ComBoxBtn.h"
#include "controls/NumSpin.h"
#include "controls/myPushButton.h"
#include "delay/DelayArrowWidget.h"
#include "delay/DelayEdit.h"
#include "model/ChannelTypes.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/ToolSettings.h"
#include "ui_DelayDlg.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOption>

#include <algorithm>
#include <array>

namespace {
// Channel types with a place on the plan; the form's further places belong to none.
constexpr int FirstPlacedType = 1;
constexpr int LastPlacedType = 24;
// Presses in the top rows (y 0..24) drag the dialog.
constexpr int DragZoneHeight = 25;
constexpr QPoint BadgeAt{724, 90};

// Unit list entries in order: ms, cm, inch.
constexpr std::array<int, 3> UnitOfIndex{DelayUnitMs, DelayUnitCm, DelayUnitInch};

// The button pictures of each row of CHBySideTable: folder and base name.
struct SidePictures {
    const char* folder;
    const char* base;
};
constexpr std::array<SidePictures, 10> SideRowPictures{{
    {"Sound/Left/", "L_Hight"},
    {"Sound/Left/", "L_Gen"},
    {"Sound/Right/", "R_Hight"},
    {"Sound/Right/", "R_Gen"},
    {"Sound/Center/", "C_Hight"},
    {"Sound/Center/", "C_Gen"},
    {"Sound/Pass/", "L_Pass"},
    {"Sound/Pass/", "R_Pass"},
    {"Sound/Pass/", "Pass"},
    {"Sound/Center/", "RC_Gen"},
}};

bool IsPlacedType(int type)
{
    return type >= FirstPlacedType && type <= LastPlacedType;
}

template <typename T>
T* NamedChild(QWidget* parent, const QString& prefix, int place)
{
    return parent->findChild<T*>(prefix + QString::number(place), Qt::FindDirectChildrenOnly);
}
}

DelayDlg::DelayDlg(QWidget* parent)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::DelayDlg>())
    , drag_(this, DragZoneHeight)
{
    ui_->setupUi(this);
    curChannel_ = -1;
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    // Qt::Window keeps the dialog a window of its own when an owner passes itself as parent.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    InitControls();
}

DelayDlg::~DelayDlg()
{
    // While this window is whole: hiding moves the focus, and a box losing it
    // commits its value to this window's slots.
    hide();
}

void DelayDlg::InitControls()
{
    ShowUnit();
    connect(ui_->QCOMBOX_DelayUint, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DelayDlg::On_DelayUint_CurChanged);

    aButtons_.clear();
    bButtons_.clear();
    aBoxes_.clear();
    bBoxes_.clear();
    allBoxes_ = findChildren<NumSpin*>(QString(), Qt::FindDirectChildrenOnly);
    allButtons_ = findChildren<myPushButton*>(QString(), Qt::FindDirectChildrenOnly);

    for (int i = 0; i < allBoxes_.size(); ++i) {
        NumSpin* box = allBoxes_[i];
        box->setSpinType(DelayUnit, false);
        box->setSpinRange(DelayEdit::MinSamples, DelayEdit::MaxSamples);
        box->maxDisplayValue = DelayEdit::MaxMs;
        connect(box, &NumSpin::spinClicked, this, &DelayDlg::DelaySpinClicked);
        // Typed digits count once committed: each digit would shift the linked outputs once more.
        connect(box, &NumSpin::spinValue_Changed, this, &DelayDlg::DelaySpinChanged);
        if (i < allButtons_.size())
            connect(allButtons_[i], &QPushButton::clicked, this, &DelayDlg::DelayBtnClicked);
    }

    for (int n = FirstPlacedType; n <= LastPlacedType; ++n) {
        aButtons_.append(NamedChild<myPushButton>(this, QStringLiteral("QBtn_CHDelay_"), n));
        aBoxes_.append(NamedChild<NumSpin>(this, QStringLiteral("QSP_Delay_"), n));
        bButtons_.append(NamedChild<myPushButton>(this, QStringLiteral("QBtn_CHDelayB_"), n));
        bBoxes_.append(NamedChild<NumSpin>(this, QStringLiteral("QSP_DelayB_"), n));
    }

    const int rows = std::min(CHBySideTable.size(), int(SideRowPictures.size()));
    for (int r = 0; r < rows; ++r) {
        const QString base = ThemePath + QLatin1String(SideRowPictures[std::size_t(r)].folder)
                             + QLatin1String(SideRowPictures[std::size_t(r)].base);
        for (int type : CHBySideTable[r]) {
            if (!IsPlacedType(type))
                continue;
            for (myPushButton* button : {aButtons_[type - 1], bButtons_[type - 1]})
                button->setPixmaps(base + QStringLiteral("_Normal"), base + QStringLiteral("_Focus"),
                                   base + QStringLiteral("_Sel"), QString(), QString(), QString());
        }
    }

    badge_ = new DelayArrowWidget(this);
    badge_->move(BadgeAt);
    badge_->SetChannel(curChannel_);
    badge_->hide();

    UpdateDelayControls();
}

void DelayDlg::ShowUnit()
{
    const auto entry = std::find(UnitOfIndex.begin(), UnitOfIndex.end(), DelayUnit);
    if (entry != UnitOfIndex.end())
        ui_->QCOMBOX_DelayUint->setCurrentIndex(int(entry - UnitOfIndex.begin()));
}

void DelayDlg::UpdateDelayControls()
{
    bOutputs_.clear();
    for (myPushButton* button : qAsConst(allButtons_)) {
        button->setBtnChecked(false);
        button->hide();
    }
    for (NumSpin* box : qAsConst(allBoxes_))
        box->hide();

    for (int p = 0; p < OutChannelMax; ++p) {
        if (bOutputs_.contains(p))
            continue;
        const int type = CurSysData.chType(p);
        if (!IsPlacedType(type))
            continue;
        // The second output of the type goes to the B place: the last one that is not the first.
        int first = -1;
        int second = -1;
        for (int q = 0; q < OutChannelMax; ++q) {
            if (CurSysData.chType(q) != type)
                continue;
            if (first < 0)
                first = q;
            else
                second = q;
        }
        const int place = type - 1;
        aButtons_[place]->show();
        aBoxes_[place]->show();
        aBoxes_[place]->Route = p;
        aBoxes_[place]->setSpinValue(DelayEdit::Stored(p));
        if (second != -1) {
            bButtons_[place]->show();
            bBoxes_[place]->show();
            bBoxes_[place]->Route = second;
            bBoxes_[place]->setSpinValue(DelayEdit::Stored(second));
            bOutputs_.append(second);
        }
    }
    UpdateLinkButtons();

    DelayLinkList.clear();
    for (int i = 0; i < allBoxes_.size(); ++i) {
        if (!allBoxes_[i]->isHidden())
            DelayLinkList.append(i);
    }
    badge_->hide();
}

void DelayDlg::UpdateLinkButtons()
{
    // While no output is current there is nothing to mark and no badge to show.
    if (!DelayEdit::IsOutput(curChannel_))
        return;
    for (int i = 0; i < OutChannelMax; ++i) {
        if (i != curChannel_ && !IsLinkedWith(curChannel_, i))
            continue;
        for (int k = 0; k < allButtons_.size() && k < allBoxes_.size(); ++k) {
            if (allBoxes_[k]->Route == i)
                allButtons_[k]->setBtnChecked(true);
        }
    }
    badge_->show();
    badge_->SetChannel(curChannel_);
}

void DelayDlg::DelayBtnClicked()
{
    for (int i = 0; i < allButtons_.size() && i < allBoxes_.size(); ++i) {
        myPushButton* button = allButtons_[i];
        if (button == sender()) {
            button->setBtnChecked(true);
            allBoxes_[i]->setFocus(Qt::OtherFocusReason);
        } else if (!button->isPlainMode()) {
            button->setBtnChecked(false);
        }
    }
    UpdateLinkButtons();
}

void DelayDlg::DelaySpinChanged(int mDelay)
{
    EditDelay(qobject_cast<NumSpin*>(sender()), mDelay);
}

void DelayDlg::EditDelay(const NumSpin* box, int mDelay)
{
    // A commit by a click elsewhere arrives when the focus has already moved
    // to the next box, and before that box takes it over.
    if (refreshing_ || !box || box != editBox_ || !DelayEdit::IsOutput(box->Route) || mDelay == editBase_)
        return;
    const int channel = box->Route;
    const int shift = mDelay - editBase_;
    editBase_ = mDelay;

    DelayEdit::Write(channel, mDelay);
    emit UpdateDelay(channel);
    badge_->SetChannel(channel);

    ForEachLinkedOutput(channel, [this, shift](int j) {
        const int shifted = std::clamp(DelayEdit::Stored(j) + shift, DelayEdit::MinSamples, DelayEdit::MaxSamples);
        DelayEdit::Write(j, shifted);
        const auto shown = std::find_if(allBoxes_.cbegin(), allBoxes_.cend(),
                                        [j](const NumSpin* b) { return b->Route == j && !b->isHidden(); });
        if (shown != allBoxes_.cend())
            (*shown)->setSpinValue(shifted);   // unfocused: its change is no step
        emit UpdateDelay(j);
    });
}

void DelayDlg::DelaySpinClicked()
{
    for (int i = 0; i < allBoxes_.size() && i < allButtons_.size(); ++i) {
        if (allBoxes_[i]->hasFocus()) {
            editBox_ = allBoxes_[i];
            editBase_ = allBoxes_[i]->value();
            curChannel_ = allBoxes_[i]->Route;
            allButtons_[i]->setBtnChecked(true);
            emit CHPormpt_Clicked(curChannel_);
        } else {
            allButtons_[i]->setBtnChecked(false);
        }
    }
    UpdateLinkButtons();
}

void DelayDlg::SetCurrentCH(int channel)
{
    curChannel_ = channel;
    for (int i = 0; i < allBoxes_.size() && i < allButtons_.size(); ++i) {
        // Boxes without a place keep Route -1; they never stand for the channel.
        if (allBoxes_[i]->Route == channel && !allBoxes_[i]->isHidden()) {
            allButtons_[i]->setBtnChecked(true);
            allBoxes_[i]->setFocus(Qt::OtherFocusReason);
        } else if (!allBoxes_[i]->isHidden()) {
            allButtons_[i]->setBtnChecked(false);
        }
    }
    UpdateLinkButtons();
}

void DelayDlg::Refresh()
{
    ShowUnit();
    const auto focused = std::find_if(allBoxes_.cbegin(), allBoxes_.cend(), [](const NumSpin* b) { return b->hasFocus(); });
    NumSpin* focusedBox = focused != allBoxes_.cend() ? *focused : nullptr;
    // What the boxes now show is no edit: the focused box's change would
    // count as a step and shift its linked outputs.
    refreshing_ = true;
    for (NumSpin* box : qAsConst(allBoxes_))
        box->setSpinType(DelayUnit, false);
    UpdateDelayControls();
    refreshing_ = false;
    // Hiding the boxes moved the focus on; it goes back to the box the user is in.
    if (focusedBox && focusedBox->isVisible()) {
        focusedBox->setFocus(Qt::OtherFocusReason);
        editBox_ = focusedBox;
    }
    // The shift of the next edit counts from what the box shows now.
    if (editBox_)
        editBase_ = editBox_->value();
    UpdateLinkButtons();
}

void DelayDlg::On_DelayUint_CurChanged(int index)
{
    // Clearing the list reports index -1; that chooses no unit.
    if (index < 0 || index >= int(UnitOfIndex.size()))
        return;
    const int unit = UnitOfIndex[std::size_t(index)];
    if (unit != DelayUnit) {
        DelayUnit = unit;
        for (NumSpin* box : qAsConst(allBoxes_))
            box->setSpinType(unit, true);
    }
    emit delayUintChanged();
    badge_->update();
}

void DelayDlg::on_QB_CloseDlg_clicked()
{
    emit closeDelayDlg();
    close();
}

void DelayDlg::on_QB_minimize_clicked()
{
    showMinimized();
}

void DelayDlg::paintEvent(QPaintEvent*)
{
    // The style sheet's background, which a translucent window would not draw by itself.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void DelayDlg::ChangeLanguage()
{
    setWindowTitle(tr("延时设置"));
    ui_->QWidget_Title_Label->setText(tr("延时设置"));
    ui_->QB_minimize->setText(QString());
    ui_->QB_CloseDlg->setText(QString());
    {
        // Refilling selects the first entry, which would choose ms.
        const QSignalBlocker quiet(ui_->QCOMBOX_DelayUint);
        ui_->QCOMBOX_DelayUint->clear();
        ui_->QCOMBOX_DelayUint->addItem(tr("毫秒"));
        ui_->QCOMBOX_DelayUint->addItem(tr("厘米"));
        ui_->QCOMBOX_DelayUint->addItem(tr("英寸"));
        ShowUnit();
    }
    badge_->ChangeLanguage();
}
