// Message-box icons (48 px: a circle or triangle in the role colour with a white
// glyph), the small list and menu arrows, and the two pictures of the progress ring.

#include <QPainter>
#include <QPainterPath>

#include "Draw.h"
#include "Families.h"
#include "Glyphs.h"
#include "Palette.h"
#include "PictureSink.h"

namespace {
// Every message-box icon is painted on a square of this side; with IconRadius 22 the disc leaves a
// 2 px transparent margin (24 − 22) on each side.
constexpr int IconSide = 48;
constexpr qreal IconRadius = 22.0;
constexpr qreal GlyphWidth = 3.0;
constexpr QRgb GlyphInk = Palette::TextPrimary;

constexpr int RingSide = 260;         // the loading overlay's ring, 260 x 260
// Centred at 130, the ring leaves a 6 px margin (130 − 124) and is 18 px thick (124 − 106).
constexpr qreal RingOuter = 124.0;
constexpr qreal RingInner = 106.0;

const QPointF IconCentre(IconSide / 2.0, IconSide / 2.0);

// Round caps and joins give every white stroke rounded ends; only the width varies between glyphs.
QPen InkPen(qreal width)
{
    return QPen(QColor(GlyphInk), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Replaces picture with a fresh 48 px square, opens painter on it and fills the role-coloured
// disc. It leaves the pen off and the brush in the role colour, so each caller must set its own
// pen and brush before drawing the glyph.
void StartIcon(QPainter& painter, QImage& picture, QRgb role)
{
    picture = NewPicture(IconSide, IconSide);
    BeginPainting(painter, picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(role));
    painter.drawEllipse(IconCentre, IconRadius, IconRadius);
}

QImage InfoIcon()
{
    QImage picture;
    QPainter painter;
    StartIcon(painter, picture, Palette::Information);
    // The pen is still off from StartIcon, so the dot is a filled disc with no outline; the stem
    // below switches to a 4 px pen.
    painter.setBrush(QColor(GlyphInk));
    painter.drawEllipse(QPointF(24, 14.5), 2.5, 2.5);
    painter.setPen(InkPen(4.0));
    painter.drawLine(QPointF(24, 21), QPointF(24, 34));
    return picture;
}

QImage WarningIcon()
{
    QImage picture = NewPicture(IconSide, IconSide);
    QPainter painter;
    BeginPainting(painter, picture);
    // The warning icon is a triangle instead of a disc, so it skips StartIcon and opens its own
    // painter.
    QPainterPath triangle(QPointF(24, 3));
    triangle.lineTo(QPointF(46, 43));
    triangle.lineTo(QPointF(2, 43));
    triangle.closeSubpath();
    // Stroking the outline in the fill colour rounds the corners, and the 1.5 px half-width keeps
    // it inside the picture: the apex reaches y 1.5 and the base y 44.5.
    painter.setPen(QPen(QColor(Palette::Polarity), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(Palette::Polarity));
    painter.drawPath(triangle);
    painter.setPen(InkPen(4.0));
    painter.drawLine(QPointF(24, 16), QPointF(24, 29));
    // The pen must go off before the dot, or the 4 px stroke would outline it and make it larger
    // than the dot on the info icon.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(GlyphInk));
    painter.drawEllipse(QPointF(24, 36), 2.5, 2.5);
    return picture;
}

QImage ErrorIcon()
{
    QImage picture;
    QPainter painter;
    StartIcon(painter, picture, Palette::Warning);
    DrawCross(painter, IconCentre, 8.0, GlyphInk, 4.0);
    return picture;
}

// A chip outline with pins on every side and an upward arrow: the firmware pictures.
QImage UpgradeIcon(QRgb role)
{
    QImage picture;
    QPainter painter;
    StartIcon(painter, picture, role);
    // The chip spans 14 to 34 around the centre 24; pins at 19, 24 and 29 stop 1 px short of its
    // edges (at 13 and 35) on all four sides.
    const QRectF chip(14, 14, 20, 20);
    painter.setPen(InkPen(2.0));
    // Brush off, so the rounded rect is only an outline and the arrow inside sits on the role
    // colour.
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(chip, 2.0, 2.0);
    for (const qreal offset : {19.0, 24.0, 29.0}) {
        painter.drawLine(QPointF(offset, 10), QPointF(offset, 13));
        painter.drawLine(QPointF(offset, 35), QPointF(offset, 38));
        painter.drawLine(QPointF(10, offset), QPointF(13, offset));
        painter.drawLine(QPointF(35, offset), QPointF(38, offset));
    }
    DrawUpArrow(painter, IconCentre, 6.0, GlyphInk, 2.5);
    return picture;
}

// A plug and a socket pulled apart, with a slash through the gap.
QImage LinkLostIcon()
{
    QImage picture;
    QPainter painter;
    StartIcon(painter, picture, Palette::Warning);
    painter.setPen(InkPen(GlyphWidth));
    // The cable stubs run from 7 to 13 and from 35 to 41, meeting the plug bodies drawn next at x
    // 13 and 35.
    painter.drawLine(QPointF(7, 24), QPointF(13, 24));
    painter.drawLine(QPointF(35, 24), QPointF(41, 24));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(GlyphInk));
    painter.drawRoundedRect(QRectF(13, 18, 7, 12), 1.5, 1.5);
    painter.drawRoundedRect(QRectF(28, 18, 7, 12), 1.5, 1.5);
    painter.setPen(InkPen(2.0));
    // The prongs reach from the left body's edge at 20 to 23, leaving a gap to the right body at
    // 28 that the slash from (21, 34) to (27, 14) crosses.
    painter.drawLine(QPointF(20, 21), QPointF(23, 21));
    painter.drawLine(QPointF(20, 27), QPointF(23, 27));
    painter.setPen(InkPen(2.5));
    painter.drawLine(QPointF(21, 34), QPointF(27, 14));
    return picture;
}

QImage LockIcon()
{
    QImage picture;
    QPainter painter;
    StartIcon(painter, picture, Palette::Locked);
    painter.setPen(InkPen(GlyphWidth));
    painter.setBrush(Qt::NoBrush);
    // Qt measures arcs in sixteenths of a degree, so 0 to 180 × 16 draws the upper half of the 14
    // × 16 ellipse; its ends at y 19 continue as the two legs down to the body at y 22.
    painter.drawArc(QRectF(17, 11, 14, 16), 0, 180 * 16);
    painter.drawLine(QPointF(17, 19), QPointF(17, 22));
    painter.drawLine(QPointF(31, 19), QPointF(31, 22));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(GlyphInk));
    painter.drawRoundedRect(QRectF(13, 22, 22, 15), 2.0, 2.0);
    // The keyhole is painted in the role colour so it reads as a hole through the white body.
    painter.setBrush(QColor(Palette::Locked));
    painter.drawEllipse(QPointF(24, 28), 2.5, 2.5);
    painter.drawRect(QRectF(23, 29, 2, 5));
    return picture;
}

QImage ArrowPicture(int width, int height, Direction direction, QRgb colour)
{
    QImage picture = NewPicture(width, height);
    QPainter painter;
    BeginPainting(painter, picture);
    // The chevron's half-size comes from the side across its direction; both arrows painted here
    // give 9 / 2 − 1 = 3.5.
    const qreal half = (direction == Direction::Down ? width : height) / 2.0 - 1.0;
    DrawChevron(painter, QPointF(width / 2.0, height / 2.0), half, direction, colour);
    return picture;
}

// Two concentric circles in one path: with QPainterPath's default odd-even fill the inner circle
// becomes a hole, so filling the path paints only the band between radii 106 and 124.
QPainterPath RingPath()
{
    const QPointF centre(RingSide / 2.0, RingSide / 2.0);
    QPainterPath ring;
    ring.addEllipse(centre, RingOuter, RingOuter);
    ring.addEllipse(centre, RingInner, RingInner);
    return ring;
}

// The dark track and a darker disc inside it, under the widget's caption.
QImage RingBack()
{
    QImage picture = NewPicture(RingSide, RingSide);
    QPainter painter;
    BeginPainting(painter, picture);
    const QPointF centre(RingSide / 2.0, RingSide / 2.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Palette::PanelBottom));
    // The inner disc is painted first; the ring drawn next then covers only the band around it,
    // and its 1 px outline traces both edges of that band.
    painter.drawEllipse(centre, RingInner, RingInner);
    painter.setPen(QPen(QColor(Palette::InsetBorder), 1.0));
    painter.setBrush(QColor(Palette::InsetField));
    painter.drawPath(RingPath());
    return picture;
}

// The lit ring; the widget reveals a sector of it.
QImage RingFront()
{
    QImage picture = NewPicture(RingSide, RingSide);
    QPainter painter;
    BeginPainting(painter, picture);
    painter.setPen(QPen(QColor(Palette::AccentBorder), 1.0));
    painter.setBrush(QColor(Palette::Accent));
    // The same path as RingBack, so the lit ring lies exactly over the dark track.
    painter.drawPath(RingPath());
    return picture;
}
}

