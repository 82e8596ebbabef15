#include "extras/CustomDial.h"

#include "model/TextHelpers.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr char PointerBorderColour[] = "#44888b";
constexpr char PointerColour[] = "#fff";
constexpr qreal PointerBorderWidth = 0.5;
// The pointer bar hangs from just above and left of the centre, 4 wide and 16 long.
constexpr qreal PointerInset = 2;
constexpr qreal PointerWidth = 4;
constexpr qreal PointerLength = 16;
constexpr qreal PointerRoundnessX = 120;
constexpr qreal PointerRoundnessY = 90;
}

CustomDial::CustomDial(QWidget* parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void CustomDial::setAngleRange(int min, int max)
{
    range_.setAngleRange(min, max);
}

void CustomDial::setRange(int min, int max)
{
    range_.minValue = min;
    range_.maxValue = max;
}

void CustomDial::setValue(int value)
{
    value_ = value;
    angle_ = KnobAngleOfValue(value, range_.minAngle, range_.maxAngle, range_.maxValue);
    update();
}

void CustomDial::stepAdd()
{
    const int value = qMin(range_.maxValue, value_ + 1);
    setValue(value);
    emit valueChanged(value);
}

void CustomDial::stepRedu()
{
    const int value = qMax(range_.minValue, value_ - 1);
    setValue(value);
    emit valueChanged(value);
}

void CustomDial::setBackPixmap(const QString& path)
{
    backPath_ = path;
    back_ = LoadScaledPixmap(path);
    setFixedSize(back_.size());
}

void CustomDial::setFrontPixmap(const QString& path)
{
    frontPath_ = path;
    front_ = QPixmap(path);
    if (backPath_.isEmpty())
        setFixedSize(front_.size());
}

void CustomDial::setFocusWidget(QWidget* widget)
{
    focusWidget_ = widget;
}

void CustomDial::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    lastPointerAngle_ = KnobAngleAt(event->localPos(), size());
    if (focusWidget_)
        focusWidget_->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

void CustomDial::mouseReleaseEvent(QMouseEvent*)
{
    pressed_ = false;
}

void CustomDial::mouseMoveEvent(QMouseEvent* event)
{
    const int pointer = pressed_ ? KnobAngleAt(event->localPos(), size()) : 0;
    const int delta = pointer - lastPointerAngle_;
    lastPointerAngle_ = pointer;
    const KnobTurn turn = TurnKnob(angle_, value_, delta, range_.minAngle, range_.maxAngle, range_.minValue,
                                   range_.maxValue);
    angle_ = turn.angle;
    if (turn.value != value_) {
        value_ = turn.value;
        emit valueChanged(value_);
    }
    update();
}

void CustomDial::paintEvent(QPaintEvent*)
{
    angle_ = qBound(range_.minAngle, angle_, range_.maxAngle);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!backPath_.isEmpty())
        painter.drawPixmap(rect(), back_);

    const QPointF pivot(height() / 2, width() / 2);
    painter.translate(pivot);
    painter.rotate(angle_);
    painter.translate(-pivot);
    painter.setPen(QPen(QColor(QLatin1String(PointerBorderColour)), PointerBorderWidth, Qt::SolidLine, Qt::SquareCap,
                        Qt::BevelJoin));
    painter.setBrush(QColor(QLatin1String(PointerColour)));
    if (!frontPath_.isEmpty()) {
        painter.drawPixmap(rect(), front_);
        return;
    }
    const QRectF pointer(pivot.x() - PointerInset, pivot.y() - PointerInset, PointerWidth, PointerLength);
    painter.drawRoundedRect(pointer, PointerRoundnessX, PointerRoundnessY, Qt::RelativeSize);
}
