#pragma once
// The large master-gain knob turned by dragging around its centre: the front
// picture is revealed as an arc up to the value, a small dot marks the arc's
// end, and the value stands in the middle.

#include <QPixmap>
#include <QWidget>

#include "extras/GaugeMaths.h"

class MainGainWidget : public QWidget {
    Q_OBJECT
public:
    explicit MainGainWidget(QWidget* parent);

    void setAngleRange(int min, int max);
    void setRange(int min, int max);
    // Turns the knob without a signal.
    void setValue(int value);
    int value() const { return value_; }
    void stepAdd();
    void stepRedu();
    // Both scaled with the screen; the knob takes the background's size, or the
    // front picture's without a background.
    void setBackPixmap(const QString& path);
    void setFrontPixmap(const QString& path);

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
};
