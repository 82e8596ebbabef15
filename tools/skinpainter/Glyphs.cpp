/*
 * Small glyphs drawn at a given centre. Plus and minus are filled rectangles snapped to whole
 * pixels, so they come out crisp without relying on antialiasing. Cross, chevron and arrow are
 * stroked paths; each saves and restores the painter around its own pen. Chevrons use a flat,
 * mitred pen so the point stays sharp, while the cross and arrow use round ends.
 */
#include "Glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {
QPen GlyphPen(QRgb colour, qreal width)
{
    // Flat caps end the strokes exactly at the path ends, and the miter join keeps the chevron's
    // point sharp.
    return QPen(QColor::fromRgba(colour), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

QPen RoundPen(QRgb colour, qreal width)
{
    return QPen(QColor::fromRgba(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}


// Bars snapped to whole pixels, so the +/- glyphs stay crisp.
QRect HorizontalBar(QPointF centre, int half, int width)
{
    // For a centre of (10.5, 8), half 3 and width 2, the bar covers columns 7 to 13 and rows 7 to
    // 8: seven pixels long and two thick.
    return QRect(qFloor(centre.x()) - half, qFloor(centre.y() - width / 2.0), 2 * half + 1, width);
}

QRect VerticalBar(QPointF centre, int half, int width)
{
    return QRect(qFloor(centre.x() - width / 2.0), qFloor(centre.y()) - half, width, 2 * half + 1);
}
}

void DrawPlus(QPainter& painter, QPointF centre, int half, QRgb colour, int width)
{
    // The two bars overlap in the middle, so those centre pixels are filled twice.
    painter.fillRect(HorizontalBar(centre, half, width), QColor::fromRgba(colour));
    painter.fillRect(VerticalBar(centre, half, width), QColor::fromRgba(colour));
}

void DrawMinus(QPainter& painter, QPointF centre, int half, QRgb colour, int width)
{
    painter.fillRect(HorizontalBar(centre, half, width), QColor::fromRgba(colour));
}

void DrawCross(QPainter& painter, QPointF centre, qreal half, QRgb colour, qreal width)
{
    painter.save();
    painter.setPen(RoundPen(colour, width));
    painter.drawLine(centre + QPointF(-half, -half), centre + QPointF(half, half));
    painter.drawLine(centre + QPointF(-half, half), centre + QPointF(half, -half));
    painter.restore();
}

void DrawChevron(QPainter& painter, QPointF centre, qreal half, Direction direction, QRgb colour, qreal width)
{
    // The depth is 0.6 of half. With half 3.5 the depth is 2.1, so a Down chevron spans x ±3.5 and
    // y ±1.05 around the centre, which keeps it vertically centred.
    const qreal depth = half * 0.6;
    QPainterPath path;
    if (direction == Direction::Down) {
        path.moveTo(centre + QPointF(-half, -depth / 2));
        path.lineTo(centre + QPointF(0.0, depth / 2));
        path.lineTo(centre + QPointF(half, -depth / 2));
    } else {
        path.moveTo(centre + QPointF(-depth / 2, -half));
        path.lineTo(centre + QPointF(depth / 2, 0.0));
        path.lineTo(centre + QPointF(-depth / 2, half));
    }
    painter.save();
    painter.setPen(GlyphPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

void DrawUpArrow(QPainter& painter, QPointF centre, qreal half, QRgb colour, qreal width)
{
    // The head's wings sit at ±0.7 half, slightly below the tip. With half 6 the wings are at x
    // ±4.2, y -0.6, the tip is at y -6, and the stem runs from -6 to +6.
    QPainterPath head(centre + QPointF(-half * 0.7, -half * 0.1));
    head.lineTo(centre + QPointF(0.0, -half));
    head.lineTo(centre + QPointF(half * 0.7, -half * 0.1));
    painter.save();
    painter.setPen(RoundPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(head);
    painter.drawLine(centre + QPointF(0.0, -half), centre + QPointF(0.0, half));
    painter.restore();
}
