// Pictures of the extra controls the gallery shows: the rounded progress bar,
// a horizontal picture slider, a small dial face and the large gain knob with
// its lit arc.

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "Draw.h"
#include "Families.h"
#include "Palette.h"
#include "PictureSink.h"

namespace {
// The bar's back and front pictures share this size, and their corner radius is half the height, 6
// px, so both ends are full semicircles.
constexpr int BarWidth = 240;
constexpr int BarHeight = 12;

constexpr int GrooveWidth = 160;
constexpr int GrooveHeight = 16;
// The track is four rows deep: with a centre of 8, it runs from row 8 - 2 = 6 to row 8 + 2 - 1 =
// 9.
constexpr int TrackHalf = 2;
constexpr int HandleWidth = 9;
constexpr int TickCount = 11;

constexpr int DialSide = 60;
constexpr int DialTicks = 12;

// The centre is at 94, 94, so the outer arc leaves a 4-px margin on each side and the band is 12
// px wide.
constexpr int KnobSide = 188;          // the gain knob's value text sits in its middle
constexpr qreal ArcOuter = 90.0;
constexpr qreal ArcInner = 78.0;
// This angle follows QPainterPath's convention, counter-clockwise from three o'clock, so a sweep
// of -270 ends at -45, which is lower right.
constexpr int ArcStartDegrees = 225;   // lower left, running clockwise
constexpr int ArcSpanDegrees = 270;
constexpr int KnobTicks = 28;

QImage RoundedBar(bool lit)
{
    QImage picture = NewPicture(BarWidth, BarHeight);
    QPainter painter;
    BeginPainting(painter, picture);
    const qreal radius = BarHeight / 2.0;
    if (lit) {
        // The lit front is a raised accent face and the back is an inset field. Both fill the
        // whole picture, so the front lies exactly over the back.
        DrawFace(painter, picture.rect(), {Palette::Accent, Palette::AccentDeep, Palette::AccentBorder}, radius);
    } else {
        DrawInset(painter, picture.rect(), Palette::InsetField, Palette::InsetBorder, radius);
    }
    return picture;
}

QImage SliderGroove(bool lit)
{
    QImage picture = NewPicture(GrooveWidth, GrooveHeight);
    QPainter painter;
    BeginPainting(painter, picture);
    const int centre = GrooveHeight / 2;
    for (int k = 0; k < TickCount; ++k) {
        // The product k * 151 is taken before the integer division, so each tick rounds on its own
        // and no error builds up. For example, k = 1 gives 4 + 15 = 19, and k = 10 gives 4 + 151 =
        // 155, which is the handle's centre at the far end.
        const int x = HandleWidth / 2 + k * (GrooveWidth - HandleWidth) / (TickCount - 1);
        DrawPixelLine(painter, x, 1, x, 3, Palette::TickMark);
        DrawPixelLine(painter, x, GrooveHeight - 4, x, GrooveHeight - 2, Palette::TickMark);
    }
    // The corner points of a QRect built from two QPoints are inclusive, hence the -1 that keeps
    // the track at rows 6 to 9 across the full width.
    const QRect track(QPoint(0, centre - TrackHalf), QPoint(GrooveWidth - 1, centre + TrackHalf - 1));
    if (lit)
        DrawInset(painter, track, Palette::Accent, Palette::AccentBorder, 1.0);
    else
        DrawInset(painter, track, Palette::InsetField, Palette::InsetBorder, 1.0);
    return picture;
}

QImage SliderHandle()
{
    // The handle is as tall as the whole groove: 9 x 16.
    QImage picture = NewPicture(HandleWidth, GrooveHeight);
    QPainter painter;
    BeginPainting(painter, picture);
    DrawFace(painter, picture.rect(), {Palette::HandleTop, Palette::HandleBottom, Palette::HandleBorder}, 1.5);
    DrawPixelLine(painter, HandleWidth / 2, 3, HandleWidth / 2, GrooveHeight - 4, Palette::HandleLine);
    return picture;
}

// A tick on a circle round the centre at an angle clockwise from straight below.
void RadialTick(QPainter& painter, QPointF centre, qreal from, qreal to, qreal degrees, QRgb colour, qreal width)
{
    const qreal radians = degrees * M_PI / 180.0;
    // In y-down coordinates, 0 degrees gives (0, 1), straight below, and 90 gives (-1, 0), left.
    // The angle therefore grows clockwise on screen. The pen is set again on every call, so any
    // drawing afterwards must set its own pen.
    const QPointF direction(-std::sin(radians), std::cos(radians));
    painter.setPen(QPen(QColor(colour), width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + direction * from, centre + direction * to);
}

QImage DialFace()
{
    QImage picture = NewPicture(DialSide, DialSide);
    QPainter painter;
    BeginPainting(painter, picture);
    const QPointF centre(DialSide / 2.0, DialSide / 2.0);
    for (int k = 0; k < DialTicks; ++k)
        RadialTick(painter, centre, 26, 29, 360.0 * k / DialTicks, Palette::GridMajor, 1.0);
    // The gradient's focus is shifted 6 px up and to the left, which lights the face from the
    // upper left.
    QRadialGradient face(centre - QPointF(6, 6), DialSide / 2.0);
    face.setColorAt(0, QColor(Palette::HoverTop));
    face.setColorAt(1, QColor(Palette::RaisedBottom));
    painter.setPen(QPen(QColor(Palette::RaisedBorder), 1.0));
    painter.setBrush(face);
    painter.drawEllipse(centre, 22.5, 22.5);
    return picture;
}

QPainterPath ArcBand()
{
    const QPointF centre(KnobSide / 2.0, KnobSide / 2.0);
    const QRectF outer(centre - QPointF(ArcOuter, ArcOuter), centre + QPointF(ArcOuter, ArcOuter));
    const QRectF inner(centre - QPointF(ArcInner, ArcInner), centre + QPointF(ArcInner, ArcInner));
    QPainterPath band;
    band.arcMoveTo(outer, ArcStartDegrees);
    // After the outer arc runs clockwise to -45 degrees, arcTo on the inner circle first draws a
    // line in to its start. The inner arc then runs counter-clockwise back to 225, and
    // closeSubpath joins it to the outer start, leaving the ring open at the bottom.
    band.arcTo(outer, ArcStartDegrees, -ArcSpanDegrees);
    band.arcTo(inner, ArcStartDegrees - ArcSpanDegrees, ArcSpanDegrees);
    band.closeSubpath();
    return band;
}

QImage KnobBack()
{
    QImage picture = NewPicture(KnobSide, KnobSide);
    QPainter painter;
    BeginPainting(painter, picture);
    const QPointF centre(KnobSide / 2.0, KnobSide / 2.0);
    painter.setPen(QPen(QColor(Palette::InsetBorder), 1.0));
    painter.setBrush(QColor(Palette::InsetField));
    painter.drawPath(ArcBand());
    // Ticks inside the band, over the arc's three quarters of a turn, from lower left.
    for (int k = 0; k <= KnobTicks; ++k) {
        // 45 degrees clockwise from below is the same lower-left point as Qt's 225. The 29 ticks
        // are 270 / 28 ≈ 9.6 degrees apart.
        const qreal degrees = 45.0 + qreal(ArcSpanDegrees) * k / KnobTicks;
        // The majors are k = 0, 7, 14, 21 and 28, which splits the span into four 67.5-degree
        // parts.
        const bool major = k % 7 == 0;
        RadialTick(painter, centre, major ? 68 : 71, 74, degrees, major ? Palette::TextCaption : Palette::TickMark, 1.5);
    }
    QRadialGradient face(centre - QPointF(14, 14), 62);
    face.setColorAt(0, QColor(Palette::RaisedTop));
    face.setColorAt(1, QColor(Palette::PanelBottom));
    painter.setPen(QPen(QColor(Palette::RaisedBorder), 1.0));
    painter.setBrush(face);
    // The 58.5-px face stays inside radius 68, so it covers no tick.
    painter.drawEllipse(centre, 58.5, 58.5);
    return picture;
}

QImage KnobArc()
{
    QImage picture = NewPicture(KnobSide, KnobSide);
    QPainter painter;
    BeginPainting(painter, picture);
    painter.setPen(QPen(QColor(Palette::AccentBorder), 1.0));
    painter.setBrush(QColor(Palette::Accent));
    // This uses the same picture size and the same path as KnobBack, so the lit band lies exactly
    // over the back's band.
    painter.drawPath(ArcBand());
    return picture;
}
}

void PaintSparePictures(PictureSink& sink)
{
    sink.Add(QStringLiteral("Default/Processbar/radius_back"), RoundedBar(false));
    sink.Add(QStringLiteral("Default/Processbar/radius_front"), RoundedBar(true));
    const QString folder = QStringLiteral("Default/Extras/");
    sink.Add(folder + QStringLiteral("Slider_Groove"), SliderGroove(false));
    sink.Add(folder + QStringLiteral("Slider_Fill"), SliderGroove(true));
    sink.Add(folder + QStringLiteral("Slider_Handle"), SliderHandle());
    sink.Add(folder + QStringLiteral("Dial_Back"), DialFace());
    sink.Add(folder + QStringLiteral("MainGain_Back"), KnobBack());
    sink.Add(folder + QStringLiteral("MainGain_Front"), KnobArc());
}
