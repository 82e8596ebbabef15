/*
 * Drives the cabin view. The listening area and its pixel-to-sample factors are set up once from
 * the scaled design rectangles. A drag moves the point and writes the four corner delays through
 * DelaysFromPoint. The seat buttons write a preset and place the point back through the inverse
 * estimate PointFromDelays. The delays live only in CurProgram: the view reads them each time it
 * places the point, and WriteDelays touches the image only when a value differs. DelayViewMode is
 * shared state that decides whether the point or the seat markers show, and painting draws the
 * cabin picture, then six arcs per speaker aimed at the point.
 */
#include "delay/DragDelayForm.h"

#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "controls/myPushButton.h"
#include "delay/ListeningGeometry.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/ToolSettings.h"
#include "model/ImageLock.h"
#include "skin/SkinPictures.h"
#include "ui_DragDelayForm.h"

// Shared by every instance; it starts in position mode, the two mode slots set it and UpdateMode
// reads it.
Byte DelayViewMode = DelayViewPositionMode;

namespace {
// Design pixels, scaled by ScaleFactor; the form's own widgets are not.
const QRect DesignPlanRect(42, 58, 297, 404);
// Unscaled, this area is 120 by 160 pixels with a diagonal of 200, so each pixel of distance is
// 259/200 = 1.295 delay samples.
const QRect DesignListenArea(90, 190, 120, 160);
const QString WaveColorName = QStringLiteral("#21aecf");
constexpr float DesignWaveSpanDegrees = 18.0f;
constexpr int FullTurnDegrees = 360;
constexpr int FirstWave = 2;   // the arcs lie at 0.2 .. 0.7 of the distance
constexpr int LastWave = 7;
constexpr double WaveStep = 0.1;
// The seat markers QBtn_Point1 to QBtn_Point4, which InitControls finds by name.
constexpr int PointButtonCount = 4;

const QString PictureFolder = QStringLiteral("Halvek/");
const QString TextColor = QStringLiteral("#fff");
const QString CheckedTextColor = QStringLiteral("#000");

// The delays of outputs 1 to 4 for each preset.
constexpr std::array<CornerDelays, 6> SeatPresetDelays = {{
    {245, 162, 183, 0},
    {162, 245, 0, 183},
    {183, 0, 245, 162},
    {0, 183, 162, 245},
    {0, 0, 0, 0},
    {0, 0, 183, 183},
}};
constexpr int SeatButtonPresetCount = 4;   // presets 0..3 are seats SeatPresetIndex names

QString Picture(const QString& name)
{
    return ThemePath + PictureFolder + name;
}

CornerDelays CurrentDelays()
{
    // Outputs 1 to 4 are channels 0 to 3 of CurProgram, read fresh on every call.
    CornerDelays delays{};
    for (int k = 0; k < CornerSpeakerCount; ++k)
        delays[std::size_t(k)] = CurProgram.channels[std::size_t(k)].settings.delay();
    return delays;
}

// Read as signed 16-bit values, as the inverse estimate takes them.
CornerDelays CurrentSignedDelays()
{
    CornerDelays delays = CurrentDelays();
    for (int& delay : delays)
        delay = std::int16_t(std::uint16_t(delay));
    return delays;
}

// True when any delay changed.
bool WriteDelays(const CornerDelays& delays)
{
    // Comparing first keeps an unchanged set from being written, so a drag that lands on the same
    // delays emits no delaysChanged.
    if (delays == CurrentDelays())
        return false;
    // The lock object lives across all four writes, so the whole set changes under one lock.
    ImageLock lock;
    for (int k = 0; k < CornerSpeakerCount; ++k)
        CurProgram.channels[std::size_t(k)].settings.setDelay(std::uint16_t(delays[std::size_t(k)]));
    return true;
}

QRect ScaledRect(const QRect& design)
{
    return QRect(Scaled(design.left()), Scaled(design.top()), Scaled(design.width()), Scaled(design.height()));
}

void SetTextColors(myPushButton* button)
{
    button->setTextColors(QColor(TextColor), QColor(TextColor), QColor(CheckedTextColor), QColor(CheckedTextColor));
}

void SetTextButtonPictures(myPushButton* button)
{
    button->setPixmaps(Picture(QStringLiteral("Btn_Normal")), Picture(QStringLiteral("Btn_Focus")),
                       Picture(QStringLiteral("Btn_Sel")), QString(), QString(), QString());
}
}

