#pragma once
// The listening point of the speaker-position view. A left press is reported
// and not handled as a button press, so the button is never pressed or clicked
// and the moves that follow pass on to the view, which drags the point.

#include <QPoint>
#include <QPushButton>

class DragDelayWidget : public QPushButton {
    Q_OBJECT
public:
    explicit DragDelayWidget(QWidget* parent = nullptr);

    // Set from a left press on the point until its release.
    bool isDragPressed() const { return pressed_; }

signals:
    // The global position of a left press on the point.
    void mousePress(QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
