/*
 * Paints the master-gain knob in four passes, each with its own painter. The passes draw the
 * background, then the front picture filling a pie that ends at the arc's start, then a round dot
 * turned by the angle, then the value as text in the middle. Sizes scale with ScaleFactor.
 */
#include "extras/MainGainWidget.h"

#include "model/ToolSettings.h"
#include "model/TextHelpers.h"
#include "skin/SkinPictures.h"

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
    : RotaryKnob(parent)
{
}

void MainGainWidget::setFrontPixmap(const QString& path)
{
    setFront(path, LoadScaledPixmap(path));
}

void MainGainWidget::paintEvent(QPaintEvent*)
{
    const double s = double(ScaleFactor);
    {
        QPainter painter(this);
        if (hasBack())
            painter.drawPixmap(rect(), back());
    }
    // A null texture would fill the arc with black.
    if (!front().isNull()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(front()));
        // Qt measures angles anticlockwise from three o'clock, in sixteenths of a degree. A start
        // of 225 − angle with a span of angle fixes one end at 225°, lower left, and the pie grows
        // clockwise from it. Example: angle 90 draws from 135° to 225°.
        painter.drawPie(rect(), (ArcStartDegrees - angle()) * SixteenthsPerDegree, angle() * SixteenthsPerDegree);
    }
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF pivot(height() / 2, width() / 2);
        painter.translate(pivot);
        // The painter turns about the pivot by the angle plus DotTurnDegrees. The dot is drawn at
        // its unturned place and the turn carries it along to the arc's end.
        painter.rotate(angle() + DotTurnDegrees);
        painter.translate(-pivot);
        painter.setPen(QPen(QColor(QLatin1String(DotBorderColour)), DotBorderWidth, Qt::SolidLine, Qt::SquareCap,
                            Qt::BevelJoin));
        painter.setBrush(QColor(QLatin1String(DotColour)));
        const int side = int(DotSide * s);
        // Example: at scale 2 on a 200-pixel knob, the dot's corner sits at (0,0) before the turn
        // and its side is 16.
        const QRectF dot(int(height() / 2 - DotOffset * s), int(width() / 2 - DotOffset * s), side, side);
        painter.drawRoundedRect(dot, DotRoundness, DotRoundness, Qt::RelativeSize);
    }
    {
        QPainter painter(this);
        painter.setPen(QColor(QLatin1String(ValueColour)));
        QFont font{QString::fromLatin1(ValueFontFamily)};
        font.setWeight(ValueFontWeight);
        // The pixel size is 30 at scale 1 and int(45.0) = 45 at scale 1.5.
        font.setPixelSize(int(ValuePixelSize * s));
        painter.setFont(font);
        const QRect valueRect(Scaled(ValueLeft), Scaled(ValueTop), Scaled(ValueWidth), Scaled(ValueHeight));
        // The value is drawn as a whole number, centred in a scaled 60×40 box.
        painter.drawText(valueRect, Qt::AlignCenter, QString::number(value()));
    }
}
