/*
 * setMaxRange stores the maximum with its PercentFactor; setPersent stores the value and repaints.
 * paintEvent draws the back picture and clips the front to RevealedLength pixels from the left. It
 * then emits the percentage text. The value lives in value_, apart from QProgressBar's own value.
 */
#include "extras/RadiusProgressBar.h"

#include "extras/GaugeMaths.h"
#include "model/GlobalConfig.h"
#include "skin/SkinPictures.h"

#include <QPainter>

RadiusProgressBar::RadiusProgressBar(QWidget* parent)
    : QProgressBar(parent)
{
    setMinimum(0);
}

void RadiusProgressBar::setMaxRange(int maximum)
{
    maximum_ = maximum;
    percentFactor_ = PercentFactor(maximum);
    setMaximum(maximum);
}

void RadiusProgressBar::setPersent(int value)
{
    value_ = value;
    // repaint() paints at once when visible, so showCurPos is emitted before this returns.
    repaint();
}

void RadiusProgressBar::paintEvent(QPaintEvent*)
{
    const int revealed = RevealedLength(width(), value_, 0, maximum_);
    const QString text = PercentText(value_, percentFactor_);
    QPainter painter(this);
    const QPixmap back = LoadPicture(ThemePath + QStringLiteral("Processbar/radius_back"));
    painter.drawPixmap(rect(), back);
    // Stretched over the bar as the back is, and shown up to the value.
    if (revealed > 0) {
        painter.setClipRect(QRect(0, 0, revealed, height()));
        painter.drawPixmap(rect(), LoadPicture(ThemePath + QStringLiteral("Processbar/radius_front")));
    }
    // Emitted at every paint, including those not caused by setPersent.
    emit showCurPos(text);
}