void PaintIcons(PictureSink& sink)
{
    // Names without an extension are saved by the sink as PNG.
    sink.Add(QStringLiteral("Default/MsgBox/Info_ico"), InfoIcon());
    sink.Add(QStringLiteral("Default/MsgBox/Warn_ico"), WarningIcon());
    sink.Add(QStringLiteral("Default/MsgBox/Error_ico"), ErrorIcon());
    sink.Add(QStringLiteral("Default/MsgBox/Upgrade_fail"), UpgradeIcon(Palette::Warning));
    sink.Add(QStringLiteral("Default/MsgBox/Upgrade_success"), UpgradeIcon(Palette::AccentDeep));
    sink.Add(QStringLiteral("Default/MsgBox/CloseUSB"), LinkLostIcon());
    sink.Add(QStringLiteral("Default/MsgBox/Lock"), LockIcon());

    // The style sheet's list arrow (16-px drop-down) and the submenu arrow.
    sink.Add(QStringLiteral("Default/Sound/Delay_Uint_ico"), ArrowPicture(9, 5, Direction::Down, Palette::TextSecondary));
    sink.Add(QStringLiteral("Default/Public/QMenu_right_arrow"),
             ArrowPicture(5, 9, Direction::Right, Palette::TextPrimary));

    sink.Add(QStringLiteral("Default/Processbar/progress_back"), RingBack());
    sink.Add(QStringLiteral("Default/Processbar/progress_front"), RingFront());
}
