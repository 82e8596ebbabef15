/*
 * Builds six picture toggles, one per output channel, and places them in a column whose row
 * positions depend on DeviceMode. Each click flips the matching CurveShowFlags entry and then asks
 * for a redraw of the curve view.
 */
#include "mainwindow/panels/Channel_LineDlg.h"

#include "controls/myPushButton.h"
#include "model/GlobalConfig.h"
#include "model/Selection.h"
#include "model/ToolSettings.h"
#include "ui_Channel_LineDlg.h"

#include <algorithm>

namespace {
constexpr int ToggleX = 7;
using ToggleRows = std::array<int, OutChannelMax>;
// The toggles' rows for device modes 1, 2 and 3; other modes leave them in place.
constexpr ToggleRows ModeOneRows = {4, 21, 39, 56, 73, 91};
constexpr ToggleRows ModeTwoRows = {4, 30, 57, 84, 111, 138};
constexpr ToggleRows ModeThreeRows = {5, 42, 80, 118, 156, 193};

// Any mode without a row table returns null; PlaceButtons then only shows the toggles where they
// already are.
const ToggleRows* RowsOfMode(int mode)
{
    switch (mode) {
    case 1:
        return &ModeOneRows;
    case 2:
        return &ModeTwoRows;
    case 3:
        return &ModeThreeRows;
    default:
        return nullptr;
    }
}
}

Channel_LineDlg::Channel_LineDlg(QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::Channel_LineDlg>())
{
    ui_->setupUi(this);
    InitButtons();
}

Channel_LineDlg::~Channel_LineDlg() = default;

void Channel_LineDlg::InitButtons()
{
    PicFolder = ThemePath + QStringLiteral("ChannelLine/");
    for (std::size_t i = 0; i < Toggles.size(); ++i) {
        // Names count from 1, so toggle 0 loads the Ch1_ pictures.
        const QString name = PicFolder + QStringLiteral("Ch%1_").arg(i + 1);
        auto* toggle = new myPushButton(this);
        toggle->setPixmaps(name + QStringLiteral("Normal"), name + QStringLiteral("Normal"), name + QStringLiteral("Sel"),
                           QString(), QString(), QString());
        connect(toggle, &myPushButton::clicked, this, &Channel_LineDlg::SLOT_Btn_Clicked);
        Toggles[i] = toggle;
    }
    PlaceButtons();
}

void Channel_LineDlg::PlaceButtons()
{
    const ToggleRows* rows = RowsOfMode(DeviceMode);
    for (std::size_t i = 0; i < Toggles.size(); ++i) {
        if (rows)
            Toggles[i]->move(ToggleX, (*rows)[i]);
        Toggles[i]->show();
    }
}

void Channel_LineDlg::RetranslateTexts()
{
}

void Channel_LineDlg::SLOT_Btn_Clicked()
{
    // All toggles share this slot, so the sender's place in Toggles gives the channel; a sender
    // that is not one of them is ignored.
    const auto found = std::find(Toggles.begin(), Toggles.end(), sender());
    if (found == Toggles.end())
        return;
    myPushButton* toggle = *found;
    const bool shown = !toggle->isBtnChecked();
    toggle->setBtnChecked(shown, true);
    // Toggle 2 writes CurveShowFlags[2]: 1 when its curve is now shown, 0 when it is hidden.
    CurveShowFlags[std::size_t(found - Toggles.begin())] = shown ? 1 : 0;
    emit updateEQMap();
}
