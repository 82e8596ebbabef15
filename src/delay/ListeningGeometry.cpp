/*
 * Pure geometry over a QRect listening area. Distances from the point to the area's four outer
 * corners become delays, PointFromDelays turns four delays back into an approximate point, and
 * WaveStartFrom finds where a speaker's arcs begin. The corners use right+1 and bottom+1, the same
 * edge that ClampToArea allows.
 */
#include "delay/ListeningGeometry.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {
constexpr double Pi = 3.1415926;
constexpr double DegreesPerHalfTurn = 180.0;

// Sums are taken in 64 bits and halved toward zero.
int Half(qint64 sum)
{
    // Half(-229) is -114 and Half(229) is 114.
    return int(sum / 2);
}

int Truncated(double value)
{
    return int(std::trunc(value));
}
}

double Square(double value)
{
    return value * value;
}

double PointDistance(const QPointF& a, const QPointF& b)
{
    return std::sqrt(Square(a.x() - b.x()) + Square(a.y() - b.y()));
}

QPointF PointDifference(const QPointF& a, const QPointF& b)
{
    return {a.x() - b.x(), b.y() - a.y()};
}

QPointF PointSum(const QPointF& a, const QPointF& b)
{
    return {a.x() + b.x(), b.y() - a.y()};
}

double AreaDiagonal(const QRect& area)
{
    // A 120 by 160 area gives 200.
    return PointDistance(QPointF(area.left(), area.top()),
                         QPointF(area.left() + area.width(), area.top() + area.height()));
}

QPoint ClampToArea(const QRect& area, QPoint point)
{
    // Lower bound first, as the right and bottom edges count one pixel wider.
    const int x = std::min(std::max(point.x(), area.left()), area.right() + 1);
    const int y = std::min(std::max(point.y(), area.top()), area.bottom() + 1);
    return {x, y};
}

int DistanceToDelay(double largestDistance, double distance, double samplesPerPixel)
{
    // A distance 80 short of a largest of 200, at 1.295 samples per pixel, gives trunc(103.6) =
    // 103; a distance beyond the largest gives 0.
    return Truncated(std::max(0.0, largestDistance - distance) * samplesPerPixel);
}

PointDelays DelaysFromPoint(const QRect& area, QPoint point, double samplesPerPixel)
{
    const QPointF p(point);
    const std::array<QPointF, CornerSpeakerCount> corners = {
        QPointF(area.left(), area.top()), QPointF(area.right() + 1, area.top()),
        QPointF(area.left(), area.bottom() + 1), QPointF(area.right() + 1, area.bottom() + 1)};
    // The distances are kept as float and the largest is taken from those floats, so the farthest
    // corner's difference is exactly 0.
    std::array<float, CornerSpeakerCount> distances{};
    for (int k = 0; k < CornerSpeakerCount; ++k)
        distances[std::size_t(k)] = float(PointDistance(p, corners[std::size_t(k)]));
    const double largest = *std::max_element(distances.begin(), distances.end());
    PointDelays result{{}, largest};
    for (int k = 0; k < CornerSpeakerCount; ++k)
        result.delays[std::size_t(k)] = DistanceToDelay(largest, distances[std::size_t(k)], samplesPerPixel);
    return result;
}

QPoint PointFromDelays(const QRect& area, const CornerDelays& delays, double xFactor, double yFactor)
{
    const double w = area.width();
    const double h = area.height();
    const double left = area.left();
    const double top = area.top();
    const double right = area.right();
    const double bottom = area.bottom();
    // Each corner delay turned back into a distance along the width or height; a delay of 0 gives
    // the full width or height.
    const auto shortX = [&](int e) { return w - xFactor * e; };
    const auto shortY = [&](int e) { return h - yFactor * e; };

    // Each corner's estimate of the point, measured inward from that corner: x1,y1 from the
    // top-left and x4,y4 from the bottom-right.
    const qint64 x1 = Truncated(shortX(delays[0]) + left);
    const qint64 y1 = Truncated(shortY(delays[0]) + top);
    const qint64 x4 = Truncated(right - shortX(delays[3]));
    const qint64 y4 = Truncated(bottom - shortY(delays[3]));
    const qint64 x2 = Truncated(right - shortX(delays[1]));
    const qint64 y2 = Truncated(shortY(delays[1]) + top);
    const qint64 x3 = Truncated(shortX(delays[2]) + left);
    const qint64 y3 = Truncated(bottom - shortY(delays[2]));

    // The two diagonal pairs are averaged, then the two averages are; all-zero delays on
    // (90,190,120,160) give mx 149 and nx 149, so x is 149.
    const qint64 mx = Half(x1 + x4);
    const qint64 my = Half(y1 + y4);
    const qint64 nx = Half(x3 + x2);
    const qint64 ny = Half(y2 + y3);
    return {Half(mx + nx), Half(my + ny)};
}

WaveStart WaveStartFrom(QPoint speakerCentre, QPoint pointCentre, float spanDegrees, SpeakerSide side)
{
    const double dx = pointCentre.x() - speakerCentre.x();
    const double dy = speakerCentre.y() - pointCentre.y();   // upward positive, as the arcs count angles
    const double distance = std::sqrt(Square(dx) + Square(dy));
    // When the speaker and point centres are equal there is no direction, so no arcs are drawn.
    if (distance == 0.0)
        return {false, 0.0, 0.0f, 0.0};
    // Straight above or below, the slope has no value: the arcs face the point.
    // Otherwise the angle is the slope's, half a turn further for the
    // right-hand speakers, whose point lies to their left.
    double angle = 0.0;
    if (dx == 0.0)
        angle = std::atan2(dy, dx) * DegreesPerHalfTurn / Pi;
    else
        angle = std::atan(dy / dx) * DegreesPerHalfTurn / Pi + (side == SpeakerSide::Right ? DegreesPerHalfTurn : 0.0);
    // For a left speaker with the point 10 right and 10 up, the angle is 45 degrees and the start
    // is 36 with an 18-degree span; a right speaker with the point 10 left and 10 up gets -45 +
    // 180 = 135.
    const float start = float(angle - double(spanDegrees / 2.0f));
    return {true, distance, start, double(start) * Pi / DegreesPerHalfTurn};
}
