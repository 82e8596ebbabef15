/*
 * Paints a green ellipse filling the widget at the opacity of pulse_. While setAnimating(true)
 * holds, a timer every 160 ms steps pulse_ and schedules a repaint; stopping the timer leaves the
 * last opacity on screen.
 */
#include "extras/SignalWidget.h"

#include <QPainter>
#include <QTimer>

namespace {
constexpr int FrameIntervalMs = 160;
constexpr char DotColour[] = "#05ff01";
}

SignalWidget::SignalWidget(QWidget* parent)
    : QWidget(parent)
    , timer_(new QTimer(this))
{
    connect(timer_, &QTimer::timeout, this, &SignalWidget::nextAnimationFrame);
}

void SignalWidget::setAnimating(bool on)
{
    if (on)
        timer_->start(FrameIntervalMs);
    else
        timer_->stop();
}

void SignalWidget::nextAnimationFrame()
{
    pulse_.step();
    update();
}

void SignalWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setOpacity(pulse_.opacity());
    painter.setBrush(QColor(QLatin1String(DotColour)));
    // A QRect built from two points includes both corners, hence the -1 on each side.
    painter.drawEllipse(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
}
