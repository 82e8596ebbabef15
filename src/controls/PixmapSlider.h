#pragma once
// A slider drawn from skin pictures: a groove, a fill revealed up to the
// handle, and a handle with a normal and a highlighted picture. Its
// orientation follows the groove's shape; a paired entry box takes the
// keyboard focus when the slider is pressed.

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QWidget>

class EntryLeaveWatch;
class NumSpin;

// One axis of a slider: ends of the groove that the handle never covers,
// groove and handle lengths along the axis, and the value range.
struct SliderAxis {
    float leadMargin = 0;    // left, or top for a vertical slider
    float trailMargin = 0;   // right, or bottom
    int grooveLength = 0;
    int handleLength = 0;
    int min = 0;
    int max = 0;
};

// Handle centre of a value along the axis.
int valueToPos(const SliderAxis& axis, int value);
// Value at a position along the axis.
int posToValue(const SliderAxis& axis, int pos);
// A pointer position kept where the handle centre can go.
int clampPos(const SliderAxis& axis, int pos);

class PixmapSlider : public QWidget {
    Q_OBJECT
public:
    explicit PixmapSlider(QWidget* parent = nullptr);

    void setGroovePixmaps(const QString& groove, const QString& fill);
    void setHandlePixmaps(const QString& normal, const QString& highlighted);
    void setMargins(int left, int top, int right, int bottom);
    void setRange(int min, int max);
    void setValue(int value, bool emitSignal);
    int value() const { return value_; }
    void stepAdd();
    void stepRedu();
    void setLinkSpin(NumSpin* spin, bool linked);
    void setLocked(bool locked);

signals:
    void sliderClicked();
    void valueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void Slot_SpinClicked();
    void Slot_SpinFocusOut();

private:
    bool hasLinkedSpin() const;
    SliderAxis axis() const;
    int handleCentre() const;
    int axisCoordinate(const QPoint& point) const;
    QRect handleRectAt(int centre) const;
    void stepToPos(int pos);

    // A press elsewhere in the window takes the focus from the slider, as from a box.
    EntryLeaveWatch* leaveWatch_;
    bool highlight_ = false;
    bool pressed_ = false;
    bool dragging_ = false;
    bool locked_ = false;
    int grabOffset_ = 0;
    bool vertical_ = false;
    int step_ = 1;
    int value_ = 0;
    // Owners set the range right after construction; this one keeps the maths defined until then.
    int max_ = 100;
    int min_ = 0;
    int handleHeight_ = 0;
    int handleWidth_ = 0;
    bool spinLinked_ = false;
    QPointer<NumSpin> linkedSpin_;
    QPixmap groove_;
    QPixmap fill_;
    QPixmap handle_;
    QPixmap highlightHandle_;
    QRect grooveRect_;
    QRect handleRect_;
    QRect fillRect_;
    float leftMargin_ = 0;
    float rightMargin_ = 0;
    float topMargin_ = 0;
    float bottomMargin_ = 0;
};
