#pragma once
// A horizontal progress bar drawn from two skin pictures, both stretched over
// the bar: the front picture is revealed from the left up to the value. It
// draws no text; the percentage goes out with showCurPos for the owner to show.

#include <QProgressBar>

class RadiusProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit RadiusProgressBar(QWidget* parent);

    void setMaxRange(int maximum);
    void setPersent(int value);

signals:
    // The percentage, such as "25.00%", at each paint.
    void showCurPos(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int maximum_ = 100;
    int value_ = 0;
    double percentFactor_ = 0;
};
