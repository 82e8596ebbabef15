#pragma once
// Strokes a long antialiased curve in short pieces: the toolkit's antialiased
// fill of one long stroke takes about twice as long as that of the same stroke
// cut into strips, and the curve view strokes up to six of them per paint.

#include <QPainterPath>
#include <QRect>

class QPainter;

// With the painter's pen, within clip: the same pixels as one drawPath of the
// curve clipped to clip. The curve is a line path of short segments (as the
// cardinal spline samples it) whose x grows along it.
void StrokeCurve(QPainter& painter, const QPainterPath& curve, const QRect& clip);
