/*
 * Draws a skinned slider and turns pointer presses and drags into values. The free functions map
 * values to handle positions and back along one SliderAxis, which axis() builds from the scaled
 * margins, the groove and the handle sizes. handleCentre() feeds both painting and the press hit
 * test. A press moves the value by one step toward the pointer and starts a drag only on the
 * handle; moves during a drag then set the value found under the pointer. Vertical sliders mirror
 * the value as max + min - value, so the maximum sits at the top.
 */
#include "controls/PixmapSlider.h"

#include "controls/EntryLeaveWatch.h"
#include "controls/NumSpin.h"
#include "model/ToolSettings.h"
#include "skin/SkinPictures.h"
#include "model/TextHelpers.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace {

// Distance the handle centre can travel: the groove less both margins and the handle; e.g. groove
// 200, margins 10 and 10, handle 20 gives 160.
double Span(const SliderAxis& axis)
{
    return double(axis.grooveLength) - axis.leadMargin - axis.trailMargin - axis.handleLength;
}

// Positions and values divide by the span and by the range; without either
// the handle rests at the start and every position means the minimum.
bool HasTravel(const SliderAxis& axis)
{
    return axis.max > axis.min && Span(axis) > 0;
}
}

// Scales the value's share of the range over the span, truncates it, then shifts it by the lead
// margin and half a handle; e.g. span 160, range 0..100, value 50, margin 10, handle 20: trunc(80)
// = 80, so 10 + 80 + 10 = 100.
int valueToPos(const SliderAxis& axis, int value)
{
    const int halfHandle = axis.handleLength / 2;
    if (!HasTravel(axis))
        return int(axis.leadMargin + halfHandle);
    const double offset = std::trunc(Span(axis) * (value - axis.min) / (axis.max - axis.min));
    return int(axis.leadMargin + offset + halfHandle);
}

// Inverse of valueToPos; the final int conversion truncates toward zero, e.g. pos 100 in the
// example above gives (100 - 10 - 10) / 160 = 0.5, so the value is 50.
int posToValue(const SliderAxis& axis, int pos)
{
    if (!HasTravel(axis))
        return axis.min;
    const double fraction = (pos - axis.leadMargin - axis.handleLength / 2) / Span(axis);
    return int(axis.min + fraction * (axis.max - axis.min));
}

// The lower bound is applied last, so when the groove is too short for first <= last, every
// position becomes first; e.g. groove 200, margins 10, handle 20 keeps positions within 20..180.
int clampPos(const SliderAxis& axis, int pos)
{
    const int halfHandle = axis.handleLength / 2;
    const double last = double(axis.grooveLength) - axis.trailMargin - halfHandle;
    if (pos > last)
        pos = int(last);
    const double first = double(axis.leadMargin) + halfHandle;
    if (pos < first)
        pos = int(first);
    return pos;
}

// Mouse tracking delivers moves without a button, but mouseMoveEvent acts only while dragging_ is
// set; grooveRect_ holds the widget's rect until setGroovePixmaps replaces it.
PixmapSlider::PixmapSlider(QWidget* parent)
    : QWidget(parent)
    , leaveWatch_(new EntryLeaveWatch(this))
    , grooveRect_(rect())
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
}

// The widget takes the groove picture's size; a groove with width <= height, a square one
// included, makes the slider vertical. The fill is fitted to the groove so that painting can crop
// it with the same rectangle.
void PixmapSlider::setGroovePixmaps(const QString& groove, const QString& fill)
{
    groove_ = LoadScaledPixmap(groove);
    fill_ = FittedPixmap(LoadPicture(fill), groove_.size());
    grooveRect_ = QRect(0, 0, groove_.width(), groove_.height());
    setFixedSize(groove_.size());
    vertical_ = groove_.width() <= groove_.height();
}

