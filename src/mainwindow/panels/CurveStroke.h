#pragma once
// Strokes a long antialiased curve into a layer by its own coverage: the
// toolkit's stroker and rasterizer take about a millisecond for each of the up
// to six curves the view shows, this a fraction of it.

#include <QPainterPath>
#include <QRect>

class QColor;
class QImage;

// Blends the stroke of curve (square caps, bevel joins, the given width) in
// color over layer (premultiplied ARGB32), within clip: the look of an
// antialiased drawPath with that pen, to within a few levels of each edge
// pixel. The curve is a line path (as the cardinal spline samples it).
void StrokeCurve(QImage& layer, const QPainterPath& curve, const QColor& color, qreal width, const QRect& clip);

