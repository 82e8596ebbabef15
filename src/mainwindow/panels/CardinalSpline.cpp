/*
 * Samples a cardinal spline through a list of points and can turn the samples into a path of
 * lines. Each piece between neighbours mixes its two end points and two tangents, scaled by
 * tension, using the Hermite basis weights.
 */
#include "mainwindow/panels/CardinalSpline.h"

QVector<double> CardinalSpline(const QVector<double>& xy, double tension, int segments)
{
    // An odd trailing value is ignored; fewer than two points, or segments below 1, give an empty
    // result.
    const int count = xy.size() / 2;
    QVector<double> out;
    if (count < 2 || segments < 1)
        return out;
    out.reserve((count - 1) * (segments + 1) * 2);
    // Indices are clamped, so the first and last points serve as their own outer neighbours.
    const auto at = [&](int i, int axis) { return xy[2 * qBound(0, i, count - 1) + axis]; };
    for (int k = 0; k + 1 < count; ++k) {
        for (int j = 0; j <= segments; ++j) {
            // At s = 0 the weights give p1 and at s = 1 they give p2; 3 points with 4 segments
            // yield 2 × 5 samples, with shared ends appearing twice.
            const double s = double(j) / segments;
            const double s2 = s * s;
            const double s3 = s2 * s;
            const double h1 = 2 * s3 - 3 * s2 + 1;
            const double h2 = -2 * s3 + 3 * s2;
            const double h3 = s3 - 2 * s2 + s;
            const double h4 = s3 - s2;
            for (int axis = 0; axis < 2; ++axis) {
                const double p1 = at(k, axis);
                const double p2 = at(k + 1, axis);
                const double t1 = tension * (p2 - at(k - 1, axis));
                const double t2 = tension * (at(k + 2, axis) - p1);
                out.append(h1 * p1 + h2 * p2 + h3 * t1 + h4 * t2);
            }
        }
    }
    return out;
}

QPainterPath CurveToSplinePath(const QVector<QPointF>& points, double tension, int segments)
{
    QVector<double> xy;
    xy.reserve(points.size() * 2);
    for (const QPointF& p : points) {
        xy.append(p.x());
        xy.append(p.y());
    }
    const QVector<double> curve = CardinalSpline(xy, tension, segments);
    QPainterPath path;
    const int samples = curve.size() / 2;
    if (samples == 0)
        return path;
    path.moveTo(curve[0], curve[1]);
    for (int i = 1; i + 1 < samples; ++i)
        path.lineTo(curve[2 * i], curve[2 * i + 1]);
    return path;
}
