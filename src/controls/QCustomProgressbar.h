#pragma once
// The circular progress ring of the data-loading overlay, drawn from two skin
// pictures with a caption in the middle.

#include <QWidget>

// Degrees of the ring drawn for value out of maximum; none without a positive maximum.
int ProgressAngle(int value, int maximum);

class QCustomProgressbar : public QWidget {
    Q_OBJECT
public:
    explicit QCustomProgressbar(QWidget* parent = nullptr);

    // A value at the maximum empties the ring again shortly afterwards.
    void setPersent(int value);
    void setMaxRange(int maximum);

signals:
    void hideShade();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void ResetPersent();

private:
    int angle_ = 0;
    int value_ = 0;
    int maximum_ = 100;
};
