// The Halvek/ folder: the speaker-position view's cabin seen from above, its
// corner speakers, the listener on the dragged point, the seat markers and the
// text-button faces.

#include <QPainter>
#include <QPainterPath>

#include <array>

#include "Draw.h"
#include "Families.h"
#include "Palette.h"
#include "PictureSink.h"

namespace {
const QString Folder = QStringLiteral("Default/Halvek/");

// Design sizes of the widgets that show them.
constexpr int TextButtonWidth = 75;
constexpr int TextButtonHeight = 23;
constexpr int MarkerWidth = 31;
constexpr int MarkerHeight = 23;
constexpr int SpeakerSize = 48;
constexpr int ListenerSize = 40;
constexpr int CabinWidth = 297;    // the view's plan rectangle
constexpr int CabinHeight = 404;
constexpr int SpeakerCount = 4;
constexpr int NumberPixelSize = 11;

// Cabin layout in plan pixels; the speakers sit at the doors' corners
// (centres 21 / 251 across, 115 / 345 down).
const QRectF Body(12.5, 6.5, 272.0, 392.0);
constexpr qreal BodyRadius = 44.0;
const QRectF Roof(40.5, 96.5, 216.0, 250.0);
const QRectF FrontSeatLeft(66.5, 140.5, 60.0, 70.0);
const QRectF FrontSeatRight(170.5, 140.5, 60.0, 70.0);
const QRectF RearBench(62.5, 262.5, 172.0, 62.0);
constexpr qreal SeatRadius = 8.0;

QImage PaintTextButton(Face face)
{
    QImage picture = NewPicture(TextButtonWidth, TextButtonHeight);
    QPainter painter;
    BeginPainting(painter, picture);
    DrawFace(painter, picture.rect(), ColoursOf(face));
    return picture;
}

// The free place of a seat: a faint dashed outline.
QImage PaintFreeMarker()
{
    QImage picture = NewPicture(MarkerWidth, MarkerHeight);
    QPainter painter;
    BeginPainting(painter, picture);
    painter.setPen(QPen(QColor(Palette::RaisedBorder), 1.0, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(0.5, 0.5, MarkerWidth - 1.0, MarkerHeight - 1.0), 2.0, 2.0);
    return picture;
}

// A lit marker: a small plan of the car with the seat's quarter in the accent colour.
QImage PaintSeatMarker(int quarter)
{
    QImage picture = NewPicture(MarkerWidth, MarkerHeight);
    QPainter painter;
    BeginPainting(painter, picture);
    DrawFace(painter, picture.rect(), ColoursOf(Face::Selected));
    const QRectF plan(10.5, 3.5, 10.0, 16.0);
    const qreal halfW = plan.width() / 2.0;
    const qreal halfH = plan.height() / 2.0;
    const QRectF lit(plan.left() + (quarter % 2) * halfW, plan.top() + (quarter / 2) * halfH, halfW, halfH);
    painter.fillRect(lit, QColor(Palette::Accent));
    painter.setPen(QPen(QColor(Palette::Accent), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(plan, 2.0, 2.0);
    return picture;
}

// A speaker seen from above: a basket ring, the cone and its cap, in the
// output's curve colour, with the output number beside the cap.
QImage PaintSpeaker(int output)
{
    QImage picture = NewPicture(SpeakerSize, SpeakerSize);
    QPainter painter;
    BeginPainting(painter, picture);
    const QColor colour(Palette::ChannelColours[std::size_t(output - 1)]);
    const QPointF centre(SpeakerSize / 2.0, SpeakerSize / 2.0);
    painter.setPen(QPen(QColor(Palette::RaisedBorder), 1.0));
    painter.setBrush(QColor(Palette::RaisedBottom));
    painter.drawEllipse(centre, 20.5, 20.5);
    painter.setPen(QPen(colour, 2.0));
    painter.setBrush(QColor(Palette::InsetField));
    painter.drawEllipse(centre, 15.0, 15.0);
    painter.setPen(QPen(colour.darker(160), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 10.0, 10.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, 5.0, 5.0);
    DrawLabel(painter, QRect(0, 0, 14, 14), QString::number(output), NumberPixelSize, Palette::TextPrimary,
              Qt::AlignCenter, true);
    return picture;
}

// The listener's head from above: ears at the sides, the nose toward the front.
QImage PaintListener()
{
    QImage picture = NewPicture(ListenerSize, ListenerSize);
    QPainter painter;
    BeginPainting(painter, picture);
    const QPointF centre(ListenerSize / 2.0, ListenerSize / 2.0 + 1.0);
    const QColor skin(Palette::LightTop);
    painter.setPen(QPen(QColor(Palette::LightBorder), 1.0));
    painter.setBrush(skin);
    painter.drawEllipse(QPointF(centre.x() - 12.0, centre.y()), 3.0, 5.0);
    painter.drawEllipse(QPointF(centre.x() + 12.0, centre.y()), 3.0, 5.0);
    painter.drawEllipse(QPointF(centre.x(), centre.y() - 12.5), 3.0, 3.0);
    painter.setPen(QPen(QColor(Palette::Accent), 1.5));
    painter.drawEllipse(centre, 12.0, 12.5);
    painter.setPen(QPen(QColor(Palette::Accent), 1.0));
    painter.drawLine(QPointF(centre.x() - 4.0, centre.y()), QPointF(centre.x() + 4.0, centre.y()));
    painter.drawLine(QPointF(centre.x(), centre.y() - 4.0), QPointF(centre.x(), centre.y() + 4.0));
    return picture;
}

void DrawSeat(QPainter& painter, const QRectF& seat)
{
    DrawFace(painter, seat, ColoursOf(Face::Normal), SeatRadius);
    const QRectF back(seat.left() + 4.0, seat.bottom() - 14.0, seat.width() - 8.0, 10.0);
    DrawFace(painter, back, ColoursOf(Face::Hover), 3.0);
}

// The car with its nose at the top: body, glass, roof, seats and a front mark.
QImage PaintCabin()
{
    QImage picture = NewPicture(CabinWidth, CabinHeight);
    QPainter painter;
    BeginPainting(painter, picture);
    DrawFace(painter, Body, {Palette::PanelTop, Palette::PanelBottom, Palette::RaisedBorder}, BodyRadius);

    QPainterPath windscreen;
    windscreen.moveTo(52.5, 64.5);
    windscreen.lineTo(244.5, 64.5);
    windscreen.lineTo(256.5, 96.5);
    windscreen.lineTo(40.5, 96.5);
    windscreen.closeSubpath();
    QPainterPath rearWindow;
    rearWindow.moveTo(40.5, 346.5);
    rearWindow.lineTo(256.5, 346.5);
    rearWindow.lineTo(244.5, 372.5);
    rearWindow.lineTo(52.5, 372.5);
    rearWindow.closeSubpath();
    painter.setPen(QPen(QColor(Palette::InsetBorder), 1.0));
    painter.setBrush(QColor(Palette::InsetField));
    painter.drawPath(windscreen);
    painter.drawPath(rearWindow);
    painter.setBrush(QColor(Palette::WindowBackground));
    painter.drawRoundedRect(Roof, 6.0, 6.0);

    DrawSeat(painter, FrontSeatLeft);
    DrawSeat(painter, FrontSeatRight);
    DrawSeat(painter, RearBench);

    painter.setPen(QPen(QColor(Palette::TextCaption), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const qreal noseX = CabinWidth / 2.0;
    painter.drawPolyline(QPolygonF({QPointF(noseX - 8.0, 38.0), QPointF(noseX, 30.0), QPointF(noseX + 8.0, 38.0)}));
    return picture;
}
}

void PaintCabinPictures(PictureSink& sink)
{
    sink.Add(Folder + QStringLiteral("Btn_Normal"), PaintTextButton(Face::Normal));
    sink.Add(Folder + QStringLiteral("Btn_Focus"), PaintTextButton(Face::Hover));
    // The checked buttons draw black text.
    sink.Add(Folder + QStringLiteral("Btn_Sel"), PaintTextButton(Face::Light));
    sink.Add(Folder + QStringLiteral("Tran"), PaintFreeMarker());
    const std::array<QString, SpeakerCount> seats = {QStringLiteral("Front_Left"), QStringLiteral("Front_Right"),
                                                     QStringLiteral("Rear_Left"), QStringLiteral("Rear_Right")};
    const std::array<QString, SpeakerCount> speakers = {QStringLiteral("FrontLeft_spk"),
                                                        QStringLiteral("FrontRight_spk"),
                                                        QStringLiteral("RearLeft_spk"), QStringLiteral("RearRight_spk")};
    for (int k = 0; k < SpeakerCount; ++k) {
        sink.Add(Folder + seats[std::size_t(k)], PaintSeatMarker(k));
        sink.Add(Folder + speakers[std::size_t(k)], PaintSpeaker(k + 1));
    }
    sink.Add(Folder + QStringLiteral("Listener"), PaintListener());
    sink.Add(Folder + QStringLiteral("Cabin"), PaintCabin());
}
