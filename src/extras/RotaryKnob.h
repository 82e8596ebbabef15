#pragma once
// What both rotary knobs share: the value and angle ranges, the value with its
// angle, the single steps, the turn by dragging around the centre and the
// background picture that sizes the knob. Each knob paints itself.

#include <QPixmap>
#include <QString>
#include <QWidget>

#include "extras/GaugeMaths.h"

class RotaryKnob : public QWidget {
    Q_OBJECT
public:
    void setAngleRange(int min, int max);
    void setRange(int min, int max);
    // Turns the knob without a signal.
    void setValue(int value);
    int value() const { return value_; }
    void stepAdd();
    void stepRedu();
    // Scaled with the screen; the knob takes the picture's size.
    void setBackPixmap(const QString& path);

signals:
    void valueChanged(int value);

protected:
    explicit RotaryKnob(QWidget* parent);

    // The front picture loaded from path; it sizes the knob only without a background.
    void setFront(const QString& path, const QPixmap& picture);
    bool hasBack() const { return !backPath_.isEmpty(); }
    bool hasFront() const { return !frontPath_.isEmpty(); }
    const QPixmap& back() const { return back_; }
    const QPixmap& front() const { return front_; }

    int angle() const { return angle_; }
    // A value beyond the range sets an angle beyond it; this brings it back to the end.
    void keepAngleInRange();

    // The widget a left press gives the focus to.
    virtual QWidget* pressFocusWidget();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
    KnobRange range_;
    int value_ = 0;
    int angle_ = 0;
    int lastPointerAngle_ = 0;
    QString backPath_;
    QString frontPath_;
    QPixmap back_;
    QPixmap front_;
};
