#include "mainwindow/panels/Circlewidget.h"

#include <QPainter>
#include <QTimer>

#include "model/ToolSettings.h"

namespace {
constexpr int FrameIntervalMs = 60;
constexpr int FirstRingRadius = 5;
constexpr int FullRingAlpha = 7;
// The ring keeps its full opacity while it is more than this far inside the
// widget's edge, and fades one tenth per frame after that.
constexpr int FadeReach = 7;
constexpr int RestartReach = 11;
constexpr double AlphaStep = 0.1;
constexpr int DiscHalf = 8;
constexpr int DiscSide = 2 * DiscHalf;
}

Circlewidget::Circlewidget(QWidget* parent)
    : QWidget(parent)
    , TextColor(QStringLiteral("#031a17"))
    , AnimTimer(new QTimer(this))
    , ringColor_(QStringLiteral("#22e5d2"))
{
    connect(AnimTimer, &QTimer::timeout, this, &Circlewidget::nextAnimationFrame);
}

void Circlewidget::SetRingColor(const QColor& color)
{
    ringColor_ = color;
    update();
}

void Circlewidget::SetTextColor(const QColor& color)
{
    TextColor = color;
}

QColor Circlewidget::RingColor() const
{
    return ringColor_;
}

void Circlewidget::SetAnimating(bool on)
{
    // The view asks on every paint; restarting a running timer would hold
    // the ring still while the view repaints faster than a frame.
    if (!on)
        AnimTimer->stop();
    else if (!AnimTimer->isActive())
        AnimTimer->start(FrameIntervalMs);
}

void Circlewidget::SetText(const QString& text)
{
    MarkerText = text;
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (!isNumber || number == 0)
        setCursor(Qt::SizeHorCursor);
    else
        setCursor(MarkerGEQ ? Qt::SizeVerCursor : Qt::SizeAllCursor);
}

void Circlewidget::nextAnimationFrame()
{
    const int half = width() / 2;
    int reach;
    if (RingRadius < half) {
        reach = RingRadius + FadeReach;
        ++RingRadius;
    } else {
        RingRadius = FirstRingRadius;
        reach = RestartReach;
    }
    if (half > reach)
        RingAlpha = FullRingAlpha;
    else
        --RingAlpha;
    update();
    // The view hides the marker by giving it the null geometry.
    if (geometry() == QRect())
        AnimTimer->stop();
}

void Circlewidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2, height() / 2);

    painter.setPen(Qt::NoPen);
    painter.setBrush(ringColor_);
    painter.setOpacity(RingAlpha * AlphaStep);
    painter.drawEllipse(QRect(-RingRadius, -RingRadius, 2 * RingRadius, 2 * RingRadius));

    painter.setOpacity(1.0);
    painter.setPen(ringColor_);
    const QRect disc(Scaled(-DiscHalf), Scaled(-DiscHalf), Scaled(DiscSide), Scaled(DiscSide));
    painter.drawEllipse(disc);
    if (!MarkerText.isEmpty()) {
        painter.setPen(TextColor);
        painter.drawText(disc, Qt::AlignCenter, MarkerText);
    }
}