void SetSeatPreset(int preset)
{
    // Indices outside 0..5 are ignored; the result of WriteDelays is dropped, so callers cannot
    // tell whether anything changed.
    if (preset < 0 || preset >= int(SeatPresetDelays.size()))
        return;
    WriteDelays(SeatPresetDelays[std::size_t(preset)]);
}

int SeatPresetIndex()
{
    const CornerDelays delays = CurrentDelays();
    // Only the four seat rows are compared, so the centre and rear-seat sets return -1 even while
    // they are held; the first four rows hold the same four values in different orders, so an
    // exact match names a single seat.
    for (int preset = 0; preset < SeatButtonPresetCount; ++preset)
        if (SeatPresetDelays[std::size_t(preset)] == delays)
            return preset;
    return -1;
}

DragDelayForm::DragDelayForm(QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::DragDelayForm>())
{
    ui_->setupUi(this);
    InitControls();
}

DragDelayForm::~DragDelayForm() = default;

void DragDelayForm::InitControls()
{
    // Stays zero until a press on the point sets it.
    dragOffset_ = QPoint(0, 0);
    waveColor_ = QColor(WaveColorName);
    planRect_ = ScaledRect(DesignPlanRect);
    listenArea_ = ScaledRect(DesignListenArea);
    // Samples per pixel of width and of height; for a 120 by 160 area these are 259/120 ≈ 2.158
    // and 259/160 ≈ 1.619, the factors PointFromDelays uses.
    xFactor_ = DiagonalDelaySamples / listenArea_.width();
    yFactor_ = DiagonalDelaySamples / listenArea_.height();
    // Starts as the full diagonal, 200 for that area, so DistanceToDelay gives 259 samples at
    // distance 0 before any drag; each drag then replaces it with the distance to the farthest
    // corner.
    largestDistance_ = AreaDiagonal(listenArea_);
    samplesPerPixel_ = DiagonalDelaySamples / largestDistance_;
    // 18 degrees at factor 1, wider as the scale grows.
    waveSpan_ = DesignWaveSpanDegrees * ScaleFactor;
    cabinPicture_ = LoadPicture(Picture(QStringLiteral("Cabin")));

    // The mode buttons get their pictures and colours and are then hidden; UpdateMode still keeps
    // their checks.
    for (myPushButton* button : {ui_->QBtn_Postion, ui_->QBtn_Listen}) {
        SetTextButtonPictures(button);
        SetTextColors(button);
    }
    ui_->QBtn_Postion->hide();
    ui_->QBtn_Listen->hide();

    const std::array<QLabel*, CornerSpeakerCount> speakers = {ui_->label_SKP_1, ui_->label_SKP_2, ui_->label_SKP_3,
                                                               ui_->label_SKP_4};
    const std::array<QString, CornerSpeakerCount> speakerPictures = {
        QStringLiteral("FrontLeft_spk"), QStringLiteral("FrontRight_spk"), QStringLiteral("RearLeft_spk"),
        QStringLiteral("RearRight_spk")};
    for (int k = 0; k < CornerSpeakerCount; ++k)
        speakers[std::size_t(k)]->setPixmap(LoadPicture(Picture(speakerPictures[std::size_t(k)])));

    const std::array<QString, PointButtonCount> seatPictures = {QStringLiteral("Front_Left"),
                                                                QStringLiteral("Front_Right"),
                                                                QStringLiteral("Rear_Left"),
                                                                QStringLiteral("Rear_Right")};
    const std::array<myPushButton*, PointButtonCount> markers = {ui_->QBtn_Point1, ui_->QBtn_Point2, ui_->QBtn_Point3,
                                                                 ui_->QBtn_Point4};
    // Each marker is transparent until it is checked, when the seat's picture shows.
    for (int k = 0; k < PointButtonCount; ++k)
        markers[std::size_t(k)]->setPixmaps(Picture(QStringLiteral("Tran")), Picture(QStringLiteral("Tran")),
                                            Picture(seatPictures[std::size_t(k)]), QString(), QString(), QString());

    for (myPushButton* button : {ui_->QBtn_AllRear, ui_->QBtn_FrontLeft, ui_->QBtn_Center}) {
        SetTextButtonPictures(button);
        SetTextColors(button);
    }
    SetTexts();

    // The point's own look is the style sheet's; the picture marks the listener on it.
    const QPixmap listener = LoadPicture(Picture(QStringLiteral("Listener")));
    ui_->QBtn_DragDelay->setIcon(QIcon(listener));
    ui_->QBtn_DragDelay->setIconSize(listener.size());

    // The same four markers, collected by object name so UpdateMode can show or hide them as one
    // list.
    for (int k = 1; k <= PointButtonCount; ++k) {
        auto* button = findChild<myPushButton*>(QStringLiteral("QBtn_Point") + QString::number(k));
        pointButtons_.append(button);
        connect(button, &QPushButton::clicked, this, &DragDelayForm::SLOT_Point_Clicked);
    }

    // Runs after the factors above exist, since the estimate uses xFactor_ and yFactor_.
    PlacePointFromDelays();
    connect(ui_->QBtn_DragDelay, &DragDelayWidget::mousePress, this, &DragDelayForm::SLOT_MousePressed);
}

