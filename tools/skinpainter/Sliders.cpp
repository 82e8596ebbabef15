// Slider grooves and handles. The groove is a 3-px inset track centred under the
// handle's centre line, with a tick every tenth of the range placed exactly where the
// slider puts its handle for that value; the handle is a flat 13 x 9 cap. A groove
// with a fill picture has it as the same track lit in the accent colour.

#include <QPainter>

#include <cmath>

#include "Draw.h"
#include "Families.h"
#include "Palette.h"
#include "PictureSink.h"

namespace {
constexpr int HandleLong = 13;    // across the groove
constexpr int HandleShort = 9;    // along the groove
constexpr int TickCount = 11;
constexpr int TrackHalf = 1;      // track is centre - 1 .. centre + 1
constexpr int TickNear = 3;       // ticks run from 3 to 5 px off the centre line
constexpr int TickFar = 5;

enum class Axis { Vertical, Horizontal };

struct Groove {
    const char* name;   // below Default/
    const char* fill;   // the lit fill picture below Default/, null for none
    int width;
    int height;
    Axis axis;
    int leadMargin;     // top (vertical) or left (horizontal) margin the slider is given
    int trailMargin;    // bottom or right margin
    int crossMargin;    // left (vertical) or top (horizontal) margin: where the handle sits across
    int majorTick;      // index of the tick drawn stronger, -1 for none
    int handleAlong;    // the handle's size along the groove
    int handleAcross;   // and across it
};

// Grooves with the margins their sliders set: the strip's gain slider (21 x 91) and
// delay slider (81 x 16), the EQ band slider (21 x 71, 0 dB in the middle), the
// crossover dial (16 x 41), the master volume (21 x 111), and the delay form's
// slider (101 x 21), which lays the upright handle "Out_Gain_Thumb" on its side.
const Groove Grooves[] = {
    {"Output/Out_Gain_Back", nullptr, 21, 91, Axis::Vertical, 3, 3, 2, -1, HandleShort, HandleLong},
    {"Output/Out_Delay_Back", nullptr, 81, 16, Axis::Horizontal, 2, 1, 1, -1, HandleShort, HandleLong},
    {"Output/EQ", nullptr, 21, 71, Axis::Vertical, 1, 1, 1, 5, HandleShort, HandleLong},
    {"Output/HLP_Freq_BK", nullptr, 16, 41, Axis::Vertical, 0, 0, 3, -1, HandleShort, HandleLong},
    {"Output/MainVol_Back", nullptr, 21, 111, Axis::Vertical, 6, 5, 3, -1, HandleShort, HandleLong},
    {"HLP/HLP_Slider_Normal", "HLP/HLP_Slider_Active", 101, 21, Axis::Horizontal, 1, 5, 3, -1, HandleLong,
     HandleShort},
};

// Where the slider centres its handle at a fraction k / 10 of the range.
int TickPosition(const Groove& groove, int k)
{
    const int length = groove.axis == Axis::Vertical ? groove.height : groove.width;
    const double span = length - groove.leadMargin - groove.trailMargin - groove.handleAlong;
    return groove.leadMargin + int(std::trunc(span * k / (TickCount - 1))) + groove.handleAlong / 2;
}

// Draws a 1-px line across the groove at position along, from offset a to b off the centre.
void CrossLine(QPainter& painter, const Groove& groove, int along, int centre, int from, int to, QRgb colour)
{
    if (groove.axis == Axis::Vertical)
        DrawPixelLine(painter, centre + from, along, centre + to, along, colour);
    else
        DrawPixelLine(painter, along, centre + from, along, centre + to, colour);
}

QImage PaintGroove(const Groove& groove, bool lit)
{
    QImage picture = NewPicture(groove.width, groove.height);
    QPainter painter;
    BeginPainting(painter, picture);
    const int centre = groove.crossMargin + groove.handleAcross / 2;
    const int first = TickPosition(groove, 0) - 1;
    const int last = TickPosition(groove, TickCount - 1) + 1;
    for (int k = 0; k < TickCount; ++k) {
        const bool major = k == groove.majorTick;
        const QRgb colour = major ? Palette::GridMajor : Palette::TickMark;
        const int far = major ? TickFar + 1 : TickFar;
        CrossLine(painter, groove, TickPosition(groove, k), centre, -far, -TickNear, colour);
        CrossLine(painter, groove, TickPosition(groove, k), centre, TickNear, far, colour);
    }
    const QRect track = groove.axis == Axis::Vertical
        ? QRect(QPoint(centre - TrackHalf, first), QPoint(centre + TrackHalf, last))
        : QRect(QPoint(first, centre - TrackHalf), QPoint(last, centre + TrackHalf));
    if (lit)
        DrawInset(painter, track, Palette::Accent, Palette::AccentBorder, 1.0);
    else
        DrawInset(painter, track, Palette::InsetField, Palette::InsetBorder, 1.0);
    return picture;
}

QImage PaintHandle(Axis axis, bool focus)
{
    const int width = axis == Axis::Vertical ? HandleLong : HandleShort;
    const int height = axis == Axis::Vertical ? HandleShort : HandleLong;
    QImage picture = NewPicture(width, height);
    QPainter painter;
    BeginPainting(painter, picture);
    const FaceColours colours = focus ? FaceColours{Palette::Accent, Palette::AccentDeep, Palette::AccentBorder}
                                      : FaceColours{Palette::HandleTop, Palette::HandleBottom, Palette::HandleBorder};
    DrawFace(painter, picture.rect(), colours, 1.5);
    if (axis == Axis::Vertical)
        DrawPixelLine(painter, 2, HandleShort / 2, HandleLong - 3, HandleShort / 2, Palette::HandleLine);
    else
        DrawPixelLine(painter, HandleShort / 2, 2, HandleShort / 2, HandleLong - 3, Palette::HandleLine);
    return picture;
}
}

void PaintSliders(PictureSink& sink)
{
    for (const Groove& groove : Grooves) {
        sink.Add(QStringLiteral("Default/") + QLatin1String(groove.name), PaintGroove(groove, false));
        if (groove.fill)
            sink.Add(QStringLiteral("Default/") + QLatin1String(groove.fill), PaintGroove(groove, true));
    }
    const QString folder = QStringLiteral("Default/Output/");
    sink.Add(folder + QStringLiteral("Out_Gain_Thumb"), PaintHandle(Axis::Vertical, false));
    sink.Add(folder + QStringLiteral("Out_GainFocus_Thumb"), PaintHandle(Axis::Vertical, true));
    sink.Add(folder + QStringLiteral("Out_Delay_Thumb"), PaintHandle(Axis::Horizontal, false));
    sink.Add(folder + QStringLiteral("Out_DelayFocus_Thumb"), PaintHandle(Axis::Horizontal, true));
}
