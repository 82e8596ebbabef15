#pragma once
// The large master-gain knob turned by dragging around its centre: the front
// picture is revealed as an arc up to the value, a small dot marks the arc's
// end, and the value stands in the middle.

#include "extras/RotaryKnob.h"

class MainGainWidget : public RotaryKnob {
    Q_OBJECT
public:
    explicit MainGainWidget(QWidget* parent);

    // Scaled with the screen; sizes the knob only when it has no background.
    void setFrontPixmap(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;
};
