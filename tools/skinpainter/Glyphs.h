#pragma once
// Small line glyphs for buttons that carry no text of their own, and for the icons.

#include <QPointF>
#include <QRgb>

class QPainter;

enum class Direction { Down, Right };

// Plus and minus in whole pixels: bars 2 * half + 1 long and width thick.
void DrawPlus(QPainter& painter, QPointF centre, int half, QRgb colour, int width = 2);
void DrawMinus(QPainter& painter, QPointF centre, int half, QRgb colour, int width = 2);
void DrawCross(QPainter& painter, QPointF centre, qreal half, QRgb colour, qreal width = 1.5);
// An open chevron; half is half its width across the direction it points to.
void DrawChevron(QPainter& painter, QPointF centre, qreal half, Direction direction, QRgb colour,
                 qreal width = 1.5);
// An upward arrow with a stem, for the firmware pictures.
void DrawUpArrow(QPainter& painter, QPointF centre, qreal half, QRgb colour, qreal width = 2.0);
