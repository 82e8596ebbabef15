#pragma once
// The marker the EQ curve view lays over its selected point: a disc with the
// point's label and a ring that pulses around it while the marker is shown.

#include <QColor>
#include <QString>
#include <QWidget>

class QTimer;

class Circlewidget : public QWidget {
    Q_OBJECT

public:
    explicit Circlewidget(QWidget* parent = nullptr);

    void SetRingColor(const QColor& color);
    void SetTextColor(const QColor& color);
    QColor RingColor() const;
    // Starts the ring; a marker hidden with the null geometry stops it on its next tick.
    void SetAnimating(bool on);
    // "H" and "L" (a crossover point) get the horizontal-resize cursor, band
    // numbers the vertical-resize one in graphic-EQ mode, else the move-all one.
    void SetText(const QString& text);

    int RingRadius = 5;
    int RingAlpha = 7;   // tenths of full opacity
    QString MarkerText;
    QColor TextColor;
    QTimer* AnimTimer;
    bool MarkerGEQ = false;

signals:
    void clicked();

public slots:
    void nextAnimationFrame();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor ringColor_;
};
