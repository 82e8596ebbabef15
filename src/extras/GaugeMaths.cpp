/*
 * Arithmetic shared by the gauges, knobs and sliders. Only PulseLevel keeps state; its step and
 * opacity drive a pulsing fill.
 */
#include "extras/GaugeMaths.h"

#include <QtGlobal>

#include <cmath>

namespace {
constexpr double HalfTurnDegrees = 180.0;
constexpr double Pi = 3.1415926;
constexpr int FullTurn = 360;
constexpr int QuarterTurn = 90;
constexpr int ThreeQuarterTurn = 270;
constexpr double Percent = 100.0;
constexpr int PercentDecimals = 2;
}

// Returns the point's angle about the widget centre, clockwise from straight below: left gives 90,
// above 180, right 270 and below 360. Below-left (dx −1, dy 1) gives −45 + 360 = 315, then 315 −
// 270 = 45.
int KnobAngleAt(const QPointF& position, const QSize& size)
{
    const int dx = qRound(position.x()) - size.width() / 2;
    const int dy = qRound(position.y()) - size.height() / 2;
    if (dx == 0)
        return dy <= 0 ? int(HalfTurnDegrees) : FullTurn;
    double degrees = std::atan(double(dy) / dx) * HalfTurnDegrees / Pi;
    if (dx > 0)
        degrees += HalfTurnDegrees;
    else if (dy > 0)
        degrees += FullTurn;
    const int g = int(degrees);
    return g + QuarterTurn > FullTurn ? g - ThreeQuarterTurn : g + QuarterTurn;
}

// Each bound changes only when it passes its own test; otherwise it keeps its earlier value.
void KnobRange::setAngleRange(int min, int max)
{
    if (max >= min && min >= 0)
        minAngle = min;
    if (max >= min && max <= FullTurn)
        maxAngle = max;
}

int KnobAngleOfValue(int value, int minAngle, int maxAngle, int maxValue)
{
    if (maxValue == 0 || maxAngle <= minAngle)
        return minAngle;
    // Integer division truncates: with angles 30..330, maxValue 100 and value 50, the result is 30
    // + 50 × 300 / 100 = 180.
    return minAngle + value * (maxAngle - minAngle) / maxValue;
}

KnobTurn TurnKnob(int angle, int value, int delta, int minAngle, int maxAngle, int minValue, int maxValue)
{
    // A delta beyond the limit either way leaves the angle and the value unchanged.
    if (delta < -KnobDragLimitDegrees || delta > KnobDragLimitDegrees || maxAngle <= minAngle)
        return {angle, value};
    const int turned = qBound(minAngle, angle + delta, maxAngle);
    // The share counts from 0 rather than from minValue and is clamped only afterwards: angle 180
    // of 30..330 with maxValue 100 gives 50.
    const int share = (turned - minAngle) * maxValue / (maxAngle - minAngle);
    return {turned, qBound(minValue, share, maxValue)};
}

int RevealedLength(int length, int value, int min, int max)
{
    if (max <= min)
        return 0;
    const double revealed = std::trunc(double(length) * (value - min) / (max - min));
    return qBound(0, int(revealed), length);
}

int GainSpinScale(int scale)
{
    return scale == 0 ? 1 : scale;
}

QString GainSpinText(int value, int scale, int offset)
{
    // Integer division truncates towards zero: value −25 with scale 10 gives −2 before the offset.
    return QString::number(value / GainSpinScale(scale) - offset);
}

int GainSpinValue(const QString& text, int scale, int offset)
{
    bool ok = false;
    int number = text.toInt(&ok);
    if (!ok)
        number = 0;
    return (number + offset) * GainSpinScale(scale);
}

double PercentFactor(int maximum)
{
    // A zero maximum gives 0, so PercentText shows 0.00%. Maximum 200 gives 0.5, and value 37 then
    // reads 18.50%.
    return maximum == 0 ? 0.0 : Percent / maximum;
}

QString PercentText(int value, double factor)
{
    return QStringLiteral("%1%").arg(value * factor, 0, 'f', PercentDecimals);
}

int MeterPixels(int level, int height, int maximum)
{
    if (maximum <= 0)
        return 0;
    const double pixelsPerUnit = double(height) / maximum;
    // Level 50 of 100 in 120 pixels gives 60.
    return int(std::trunc(level * pixelsPerUnit));
}

namespace {
constexpr int PulseBrightest = 10;
constexpr int PulseDimmest = 2;
constexpr double PulseTenth = 0.1;
}

void PulseLevel::step()
{
    // The level holds for one step at each end while the direction flips, so a cycle from 10 down
    // to 2 and back takes 18 steps.
    if (falling) {
        if (level > PulseDimmest)
            --level;
        else
            falling = false;
    } else {
        if (level >= PulseBrightest)
            falling = true;
        else
            ++level;
    }
}

double PulseLevel::opacity() const
{
    return level * PulseTenth;
}
