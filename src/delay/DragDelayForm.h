#pragma once
// The cabin seen from above with a speaker in each corner (outputs 1 to 4) and
// a listening point dragged inside the listening area. Every move sets the
// delays of outputs 1 to 4 so that all four speakers' sound reaches the point
// together; three seat buttons set fixed delay sets and place the point.
// Only ChannelBlock.Delay of outputs 1 to 4 in CurProgram is written; the
// change detector sends it.

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <memory>

#include "model/ParamImage.h"

class myPushButton;

namespace Ui {
class DragDelayForm;
}

// 1: position mode (the point shows, the seat markers hide); 0: listening-zone mode.
constexpr Byte DelayViewPositionMode = 1;
constexpr Byte DelayViewZoneMode = 0;
extern Byte DelayViewMode;

// Seat presets of SetSeatPreset.
enum SeatPreset {
    SeatFrontLeft = 0,   // the driver's seat
    SeatFrontRight = 1,
    SeatRearLeft = 2,
    SeatRearRight = 3,
    SeatCentre = 4,      // all zero
    SeatRearSeats = 5,
};
// Writes the preset's delays into outputs 1 to 4; any other number changes nothing.
void SetSeatPreset(int preset);
// The seat 0..3 whose four delays outputs 1 to 4 hold, else -1.
int SeatPresetIndex();

class DragDelayForm : public QWidget {
    Q_OBJECT
public:
    explicit DragDelayForm(QWidget* parent = nullptr);
    ~DragDelayForm() override;

    void ChangeLanguage();
    void SetWaveSpan(float degrees);
    // Places the point and marks the seat from the delays the image holds.
    void Refresh();
    // Delay samples of a speaker at that distance from the point of the last drag.
    int DistanceToDelay(double distance) const;

signals:
    // The delays of outputs 1 to 4 were written; the owner refreshes what shows them.
    void delaysChanged();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void on_QBtn_Postion_clicked();
    void on_QBtn_Listen_clicked();
    void SLOT_MousePressed(QPoint mPoint);
    void on_QBtn_Center_clicked();
    void SLOT_Point_Clicked();
    void on_QBtn_FrontLeft_clicked();
    void on_QBtn_AllRear_clicked();

private:
    void InitControls();
    void SetTexts();
    QPoint ClampPoint(QPoint point, bool useOffset) const;
    void SetDelaysFromPoint(QPoint point);
    void PlacePointFromDelays();
    void UpdateSeatButtons();
    void UpdateMode();
    void SetSeatChecks(bool frontLeft, bool allRear, bool centre);
    void DrawWaveArc(QPoint startPoint, QPoint centre, int radius, int startAngle, int span);

    std::unique_ptr<Ui::DragDelayForm> ui_;
    QRect planRect_;
    QRect listenArea_;
    QColor waveColor_;
    QPoint pressPoint_;
    QPoint dragOffset_;
    double xFactor_ = 0.0;
    double yFactor_ = 0.0;
    double largestDistance_ = 0.0;
    double samplesPerPixel_ = 0.0;
    QList<myPushButton*> pointButtons_;
    float waveSpan_ = 0.0f;
    QPixmap cabinPicture_;
};