void DragDelayForm::SetTexts()
{
    ui_->QBtn_Postion->setBtnText(tr("延时"), tr("延时"));
    ui_->QBtn_Listen->setBtnText(tr("听音区"), tr("听音区"));
    ui_->QBtn_AllRear->setBtnText(tr("后部"), QString());
    ui_->QBtn_FrontLeft->setBtnText(tr("驾驶位"), QString());
    ui_->QBtn_Center->setBtnText(tr("全部"), QString());
}

void DragDelayForm::ChangeLanguage()
{
    ui_->retranslateUi(this);
    // SetTexts runs after retranslateUi, so the button texts it sets are the ones that remain.
    SetTexts();
    update();
}

void DragDelayForm::Refresh()
{
    // Mode first, then the point, then the seat checks, since UpdateSeatButtons reads the point's
    // position.
    UpdateMode();
    PlacePointFromDelays();
    UpdateSeatButtons();
}

void DragDelayForm::SetWaveSpan(float degrees)
{
    // Takes effect on the next paint; nothing is repainted here.
    waveSpan_ = degrees;
}

int DragDelayForm::DistanceToDelay(double distance) const
{
    // Uses largestDistance_ from the last drag, or the full diagonal before any drag.
    return ::DistanceToDelay(largestDistance_, distance, samplesPerPixel_);
}

QPoint DragDelayForm::ClampPoint(QPoint point, bool useOffset) const
{
    // With useOffset, the press offset inside the point is taken off, so the spot that was grabbed
    // stays under the cursor during a drag.
    return ClampToArea(listenArea_, useOffset ? point - dragOffset_ : point);
}

void DragDelayForm::SetDelaysFromPoint(QPoint point)
{
    // For the point at the top-left of a 120 by 160 area at (90,190), the corner distances are 0,
    // 120, 160 and 200, which give delays 259, 103, 51 and 0.
    const PointDelays result = DelaysFromPoint(listenArea_, point, samplesPerPixel_);
    largestDistance_ = result.largestDistance;
    if (WriteDelays(result.delays))
        emit delaysChanged();
}

void DragDelayForm::PlacePointFromDelays()
{
    // All-zero delays give (149,269), the centre of that area and the same spot
    // on_QBtn_Center_clicked moves to.
    const QPoint estimate = PointFromDelays(listenArea_, CurrentSignedDelays(), xFactor_, yFactor_);
    // The estimate can lie outside the area; clamping without an offset pulls it back to the edge.
    ui_->QBtn_DragDelay->move(ClampPoint(estimate, false));
    update();
}

