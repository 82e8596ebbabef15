// The built-in program dialog's six program buttons, "MCUPreset/Preset_Normal_n"
// and "Preset_Focus_n" (the checked state): a raised face with the program's
// voicing drawn as a small EQ curve over a 0 dB line, and its number below.

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "../factorypreset/FactoryVoicings.h"
#include "Draw.h"
#include "Families.h"
#include "Palette.h"
#include "PictureSink.h"

namespace {
constexpr int ProgramSide = 74;            // QB_UserID1..6, 74 x 74
const QRect CurveField(9, 10, 56, 38);     // the inset field the curve is drawn in
const QRect NumberRow(0, 51, ProgramSide, 18);
constexpr int NumberPixelSize = 13;
constexpr int CurveSteps = 56;
// The field spans +/- this many dB, a little more than the largest boost.
constexpr double FieldRangeDb = 6.0;
static_assert(FactoryVoicing::LargestBoostDb < FieldRangeDb);

QPainterPath CurvePath(const FactoryVoicing::Curve& curve, const QRectF& field)
{
    const double decades = std::log10(FactoryVoicing::HighestHz / FactoryVoicing::LowestHz);
    QPainterPath path;
    for (int i = 0; i <= CurveSteps; ++i) {
        const double t = double(i) / CurveSteps;
        const double hz = FactoryVoicing::LowestHz * std::pow(10.0, t * decades);
        const double db = FactoryVoicing::GainAt(curve, hz);
        const QPointF point(field.left() + t * field.width(),
                            field.center().y() - db / FieldRangeDb * field.height() / 2.0);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

QImage PaintProgram(int program, bool chosen)
{
    QImage picture = NewPicture(ProgramSide, ProgramSide);
    QPainter painter;
    BeginPainting(painter, picture);
    DrawFace(painter, picture.rect(), ColoursOf(chosen ? Face::Selected : Face::Normal), 3.0);
    DrawInset(painter, CurveField, Palette::InsetField, chosen ? Palette::AccentBorder : Palette::InsetBorder);

    const int zeroY = CurveField.center().y();
    DrawPixelLine(painter, CurveField.left() + 2, zeroY, CurveField.right() - 2, zeroY, Palette::GridMajor);

    const QRgb ink = chosen ? Palette::Accent : Palette::TextSecondary;
    const QRectF inner = QRectF(CurveField).adjusted(3, 3, -3, -3);
    painter.save();
    painter.setClipRect(CurveField.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(QColor(ink), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(CurvePath(FactoryVoicing::Curves[std::size_t(program - 1)], inner));
    painter.restore();

    DrawLabel(painter, NumberRow, QString::number(program), NumberPixelSize,
              chosen ? Palette::TextPrimary : Palette::TextCaption);
    return picture;
}
}

void PaintProgramPictures(PictureSink& sink)
{
    for (int program = 1; program <= FactoryVoicing::ProgramCount; ++program) {
        const QString number = QString::number(program);
        sink.Add(QStringLiteral("Default/MCUPreset/Preset_Normal_") + number, PaintProgram(program, false));
        sink.Add(QStringLiteral("Default/MCUPreset/Preset_Focus_") + number, PaintProgram(program, true));
    }
}
