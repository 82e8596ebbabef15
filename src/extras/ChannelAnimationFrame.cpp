/*
 * A timer firing every 120 ms steps the pulse and repaints. paintEvent fills the whole widget with
 * the colour at the pulse's opacity.
 */
#include "extras/ChannelAnimationFrame.h"

#include <QPainter>
#include <QTimer>

namespace {
constexpr int FrameIntervalMs = 120;
constexpr char FrameColour[] = "#053154";
}

ChannelAnimationFrame::ChannelAnimationFrame(QWidget* parent)
    : QWidget(parent)
    , colour_(QLatin1String(FrameColour))
    , timer_(new QTimer(this))
{
    connect(timer_, &QTimer::timeout, this, &ChannelAnimationFrame::nextAnimationFrame);
}

// Stopping keeps the last opacity on screen.
void ChannelAnimationFrame::setAnimating(bool on)
{
    if (on)
        timer_->start(FrameIntervalMs);
    else
        timer_->stop();
}

void ChannelAnimationFrame::nextAnimationFrame()
{
    pulse_.step();
    update();
}

void ChannelAnimationFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Level × 0.1, so between 0.2 and 1.0 while cycling.
    painter.setOpacity(pulse_.opacity());
    painter.setBrush(colour_);
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
}
