#pragma once
// A green dot pulsing while animated, the sign of a present signal.

#include <QWidget>

#include "extras/GaugeMaths.h"

class QTimer;

class SignalWidget : public QWidget {
    Q_OBJECT
public:
    explicit SignalWidget(QWidget* parent);

    void setAnimating(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void nextAnimationFrame();

private:
    QTimer* timer_;
    PulseLevel pulse_;
};