void DragDelayForm::SetSeatChecks(bool frontLeft, bool allRear, bool centre)
{
    ui_->QBtn_FrontLeft->setBtnChecked(frontLeft, false);
    ui_->QBtn_AllRear->setBtnChecked(allRear, false);
    ui_->QBtn_Center->setBtnChecked(centre, false);
}

void DragDelayForm::UpdateSeatButtons()
{
    // p is the point's top-left corner, the same corner that the clamp and the moves use.
    const QPoint p = ui_->QBtn_DragDelay->pos();
    const int left = listenArea_.left();
    const int top = listenArea_.top();
    const int halfWidth = listenArea_.width() / 2;
    const int halfHeight = listenArea_.height() / 2;

    // For a 120 by 160 area at (90,190), this runs from (90,190) to (149,264): the top-left
    // quarter less its bottom six rows.
    const QRect frontLeftRegion(QPoint(left, top), QPoint(left - 1 + halfWidth, top - 6 + halfHeight));
    // A hit here unchecks the other two seats; a miss unchecks only front left.
    if (frontLeftRegion.contains(p)) {
        ui_->QBtn_AllRear->setBtnChecked(false, false);
        ui_->QBtn_Center->setBtnChecked(false, false);
        ui_->QBtn_FrontLeft->setBtnChecked(true, false);
    } else {
        ui_->QBtn_FrontLeft->setBtnChecked(false, false);
    }

    // For the same area this runs from (90,270) to (219,359), so it reaches past the clamped range
    // of x 90..210 and y 190..350 and points on the right and bottom edges count; y 265..269 falls
    // in neither region.
    const QRect rearRegion(QPoint(left, top + halfHeight),
                           QPoint(listenArea_.right() + 10, top + halfHeight + 9 + halfHeight));
    if (rearRegion.contains(p)) {
        ui_->QBtn_AllRear->setBtnChecked(true, false);
        ui_->QBtn_Center->setBtnChecked(false, false);
        ui_->QBtn_FrontLeft->setBtnChecked(false, false);
    } else {
        ui_->QBtn_AllRear->setBtnChecked(false, false);
    }

    const CornerDelays delays = CurrentDelays();
    // Decided by the delays alone and set last, so the centre button is checked whenever all four
    // delays are zero, whatever the regions chose.
    ui_->QBtn_Center->setBtnChecked(delays == CornerDelays{}, false);
}

void DragDelayForm::UpdateMode()
{
    // Position mode shows the drag point and hides the markers; zone mode does the reverse.
    const bool position = DelayViewMode == DelayViewPositionMode;
    ui_->QBtn_Postion->setBtnChecked(position, false);
    ui_->QBtn_Listen->setBtnChecked(!position, false);
    ui_->QBtn_DragDelay->setVisible(position);
    for (myPushButton* button : pointButtons_)
        button->setVisible(!position);
}

void DragDelayForm::on_QBtn_Postion_clicked()
{
    DelayViewMode = DelayViewPositionMode;
    UpdateMode();
    update();
}

void DragDelayForm::on_QBtn_Listen_clicked()
{
    DelayViewMode = DelayViewZoneMode;
    UpdateMode();
    update();
}

void DragDelayForm::SLOT_MousePressed(QPoint mPoint)
{
    pressPoint_ = mPoint;
    // The press point minus the point's top-left corner in global coordinates, which is where
    // inside the point it was grabbed; ClampPoint takes this off each move.
    dragOffset_ = mPoint - mapToGlobal(ui_->QBtn_DragDelay->pos());
}

void DragDelayForm::on_QBtn_Center_clicked()
{
    // Moves the point straight to the centre instead of estimating it; for the 120 by 160 area
    // both ways give (149,269).
    ui_->QBtn_DragDelay->move(listenArea_.center());
    SetSeatPreset(SeatCentre);
    // UpdateSeatButtons runs on the new position, then SetSeatChecks leaves only the centre button
    // checked.
    UpdateSeatButtons();
    SetSeatChecks(false, false, true);
    // Emitted even when the delays were already zero.
    emit delaysChanged();
    update();
}