// The handle sizes come from the normal picture; the highlighted one is fitted to match them.
void PixmapSlider::setHandlePixmaps(const QString& normal, const QString& highlighted)
{
    handle_ = LoadScaledPixmap(normal);
    highlightHandle_ = FittedPixmap(LoadPicture(highlighted), handle_.size());
    handleWidth_ = handle_.width();
    handleHeight_ = handle_.height();
}

// The margins are given in unscaled pixels and kept as floats after scaling, so no rounding
// happens before the axis maths.
void PixmapSlider::setMargins(int left, int top, int right, int bottom)
{
    leftMargin_ = float(left) * ScaleFactor;
    topMargin_ = float(top) * ScaleFactor;
    rightMargin_ = float(right) * ScaleFactor;
    bottomMargin_ = float(bottom) * ScaleFactor;
}

// value_ is left as it is until the next setValue clamps it; there is no repaint here.
void PixmapSlider::setRange(int min, int max)
{
    min_ = min;
    max_ = max;
}

// valueChanged carries the clamped value and is emitted even when the value did not change.
void PixmapSlider::setValue(int value, bool emitSignal)
{
    value_ = qBound(min_, value, max_);
    if (emitSignal)
        emit valueChanged(value_);
    update();
}

// Always emits, even when the value already sits at the end of the range.
void PixmapSlider::stepAdd()
{
    setValue(qMin(max_, value_ + step_), true);
}

void PixmapSlider::stepRedu()
{
    setValue(qMax(min_, value_ - step_), true);
}

// Drops the connections of a different earlier box; UniqueConnection stops relinking the same box
// from doubling the signals. linked = false keeps the connections, so the box still switches the
// highlight, while presses focus the slider itself.
void PixmapSlider::setLinkSpin(NumSpin* spin, bool linked)
{
    if (linkedSpin_ && linkedSpin_ != spin)
        disconnect(linkedSpin_, nullptr, this, nullptr);
    linkedSpin_ = spin;
    spinLinked_ = linked;
    if (!spin)
        return;
    connect(spin, &NumSpin::spinClicked, this, &PixmapSlider::Slot_SpinClicked, Qt::UniqueConnection);
    connect(spin, &NumSpin::spinFocusOut, this, &PixmapSlider::Slot_SpinFocusOut, Qt::UniqueConnection);
}

// Only left presses are blocked, so no drag or step can start while locked.
void PixmapSlider::setLocked(bool locked)
{
    locked_ = locked;
    setCursor(locked ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void PixmapSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || locked_) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressed_ = true;
    const QPoint point = event->localPos().toPoint();
    const int centre = handleCentre();
    // The handle as it is drawn for the current value, even if no paint has run since it changed.
    handleRect_ = handleRectAt(centre);
    if (handleRect_.contains(point))
        dragging_ = true;

    const int along = axisCoordinate(point);
    // A press within half a handle of the centre keeps its distance from the centre, so a drag
    // does not make the handle jump; e.g. centre 100, handle 20, press at 106 gives an offset of
    // 6, while a press at 150 gives 0.
    grabOffset_ = std::abs(along - centre) <= axis().handleLength / 2 ? along - centre : 0;
    // A press on the handle maps back to its centre and changes nothing; a press elsewhere moves
    // the value by one step.
    stepToPos(along - grabOffset_);

    // A linked box is focused with a reason other than a mouse press, so it selects its whole
    // text; its spinClicked then turns the highlight on here.
    if (hasLinkedSpin()) {
        if (!linkedSpin_->hasFocus())
            linkedSpin_->setFocus(Qt::OtherFocusReason);
    } else {
        setFocus(Qt::MouseFocusReason);
        highlight_ = true;
    }
    emit sliderClicked();
    update();
    QWidget::mousePressEvent(event);
}

void PixmapSlider::mouseReleaseEvent(QMouseEvent* event)
{
    pressed_ = false;
    dragging_ = false;
    QWidget::mouseReleaseEvent(event);
}

