/*
 * setValue clamps the value, then raises the bar level and the peak level to it when they are
 * lower, starting their timers. Each timer tick lowers its own level by one and stops at zero or
 * below. paintEvent turns both levels into pixels with MeterPixels. It draws the bar up from the
 * bottom in a gradient and the peak as a two-pixel line.
 */
#include "extras/RTA_ProgressBar.h"

#include "extras/GaugeMaths.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

namespace {
constexpr int BarFallIntervalMs = 20;
constexpr int PeakFallIntervalMs = 100;
constexpr int PeakLineHeight = 2;
constexpr char TopColour[] = "#f80000";
constexpr char MiddleColour[] = "#f6ff07";
constexpr char BottomColour[] = "#01ff00";
constexpr char PeakColour[] = "#fff";
}

RTA_ProgressBar::RTA_ProgressBar(QWidget* parent)
    : QWidget(parent)
    , peakTimer_(new QTimer(this))
    , barTimer_(new QTimer(this))
{
    connect(peakTimer_, &QTimer::timeout, this, &RTA_ProgressBar::RTA_Buffer);
    connect(barTimer_, &QTimer::timeout, this, &RTA_ProgressBar::RTALine_Buffer);
}

void RTA_ProgressBar::setRange(int min, int max)
{
    minimum_ = min;
    maximum_ = max;
}

void RTA_ProgressBar::setValue(int value)
{
    // With the range 0..60, 75 becomes 60 and -5 becomes 0.
    value_ = qMax(qMin(value, maximum_), minimum_);
    // A lower value leaves the bar where it is; it comes down only through the timer.
    if (barLevel_ < value_) {
        barLevel_ = value_;
        // A value of 0 or below starts no timer.
        if (value_ > 0)
            barTimer_->start(BarFallIntervalMs);
    }
    if (peakLevel_ < value_) {
        peakLevel_ = value_;
        if (value_ > 0)
            peakTimer_->start(PeakFallIntervalMs);
    }
    update();
}

void RTA_ProgressBar::RTALine_Buffer()
{
    // Lowered before the check: from 3 the ticks give 2, 1, 0, and the third tick stops the timer.
    if (--barLevel_ <= 0)
        barTimer_->stop();
    update();
}

void RTA_ProgressBar::RTA_Buffer()
{
    if (--peakLevel_ <= 0)
        peakTimer_->stop();
    update();
}

void RTA_ProgressBar::paintEvent(QPaintEvent*)
{
    // Scaled against maximum_ only; minimum_ plays no part in the pixel height.
    const int bar = MeterPixels(barLevel_, height(), maximum_);
    const int peak = MeterPixels(peakLevel_, height(), maximum_);

    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient spans the whole widget, not the bar, so a low bar shows only the colours near
    // the bottom.
    QLinearGradient byHeight(0, 0, 0, height());
    byHeight.setColorAt(0, QColor(QLatin1String(TopColour)));
    byHeight.setColorAt(0.5, QColor(QLatin1String(MiddleColour)));
    byHeight.setColorAt(1, QColor(QLatin1String(BottomColour)));
    painter.setBrush(byHeight);
    painter.drawRect(0, height() - bar, width(), bar);
    painter.setBrush(QColor(QLatin1String(PeakColour)));
    // The line runs two pixels down from the peak's height.
    painter.drawRect(0, height() - peak, width(), PeakLineHeight);
}
