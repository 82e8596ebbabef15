#pragma once
// A button that steps while it is held: once shortly after the press, then on
// a steady beat counted from the press until the release.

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

private slots:
    void slotTimerTimeOut();
    void SLOT_PressTimeOut();

private:
    QTimer firstStepTimer_{this};
    QTimer repeatTimer_{this};
};
