// Buttons of the panels and dialogs: title-bar close and minimise, program buttons,
// crossover type buttons, the delay form's unit buttons, the mixer's on/off switch and
// the second skin's large button.

#include <QPainter>

#include "Draw.h"
#include "Families.h"
#include "Glyphs.h"
#include "Palette.h"
#include "PictureSink.h"

namespace {
constexpr int TitleButtonSide = 20;     // btnMenu_Close / btnMenu_Min, 20 x 20
constexpr int DialogCloseSide = 18;     // QB_CloseDlg, 18 x 18 in the style sheet
constexpr int ProgramWidth = 38;        // QB_UserID1..6, 38 x 20
constexpr int ProgramHeight = 20;
constexpr int FilterTypeWidth = 75;     // the crossover type buttons, 75 x 16
constexpr int FilterTypeHeight = 16;
constexpr int UnitWidth = 31;           // QBtn_Uint_CM / _MS / _INCH, 31 x 23
constexpr int UnitHeight = 23;
constexpr int SwitchWidth = 32;         // QBtn_switchOnOff, (10, 8)-(41, 27)
constexpr int SwitchHeight = 20;
constexpr int LargeWidth = 120;
constexpr int LargeHeight = 40;

enum class Title { Close, Minimise };

// Draws only the glyph on a transparent square unless hover is set. When hovered, a face goes
// under it: solid Warning red for close, the hover colours for minimise. The glyph also brightens
// to TextPrimary.
QImage PaintTitleButton(Title kind, bool hover, int side)
{
    QImage picture = NewPicture(side, side);
    QPainter painter;
    BeginPainting(painter, picture);
    if (hover) {
        const QRgb fill = kind == Title::Close ? Palette::Warning : Palette::HoverTop;
        const QRgb border = kind == Title::Close ? Palette::Warning : Palette::HoverBorder;
        DrawFace(painter, picture.rect(), {fill, fill, border});
    }
    const QRgb ink = hover ? Palette::TextPrimary : Palette::TextSecondary;
    const QPointF centre(side / 2.0, side / 2.0);
    // Glyph sizes scale with the side: the cross gets side × 0.2 (4 at 20 px, 3.6 at 18 px), and
    // the minus bar gets side / 4 in integer division (5 at 20 px).
    if (kind == Title::Close)
        DrawCross(painter, centre, side * 0.2, ink);
    else
        DrawMinus(painter, centre, side / 4, ink, 1);
    return picture;
}

// Fills the whole picture with one of the shared faces; every program, crossover type and large
// button state comes from here.
QImage PaintFace(int width, int height, Face face)
{
    QImage picture = NewPicture(width, height);
    QPainter painter;
    BeginPainting(painter, picture);
    DrawFace(painter, picture.rect(), ColoursOf(face));
    return picture;
}

// The chosen unit draws black text: the face lit in the accent colour.
QImage PaintLitFace(int width, int height)
{
    QImage picture = NewPicture(width, height);
    QPainter painter;
    BeginPainting(painter, picture);
    DrawFace(painter, picture.rect(), {Palette::Accent, Palette::AccentDeep, Palette::AccentBorder});
    return picture;
}

// Knob position depends only on on or off, so DisabledOff and DisabledOn differ from Off and On
// only in colour.
enum class SwitchState { Off, Hover, On, DisabledOff, DisabledOn };

// A rounded track with a knob: at the left while off, at the right on the lit track.
QImage PaintSwitch(SwitchState state)
{
    QImage picture = NewPicture(SwitchWidth, SwitchHeight);
    QPainter painter;
    BeginPainting(painter, picture);
    // Hover counts as off: its knob stays at the left and only the border and knob colours change.
    const bool on = state == SwitchState::On || state == SwitchState::DisabledOn;
    const bool disabled = state == SwitchState::DisabledOff || state == SwitchState::DisabledOn;
    // The Off state keeps the InsetField track with the raised border, or the hover border when
    // hovered. On switches to the accent track and border, dimmed to SelectedFill and AccentBorder
    // when disabled. A disabled off switch takes the inset border.
    QRgb track = Palette::InsetField;
    QRgb border = state == SwitchState::Hover ? Palette::HoverBorder : Palette::RaisedBorder;
    if (on) {
        track = disabled ? Palette::SelectedFill : Palette::AccentDeep;
        border = disabled ? Palette::AccentBorder : Palette::Accent;
    } else if (disabled) {
        border = Palette::InsetBorder;
    }
    // The track is 14 px high, from y 3 to 17, with radius 7, so its ends are half circles; it
    // spans x 1 to 31.
    const qreal trackHeight = SwitchHeight - 6.0;
    DrawInset(painter, QRectF(1, 3, SwitchWidth - 2, trackHeight), track, border, trackHeight / 2.0);
    // The 16 px knob overhangs the track by 1 px above and below. Off, it sits at x 2; on, at 32 −
    // 2 − 16 = 14, spanning 14 to 30. Either way it stays 1 px inside the track's ends.
    const qreal knob = SwitchHeight - 4.0;
    const qreal knobX = on ? SwitchWidth - 2.0 - knob : 2.0;
    // Disabled knobs take the disabled face; otherwise on and hovered knobs are light and the
    // plain off knob uses the hover face.
    const FaceColours knobColours = disabled ? ColoursOf(Face::Disabled)
        : (on || state == SwitchState::Hover) ? ColoursOf(Face::Light) : ColoursOf(Face::Hover);
    DrawFace(painter, QRectF(knobX, 2, knob, knob), knobColours, knob / 2.0);
    return picture;
}
}

