// The output-channel select buttons and the curve toggles: both show the channel
// number in the channel's curve colour, so strip, toggle and curve share one colour.

#include <QPainter>

#include "Draw.h"
#include "Families.h"
#include "Palette.h"
#include "PictureSink.h"

namespace {
constexpr int SelectWidth = 71;   // the strip's channel button, 71 x 21
constexpr int SelectHeight = 21;
constexpr int ToggleWidth = 40;   // the curve toggles, stacked 37-38 px apart in a 210-px column
constexpr int ToggleHeight = 17;
constexpr int LabelPixelSize = 12;
constexpr int SmallLabelPixelSize = 11;

// Sel is the chosen or lit state. Focus draws the hover look.
enum class State { Normal, Focus, Sel };

struct StateName {
    State state;
    const char* name;
};

// A straight per-channel mix in which amount is the weight of over. With 0.18 the result is 18 %
// channel colour and 82 % of the colour under it. The result is fully opaque.
QColor Blend(QRgb over, QRgb under, qreal amount)
{
    const QColor a(over);
    const QColor b(under);
    return QColor::fromRgbF(a.redF() * amount + b.redF() * (1 - amount), a.greenF() * amount + b.greenF() * (1 - amount),
                            a.blueF() * amount + b.blueF() * (1 - amount));
}

// Channels are counted from zero, so channel 0 is labelled CH1.
QString ChannelLabel(int channel)
{
    return QStringLiteral("CH%1").arg(channel + 1);
}

QImage PaintSelectButton(int channel, State state)
{
    // channel must lie within 0 to ChannelCount - 1.
    const QRgb colour = Palette::ChannelColours.at(channel);
    QImage picture = NewPicture(SelectWidth, SelectHeight);
    QPainter painter;
    BeginPainting(painter, picture);
    if (state == State::Sel) {
        // The selected face tints both gradient ends toward the channel colour (18 % at the top,
        // 10 % at the bottom) and uses the full channel colour for the border.
        const QRgb fill = Blend(colour, Palette::PanelTop, 0.18).rgb();
        DrawFace(painter, picture.rect(), {fill, Blend(colour, Palette::PanelBottom, 0.10).rgb(), colour});
    } else {
        DrawFace(painter, picture.rect(), ColoursOf(state == State::Focus ? Face::Hover : Face::Normal));
    }
    // The label is bold and in the channel colour in every state.
    DrawLabel(painter, picture.rect(), ChannelLabel(channel), LabelPixelSize, colour, Qt::AlignCenter, true);
    return picture;
}

// A short curve sample at the left and the channel number at the right; an unlit
// toggle shows both dimmed.
QImage PaintCurveToggle(int channel, State state)
{
    const QRgb colour = Palette::ChannelColours.at(channel);
    const bool lit = state == State::Sel;
    QImage picture = NewPicture(ToggleWidth, ToggleHeight);
    QPainter painter;
    BeginPainting(painter, picture);
    // A lit toggle is bordered in its channel colour. Otherwise the hover border marks Focus, and
    // the inset border marks Normal.
    const QRgb border = lit ? colour : (state == State::Focus ? Palette::HoverBorder : Palette::InsetBorder);
    DrawInset(painter, picture.rect(), lit ? Blend(colour, Palette::InsetField, 0.14).rgb() : Palette::InsetField,
              border);
    // Unlit ink is pulled toward the field colour: 75 % channel colour on Focus and 45 % on
    // Normal, so the sample and number fade but keep their hue.
    const QColor ink = lit ? QColor(colour) : Blend(colour, Palette::InsetField, state == State::Focus ? 0.75 : 0.45);
    painter.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap));
    // The sample is 9 px long on the vertical middle (y 8.5) and ends before the label, which
    // starts at x 15.
    painter.drawLine(QPointF(4.5, ToggleHeight / 2.0), QPointF(13.5, ToggleHeight / 2.0));
    // The label box runs from x 15 to 38, leaving 2 px at the right. The number is bold only when
    // the toggle is lit.
    DrawLabel(painter, QRect(15, 0, ToggleWidth - 17, ToggleHeight), ChannelLabel(channel), SmallLabelPixelSize,
              ink.rgb(), Qt::AlignCenter, lit);
    return picture;
}
}

void PaintChannelButtons(PictureSink& sink)
{
    // The same three states drive both the select buttons and the toggles.
    const StateName selectStates[] = {{State::Normal, "Normal"}, {State::Focus, "Focus"}, {State::Sel, "Sel"}};
    // Each state gets one button per channel. For example, Sel on channel index 2 yields
    // CHTypeName_Sel_3.
    for (const StateName& state : selectStates)
        for (int channel = 0; channel < Palette::ChannelCount; ++channel)
            sink.Add(QStringLiteral("Default/CH_TypeName/CHTypeName_%1_%2")
                         .arg(QLatin1String(state.name))
                         .arg(channel + 1),
                     PaintSelectButton(channel, state.state));
    // For the toggles the state follows the number in the name, as in Ch3_Sel.
    for (int channel = 0; channel < Palette::ChannelCount; ++channel)
        for (const StateName& state : selectStates)
            sink.Add(QStringLiteral("Default/ChannelLine/Ch%1_%2").arg(channel + 1).arg(QLatin1String(state.name)),
                     PaintCurveToggle(channel, state.state));
}
