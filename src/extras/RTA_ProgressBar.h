#pragma once
// A vertical level meter: a bar coloured by height (green at the bottom, red at
// the top) and a white peak line. A new value raises either at once; the bar
// then falls one unit every 20 ms and the peak line one every 100 ms.

#include <QWidget>

class QTimer;

class RTA_ProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit RTA_ProgressBar(QWidget* parent);

    void setRange(int min, int max);
    // Kept within the range.
    void setValue(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void RTA_Buffer();
    void RTALine_Buffer();

private:
    QTimer* peakTimer_;
    QTimer* barTimer_;
    int value_ = 0;
    int minimum_ = 0;
    int maximum_ = 60;
    int peakLevel_ = 0;
    int barLevel_ = 0;
};
