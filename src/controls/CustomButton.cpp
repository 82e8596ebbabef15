#include "controls/CustomButton.h"

#include <QMouseEvent>

namespace {
constexpr int FirstStepDelayMs = 100;
constexpr int RepeatIntervalMs = 200;
}

CustomButton::CustomButton(QWidget* parent)
    : QPushButton(parent)
{
    connect(&firstStepTimer_, &QTimer::timeout, this, &CustomButton::slotTimerTimeOut);
    connect(&repeatTimer_, &QTimer::timeout, this, &CustomButton::SLOT_PressTimeOut);
}

void CustomButton::mousePressEvent(QMouseEvent* event)
{
    // No base handling: the button never looks pressed and never emits clicked().
    if (event->button() == Qt::LeftButton) {
        firstStepTimer_.start(FirstStepDelayMs);
        repeatTimer_.start(RepeatIntervalMs);
    }
}

void CustomButton::mouseReleaseEvent(QMouseEvent* event)
{
    QPushButton::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton)
        emit rightButtonClicked(mapToGlobal(event->localPos().toPoint()));
    repeatTimer_.stop();
}

void CustomButton::slotTimerTimeOut()
{
    firstStepTimer_.stop();
    emit mouseClicked();
}

void CustomButton::SLOT_PressTimeOut()
{
    emit mouseClicked();
}
