#pragma once
// The value and angle arithmetic of the extra sliders, knobs and meters, kept
// apart from their painting. Each function answers the empty state (nothing
// filled, pointer at rest) where its divisor would be zero.

#include <QPointF>
#include <QSize>
#include <QString>

// Angle of a knob's pointer at a position over the knob: clockwise from straight
// below the centre, left 90, above 180, right 270, below 360.
int KnobAngleAt(const QPointF& position, const QSize& size);

// The angle and value ranges of a knob.
struct KnobRange {
    int minAngle = 0;
    int maxAngle = 360;
    int minValue = 0;
    int maxValue = 100;

    // Takes each end that keeps the range ordered and within 0..360.
    void setAngleRange(int min, int max);
};

// The knob's angle for a value: minimum angle plus the value's share of the angle
// range; the minimum angle without a range or a maximum value.
int KnobAngleOfValue(int value, int minAngle, int maxAngle, int maxValue);

// Largest pointer step between two moves that still turns the knob; larger ones
// are jumps across straight below.
constexpr int KnobDragLimitDegrees = 20;

// A knob's angle and value after the pointer turned by delta degrees.
struct KnobTurn {
    int angle;
    int value;
};
// The angle moves by delta within the angle range and the value follows it, kept
// in the value range; a jump, or a knob without an angle range, turns nothing.
KnobTurn TurnKnob(int angle, int value, int delta, int minAngle, int maxAngle, int minValue, int maxValue);

// Width of a picture revealed for value over the range [min, max] of a length.
int RevealedLength(int length, int value, int min, int max);

// The gain box's text and value: value / scale - offset and (number + offset) x scale;
// a scale of 0 counts as 1.
int GainSpinScale(int scale);
QString GainSpinText(int value, int scale, int offset);
int GainSpinValue(const QString& text, int scale, int offset);

// Percentage text "25.00%" of value with the factor 100 / maximum.
double PercentFactor(int maximum);
QString PercentText(int value, double factor);

// Pixels of a meter level in a height for a maximum level; none without a maximum.
int MeterPixels(int level, int height, int maximum);

// The brightness of a pulsing indicator in tenths: it runs 10, 10, 9 ... 2, 2,
// 3 ... 10, 10, ... one step per tick, holding one tick at either end.
struct PulseLevel {
    int level = 10;
    bool falling = false;

    void step();
    double opacity() const;
};
