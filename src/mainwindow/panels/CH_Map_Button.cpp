/*
 * Shows the speaker type of one output on a push button and lets the user pick another type from a
 * popup menu. CreateMenu builds one checkable action per type code, tagged with that code, and
 * files them under front, rear, centre and subwoofer submenus, with disabled side titles between
 * them. Before each popup, ResetActions clears every mark and UpdateActions marks the codes the
 * outputs use and greys out the codes not offered. A triggered action writes its code through
 * SetOutputType, refreshes the label and emits CHTypeChanged, and either lock flag keeps the menu
 * shut.
 */
#include "mainwindow/panels/CH_Map_Button.h"

#include <QMenu>
#include <QMouseEvent>
#include <QWidgetAction>

#include <cmath>

#include "mainwindow/panels/MyMenuItem.h"
#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/ToolSettings.h"
#include "model/ImageLock.h"
#include "controls/SetLanguage.h"
#include "tuning/OutputEdits.h"

namespace {
// First codes of each group of speakers in the menu.
constexpr int FrontLeftFirst = 1;
// With FrontKinds entries per front side, left takes codes 1 to 6 and right takes 7 to 12; the
// rear, centre and subwoofer groups take three codes each, so rear left is 13 to 15 and the
// subwoofer group is 22 to 24.
constexpr int FrontRightFirst = 7;
constexpr int RearLeftFirst = 13;
constexpr int RearRightFirst = 16;
constexpr int CentreFirst = 19;
constexpr int SubwooferFirst = 22;
constexpr int FrontKinds = 6;
constexpr int OtherKinds = 3;   // rear, centre and subwoofer groups

constexpr int EnglishFontPx = 9;
constexpr int ChineseFontPx = 11;

bool IsMenuType(int type)
{
    // Only codes with their own entry other than none pass, so none and any code at or past
    // NamedCount mark nothing.
    return type > ChType::None && type < ChType::NamedCount;
}
}

CH_Map_Button::CH_Map_Button(QWidget* parent)
    : QPushButton(parent)
{
    CreateMenu(true);
}

void CH_Map_Button::CreateMenu(bool connectClick)
{
    kindNames_ = {tr("高频"), tr("中频"), tr("低频"), tr("中高频"), tr("中低频"), tr("全频")};
    sideNames_ = {tr("左"), tr("右")};
    titleWidgets_[FrontLeft] = new MyMenuItem(sideNames_[Left]);
    titleWidgets_[RearLeft] = new MyMenuItem(sideNames_[Left]);
    titleWidgets_[FrontRight] = new MyMenuItem(sideNames_[Right]);
    titleWidgets_[RearRight] = new MyMenuItem(sideNames_[Right]);

    menu_ = new QMenu(this);
    // Each action is parented to the button, not the menu, and stores its code as data, which
    // CH_Map_Changed reads back.
    for (int type = 0; type < ChType::NamedCount; ++type) {
        QAction* action = new QAction(this);
        action->setData(type);
        action->setCheckable(true);
        actions_[std::size_t(type)] = action;
    }
    actions_[ChType::None]->setText(tr("空"));
    menu_->addAction(actions_[ChType::None]);
    frontMenu_ = menu_->addMenu(tr("前置"));
    rearMenu_ = menu_->addMenu(tr("后置"));
    centreMenu_ = menu_->addMenu(tr("中置"));
    subwooferMenu_ = menu_->addMenu(tr("超低"));

    // Title rows are disabled widget actions: they show the side name but can never be triggered.
    const auto addTitle = [this](QMenu* submenu, Title title) {
        auto* row = new QWidgetAction(submenu);
        row->setDefaultWidget(titleWidgets_[title]);
        row->setEnabled(false);
        submenu->addAction(row);
        titleActions_[title] = row;
    };
    const auto addType = [this](QMenu* submenu, int type, const QString& text) {
        QAction* action = actions_[std::size_t(type)];
        action->setText(text);
        submenu->addAction(action);
    };
    // Rear, centre and subwoofer positions carry a tweeter, a woofer and a full-range speaker.
    const std::array<Kind, OtherKinds> shortKinds{Tweeter, Woofer, Full};
    // Three codes in a row get the tweeter, woofer and full names; for rear left, 13 is tweeter,
    // 14 woofer and 15 full.
    const auto addShortGroup = [&](QMenu* submenu, int first) {
        for (int k = 0; k < OtherKinds; ++k)
            addType(submenu, first + k, kindNames_[shortKinds[std::size_t(k)]]);
    };

    addTitle(frontMenu_, FrontLeft);
    for (int k = 0; k < FrontKinds; ++k)
        addType(frontMenu_, FrontLeftFirst + k, kindNames_[std::size_t(k)]);
    addTitle(frontMenu_, FrontRight);
    for (int k = 0; k < FrontKinds; ++k)
        addType(frontMenu_, FrontRightFirst + k, kindNames_[std::size_t(k)]);

    addTitle(rearMenu_, RearLeft);
    addShortGroup(rearMenu_, RearLeftFirst);
    addTitle(rearMenu_, RearRight);
    addShortGroup(rearMenu_, RearRightFirst);

    // The centre group has no side title, and the subwoofer entries take their text from
    // CHTypeNames instead of the kind names.
    addShortGroup(centreMenu_, CentreFirst);
    for (int k = 0; k < OtherKinds; ++k)
        addType(subwooferMenu_, SubwooferFirst + k, CHTypeNames.value(SubwooferFirst + k));

    ApplyFontSize();
    connect(menu_, &QMenu::triggered, this, &CH_Map_Button::CH_Map_Changed);
    if (connectClick)
        connect(this, &QPushButton::clicked, this, &CH_Map_Button::popupmenu);
}

