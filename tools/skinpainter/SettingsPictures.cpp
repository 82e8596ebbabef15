// Pictures of the settings dialogs: the noise-gate switch.

#include <QPainter>

#include "Draw.h"
#include "Families.h"
#include "Glyphs.h"
#include "Palette.h"
#include "PictureSink.h"

namespace {
constexpr int NoiseSwitchWidth = 75;    // QBtn_Noise, (150, 40)-(224, 62)
constexpr int NoiseSwitchHeight = 23;
constexpr int LabelPixelSize = 11;

// A rounded track with a knob, lit with the knob at the right while on; the
// free side of the track names the state.
QImage PaintNoiseSwitch(bool on)
{
    QImage picture = NewPicture(NoiseSwitchWidth, NoiseSwitchHeight);
    QPainter painter;
    BeginPainting(painter, picture);
    const qreal trackHeight = NoiseSwitchHeight - 2.0;
    DrawInset(painter, QRectF(0.5, 0.5, NoiseSwitchWidth - 1.0, trackHeight), on ? Palette::AccentDeep : Palette::InsetField,
              on ? Palette::Accent : Palette::RaisedBorder, trackHeight / 2.0);
    const qreal knob = NoiseSwitchHeight - 5.0;
    const qreal knobX = on ? NoiseSwitchWidth - 3.0 - knob : 3.0;
    DrawFace(painter, QRectF(knobX, 2.5, knob, knob), ColoursOf(on ? Face::Light : Face::Hover), knob / 2.0);
    const int knobSpace = int(knob) + 4;
    const QRect free = on ? QRect(0, 0, NoiseSwitchWidth - knobSpace, NoiseSwitchHeight)
                          : QRect(knobSpace, 0, NoiseSwitchWidth - knobSpace, NoiseSwitchHeight);
    DrawLabel(painter, free, on ? QStringLiteral("ON") : QStringLiteral("OFF"), LabelPixelSize,
              on ? Palette::TextPrimary : Palette::TextSecondary, Qt::AlignCenter, true);
    return picture;
}
}

void PaintSettingsPictures(PictureSink& sink)
{
    sink.Add(QStringLiteral("Default/Public/NoiseB_normal"), PaintNoiseSwitch(false));
    sink.Add(QStringLiteral("Default/Public/NoiseB_Focus"), PaintNoiseSwitch(true));
}
