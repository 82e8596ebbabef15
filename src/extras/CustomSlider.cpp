/*
 * Paints the slider itself: the groove, then the fill cut at the value's RevealedLength, then the
 * handle with its left edge at that length. A left press first moves the focus to the linked
 * widget when linked and still alive, otherwise to the slider. It then emits sliderClicked and
 * lets the slider handle the press.
 */
#include "extras/CustomSlider.h"

#include "extras/GaugeMaths.h"
#include "skin/SkinPictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

CustomSlider::CustomSlider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
    , grooveRect_(rect())
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::ClickFocus);
}

void CustomSlider::stepAdd()
{
    // Goes through the slider's setValue, which keeps the value within its range.
    QSlider::setValue(value() + 1);
}

void CustomSlider::stepRedu()
{
    QSlider::setValue(value() - 1);
}

void CustomSlider::setLinkWidget(QWidget* widget, bool linked)
{
    linkWidget_ = widget;
    linked_ = linked;
}

void CustomSlider::setGroovePixmaps(const QString& groove, const QString& fill)
{
    groove_ = LoadPicture(groove);
    fill_ = LoadPicture(fill);
    grooveRect_ = QRect(0, 0, groove_.width(), groove_.height());
    setFixedSize(groove_.size());
}

void CustomSlider::setHandlePixmaps(const QString& handle, const QString& second)
{
    handle_ = LoadPicture(handle);
    secondHandle_ = LoadPicture(second);
}

void CustomSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (linked_ && linkWidget_)
            linkWidget_->setFocus(Qt::OtherFocusReason);
        else
            setFocus(Qt::OtherFocusReason);
        emit sliderClicked();
    }
    QSlider::mousePressEvent(event);
}

void CustomSlider::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QSlider::wheelEvent(event);
}

void CustomSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A 200-pixel groove with range 0..100 and value 25 reveals 50 pixels.
    const int revealed = RevealedLength(grooveRect_.width(), value(), minimum(), maximum());
    painter.drawPixmap(grooveRect_, groove_);
    // A zero source width would draw the whole fill picture.
    if (revealed > 0)
        painter.drawPixmap(grooveRect_.topLeft(), fill_, QRect(0, 0, revealed, grooveRect_.height()));
    painter.drawPixmap(revealed, 0, handle_);
}