void CH_Map_Button::ApplyFontSize()
{
    // Rounded to whole pixels: Chinese at ScaleFactor 1.5 gives 16.5 and so 17px, English gives
    // 13.5 and so 14px.
    const int designPx = CurLanguage == LanguageEnglish ? EnglishFontPx : ChineseFontPx;
    const long px = std::lround(double(designPx) * double(ScaleFactor));
    setStyleSheet(QStringLiteral("font-size:%1px").arg(px));
}

bool CH_Map_Button::HasChannel() const
{
    return channel_ >= 0 && channel_ < OutChannelMax;
}

void CH_Map_Button::SetChannel(int channel)
{
    channel_ = channel;
    UpdateCHTypeText();
}

void CH_Map_Button::UpdateCHTypeText()
{
    // A code beyond the named ones shows as none; the processor keeps it
    // until the user picks a type.
    int type = HasChannel() ? CurSysData.chType(channel_) : ChType::None;
    if (type >= ChType::NamedCount)
        type = ChType::None;
    shownType_ = type;
    ApplyFontSize();
    setText(CHTypeNames.value(type));
}

void CH_Map_Button::SetMapLocked(bool locked)
{
    mapLocked_ = locked;
    setCursor(locked ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // OpenMenuAt is also reached from outside the button, so popupmenu and OpenMenuAt check the
    // flag as well as the disabled state.
    setEnabled(!locked);
    update();
}

void CH_Map_Button::ChangeLanguage()
{
    // The old menu and every type action go before CreateMenu makes new ones with translated
    // texts. Passing false keeps the clicked connection made in the constructor from being
    // doubled, which would open the menu twice per click.
    disconnect(menu_, &QMenu::triggered, this, &CH_Map_Button::CH_Map_Changed);
    delete menu_;
    // The type entries belong to the button, not to the menu: without this each
    // language change would leave another 25 behind.
    for (QAction*& action : actions_) {
        delete action;
        action = nullptr;
    }
    CreateMenu(false);
    UpdateCHTypeText();
}

void CH_Map_Button::SetLocked(bool locked)
{
    locked_ = locked;
    if (locked) {
        setCursor(Qt::ArrowCursor);
        setText(QString());
    } else {
        setCursor(Qt::PointingHandCursor);
    }
}

void CH_Map_Button::ResetActions()
{
    // This must run before UpdateActions, which only sets checks and disables and never clears
    // them.
    for (QAction* action : actions_) {
        action->setChecked(false);
        action->setEnabled(true);
    }
}

void CH_Map_Button::UpdateActions()
{
    for (int output = 0; output < OutChannelMax; ++output) {
        const int type = CurSysData.chType(output);
        if (IsMenuType(type))
            actions_[std::size_t(type)]->setChecked(true);
    }
    // IsOutputTypeOffered decides which codes are offered; with no channel it is asked about
    // output -1.
    for (int type = 0; type < ChType::NamedCount; ++type)
        if (!IsOutputTypeOffered(HasChannel() ? channel_ : -1, type))
            actions_[std::size_t(type)]->setEnabled(false);
    // A type the processor sent beyond the named ones marks nothing.
    const int own = HasChannel() ? CurSysData.chType(channel_) : ChType::None;
    if (IsMenuType(own))
        actions_[std::size_t(own)]->setChecked(true);
}

void CH_Map_Button::popupmenu()
{
    if (mapLocked_ || locked_)
        return;
    ResetActions();
    UpdateActions();
    // exec blocks until the menu closes; the menu opens under the button's lower-left corner.
    menu_->exec(mapToGlobal(QPoint(0, height())));
}

void CH_Map_Button::OpenMenuAt(QPoint globalPos)
{
    if (mapLocked_ || locked_)
        return;
    ResetActions();
    UpdateActions();
    menu_->popup(globalPos);
}

void CH_Map_Button::CH_Map_Changed(QAction* mAct)
{
    if (!HasChannel())
        return;
    // This is the code stored on the action in CreateMenu; picking the code already set still
    // writes it and emits the signal.
    const int type = mAct->data().toInt();
    SetOutputType(channel_, type);
    UpdateCHTypeText();
    emit CHTypeChanged();
}

void CH_Map_Button::mouseReleaseEvent(QMouseEvent* event)
{
    QPushButton::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton)
        emit rightButtonClicked(mapToGlobal(event->localPos().toPoint()));
}

void CH_Map_Button::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPushButton::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}
