/*
 * Keeps the knob's value and angle together. setValue derives the angle with KnobAngleOfValue, and
 * the steps clamp the value and emit it. A left press records the pointer's angle around the
 * widget with KnobAngleAt. Each move then passes the change since the last move to TurnKnob, which
 * returns the new angle and value. valueChanged goes out only when the value changes.
 */
#include "extras/RotaryKnob.h"

#include "model/TextHelpers.h"
#include "skin/SkinPictures.h"

#include <QMouseEvent>

RotaryKnob::RotaryKnob(QWidget* parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void RotaryKnob::setAngleRange(int min, int max)
{
    range_.setAngleRange(min, max);
}

void RotaryKnob::setRange(int min, int max)
{
    range_.minValue = min;
    range_.maxValue = max;
}

void RotaryKnob::setValue(int value)
{
    value_ = value;
    // The angle comes from the angle range and maxValue.
    angle_ = KnobAngleOfValue(value, range_.minAngle, range_.maxAngle, range_.maxValue);
    update();
}

void RotaryKnob::stepAdd()
{
    // At the top the value stays the same, but valueChanged is still emitted.
    const int value = qMin(range_.maxValue, value_ + 1);
    setValue(value);
    emit valueChanged(value);
}

void RotaryKnob::stepRedu()
{
    const int value = qMax(range_.minValue, value_ - 1);
    setValue(value);
    emit valueChanged(value);
}

void RotaryKnob::setBackPixmap(const QString& path)
{
    backPath_ = path;
    back_ = LoadScaledPixmap(path);
    setFixedSize(back_.size());
}

void RotaryKnob::setFront(const QString& path, const QPixmap& picture)
{
    frontPath_ = path;
    front_ = picture;
    // With a background the knob keeps the background's size.
    if (backPath_.isEmpty())
        setFixedSize(front_.size());
}

void RotaryKnob::keepAngleInRange()
{
    angle_ = qBound(range_.minAngle, angle_, range_.maxAngle);
}

QWidget* RotaryKnob::pressFocusWidget()
{
    return this;
}

void RotaryKnob::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    lastPointerAngle_ = KnobAngleAt(event->localPos(), size());
    // Reached through the virtual call, so a subclass can send the focus elsewhere.
    pressFocusWidget()->setFocus(Qt::OtherFocusReason);
}

void RotaryKnob::mouseReleaseEvent(QMouseEvent*)
{
    pressed_ = false;
}

void RotaryKnob::mouseMoveEvent(QMouseEvent* event)
{
    const int pointer = pressed_ ? KnobAngleAt(event->localPos(), size()) : 0;
    // Measured from the last move, not from the press: a pointer at 40 and then at 55 turns the
    // knob by 15.
    const int delta = pointer - lastPointerAngle_;
    lastPointerAngle_ = pointer;
    const KnobTurn turn = TurnKnob(angle_, value_, delta, range_.minAngle, range_.maxAngle, range_.minValue,
                                   range_.maxValue);
    angle_ = turn.angle;
    // The angle can change while the value stays the same; only a value change emits.
    if (turn.value != value_) {
        value_ = turn.value;
        emit valueChanged(value_);
    }
    update();
}
