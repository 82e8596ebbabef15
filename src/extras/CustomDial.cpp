/*
 * Adds drawing and press focus to RotaryKnob. The background picture is drawn unrotated; the
 * painter is then turned by angle() about the pivot, and the front picture or the rounded bar is
 * drawn. pressFocusWidget hands the focus to the set widget while it still exists.
 */
#include "extras/CustomDial.h"

#include "skin/SkinPictures.h"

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
    : RotaryKnob(parent)
{
}

void CustomDial::setFrontPixmap(const QString& path)
{
    setFront(path, LoadPicture(path));
}

void CustomDial::setFocusWidget(QWidget* widget)
{
    focusWidget_ = widget;
}

QWidget* CustomDial::pressFocusWidget()
{
    // Falls back to the dial once the set widget is deleted, or when none was set.
    return focusWidget_ ? focusWidget_.data() : this;
}

void CustomDial::paintEvent(QPaintEvent*)
{
    // Runs before angle() is read for the rotation.
    keepAngleInRange();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (hasBack())
        painter.drawPixmap(rect(), back());

    const QPointF pivot(height() / 2, width() / 2);
    painter.translate(pivot);
    painter.rotate(angle());
    painter.translate(-pivot);
    painter.setPen(QPen(QColor(QLatin1String(PointerBorderColour)), PointerBorderWidth, Qt::SolidLine, Qt::SquareCap,
                        Qt::BevelJoin));
    painter.setBrush(QColor(QLatin1String(PointerColour)));
    // The pen and brush serve only the bar; a front picture replaces the bar.
    if (hasFront()) {
        painter.drawPixmap(rect(), front());
        return;
    }
    const QRectF pointer(pivot.x() - PointerInset, pivot.y() - PointerInset, PointerWidth, PointerLength);
    painter.drawRoundedRect(pointer, PointerRoundnessX, PointerRoundnessY, Qt::RelativeSize);
}
