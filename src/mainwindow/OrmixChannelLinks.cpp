// Channel links of the main window: the pair links 1/2, 3/4, 5/6, the
// left/right link, the marks of linked strips, and the output-map reset that
// undoes them.

#include "mainwindow/Ormix.h"

#include "ui_Ormix.h"

#include "controls/QMsgBox.h"
#include "controls/ShowMsgBox.h"
#include "dialogs/Msg_LinkCH_Dlg.h"
#include "mainwindow/ChannelLinks.h"
#include "mainwindow/panels/CH_OutRoute.h"
#include "model/ChannelTypes.h"
#include "model/Defaults.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/ToolSettings.h"
#include "model/ImageLock.h"

namespace {
// In this DeviceMode the left/right link is always on and never locks the channel map.
constexpr int LinkingDeviceMode = 3;
constexpr int NoPairMsgMs = 2200;

// The group both channels of a pair share while linked, by its left output 0, 2, 4.
int PairGroup(int left)
{
    // Left 0 gives group 1, left 2 gives 2, and any other left, 4 among them, gives 4. Both
    // channels share the group, so pair 2/3 holds 2, 2 while linked and 2, 3 while unlinked.
    switch (left) {
    case 0:
        return 1;
    case 2:
        return 2;
    default:
        return 4;
    }
}

// The direction the user chose, or nothing when the question was closed.
bool AskLinkDirection(QWidget* parent, int* direction)
{
    Msg_LinkCH_Dlg question(parent);
    // A closed question leaves direction untouched.
    if (question.exec() != QDialog::Accepted)
        return false;
    *direction = question.CopyDirection();
    return true;
}
}

void Ormix::MarkLinkedChannels(int channel)
{
    ForEachLinkedOutput(channel, [this](int c) { OutRoutes[std::size_t(c)]->SetSelected(true); });
}

void Ormix::UnmarkLinkedChannels(int channel)
{
    ForEachLinkedOutput(channel, [this](int c) { OutRoutes[std::size_t(c)]->SetSelected(false); });
}

// Each strip is repainted at once so that the lock shows.
void Ormix::SetCHMapLocked(bool locked)
{
    for (CH_OutRoute* strip : OutRoutes) {
        strip->SetCHMapLocked(locked);
        strip->update();
    }
}

void Ormix::SetRLLinkFlag(bool flag)
{
    if (DeviceMode == LinkingDeviceMode) {
        RLLinkActive = 1;
        return;
    }
    RLLinkActive = flag ? 1 : 0;
    SetCHMapLocked(flag);
}

void Ormix::ResetLinkButtons()
{
    // Unmarking comes before ResetOutLinkGroups, while the groups still hold the links that were
    // marked.
    UnmarkLinkedChannels(CurOutCH);
    ResetOutLinkGroups();
    if (DeviceMode == LinkingDeviceMode) {
        RLLinkActive = 1;
    } else {
        RLLinkActive = 0;
        SetCHMapLocked(false);
    }
    for (myPushButton* pair : {ui_->QBtn_Link12, ui_->QBtn_Link34, ui_->QBtn_Link56})
        pair->setBtnChecked(false, false);
}

void Ormix::on_QBtn_Link12_clicked() { TogglePairLink(0, ui_->QBtn_Link12); }
void Ormix::on_QBtn_Link34_clicked() { TogglePairLink(2, ui_->QBtn_Link34); }
void Ormix::on_QBtn_Link56_clicked() { TogglePairLink(4, ui_->QBtn_Link56); }

void Ormix::TogglePairLink(int left, myPushButton* button)
{
    const int right = left + 1;
    // Unlinking gives each channel its own index as its group, so pair 4/5 goes from 4, 4 to 4, 5.
    if (button->isBtnChecked()) {
        // Marks sit only on the current output's links, so only a current output in this pair
        // needs unmarking, and that happens before its group changes.
        if (CurOutCH == left || CurOutCH == right)
            UnmarkLinkedChannels(CurOutCH);
        LinkGroupID[std::size_t(left)] = left;
        LinkGroupID[std::size_t(right)] = right;
        button->setBtnChecked(false, false);
        return;
    }
    int direction = LinkCopyLeftToRight;
    // A closed question changes nothing.
    if (!AskLinkDirection(this, &direction))
        return;
    LinkGroupID[std::size_t(left)] = PairGroup(left);
    LinkGroupID[std::size_t(right)] = PairGroup(left);
    {
        // The lock covers only the copy; marking and the refresh run after it is released.
        ImageLock lock;
        if (direction == LinkCopyLeftToRight)
            CopyOutCHEQ(left, right);
        else
            CopyOutCHEQ(right, left);
    }
    // Marking follows the new groups, so the current output's partner is marked too.
    MarkLinkedChannels(CurOutCH);
    button->setBtnChecked(true, false);
    UpdateAllControls(false);
}

void Ormix::on_QBtn_RL_Link_clicked()
{
    if (ui_->QBtn_RL_Link->isBtnChecked()) {
        ResetLinkButtons();
        return;
    }
    if (!CanLinkCH()) {
        ShowMsgBox(tr("没有左右通道可以联调!"), MsgBoxIconWarning, MsgBoxYes, NoPairMsgMs);
        return;
    }
    int direction = LinkCopyLeftToRight;
    if (!AskLinkDirection(this, &direction))
        return;
    bool copied = false;
    {
        ImageLock lock;
        // The copy runs only when left/right pairs are found.
        copied = FindLRLinkPairs() && CopyRLChannels(direction);
    }
    // The controls are refreshed only after a copy, yet the link state below is set either way.
    if (copied)
        UpdateAllControls(false);
    MarkLinkedChannels(CurOutCH);
    RLLinkActive = 1;
    if (DeviceMode != LinkingDeviceMode)
        SetCHMapLocked(true);
    ui_->QBtn_RL_Link->setBtnChecked(true, false);
}

void Ormix::on_QB_Reset_map_clicked()
{
    // "清空" is the skip button, "默认" the cancel button of this layout.
    const int choice = ShowMsgBox(tr("输出配置清空或恢复默认"), MsgBoxIconInfo, MsgBoxClearDefaultCancel, 0);
    // Any other answer does nothing.
    if (choice != MsgBoxSkipCode && choice != MsgBoxCancelCode)
        return;
    {
        ImageLock lock;
        if (choice == MsgBoxSkipCode) {
            // Skip clears every output's type; cancel restores the default types.
            for (int c = 0; c < OutChannelMax; ++c)
                CurSysData.setChType(c, ChType::None);
        } else {
            SetDefaultCHType();
        }
    }
    for (int c = 0; c < OutChannelMax; ++c) {
        OutRoutes[std::size_t(c)]->UpdateCHTypeButton();
        // Each channel's mix and filter defaults get their own lock, taken after its type button
        // is updated.
        ImageLock lock;
        SetDefaultMix(c);
        SetDefaultHLP(c);
    }
    UpdateAllControls(false);
    // The link buttons are reset last, after the controls show the new map.
    ResetLinkButtons();
}
