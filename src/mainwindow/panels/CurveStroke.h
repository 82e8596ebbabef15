#pragma once
// Strokes a long antialiased curve, and fills the area under it, into a layer
// by their own coverage: the toolkit's stroker and rasterizer take about a
// millisecond for each of the up to six curves the view shows, and half of
// that for the fill; this a fraction of it.

#include <QPainterPath>
#include <QRect>

class QColor;
class QImage;

// Blends the stroke of curve (square caps, bevel joins, the given width) in
// color over layer (premultiplied ARGB32), within clip: the look of an
// antialiased drawPath with that pen, to within a level or so of each edge
// pixel. The curve is a line path (as the cardinal spline samples it).
void StrokeCurve(QImage& layer, const QPainterPath& curve, const QColor& color, qreal width, const QRect& clip);

// Blends color (its alpha the fill's opacity) over layer within clip where
// the polygon covers it, antialiased. The polygon is the area between a curve
// and a line: its edges cross only where the curve crosses the line, so that
// the even-odd and the winding rule agree.
void FillCurveArea(QImage& layer, const QPointF* polygon, int count, const QColor& color, const QRect& clip);
