/*
 * Paints its own bordered box over the push button: the delay value is centred on the left and a
 * grey unit label sits on the right. UpdateText takes the value and the label from DelayUnit for
 * channel_ and sets how wide the label's column is. The hover state switches the border colour.
 * Right clicks are passed on as rightButtonClicked with a screen position.
 */
#include "delay/DelayButton.h"

#include "model/ToolSettings.h"
#include "model/Units.h"

#include <QPainter>

namespace {
constexpr int ShortUnitWidth = 13;   // "ms", "cm"
constexpr int InchUnitWidth = 20;
constexpr int UnitGap = 3;
constexpr int TextPixelSize = 10;
constexpr int MsDecimals = 3;
constexpr int DistanceDigits = 6;
const QColor HoverBorder(QStringLiteral("#3599ff"));
const QColor Border(QStringLiteral("#485e6e"));
const QColor Fill(QStringLiteral("#1e252d"));
const QColor ValueColour(QStringLiteral("#cdd6e1"));
const QColor DisabledValueColour(QStringLiteral("#5c6c7b"));
const QColor UnitColour(QStringLiteral("#5f707f"));
}

DelayButton::DelayButton(QWidget* parent)
    : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    UpdateText();
    // The position arrives in widget coordinates; CustomRightButtonClicked maps it to global
    // coordinates before emitting.
    connect(this, &QWidget::customContextMenuRequested, this, &DelayButton::CustomRightButtonClicked);
}

// If DelayUnit is unknown, the previous texts and width stay and only a repaint is asked for.
void DelayButton::UpdateText()
{
    switch (DelayUnit) {
    case DelayUnitMs:
        valueText_ = QString::number(GetDelayValue(channel_, DelayUnitMs), 'f', MsDecimals);
        unitText_ = QStringLiteral("ms");
        unitWidth_ = ShortUnitWidth;
        break;
    case DelayUnitCm:
        valueText_ = QString::number(GetDelayValue(channel_, DelayUnitCm), 'g', DistanceDigits);
        unitText_ = QStringLiteral("cm");
        unitWidth_ = ShortUnitWidth;
        break;
    case DelayUnitInch:
        valueText_ = QString::number(GetDelayValue(channel_, DelayUnitInch), 'g', DistanceDigits);
        unitText_ = QStringLiteral("inch");
        unitWidth_ = InchUnitWidth;
        break;
    default:
        break;
    }
    update();
}

void DelayButton::CustomRightButtonClicked(QPoint mPos)
{
    emit rightButtonClicked(mapToGlobal(mPos));
}

void DelayButton::enterEvent(QEvent* event)
{
    QPushButton::enterEvent(event);
    // A disabled button never gains the hover border, but leaving always clears it, so the flag
    // cannot stay set after a disable.
    if (isEnabled()) {
        hover_ = true;
        update();
    }
}

void DelayButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    hover_ = false;
    update();
}

void DelayButton::paintEvent(QPaintEvent* event)
{
    // The base button paints first, then the filled rectangle covers it completely.
    QPushButton::paintEvent(event);
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setPen(hover_ ? HoverBorder : Border);
    painter.setBrush(Fill);
    // The rectangle stops at w−1 and h−1 so that its one-pixel border stays inside the widget.
    painter.drawRect(0, 0, w - 1, h - 1);
    QFont font = painter.font();
    font.setPixelSize(TextPixelSize);
    painter.setFont(font);
    painter.setPen(isEnabled() ? ValueColour : DisabledValueColour);
    // The value box is w − unitWidth_ − 1 wide, while the unit box starts 3 px further left. For w
    // = 60 with "ms", the value spans 0..45 and the unit spans 44..56, which leaves 3 px clear at
    // the right edge.
    painter.drawText(QRect(0, 0, w - unitWidth_ - 1, h), Qt::AlignCenter, valueText_);
    painter.setPen(UnitColour);
    painter.drawText(QRect(w - unitWidth_ - UnitGap, 0, unitWidth_, h), Qt::AlignCenter, unitText_);
}