void PixmapSlider::mouseMoveEvent(QMouseEvent* event)
{
    // During a drag the value follows the pointer directly instead of by step_, mirrored for a
    // vertical slider.
    if (dragging_) {
        const SliderAxis along = axis();
        const int pos = clampPos(along, axisCoordinate(event->localPos().toPoint()) - grabOffset_);
        if (pos != handleCentre()) {
            const int atPos = posToValue(along, pos);
            setValue(vertical_ ? max_ + min_ - atPos : atPos, true);
        }
    }
    QWidget::mouseMoveEvent(event);
}

void PixmapSlider::focusInEvent(QFocusEvent* event)
{
    // The watch runs only while the slider holds the focus.
    leaveWatch_->SetWatching(hasFocus());
    QWidget::focusInEvent(event);
}

void PixmapSlider::focusOutEvent(QFocusEvent* event)
{
    leaveWatch_->SetWatching(hasFocus());
    // A linked box switches the highlight off itself when it loses the focus.
    if (!hasLinkedSpin())
        highlight_ = false;
    update();
    QWidget::focusOutEvent(event);
}

void PixmapSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A horizontal fill reaches from the left edge to the handle centre, a vertical one from the
    // top; using the target rectangle as the source crops the fill picture instead of stretching
    // it.
    const int centre = handleCentre();
    fillRect_ = vertical_ ? QRect(grooveRect_.left(), grooveRect_.top(), grooveRect_.width(), centre)
                          : QRect(grooveRect_.left(), grooveRect_.top(), centre, grooveRect_.height());
    handleRect_ = handleRectAt(centre);

    painter.drawPixmap(grooveRect_, groove_);
    painter.drawPixmap(fillRect_, fill_, fillRect_);
    painter.drawPixmap(handleRect_, highlight_ ? highlightHandle_ : handle_);
}

void PixmapSlider::Slot_SpinClicked()
{
    highlight_ = true;
    update();
}

void PixmapSlider::Slot_SpinFocusOut()
{
    highlight_ = false;
    update();
}

bool PixmapSlider::hasLinkedSpin() const
{
    return spinLinked_ && linkedSpin_;
}

// A vertical slider measures along the heights with the top and bottom margins.
SliderAxis PixmapSlider::axis() const
{
    if (vertical_)
        return {topMargin_, bottomMargin_, grooveRect_.height(), handleHeight_, min_, max_};
    return {leftMargin_, rightMargin_, grooveRect_.width(), handleWidth_, min_, max_};
}

// e.g. vertical, range 0..100, value 80: the position of 20 is used, which lies near the top.
int PixmapSlider::handleCentre() const
{
    // A vertical slider has its maximum at the top.
    return valueToPos(axis(), vertical_ ? max_ + min_ - value_ : value_);
}

int PixmapSlider::axisCoordinate(const QPoint& point) const
{
    return vertical_ ? point.y() : point.x();
}

// Across the axis the handle sits at the left or top margin, truncated to an int.
QRect PixmapSlider::handleRectAt(int centre) const
{
    if (vertical_)
        return QRect(int(leftMargin_), centre - handleHeight_ / 2, handleWidth_, handleHeight_);
    return QRect(centre - handleWidth_ / 2, int(topMargin_), handleWidth_, handleHeight_);
}

// The direction comes from comparing the value under the pointer with the current value, mirrored
// when vertical; e.g. horizontal value 50 with a press mapping to 70 gives 51, and a vertical
// press mapping to 20 against a mirrored 50 also gives 51.
void PixmapSlider::stepToPos(int pos)
{
    const SliderAxis along = axis();
    const int target = clampPos(along, pos);
    if (target == handleCentre())
        return;
    const int atTarget = posToValue(along, target);
    const bool towardMax = vertical_ ? (max_ + min_ - value_) - atTarget > 0 : value_ - atTarget <= 0;
    setValue(towardMax ? value_ + step_ : value_ - step_, true);
}
