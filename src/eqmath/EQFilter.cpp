/*
 * Turns the filter's copy of one channel's bands and crossover settings into a response curve and
 * handle geometry in the view's pixels. InitFilter stores the plot size, channel and kind, anchors
 * the fill polygon's two ends on the 0 dB line and calls UpdateFilter. UpdateFilter copies the
 * values from CurProgram, lays out the band points, labels and bandwidth handles, then the
 * crossover points, then the curve. CalcCurve keeps each section's dB with a key of the values it
 * came from, and recomputes only the sections whose key no longer matches.
 */
#include "eqmath/EQFilter.h"

#include "eqmath/EQBands.h"
#include "eqmath/FilterSections.h"
#include "model/Defaults.h"
#include "model/ProgramImages.h"
#include "model/Units.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int MusicBandCount = MusicBlock::BandCount;

// Band and crossover points: 17 × 17 squares centred on the point.
constexpr int PointHalf = 8;
constexpr int PointSpan = 2 * PointHalf;
constexpr int PointSize = PointSpan + 1;

// A band's info text sits below its point, or above it near the bottom edge,
// and is pulled in at the left and right edges.
constexpr int LabelBelowDrop = 40;
constexpr int LabelAboveRise = 20;
constexpr int LabelBottomMargin = 15;
constexpr int LabelRightReach = 95;
constexpr int LabelRightAlignedWidth = 130;
constexpr int LabelLeftLimit = 90;
constexpr int LabelLeftAlignedRight = 177;
constexpr int LabelBackOffset = 50;
constexpr int LabelForwardOffset = 126;

// Bandwidth handles: 7 × 7 boxes 10 pixels outside the band-edge frequencies,
// between the point and the 0 dB line.
constexpr int QHandleDrop = 18;
constexpr int QHandleGap = 7;
constexpr int QHandleHalf = 3;
constexpr int QHandleSpan = 2 * QHandleHalf;

// Crossover points are drawn at fixed heights; their texts above them.
constexpr double HighPassPointDB = -6;
constexpr double LowPassPointDB = -9;
constexpr int CrossoverLabelRise = 55;
constexpr int HighPassLabelDrop = 25;
constexpr int LowPassLabelDrop = 20;
constexpr int CrossoverLabelWidth = 50;
constexpr int CrossoverLabelRightAlignedWidth = 36;

constexpr int InfoFrequencyBase = 10;
constexpr int InfoQDecimals = 3;
constexpr int InfoGainDecimals = 1;

// A band or crossover frequency of 0 Hz (a damaged image) lies at -infinity;
// the handle arithmetic stays in range with it.
constexpr int FarOffPlot = 1 << 20;

// Every handle position goes through this clamp; the curve's own x values come from CalcGridX and
// are not clamped.
int HandleX(double hz, int width)
{
    return std::clamp(FreqToPosX(hz, width), -FarOffPlot, FarOffPlot);
}

// A QRectF whose left, top, right and bottom are the given values.
QRectF FromEdges(double left, double top, double right, double bottom)
{
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}
}

// OffText is the translatable text that GetPointInfo shows for a crossover filter whose slope is
// off.
EQFilter::EQFilter(QObject* parent)
    : QObject(parent)
    , OffText(tr("关闭"))
{
}

void EQFilter::InitFilter(QRect plotRect, int channel, int kind)
{
    // These are inclusive pixel counts: a plot rect from top 10 to bottom 209 gives a PlotH of
    // 200.
    PlotH = plotRect.bottom() - plotRect.top() + 1;
    PlotW = plotRect.right() - plotRect.left() + 1;
    FilterChannel = channel;
    FilterKind = kind;
    // ZeroLineY is in widget pixels with PlotTop included. CalcCurve also uses it for points whose
    // dB is not finite.
    ZeroLineY = DBToPosY(0, PlotH) + PlotTop;
    // The fill polygon starts and ends on the 0 dB line at the plot's edges, and its FreqGridSize
    // middle points follow the curve.
    FillPolygon.front() = QPointF(PlotLeft, ZeroLineY);
    FillPolygon.back() = QPointF(PlotW + PlotLeft, ZeroLineY);
    CalcGridX();
    UpdateFilter();
}

void EQFilter::CalcGridX()
{
    // GridXWidth starts at -1, so the first call always fills the x arrays; later calls with an
    // unchanged width do nothing.
    if (GridXWidth == PlotW)
        return;
    GridXWidth = PlotW;
    for (std::size_t j = 0; j < CurveX.size(); ++j) {
        // CurveX keeps fractional pixels for the drawn line, while the fill polygon's x values are
        // whole pixels.
        CurveX[j] = FreqToPosXF(FreqGrid[j], PlotW) + PlotLeft;
        FillPolygon[1 + j].setX(FreqToPosX(FreqGrid[j], PlotW) + PlotLeft);
    }
}

