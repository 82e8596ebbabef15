#pragma once
// A rotary knob turned by dragging around its centre: a background picture and
// a pointer (a front picture, or a small rounded bar) rotated with the value.

#include <QPointer>

#include "extras/RotaryKnob.h"

class CustomDial : public RotaryKnob {
    Q_OBJECT
public:
    explicit CustomDial(QWidget* parent);

    // Unscaled; sizes the knob only when it has no background.
    void setFrontPixmap(const QString& path);
    // The widget that takes the focus on a press; null: the dial itself.
    void setFocusWidget(QWidget* widget);

protected:
    QWidget* pressFocusWidget() override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Guarded: the focus widget may be gone before the dial.
    QPointer<QWidget> focusWidget_;
};
