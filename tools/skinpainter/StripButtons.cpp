// The small picture buttons of the main window that have no text of their own: the
// strips' polarity and mute buttons, the pair links, the band bypass lights and the
// program panel's recall/store choice. Each carries a glyph; its lit state is the
// selected picture.

#include <QPainter>
#include <QPainterPath>

#include "Draw.h"
#include "Families.h"
#include "Glyphs.h"
#include "Palette.h"
#include "PictureSink.h"

namespace {
constexpr int StripButtonWidth = 21;   // polarity and mute buttons, 21 x 23
constexpr int StripButtonHeight = 23;
constexpr int LinkWidth = 41;          // pair-link buttons, 41 x 23
constexpr int LinkHeight = 23;
constexpr int BypassSide = 16;         // band bypass, 16 x 16
constexpr int ChoiceSide = 14;         // recall / store choice, 14 x 14

enum class State { Normal, Focus, Sel, SelFocus };

Face FaceOf(State state)
{
    switch (state) {
    case State::Normal:
        return Face::Normal;
    case State::Focus:
        return Face::Hover;
    case State::Sel:
        return Face::Selected;
    case State::SelFocus:
        return Face::SelectedHover;
    }
    return Face::Normal;
}

bool IsLit(State state)
{
    return state == State::Sel || state == State::SelFocus;
}

QRgb InkOf(State state, QRgb lit)
{
    if (IsLit(state))
        return lit;
    return state == State::Focus ? Palette::TextPrimary : Palette::TextSecondary;
}

// The lit face takes the glyph's colour for its border, so mute reads red and
// polarity amber rather than "selected".
QImage StartButton(QPainter& painter, int width, int height, State state, QRgb lit)
{
    QImage picture = NewPicture(width, height);
    BeginPainting(painter, picture);
    FaceColours colours = ColoursOf(FaceOf(state));
    if (IsLit(state))
        colours.border = lit;
    DrawFace(painter, picture.rect(), colours);
    return picture;
}

QImage PolarityButton(State state)
{
    QPainter painter;
    QImage picture = StartButton(painter, StripButtonWidth, StripButtonHeight, state, Palette::Polarity);
    const QRgb ink = InkOf(state, Palette::Polarity);
    painter.setPen(QPen(QColor(ink), 1.6));
    painter.setBrush(Qt::NoBrush);
    const QPointF centre(StripButtonWidth / 2.0, StripButtonHeight / 2.0);
    painter.drawEllipse(centre, 5.0, 5.0);
    painter.drawLine(centre + QPointF(-5.5, 6.5), centre + QPointF(5.5, -6.5));
    painter.end();
    return picture;
}

// A speaker; the lit picture (output muted) adds a slash.
QImage MuteButton(State state)
{
    QPainter painter;
    QImage picture = StartButton(painter, StripButtonWidth, StripButtonHeight, state, Palette::Warning);
    const QRgb ink = InkOf(state, Palette::Warning);
    QPainterPath speaker(QPointF(5, 9.5));
    speaker.lineTo(QPointF(8, 9.5));
    speaker.lineTo(QPointF(12, 6));
    speaker.lineTo(QPointF(12, 17));
    speaker.lineTo(QPointF(8, 13.5));
    speaker.lineTo(QPointF(5, 13.5));
    speaker.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(ink));
    painter.drawPath(speaker);
    painter.setPen(QPen(QColor(ink), 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    if (IsLit(state)) {
        painter.drawLine(QPointF(4, 18), QPointF(17, 5));
    } else {
        painter.drawArc(QRectF(9, 8, 6, 7), -60 * 16, 120 * 16);
        painter.drawArc(QRectF(8, 5, 9, 13), -60 * 16, 120 * 16);
    }
    painter.end();
    return picture;
}

// Two links of a chain side by side.
QImage LinkButton(State state)
{
    QPainter painter;
    QImage picture = StartButton(painter, LinkWidth, LinkHeight, state, Palette::Accent);
    painter.setPen(QPen(QColor(InkOf(state, Palette::Accent)), 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(9, 8, 14, 7), 3.5, 3.5);
    painter.drawRoundedRect(QRectF(18, 8, 14, 7), 3.5, 3.5);
    painter.end();
    return picture;
}

// A small light: dim while the band is flat, lit while it boosts or cuts.
QImage BypassLight(bool lit)
{
    QImage picture = NewPicture(BypassSide, BypassSide);
    QPainter painter;
    BeginPainting(painter, picture);
    DrawInset(painter, picture.rect(), Palette::InsetField, lit ? Palette::AccentBorder : Palette::RaisedBorder);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(lit ? Palette::Accent : Palette::RaisedTop));
    painter.drawEllipse(QPointF(BypassSide / 2.0, BypassSide / 2.0), 3.5, 3.5);
    return picture;
}

QImage ChoiceMark(bool chosen)
{
    QImage picture = NewPicture(ChoiceSide, ChoiceSide);
    QPainter painter;
    BeginPainting(painter, picture);
    const QPointF centre(ChoiceSide / 2.0, ChoiceSide / 2.0);
    painter.setPen(QPen(QColor(chosen ? Palette::Accent : Palette::HoverBorder), 1.0));
    painter.setBrush(QColor(Palette::InsetField));
    painter.drawEllipse(centre, 6.0, 6.0);
    if (chosen) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(Palette::Accent));
        painter.drawEllipse(centre, 3.0, 3.0);
    }
    return picture;
}

struct StateName {
    State state;
    const char* suffix;
};
}

void PaintStripButtons(PictureSink& sink)
{
    const QString output = QStringLiteral("Default/Output/");
    const StateName states[] = {
        {State::Normal, "Normal"}, {State::Focus, "Focus"}, {State::Sel, "Sel"}, {State::SelFocus, "SelFocus"}};
    for (const StateName& state : states) {
        const QString suffix = QLatin1String(state.suffix);
        sink.Add(output + QStringLiteral("Pol_") + suffix, PolarityButton(state.state));
        sink.Add(output + QStringLiteral("MUTE") + suffix, MuteButton(state.state));
    }
    // The English polarity pictures: the glyph reads the same in both languages.
    sink.Add(output + QStringLiteral("EN_Pol_Normal"), PolarityButton(State::Normal));
    sink.Add(output + QStringLiteral("EN_Pol_Focus"), PolarityButton(State::Focus));
    sink.Add(output + QStringLiteral("EN_Sel_Pol_Normal"), PolarityButton(State::Sel));
    sink.Add(output + QStringLiteral("EN_Sel_Pol_Focus"), PolarityButton(State::SelFocus));
    sink.Add(output + QStringLiteral("Link_Normal"), LinkButton(State::Normal));
    sink.Add(output + QStringLiteral("Link_Sel"), LinkButton(State::Sel));
    sink.Add(output + QStringLiteral("EQByPass_Normal"), BypassLight(false));
    sink.Add(output + QStringLiteral("EQByPass_Sel"), BypassLight(true));
    sink.Add(QStringLiteral("Default/MCUPreset/Select_Normal"), ChoiceMark(false));
    sink.Add(QStringLiteral("Default/MCUPreset/Select_Sel"), ChoiceMark(true));
}
