#include "extras/MainGainWidget.h"

#include "model/ImageGlobals.h"
#include "model/TextHelpers.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int ArcStartDegrees = 225;
constexpr int SixteenthsPerDegree = 16;
// The dot sits up and left of the centre; this turn brings it to the arc's start.
constexpr int DotTurnDegrees = -93;
constexpr double DotOffset = 50;
constexpr double DotSide = 8;
constexpr qreal DotRoundness = 90;
constexpr char DotBorderColour[] = "#e0e0e0";
constexpr char DotColour[] = "#fff";
constexpr qreal DotBorderWidth = 0.5;
constexpr char ValueColour[] = "#fff";
constexpr char ValueFontFamily[] = "Arial";
constexpr int ValueFontWeight = 75;
constexpr double ValuePixelSize = 30;
constexpr int ValueLeft = 64;
constexpr int ValueTop = 72;
constexpr int ValueWidth = 60;
constexpr int ValueHeight = 40;
}

MainGainWidget::MainGainWidget(QWidget* parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void MainGainWidget::setAngleRange(int min, int max)
{
    range_.setAngleRange(min, max);
}

void MainGainWidget::setRange(int min, int max)
{
    range_.minValue = min;
    range_.maxValue = max;
}

void MainGainWidget::setValue(int value)
{
    value_ = value;
    angle_ = KnobAngleOfValue(value, range_.minAngle, range_.maxAngle, range_.maxValue);
    update();
}

void MainGainWidget::stepAdd()
{
    const int value = qMin(range_.maxValue, value_ + 1);
    setValue(value);
    emit valueChanged(value);
}

void MainGainWidget::stepRedu()
{
    const int value = qMax(range_.minValue, value_ - 1);
    setValue(value);
    emit valueChanged(value);
}

void MainGainWidget::setBackPixmap(const QString& path)
{
    backPath_ = path;
    back_ = LoadScaledPixmap(path);
    setFixedSize(back_.size());
}

void MainGainWidget::setFrontPixmap(const QString& path)
{
    frontPath_ = path;
    front_ = LoadScaledPixmap(path);
    if (backPath_.isEmpty())
        setFixedSize(front_.size());
}

void MainGainWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    lastPointerAngle_ = KnobAngleAt(event->localPos(), size());
    setFocus(Qt::OtherFocusReason);
}

void MainGainWidget::mouseReleaseEvent(QMouseEvent*)
{
    pressed_ = false;
}

void MainGainWidget::mouseMoveEvent(QMouseEvent* event)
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

void MainGainWidget::paintEvent(QPaintEvent*)
{
    const double s = double(ScaleFactor);
    {
        QPainter painter(this);
        if (!backPath_.isEmpty())
            painter.drawPixmap(rect(), back_);
    }
    // A null texture would fill the arc with black.
    if (!front_.isNull()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(front_));
        painter.drawPie(rect(), (ArcStartDegrees - angle_) * SixteenthsPerDegree, angle_ * SixteenthsPerDegree);
    }
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF pivot(height() / 2, width() / 2);
        painter.translate(pivot);
        painter.rotate(angle_ + DotTurnDegrees);
        painter.translate(-pivot);
        painter.setPen(QPen(QColor(QLatin1String(DotBorderColour)), DotBorderWidth, Qt::SolidLine, Qt::SquareCap,
                            Qt::BevelJoin));
        painter.setBrush(QColor(QLatin1String(DotColour)));
        const int side = int(DotSide * s);
        const QRectF dot(int(height() / 2 - DotOffset * s), int(width() / 2 - DotOffset * s), side, side);
        painter.drawRoundedRect(dot, DotRoundness, DotRoundness, Qt::RelativeSize);
    }
    {
        QPainter painter(this);
        painter.setPen(QColor(QLatin1String(ValueColour)));
        QFont font{QString::fromLatin1(ValueFontFamily)};
        font.setWeight(ValueFontWeight);
        font.setPixelSize(int(ValuePixelSize * s));
        painter.setFont(font);
        const QRect valueRect(Scaled(ValueLeft), Scaled(ValueTop), Scaled(ValueWidth), Scaled(ValueHeight));
        painter.drawText(valueRect, Qt::AlignCenter, QString::number(value_));
    }
}
