// Pictures of the delay dialog: the car plan behind it, the speaker buttons
// at the places of the plan and the badge of the selected output.

#include <QPainter>
#include <QPainterPath>

#include <array>

#include "Draw.h"
#include "Families.h"
#include "Palette.h"
#include "PictureSink.h"

namespace {
constexpr int SpeakerWidth = 31;    // every speaker button of the plan, 31 x 23
constexpr int SpeakerHeight = 23;
constexpr int BadgeWidth = 80;      // the badge, 80 x 86, its name row 0..30
constexpr int BadgeHeight = 86;
constexpr int BadgeNameRow = 30;
constexpr int PlanWidth = 840;      // the dialog, 840 x 660, dragged by its top rows
constexpr int PlanHeight = 660;
constexpr int TitleRow = 28;

// Where a speaker sounds to: the left side across to the right and so on.
enum class Facing { Right, Left, Down };
enum class Kind { Tweeter, Cone, Sub };

struct SpeakerPicture {
    const char* name;   // below Default/Sound/, without the state suffix
    Kind kind;
    Facing facing;
};

constexpr std::array<SpeakerPicture, 8> SpeakerPictures{{
    {"Left/L_Hight", Kind::Tweeter, Facing::Right},
    {"Left/L_Gen", Kind::Cone, Facing::Right},
    {"Right/R_Hight", Kind::Tweeter, Facing::Left},
    {"Right/R_Gen", Kind::Cone, Facing::Left},
    {"Center/C_Hight", Kind::Tweeter, Facing::Down},
    {"Center/C_Gen", Kind::Cone, Facing::Down},
    {"Pass/L_Pass", Kind::Sub, Facing::Right},
    {"Pass/R_Pass", Kind::Sub, Facing::Left},
}};

struct StateLook {
    const char* suffix;
    Face face;
    QRgb ink;
};

constexpr std::array<StateLook, 3> States{{
    {"_Normal", Face::Normal, Palette::TextSecondary},
    {"_Focus", Face::Hover, Palette::TextPrimary},
    {"_Sel", Face::Selected, Palette::Accent},
}};

// A speaker seen from the side: the magnet and the cone opening toward the
// sound, drawn pointing right; a tweeter is smaller and shows its sound arcs.
void DrawSpeaker(QPainter& painter, Kind kind, QRgb ink)
{
    const qreal scale = kind == Kind::Tweeter ? 0.75 : 1.0;
    painter.save();
    painter.scale(scale, scale);
    painter.setPen(QPen(QColor(ink), 1.2 / scale));
    painter.setBrush(QColor(ink));
    painter.drawRect(QRectF(-7, -2.5, 3.5, 5));
    QPainterPath cone;
    cone.moveTo(-3.5, -2.5);
    cone.lineTo(2.5, -7);
    cone.lineTo(2.5, 7);
    cone.lineTo(-3.5, 2.5);
    cone.closeSubpath();
    painter.drawPath(cone);
    painter.restore();
    if (kind == Kind::Tweeter) {
        painter.setPen(QPen(QColor(ink), 1.2));
        painter.setBrush(Qt::NoBrush);
        for (const qreal radius : {5.0, 8.0})
            painter.drawArc(QRectF(-radius + 1, -radius, 2 * radius, 2 * radius), -45 * 16, 90 * 16);
    }
}

// A subwoofer: a box with a round driver and a notch at its side.
void DrawSub(QPainter& painter, Facing facing, QRgb ink)
{
    painter.setPen(QPen(QColor(ink), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(-7.5, -7.5, 15, 15), 1.5, 1.5);
    painter.drawEllipse(QPointF(0, 0), 4.5, 4.5);
    painter.setBrush(QColor(ink));
    painter.drawEllipse(QPointF(0, 0), 1.5, 1.5);
    const qreal side = facing == Facing::Left ? -11.5 : 11.5;
    QPainterPath notch;
    notch.moveTo(side, 0);
    notch.lineTo(side * 0.8, -2.5);
    notch.lineTo(side * 0.8, 2.5);
    notch.closeSubpath();
    painter.drawPath(notch);
}

QImage PaintSpeaker(const SpeakerPicture& speaker, const StateLook& look)
{
    QImage picture = NewPicture(SpeakerWidth, SpeakerHeight);
    QPainter painter;
    BeginPainting(painter, picture);
    DrawFace(painter, QRectF(0, 0, SpeakerWidth, SpeakerHeight), ColoursOf(look.face), 3.0);
    painter.translate(SpeakerWidth / 2.0, SpeakerHeight / 2.0);
    if (speaker.kind == Kind::Sub) {
        DrawSub(painter, speaker.facing, look.ink);
        return picture;
    }
    if (speaker.facing == Facing::Left)
        painter.rotate(180);
    else if (speaker.facing == Facing::Down)
        painter.rotate(90);
    DrawSpeaker(painter, speaker.kind, look.ink);
    return picture;
}

// The mono subwoofer: a box with two drivers.
QImage PaintMonoSub(const StateLook& look)
{
    QImage picture = NewPicture(SpeakerWidth, SpeakerHeight);
    QPainter painter;
    BeginPainting(painter, picture);
    DrawFace(painter, QRectF(0, 0, SpeakerWidth, SpeakerHeight), ColoursOf(look.face), 3.0);
    painter.setPen(QPen(QColor(look.ink), 1.2));
    painter.drawRoundedRect(QRectF(5.5, 4.5, 20, 14), 1.5, 1.5);
    for (const qreal x : {11.0, 20.0})
        painter.drawEllipse(QPointF(x, 11.5), 3.5, 3.5);
    return picture;
}

// A flat panel with the name row set off by a line; the badge draws its texts on it.
QImage PaintBadge()
{
    QImage picture = NewPicture(BadgeWidth, BadgeHeight);
    QPainter painter;
    BeginPainting(painter, picture);
    DrawFace(painter, QRectF(0, 0, BadgeWidth, BadgeHeight), ColoursOf(Face::Normal), 3.0);
    painter.fillRect(QRectF(6, 1, BadgeWidth - 12, 2), QColor(Palette::Accent));
    DrawPixelLine(painter, 6, BadgeNameRow, BadgeWidth - 7, BadgeNameRow, Palette::RaisedBorder);
    return picture;
}

// The car from above, its front at the top: body, windscreen, seats and the
// boot line, faint on the window colour so the speaker places stand out.
QImage PaintPlan()
{
    QImage picture = NewPicture(PlanWidth, PlanHeight, Palette::WindowBackground);
    QPainter painter;
    BeginPainting(painter, picture);

    QLinearGradient band(0, 0, 0, TitleRow);
    band.setColorAt(0, QColor(Palette::TitleBandTop));
    band.setColorAt(1, QColor(Palette::TitleBandBottom));
    painter.fillRect(QRect(0, 0, PlanWidth, TitleRow), band);
    DrawPixelLine(painter, 0, TitleRow, PlanWidth - 1, TitleRow, Palette::PanelBorder);

    const QRectF body(60.5, 34.5, 656, 616);
    QLinearGradient surface(body.topLeft(), body.bottomLeft());
    surface.setColorAt(0, QColor(Palette::PanelTop));
    surface.setColorAt(1, QColor(Palette::PanelBottom));
    painter.setPen(QPen(QColor(Palette::GridMajor), 1.0));
    painter.setBrush(surface);
    painter.drawRoundedRect(body, 90, 70);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(Palette::PanelBorder), 1.0));
    QPainterPath windscreen;
    windscreen.moveTo(292, 178);
    windscreen.quadTo(398, 150, 504, 178);
    painter.drawPath(windscreen);
    for (const qreal x : {300.0, 410.0})
        painter.drawRoundedRect(QRectF(x + 0.5, 200.5, 76, 100), 10, 10);
    painter.drawRoundedRect(QRectF(300.5, 390.5, 186, 70), 10, 10);
    DrawPixelLine(painter, 292, 492, 504, 492, Palette::PanelBorder);

    // The side the unit list and the badge sit on.
    DrawPanel(painter, QRect(720, 40, 90, 146));
    FrameWindow(painter, picture);
    return picture;
}
}

void PaintDelayPictures(PictureSink& sink)
{
    const QString folder = QStringLiteral("Default/Sound/");
    for (const StateLook& look : States) {
        for (const SpeakerPicture& speaker : SpeakerPictures)
            sink.Add(folder + QLatin1String(speaker.name) + QLatin1String(look.suffix), PaintSpeaker(speaker, look));
        sink.Add(folder + QStringLiteral("Pass/Pass") + QLatin1String(look.suffix), PaintMonoSub(look));
    }
    sink.Add(folder + QStringLiteral("DelayAllUint"), PaintBadge());
    sink.Add(folder + QStringLiteral("DelayDlg_BG"), PaintPlan());
}