void DragDelayForm::SLOT_Point_Clicked()
{
}

void DragDelayForm::on_QBtn_FrontLeft_clicked()
{
    // The checks are set directly, not from the point; for the 120 by 160 area, preset 0 gives an
    // estimate of (6,178), which is clamped to the top-left corner (90,190).
    SetSeatPreset(SeatFrontLeft);
    SetSeatChecks(true, false, false);
    PlacePointFromDelays();
    emit delaysChanged();
}

void DragDelayForm::on_QBtn_AllRear_clicked()
{
    // Preset 5 holds {0,0,183,183}; for the 120 by 160 area its estimate is (149,417), which is
    // clamped to (149,350) on the bottom edge.
    SetSeatPreset(SeatRearSeats);
    SetSeatChecks(false, true, false);
    PlacePointFromDelays();
    emit delaysChanged();
}

void DragDelayForm::mouseMoveEvent(QMouseEvent* event)
{
    // Moves count only between a left press on the point and its release.
    if (!ui_->QBtn_DragDelay->isDragPressed())
        return;
    const QPointF position = event->localPos();
    // Rounds half up to whole pixels: 12.5 becomes 13 and -0.5 becomes 0.
    const QPoint rounded(int(std::floor(position.x() + 0.5)), int(std::floor(position.y() + 0.5)));
    const QPoint point = ClampPoint(rounded, true);
    // The delays are written from the clamped position before the point moves there, and the seat
    // checks read the position afterwards.
    SetDelaysFromPoint(point);
    ui_->QBtn_DragDelay->move(point);
    UpdateSeatButtons();
    update();
}

void DragDelayForm::paintEvent(QPaintEvent* /*event*/)
{
    // This painter lives only inside the block, so it has ended before each arc opens its own
    // painter on the same widget.
    if (!cabinPicture_.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(planRect_, cabinPicture_);
    }
    // The arcs aim at the point's centre, while the delays use its top-left corner.
    const QPoint c = ui_->QBtn_DragDelay->geometry().center();
    const std::pair<const QLabel*, SpeakerSide> speakers[] = {{ui_->label_SKP_1, SpeakerSide::Left},
                                                              {ui_->label_SKP_2, SpeakerSide::Right},
                                                              {ui_->label_SKP_3, SpeakerSide::Left},
                                                              {ui_->label_SKP_4, SpeakerSide::Right}};
    for (const auto& [speaker, side] : speakers) {
        const QPoint s = speaker->geometry().center();
        const WaveStart wave = WaveStartFrom(s, c, waveSpan_, side);
        // A speaker whose centre matches the point's centre gets no arcs.
        if (!wave.drawn)
            continue;
        const double a = wave.startRadians;
        for (int i = FirstWave; i <= LastWave; ++i) {
            // Six arcs at 0.2 to 0.7 of the distance; for a distance of 100 the radii are 20, 30,
            // and so on up to 70.
            const int r = int(std::trunc(i * WaveStep * wave.distance));
            // The start point lies on the circle at the start angle, with y negated because screen
            // y grows downward while the angle counts upward.
            const QPoint start(int(std::trunc(r * std::cos(a))), -int(std::trunc(r * std::sin(a))));
            DrawWaveArc(start, s, r, int(std::trunc(wave.startDegrees)), int(std::trunc(waveSpan_)));
        }
    }
}

void DragDelayForm::DrawWaveArc(QPoint startPoint, QPoint centre, int radius, int startAngle, int span)
{
    QPainter painter(this);
    painter.setPen(QPen(waveColor_, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    QPainterPath path;
    path.moveTo(startPoint);
    // Angles are in degrees counter-clockwise; adding a full turn leaves the direction unchanged.
    path.arcTo(QRectF(-radius, -radius, 2 * radius, 2 * radius), startAngle + FullTurnDegrees, span);
    painter.strokePath(path, painter.pen());
    painter.end();
}