void PaintPanelButtons(PictureSink& sink)
{
    sink.Add(QStringLiteral("Default/Public/Close_Normal"), PaintTitleButton(Title::Close, false, TitleButtonSide));
    sink.Add(QStringLiteral("Default/Public/Close_Focus"), PaintTitleButton(Title::Close, true, TitleButtonSide));
    sink.Add(QStringLiteral("Default/Public/Min_Normal"), PaintTitleButton(Title::Minimise, false, TitleButtonSide));
    sink.Add(QStringLiteral("Default/Public/Min_Focus"), PaintTitleButton(Title::Minimise, true, TitleButtonSide));
    // The dialog close button gets only its hovered picture, at 18 px.
    sink.Add(QStringLiteral("Default/Public/MsgCLose_H"), PaintTitleButton(Title::Close, true, DialogCloseSide));

    // Hover text is black on the program buttons, so their hover face is the light one.
    sink.Add(QStringLiteral("Default/MCUPreset/Preset_Normal"), PaintFace(ProgramWidth, ProgramHeight, Face::Normal));
    sink.Add(QStringLiteral("Default/MCUPreset/Preset_Focus"), PaintFace(ProgramWidth, ProgramHeight, Face::Light));

    sink.Add(QStringLiteral("Default/HLP/HLP_Type_Normal"), PaintFace(FilterTypeWidth, FilterTypeHeight, Face::Normal));
    sink.Add(QStringLiteral("Default/HLP/HLP_Type_Focus"), PaintFace(FilterTypeWidth, FilterTypeHeight, Face::Hover));
    sink.Add(QStringLiteral("Default/HLP/HLP_Type_Sel"), PaintFace(FilterTypeWidth, FilterTypeHeight, Face::Selected));

    // The unit buttons draw white text on the normal face and black text hovered.
    for (const char* unit : {"CM_Unit", "MS_Unit", "Inch_Unit"}) {
        const QString base = QStringLiteral("Default/Delay_Uint/") + QLatin1String(unit);
        sink.Add(base + QStringLiteral("_Normal"), PaintFace(UnitWidth, UnitHeight, Face::Normal));
        sink.Add(base + QStringLiteral("_Focus"), PaintFace(UnitWidth, UnitHeight, Face::Light));
        sink.Add(base + QStringLiteral("_Sel"), PaintLitFace(UnitWidth, UnitHeight));
    }

    sink.Add(QStringLiteral("Default/MixInput/switch_OFF"), PaintSwitch(SwitchState::Off));
    sink.Add(QStringLiteral("Default/MixInput/switch_Focus"), PaintSwitch(SwitchState::Hover));
    sink.Add(QStringLiteral("Default/MixInput/switch_Sel"), PaintSwitch(SwitchState::On));
    sink.Add(QStringLiteral("Default/MixInput/no_switch_OFF"), PaintSwitch(SwitchState::DisabledOff));
    sink.Add(QStringLiteral("Default/MixInput/no_switch_Sel"), PaintSwitch(SwitchState::DisabledOn));

    // The second skin's large button lives outside the Default folder.
    sink.Add(QStringLiteral("ZQ/Lager_Button_Normal"), PaintFace(LargeWidth, LargeHeight, Face::Normal));
    sink.Add(QStringLiteral("ZQ/Lager_Button_Focus"), PaintFace(LargeWidth, LargeHeight, Face::Hover));
    sink.Add(QStringLiteral("ZQ/Lager_Button_Sel"), PaintFace(LargeWidth, LargeHeight, Face::Selected));
}
