#pragma once
// The skin's colours, each named by its role; every picture takes its colours from here.

#include <QRgb>

#include <array>

namespace Palette {
constexpr QRgb WindowBackground = qRgb(0x16, 0x19, 0x1c);
constexpr QRgb TitleBandTop = qRgb(0x22, 0x28, 0x2d);
constexpr QRgb TitleBandBottom = qRgb(0x1c, 0x21, 0x25);
constexpr QRgb PanelTop = qRgb(0x1e, 0x23, 0x27);
constexpr QRgb PanelBottom = qRgb(0x1a, 0x1e, 0x21);
constexpr QRgb PanelBorder = qRgb(0x2e, 0x36, 0x3c);

constexpr QRgb RaisedTop = qRgb(0x2b, 0x33, 0x39);
constexpr QRgb RaisedBottom = qRgb(0x22, 0x2a, 0x2f);
constexpr QRgb RaisedBorder = qRgb(0x44, 0x56, 0x63);
constexpr QRgb HoverTop = qRgb(0x34, 0x40, 0x4a);
constexpr QRgb HoverBottom = qRgb(0x2a, 0x33, 0x3a);
constexpr QRgb HoverBorder = qRgb(0x5f, 0x7a, 0x8c);
constexpr QRgb SelectedFill = qRgb(0x1f, 0x2a, 0x22);
constexpr QRgb SelectedHoverFill = qRgb(0x26, 0x36, 0x2a);
constexpr QRgb Accent = qRgb(0x11, 0xeb, 0x16);
constexpr QRgb AccentDeep = qRgb(0x0c, 0xb8, 0x10);
constexpr QRgb AccentBorder = qRgb(0x0a, 0x8f, 0x0d);

// Slider handles: a flat cap with a light centre line.
constexpr QRgb HandleTop = qRgb(0x6d, 0x86, 0x98);
constexpr QRgb HandleBottom = qRgb(0x55, 0x6b, 0x7b);
constexpr QRgb HandleBorder = qRgb(0x8a, 0xa2, 0xb3);
constexpr QRgb HandleLine = qRgb(0xfe, 0xfe, 0xfe);

// Faces whose state draws black text (the style sheets' "#000") are light.
constexpr QRgb LightTop = qRgb(0xd5, 0xdb, 0xe1);
constexpr QRgb LightBottom = qRgb(0xb4, 0xbd, 0xc6);
constexpr QRgb LightBorder = qRgb(0x8a, 0x97, 0xa3);

constexpr QRgb InsetField = qRgb(0x10, 0x13, 0x15);
constexpr QRgb InsetBorder = qRgb(0x2e, 0x36, 0x3c);
constexpr QRgb DisabledField = qRgb(0x16, 0x18, 0x1a);
// The curve view's field; the logo is painted on exactly this colour.
constexpr QRgb CurveField = qRgb(0x10, 0x13, 0x15);
constexpr QRgb LogoInk = qRgb(0x24, 0x2b, 0x31);
constexpr QRgb GridMajor = qRgb(0x3a, 0x45, 0x4d);
constexpr QRgb TickMark = qRgb(0x2e, 0x36, 0x3c);

constexpr QRgb TextPrimary = qRgb(0xfe, 0xfe, 0xfe);
constexpr QRgb TextSecondary = qRgb(0xcb, 0xd2, 0xdb);
constexpr QRgb TextCaption = qRgb(0x6f, 0x6f, 0x6f);
constexpr QRgb TextDisabled = qRgb(0x4f, 0x4e, 0x4e);

constexpr QRgb Warning = qRgb(0xe0, 0x46, 0x3c);
constexpr QRgb Polarity = qRgb(0xf0, 0xa0, 0x20);
constexpr QRgb Information = qRgb(0x2f, 0xa8, 0xff);
constexpr QRgb Locked = HoverBorder;

constexpr int ChannelCount = 6;
// The curve view's colours of outputs 1..6.
constexpr std::array<QRgb, ChannelCount> ChannelColours = {
    qRgb(0xf5, 0x3e, 0x6f), qRgb(0x83, 0x7a, 0xff), qRgb(0x44, 0xff, 0x37),
    qRgb(0xff, 0xe0, 0x21), qRgb(0x8c, 0xf2, 0x85), qRgb(0x2c, 0xa7, 0xff),
};
}
