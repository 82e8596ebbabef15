#pragma once
// A rotary knob turned by dragging around its centre: a background picture and
// a pointer (a front picture, or a small rounded bar) rotated with the value.

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "extras/GaugeMaths.h"

class CustomDial : public QWidget {
    Q_OBJECT
public:
    explicit CustomDial(QWidget* parent);

    void setAngleRange(int min, int max);
    void setRange(int min, int max);
    // Turns the knob without a signal.
    void setValue(int value);
    int value() const { return value_; }
    void stepAdd();
    void stepRedu();
    // Scaled with the screen; the knob takes the picture's size.
    void setBackPixmap(const QString& path);
    // Unscaled; sizes the knob only when it has no background.
    void setFrontPixmap(const QString& path);
    // The widget that takes the focus on a press; null: the dial itself.
    void setFocusWidget(QWidget* widget);

signals:
    void valueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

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
    // Guarded: the focus widget may be gone before the dial.
    QPointer<QWidget> focusWidget_;
};
