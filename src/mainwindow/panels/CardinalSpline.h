#pragma once
// A smooth curve through points: a cardinal (Hermite) spline sampled into
// straight segments.

#include <QPainterPath>
#include <QPointF>
#include <QVector>

// The points as x, y pairs in, the sampled curve as x, y pairs out: for every
// pair of neighbours, segments + 1 samples including both ends (the first and
// the last point are repeated as their own outer neighbours).
QVector<double> CardinalSpline(const QVector<double>& xy, double tension, int segments);

// The sampled curve as a path of straight lines; it stops one sample short of
// the last point, at the middle of the last segment.
QPainterPath CurveToSplinePath(const QVector<QPointF>& points, double tension, int segments);