void EQFilter::UpdateFilter()
{
    // The order matters: the rects read the freshly loaded values, and CalcCurve compares those
    // values with the keys of the cached dB.
    LoadFilterData();
    for (int i = 0; i < BandCount; ++i)
        CalcBandRect(i);
    CalcHLPRects();
    CalcCurve();
}

void EQFilter::LoadFilterData()
{
    // An output has MaxBands bands and the music block has MusicBandCount. The two crossover
    // handles follow the last band, so their indexes depend on the kind.
    BandCount = IsMusic() ? MusicBandCount : MaxBands;
    HPIndex = BandCount;
    LPIndex = BandCount + 1;
    for (int i = 0; i < BandCount; ++i) {
        const EQBand& band = BandIn(CurProgram, FilterChannel, i);
        BandFreq[std::size_t(i)] = band.freq();
        BandGain[std::size_t(i)] = band.gain();
        BandBWIndex[std::size_t(i)] = band.bandwidth();
    }
    const HLPItem& hlp = HLPIn(CurProgram, FilterChannel);
    HPFreq = hlp.hpFreq();
    HPType = hlp.hpType();
    HPSlope = hlp.hpSlope();
    LPFreq = hlp.lpFreq();
    LPType = hlp.lpType();
    LPSlope = hlp.lpSlope();
}

std::array<EQFilter::SectionKey, EQFilter::MaxBands> EQFilter::MakeNoKeys()
{
    std::array<SectionKey, MaxBands> keys;
    // While a band's key is NoKey, its dB counts as not yet computed.
    keys.fill(NoKey);
    return keys;
}

EQFilter::SectionKey EQFilter::BandKey(int band) const
{
    const std::size_t i = std::size_t(band);
    // The key holds exactly the three values that PeakingSection reads, so a change to frequency,
    // gain or width forces that band to be recomputed.
    return {BandFreq[i], BandGain[i], BandBWIndex[i]};
}

EQFilter::SectionKey EQFilter::HighPassKey() const
{
    return {HPFreq, HPType, HPSlope};
}

EQFilter::SectionKey EQFilter::LowPassKey() const
{
    return {LPFreq, LPType, LPSlope};
}

void EQFilter::CalcHighPass()
{
    const CrossoverSections sections = HighPassSections(HPFreq, HPType, HPSlope);
    SectionsDB(sections.data(), int(sections.size()), HPDB);
    // The key is stored only after HPDB is filled, so it always describes the dB currently held.
    HPDBKey = HighPassKey();
}

void EQFilter::CalcLowPass()
{
    const CrossoverSections sections = LowPassSections(LPFreq, LPType, LPSlope);
    SectionsDB(sections.data(), int(sections.size()), LPDB);
    LPDBKey = LowPassKey();
}

void EQFilter::CalcPeakEQ(int band)
{
    const std::size_t i = std::size_t(band);
    const Biquad section = PeakingSection(BandFreq[i], BandGain[i], BandBWIndex[i]);
    SectionsDB(&section, 1, BandDB[i]);
    BandDBKeys[i] = BandKey(band);
}

void EQFilter::CalcCurve()
{
    CurvePoints.clear();
    // The crossover dB are recomputed only when their frequency, type or slope changed since they
    // were last computed.
    if (HPDBKey != HighPassKey())
        CalcHighPass();
    if (LPDBKey != LowPassKey())
        CalcLowPass();
    // Every band enters the sum, also those the view does not show, in band
    // order: the sum is the same to the last bit however many were computed.
    SumDB.fill(0.0);
    for (int i = 0; i < BandCount; ++i) {
        const std::size_t b = std::size_t(i);
        if (BandDBKeys[b] != BandKey(i))
            CalcPeakEQ(i);
        const GridDB& db = BandDB[b];
        for (std::size_t j = 0; j < SumDB.size(); ++j)
            SumDB[j] += db[j];
    }
    CalcGridX();
    for (std::size_t j = 0; j < SumDB.size(); ++j) {
        // Each grid point's total is bands plus high pass plus low pass; for example, -3 dB of
        // bands and -6 dB of high pass give -9 dB.
        SumDB[j] = SumDB[j] + HPDB[j] + LPDB[j];
        CurveY[j] = DBToPosYF(SumDB[j], PlotH) + PlotTop;
        // A section of zero magnitude gives -inf dB.
        if (IsNaNValue(CurveY[j]) || IsInfValue(CurveY[j]))
            CurveY[j] = ZeroLineY;
        CurvePoints.append(QPointF(CurveX[j], CurveY[j]));
        // Grid point j is fill point 1 + j, because fill point 0 is the left anchor on the 0 dB
        // line.
        FillPolygon[1 + j].setY(CurveY[j]);
    }
}

