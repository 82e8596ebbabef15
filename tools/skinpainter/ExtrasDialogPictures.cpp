// Pictures of the polarity dialog: its two backgrounds with the captions of
// its controls, the phase groove and handle, and the wave that shows the
// output's polarity, upright or inverted.

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

#include "Draw.h"
#include "Families.h"
#include "Palette.h"
#include "PictureSink.h"

namespace {
constexpr int DialogWidth = 418;
constexpr int DialogHeight = 210;
// Two framed sections: the polarity button and its wave, the phase slider and box.
constexpr QRect PolaritySection{10, 10, 190, 190};
constexpr QRect PhaseSection{215, 10, 193, 190};
// Captions left of the polarity button (80, 25, 51 x 23) and of the phase box (340, 26, 42 x 18).
constexpr QRect PolarityCaption{18, 25, 56, 23};
constexpr QRect PhaseCaption{225, 24, 108, 22};
constexpr int CaptionPixelSizeChinese = 12;
constexpr int CaptionPixelSizeEnglish = 11;

// The phase slider, 120 x 80 with margins 26 left, 20 right and its handle 42 from the top.
constexpr int GrooveWidth = 120;
constexpr int GrooveHeight = 80;
constexpr int GrooveLeadMargin = 26;
constexpr int GrooveTrailMargin = 20;
constexpr int HandleTop = 42;
constexpr int HandleAlong = 9;
constexpr int HandleAcross = 13;
constexpr int TickCount = 5;   // 0, 90, 180, 270 and 360 degrees
constexpr int TickNear = 3;
constexpr int TickFar = 5;
constexpr int ScaleLabelPixelSize = 9;
constexpr int ScaleLabelWidth = 28;
constexpr int ScaleLabelHeight = 12;
constexpr int ScaleLabelGap = 2;   // between a label and the top of its tick

// The wave of label_Phase (91 x 71), shown unscaled.
constexpr int WaveWidth = 91;
constexpr int WaveHeight = 71;
constexpr double WaveAmplitude = 20.0;
constexpr int WaveInset = 8;   // the wave's ends off the field's sides

QImage PaintBackground(bool english)
{
    QImage picture = NewPicture(DialogWidth, DialogHeight, Palette::WindowBackground);
    QPainter painter;
    BeginPainting(painter, picture);
    DrawPanel(painter, PolaritySection);
    DrawPanel(painter, PhaseSection);
    const int size = english ? CaptionPixelSizeEnglish : CaptionPixelSizeChinese;
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    DrawLabel(painter, PolarityCaption, english ? QStringLiteral("Polarity") : QStringLiteral("极性"), size,
              Palette::TextSecondary, right);
    DrawLabel(painter, PhaseCaption, english ? QStringLiteral("Phase") : QStringLiteral("相位"), size,
              Palette::TextSecondary, right);
    return picture;
}

// Where the slider centres its handle at k / (TickCount - 1) of the range.
int TickPosition(int k)
{
    const double span = GrooveWidth - GrooveLeadMargin - GrooveTrailMargin - HandleAlong;
    return GrooveLeadMargin + int(std::trunc(span * k / (TickCount - 1))) + HandleAlong / 2;
}

QImage PaintGroove()
{
    QImage picture = NewPicture(GrooveWidth, GrooveHeight);
    QPainter painter;
    BeginPainting(painter, picture);
    const int centre = HandleTop + HandleAcross / 2;
    for (int k = 0; k < TickCount; ++k) {
        const int x = TickPosition(k);
        DrawPixelLine(painter, x, centre - TickFar, x, centre - TickNear, Palette::TickMark);
        DrawPixelLine(painter, x, centre + TickNear, x, centre + TickFar, Palette::TickMark);
    }
    DrawInset(painter, QRect(QPoint(TickPosition(0) - 1, centre - 1), QPoint(TickPosition(TickCount - 1) + 1, centre + 1)),
              Palette::InsetField, Palette::InsetBorder, 1.0);
    // The ends and the middle of the range are named.
    const int labelTop = centre - TickFar - ScaleLabelGap - ScaleLabelHeight;
    const QStringList degrees{QStringLiteral("0°"), QStringLiteral("180°"), QStringLiteral("360°")};
    for (int i = 0; i < degrees.size(); ++i) {
        const int x = TickPosition(i * (TickCount - 1) / 2);
        DrawLabel(painter, QRect(x - ScaleLabelWidth / 2, labelTop, ScaleLabelWidth, ScaleLabelHeight), degrees[i],
                  ScaleLabelPixelSize, Palette::TextCaption);
    }
    return picture;
}

QImage PaintHandle()
{
    QImage picture = NewPicture(HandleAlong, HandleAcross);
    QPainter painter;
    BeginPainting(painter, picture);
    DrawFace(painter, picture.rect(), {Palette::HandleTop, Palette::HandleBottom, Palette::HandleBorder}, 1.5);
    DrawPixelLine(painter, HandleAlong / 2, 2, HandleAlong / 2, HandleAcross - 3, Palette::HandleLine);
    return picture;
}

// One period of a sine on an inset field with its zero line; inverted, it starts downward in the polarity colour.
QImage PaintWave(bool inverted)
{
    QImage picture = NewPicture(WaveWidth, WaveHeight);
    QPainter painter;
    BeginPainting(painter, picture);
    DrawInset(painter, QRectF(0.5, 0.5, WaveWidth - 1.0, WaveHeight - 1.0), Palette::InsetField, Palette::InsetBorder);
    const int middle = WaveHeight / 2;
    DrawPixelLine(painter, WaveInset - 2, middle, WaveWidth - WaveInset + 1, middle, Palette::GridMajor);
    QPainterPath wave;
    const double left = WaveInset;
    const double width = WaveWidth - 2.0 * WaveInset;
    const double sign = inverted ? 1.0 : -1.0;
    for (int x = 0; x <= int(width); ++x) {
        const QPointF point(left + x, middle + 0.5 + sign * WaveAmplitude * std::sin(2.0 * M_PI * x / width));
        if (x == 0)
            wave.moveTo(point);
        else
            wave.lineTo(point);
    }
    painter.setPen(QPen(QColor::fromRgb(inverted ? Palette::Polarity : Palette::Accent), 2.0));
    painter.drawPath(wave);
    return picture;
}
}

void PaintExtrasDialogPictures(PictureSink& sink)
{
    const QString folder = QStringLiteral("Default/PhaseSet/");
    sink.Add(folder + QStringLiteral("CH_PhaseBK"), PaintBackground(false));
    sink.Add(folder + QStringLiteral("EN_PhaseBK"), PaintBackground(true));
    sink.Add(folder + QStringLiteral("Phase_Channel"), PaintGroove());
    sink.Add(folder + QStringLiteral("Phase_thumb"), PaintHandle());
    sink.Add(folder + QStringLiteral("Phase_Normal"), PaintWave(false));
    sink.Add(folder + QStringLiteral("Phase_Focus"), PaintWave(true));
}
