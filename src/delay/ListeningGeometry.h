#pragma once
// The geometry of the listening point over the cabin: corner distances, the
// delays that make the four corner speakers' sound arrive together, the inverse
// estimate from delays, and where the sound-wave arcs start. No widgets here.

#include <QPoint>
#include <QPointF>
#include <QRect>

#include <array>

constexpr int CornerSpeakerCount = 4;   // outputs 1..4: front left, front right, rear left, rear right
using CornerDelays = std::array<int, CornerSpeakerCount>;

// Delay samples that the listening area's full diagonal stands for.
constexpr double DiagonalDelaySamples = 259.0;

double Square(double value);
double PointDistance(const QPointF& a, const QPointF& b);
// With y counted upward, as the arcs' angles are: (a.x - b.x, b.y - a.y) and
// (a.x + b.x, b.y - a.y).
QPointF PointDifference(const QPointF& a, const QPointF& b);
QPointF PointSum(const QPointF& a, const QPointF& b);

// From (left, top) to (left + width, top + height).
double AreaDiagonal(const QRect& area);

// The point's top-left corner kept within the area widened by one pixel to the
// right and bottom.
QPoint ClampToArea(const QRect& area, QPoint point);

struct PointDelays {
    CornerDelays delays;   // outputs 1..4
    double largestDistance;
};
// The farthest corner gets 0, each nearer one the difference of distances in samples.
PointDelays DelaysFromPoint(const QRect& area, QPoint point, double samplesPerPixel);

// trunc(max(0, largest − distance) × samples per pixel).
int DistanceToDelay(double largestDistance, double distance, double samplesPerPixel);

// The inverse estimate: where four delays put the point, before clamping.
// xFactor and yFactor are samples per pixel of width and of height.
QPoint PointFromDelays(const QRect& area, const CornerDelays& delays, double xFactor, double yFactor);

// The side of the cabin a corner speaker stands on: outputs 1 and 3 on the
// left, 2 and 4 on the right.
enum class SpeakerSide { Left, Right };

// Where the arcs from a speaker toward the point begin; none when the point
// sits on the speaker, since no direction exists then.
struct WaveStart {
    bool drawn;
    double distance;
    float startDegrees;   // direction toward the point less half the span
    double startRadians;
};
WaveStart WaveStartFrom(QPoint speakerCentre, QPoint pointCentre, float spanDegrees, SpeakerSide side);
