#pragma once
// Six output strips placed as the main window places them, on a fresh default
// image, with the main window's refresh of a linked strip wired in; and the
// helpers that edit through the strips' own controls.

#include "controls/NumSpin.h"
#include "controls/PixmapSlider.h"
#include "controls/myPushButton.h"
#include "tuning/ChannelTypeNames.h"
#include "mainwindow/panels/CH_Map_Button.h"
#include "mainwindow/panels/CH_OutRoute.h"
#include "skin/Skin.h"
#include "model/Defaults.h"
#include "model/ProgramImages.h"
#include "model/ToolSettings.h"

#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <array>
#include <functional>
#include <memory>

constexpr int StripWaitMs = 5000;
constexpr int StripsLeft = 220;
constexpr int StripsPitch = 175;
constexpr int StripsTop = 70;
constexpr int StripWidth = 100;
constexpr int StripHeight = 232;
constexpr int StripsWindowWidth = 1224;
constexpr int StripsWindowHeight = 330;
constexpr int MenuPollMs = 10;
constexpr int MenuGiveUpMs = 10000;

using Item31 = std::array<Byte, ParamItemSize>;

// The wire bytes of a settings item: on, polarity, gain and delay little-endian, then
// the EQ mode and the byte that travels with the item.
inline Item31 Item31Bytes(int on, int phase, int gain, int delay, Byte eqMode, Byte extra)
{
    return {Byte(on), Byte(phase), Byte(gain & 0xFF), Byte(gain >> 8), Byte(delay & 0xFF), Byte(delay >> 8), eqMode,
            extra};
}

inline Item31 Item31Of(int channel)
{
    const Byte* item = CurProgram.channels[std::size_t(channel)].item(ChannelBlock::SettingsItem);
    Item31 bytes{};
    std::copy(item, item + ParamItemSize, bytes.begin());
    return bytes;
}

inline QString Hex(const Item31& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), ParamItemSize).toHex(' ');
}

class StripWindow : public QWidget {
public:
    StripWindow()
    {
        LoadSkin(SkinID);
        InitCHTypeNames();
        InitDefaultData();
        DelayUnit = DelayUnitMs;
        resize(StripsWindowWidth, StripsWindowHeight);
        for (int channel = 0; channel < OutChannelMax; ++channel) {
            auto* strip = new CH_OutRoute(this);
            strip->setGeometry(StripsLeft + StripsPitch * channel, StripsTop, StripWidth, StripHeight);
            strip->SetRouteID(channel);
            strips[std::size_t(channel)] = strip;
        }
        for (CH_OutRoute* strip : strips)
            QObject::connect(strip, &CH_OutRoute::update_LinkCHGain, this,
                             [this](int channel) { strips[std::size_t(channel)]->UpdateRouteControls(); });
    }

    void RefreshAll()
    {
        for (CH_OutRoute* strip : strips)
            strip->UpdateRouteControls();
    }

    bool ShowActive()
    {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this, StripWaitMs);
    }

    template <class T>
    T* Control(int channel, const char* name) const
    {
        return strips[std::size_t(channel)]->findChild<T*>(QString::fromLatin1(name));
    }
    NumSpin* GainBox(int channel) const { return Control<NumSpin>(channel, "QSpin_CH_Gain"); }
    NumSpin* DelayBox(int channel) const { return Control<NumSpin>(channel, "QSpin_CH_Delay"); }
    PixmapSlider* GainSlider(int channel) const { return Control<PixmapSlider>(channel, "QSlider_Gain"); }
    PixmapSlider* DelaySlider(int channel) const { return Control<PixmapSlider>(channel, "QSlider_Delay"); }
    myPushButton* PolarityButton(int channel) const { return Control<myPushButton>(channel, "QCH_B_Pharse"); }
    myPushButton* MuteButton(int channel) const { return Control<myPushButton>(channel, "QCH_B_Mute"); }
    myPushButton* ChannelButton(int channel) const { return Control<myPushButton>(channel, "QButton_CH"); }
    CH_Map_Button* TypeButton(int channel) const { return Control<CH_Map_Button>(channel, "QB_CH_TypeName"); }

    std::array<CH_OutRoute*, OutChannelMax> strips{};
};

// Types a text into an entry box as a user does and commits it by leaving the box.
inline bool TypeInto(NumSpin* box, const QString& text)
{
    box->setFocus(Qt::MouseFocusReason);
    if (!QTest::qWaitFor([box] { return box->hasFocus(); }, StripWaitMs))
        return false;
    box->selectAll();
    QTest::keyClicks(box, text);
    box->clearFocus();
    return !box->hasFocus();
}

// Opens the type button's menu with a click, runs the check on it while it is
// open and closes it; false when no menu opened.
inline bool WithMenuOpen(CH_Map_Button* button, const std::function<void(QMenu*)>& check)
{
    bool opened = false;
    QTimer poll;
    poll.setInterval(MenuPollMs);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QMenu* menu = button->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
        if (!menu || !menu->isVisible())
            return;
        poll.stop();
        opened = true;
        check(menu);
        menu->close();
    });
    // A menu that the check could not close must not hang the run.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [button] {
        if (QMenu* menu = button->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
            menu->close();
    });
    poll.start();
    giveUp.start(MenuGiveUpMs);
    QTest::mouseClick(button, Qt::LeftButton);
    poll.stop();
    giveUp.stop();
    return opened;
}

// The button's entry for a channel type.
inline QAction* TypeAction(CH_Map_Button* button, int type)
{
    for (QAction* action : button->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (action->data().toInt() == type && action->isCheckable())
            return action;
    }
    return nullptr;
}
