#pragma once
// A button that steps while it is held: once shortly after the press, then on
// a steady beat counted from the press until the release. A hold that can no
// longer end in a release (the button hidden or disabled, its window left, the
// mouse taken by another widget or a popup) ends there.

#include <QPoint>
#include <QPushButton>
#include <QTimer>

class CustomButton : public QPushButton {
    Q_OBJECT
public:
    explicit CustomButton(QWidget* parent = nullptr);

signals:
    void mouseClicked();
    void doubleClicked();
    void rightButtonClicked(const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private slots:
    void slotTimerTimeOut();
    void SLOT_PressTimeOut();

private:
    void stopHold();
    // Another widget or a popup has the mouse, so the release will not come here.
    bool mouseTakenElsewhere() const;

    QTimer firstStepTimer_{this};
    QTimer repeatTimer_{this};
};