void EQFilter::CalcBandRect(int band)
{
    const std::size_t i = std::size_t(band);
    // Point rects are 17 pixels wide and their left edge never goes below -8, so a band at or past
    // the left edge keeps a handle half inside the plot.
    const int px = HandleX(BandFreq[i], PlotW);
    const int py = DBToPosY(GainToDB(BandGain[i]), PlotH);
    const int left = std::max(px - PointHalf, -PointHalf);
    int top = std::max(py - PointHalf, 0);
    int bottom = top + PointSpan;
    // With a PlotH of 200, a py of 195 gives top 187 and bottom 203. That bottom lies past the
    // plot, so it becomes 200 and top becomes 184, which still gives 17 rows.
    if (bottom > PlotH) {
        bottom = PlotH;
        top = PlotH - PointSpan;
    }
    PointRects[i] = QRectF(left + PlotLeft, top + PlotTop, PointSize, bottom - top + 1);

    // The label goes 40 pixels below the point, or 20 pixels above it when the point is near the
    // bottom edge.
    const bool nearBottom = bottom + PlotTop >= PlotH - LabelBottomMargin;
    const int labelTop = nearBottom ? top - LabelAboveRise : top + LabelBelowDrop;
    const int labelBottom = nearBottom ? bottom - LabelAboveRise : bottom + LabelBelowDrop;
    int labelLeft = left - LabelBackOffset;
    int labelRight = left + LabelForwardOffset;
    // Near the right edge the label is set against the plot's right edge; near the left edge it
    // starts at PlotLeft.
    if (left + LabelRightReach >= PlotW) {
        labelLeft = PlotW - LabelRightAlignedWidth;
        labelRight = PlotW + PlotLeft;
    } else if (left + PlotLeft < LabelLeftLimit) {
        labelLeft = PlotLeft;
        labelRight = LabelLeftAlignedRight;
    }
    LabelRects[i] = FromEdges(labelLeft, labelTop, labelRight, labelBottom);

    CalcQHandleRect(band);
}

void EQFilter::CalcQHandleRect(int band)
{
    const std::size_t i = std::size_t(band);
    const double gain = GainToDB(BandGain[i]);
    // Each band edge lies half the width in octaves from the centre. A width of 1 octave gives a
    // ratio of about 1.414, so a 1000 Hz band has edges at 1414 Hz and about 707 Hz.
    const double edgeRatio = std::pow(2.0, OctaveFromIndex(BandBWIndex[i]) / 2);
    const double centreY = PointRects[i].top() + PointRects[i].height() / 2;
    // The handles sit 18 pixels below the point for a boost or 0 dB, and 18 pixels above it for a
    // cut, so they lie toward the 0 dB line.
    const double handleY = gain >= 0 ? centreY + QHandleDrop : centreY - QHandleDrop;
    const int top = int(handleY - QHandleHalf);
    const int bottom = int(handleY + QHandleHalf);

    const int highHz = int(BandFreq[i] * edgeRatio);
    const int highX = HandleX(highHz, PlotW) + PlotLeft + QHandleGap;
    // The high-edge box lies 7 pixels right of its edge frequency and the low-edge box 7 pixels
    // left of its own.
    QHighRects[i] = QRect(QPoint(highX, top), QPoint(highX + QHandleSpan, bottom));

    const double lowHz = BandFreq[i] / edgeRatio;
    const int lowX = HandleX(lowHz, PlotW) + PlotLeft - QHandleGap;
    QLowRects[i] = QRect(QPoint(lowX - QHandleSpan, top), QPoint(lowX, bottom));
}

