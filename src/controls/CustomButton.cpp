#include "controls/CustomButton.h"

#include <QApplication>
#include <QMouseEvent>

namespace {
constexpr int FirstStepDelayMs = 100;
constexpr int RepeatIntervalMs = 200;
}

CustomButton::CustomButton(QWidget* parent)
    : QPushButton(parent)
{
    // A coarse timer may fire up to 5 % early, which makes a 190 ms beat.
    firstStepTimer_.setTimerType(Qt::PreciseTimer);
    repeatTimer_.setTimerType(Qt::PreciseTimer);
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

bool CustomButton::event(QEvent* event)
{
    // A hidden or disabled widget, or one whose window lost the activation, gets no release.
    switch (event->type()) {
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
        stopHold();
        break;
    case QEvent::EnabledChange:
        if (!isEnabled())
            stopHold();
        break;
    default:
        break;
    }
    return QPushButton::event(event);
}

void CustomButton::slotTimerTimeOut()
{
    firstStepTimer_.stop();
    if (mouseTakenElsewhere()) {
        stopHold();
        return;
    }
    emit mouseClicked();
}

void CustomButton::SLOT_PressTimeOut()
{
    if (mouseTakenElsewhere()) {
        stopHold();
        return;
    }
    emit mouseClicked();
}

void CustomButton::stopHold()
{
    firstStepTimer_.stop();
    repeatTimer_.stop();
}

bool CustomButton::mouseTakenElsewhere() const
{
    const QWidget* grabber = QWidget::mouseGrabber();
    if (grabber && grabber != this)
        return true;
    const QWidget* popup = QApplication::activePopupWidget();
    return popup && popup != window();
}
