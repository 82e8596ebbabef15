/*
 * Draws a progress ring: the back picture fills the largest top-left square, the front picture is
 * painted as a pie growing clockwise from twelve o'clock, and a caption sits in the middle.
 * setPersent stores the value and repaints; reaching the maximum empties the ring 50 ms later.
 */
#include "controls/QCustomProgressbar.h"

#include "skin/Skin.h"
#include "model/GlobalConfig.h"
#include "model/ToolSettings.h"
#include "model/TextHelpers.h"
#include "skin/SkinPictures.h"

#include <QPainter>
#include <QTimer>

namespace {
// drawPie counts in sixteenths of a degree, starting from three o'clock and running
// counterclockwise, so 90 marks twelve o'clock.
constexpr int FullCircleDegrees = 360;
constexpr int TwelveOClockDegrees = 90;
constexpr int SixteenthsPerDegree = 16;
constexpr int ResetDelayMs = 50;
constexpr int CaptionInset = 20;
constexpr int CaptionPointSizeUnscaled = 11;
constexpr int CaptionPointSizeScaled = 10;
constexpr char CaptionColour[] = "#DDDDDD";
}

// Integer maths truncates; e.g. 37 of 100 gives 13320 / 100 = 133 degrees.
int ProgressAngle(int value, int maximum)
{
    if (maximum <= 0)
        return 0;
    return value * FullCircleDegrees / maximum;
}

QCustomProgressbar::QCustomProgressbar(QWidget* parent)
    : QWidget(parent)
{
}

void QCustomProgressbar::setPersent(int value)
{
    value_ = value;
    // Only an exact match with the maximum schedules the reset.
    if (value == maximum_)
        QTimer::singleShot(ResetDelayMs, this, &QCustomProgressbar::ResetPersent);
    update();
}

void QCustomProgressbar::setMaxRange(int maximum)
{
    maximum_ = maximum;
}

void QCustomProgressbar::ResetPersent()
{
    value_ = 0;
    update();
}

void QCustomProgressbar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    angle_ = ProgressAngle(value_, maximum_);
    const int side = qMin(width(), height());
    const QRect square(0, 0, side, side);

    painter.setPen(Qt::NoPen);
    const QPixmap back = LoadScaledPixmap(ThemePath + QStringLiteral("Processbar/progress_back"));
    painter.drawPixmap(square, back, square);
    const QPixmap front = LoadScaledPixmap(ThemePath + QStringLiteral("Processbar/progress_front"));
    if (!front.isNull()) {
        painter.setBrush(QBrush(front));
        // The pie runs from 90 - angle to 90 degrees, so it covers the ring clockwise from twelve
        // o'clock; the brush tiles the front picture from the widget origin, aligned with the back
        // picture.
        painter.drawPie(square, (TwelveOClockDegrees - angle_) * SixteenthsPerDegree, angle_ * SixteenthsPerDegree);
    }

    const int pointSize = ScaleFactor <= 1.0f ? Scaled(CaptionPointSizeUnscaled) : Scaled(CaptionPointSizeScaled);
    painter.setPen(QColor(QLatin1String(CaptionColour)));
    painter.setFont(QFont(SkinFontFamily, pointSize));
    // The inset is scaled so that the caption keeps the same margin inside the ring at any scale.
    const double inset = CaptionInset * double(ScaleFactor);
    const QRectF captionRect(inset, inset, side - 2 * inset, side - 2 * inset);
    painter.drawText(captionRect, Qt::AlignCenter, tr("数据处理中"));
}