void EQFilter::CalcHLPRects()
{
    const int highX = HandleX(HPFreq, PlotW);
    const int highY = DBToPosY(HighPassPointDB, PlotH);
    const int lowX = HandleX(LPFreq, PlotW);
    const int lowY = DBToPosY(LowPassPointDB, PlotH);

    // Both points stay within reach of the pointer at the plot's edges.
    int highFrom = highX - PointHalf;
    int highTo = highX + PointHalf;
    // A high pass at or left of the plot's left edge gets a 17-pixel box centred on x 0.
    if (highX <= 0) {
        highFrom = -PointHalf;
        highTo = PointHalf;
    }
    // A high pass past the right edge gets a box centred on the plot's right edge.
    if (highTo > PlotW + PointHalf) {
        highFrom = PlotW - PointHalf;
        highTo = PlotW + PointHalf;
    }
    int lowFrom = lowX - PointHalf;
    int lowTo = lowX + PointHalf;
    // A low pass past the right edge is held on that edge. No left-edge rule applies to it.
    if (lowX > PlotW) {
        lowFrom = PlotW - PointHalf;
        lowTo = PlotW + PointHalf;
    }

    HPRect = QRectF(highFrom + PlotLeft, highY + PlotTop, highTo - highFrom + 1, PointSize);
    PointRects[std::size_t(HPIndex)] = HPRect;
    LPRect = QRectF(lowFrom + PlotLeft, lowY + PlotTop, lowTo - lowFrom + 1, PointSize);
    PointRects[std::size_t(LPIndex)] = LPRect;

    // A crossover label starts at the point's left and reaches 50 pixels past its right. If that
    // would pass the plot's right edge, the label is set against that edge instead.
    const auto crossoverLabel = [this](const QRectF& point, int drop) {
        const double top = point.top() - CrossoverLabelRise;
        const double bottom = point.bottom() + drop;
        if (point.right() + CrossoverLabelWidth <= PlotW + PlotLeft)
            return FromEdges(point.left(), top, point.right() + CrossoverLabelWidth, bottom);
        return FromEdges(PlotW - CrossoverLabelRightAlignedWidth, top, PlotW + PlotLeft, bottom);
    };
    LabelRects[std::size_t(HPIndex)] = crossoverLabel(HPRect, HighPassLabelDrop);
    LabelRects[std::size_t(LPIndex)] = crossoverLabel(LPRect, LowPassLabelDrop);
}

QString EQFilter::GetPointInfo(int handle) const
{
    // Other kinds show no info text.
    if (FilterKind != KindOutput && FilterKind != KindMusic)
        return QString();
    if (handle == HPIndex || handle == LPIndex) {
        // The image's item, not the filter's copy.
        const HLPItem& hlp = HLPIn(CurProgram, FilterChannel);
        const bool high = handle == HPIndex;
        // A crossover filter whose slope is off shows OffText instead of a frequency.
        if ((high ? hlp.hpSlope() : hlp.lpSlope()) == HLPItem::SlopeOff)
            return OffText;
        return QString::number(high ? hlp.hpFreq() : hlp.lpFreq(), InfoFrequencyBase) + QStringLiteral("Hz");
    }
    if (handle < 0 || handle >= BandCount)
        return QString();
    const std::size_t i = std::size_t(handle);
    // While bypass is shown, the gain reads 0.0 whatever BandGain holds.
    const QString gain = BypassShown ? QStringLiteral("0.0")
                                     : QString::number(GainToDB(BandGain[i]), 'f', InfoGainDecimals);
    // GetQValue: a bandwidth word of the image may lie outside the table.
    return QString::number(BandFreq[i], InfoFrequencyBase) + QStringLiteral("Hz  ") +
           QString::number(GetQValue(BandBWIndex[i]), 'f', InfoQDecimals) + QStringLiteral("Q  ") + gain +
           QStringLiteral("dB");
}

void EQFilter::SetDragOffset(int x, int y, int handle)
{
    const QRectF& r = handle == HPIndex ? HPRect : handle == LPIndex ? LPRect : PointRects[std::size_t(handle)];
    // The centre uses truncated edges: a rect with left 122 and width 17 gives (122 + 139) / 2 =
    // 130.
    const int centreX = (int(r.left()) + int(r.left() + r.width())) / 2;
    const int centreY = (int(r.top()) + int(r.top() + r.height())) / 2;
    DragOffsetX = x - centreX;
    DragOffsetY = y - centreY;
    DragPressed = true;
    DragPressY = y;
    // Crossover handles have no gain, so 0 is stored for them.
    DragPressGain = handle >= 0 && handle < BandCount ? BandGain[std::size_t(handle)] : 0;
}

double EQFilter::OctaveFromIndex(int index)
{
    return BandwidthOctaves(index);
}

bool EQFilter::IsMusic() const
{
    return FilterKind == KindMusic;
}

EQBand& EQFilter::BandIn(ProgramBlock& program, int channel, int band) const
{
    // BandOf picks the music block's band or output channel's band according to FilterKind.
    return BandOf(program, FilterKind, channel, band);
}

const HLPItem& EQFilter::HLPIn(const ProgramBlock& program, int channel) const
{
    return IsMusic() ? program.music.hlp : program.channels[std::size_t(channel)].hlp;
}

HLPItem& EQFilter::HLPIn(ProgramBlock& program, int channel) const
{
    return IsMusic() ? program.music.hlp : program.channels[std::size_t(channel)].hlp;
}
