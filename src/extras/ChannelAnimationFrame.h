#pragma once
// A rectangle pulsing in the channel colour while animated.

#include <QColor>
#include <QWidget>

#include "extras/GaugeMaths.h"

class QTimer;

class ChannelAnimationFrame : public QWidget {
    Q_OBJECT
public:
    explicit ChannelAnimationFrame(QWidget* parent);

    void setAnimating(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void nextAnimationFrame();

private:
    PulseLevel pulse_;
    QColor colour_;
    QTimer* timer_;
};
