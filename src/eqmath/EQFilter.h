#pragma once
// What one output channel of CurProgram (or the music block) does to the
// signal: the summed response of its crossover and EQ bands on the curve grid,
// mapped to the EQ curve view's pixels, with the geometry and info texts of its
// draggable handles and the edits that drags, the EQ reset and the bypass
// write back into the image and into the linked channels.

#include "eqmath/Biquad.h"
#include "model/ParamImage.h"

#include <QObject>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QVector>

#include <array>

class EQFilter : public QObject {
    Q_OBJECT

public:
    static constexpr int MaxBands = ChannelBlock::BandCount;
    static constexpr int HandleCount = MaxBands + 2;   // bands, then high pass and low pass
    static constexpr int FillPointCount = FreqGridSize + 2;
    // The plot's left and top insets in the view's widget pixels.
    static constexpr int PlotLeft = 30;
    static constexpr int PlotTop = 10;

    explicit EQFilter(QObject* parent = nullptr);

    // Band arguments are 0..BandCount - 1, handle arguments 0..LPIndex.

    // kind: KindOutput (channel 0..5) or KindMusic (channel 0). Only the
    // plot's size is used, not its position.
    void InitFilter(QRect plotRect, int channel, int kind);
    void UpdateFilter();
    void LoadFilterData();
    void CalcHighPass();
    void CalcLowPass();
    void CalcPeakEQ(int band);
    // Computes anew only the bands and crossover filters whose values changed
    // since their dB were last computed: a drag changes one band of 33.
    void CalcCurve();
    void CalcBandRect(int band);
    void CalcQHandleRect(int band);
    void CalcHLPRects();
    QString GetPointInfo(int handle) const;
    void SetDragOffset(int x, int y, int handle);
    // Each returns true when the view must report a change.
    bool DragEQPoint(int x, int y, int band);
    bool DragEQBW(int x, int y, int band);
    bool DragHLPPoint(int x, int y, int limit, int handle);
    void SetEQBW(int band, double octaves);
    void SaveHLPFreq(int handle);
    // These three change the image and the arrays but no geometry; the view
    // calls InitFilter afterwards.
    void ResetEQ();
    void SetEQByPass(bool restore);
    void SetGEQMode(bool geq, bool reset);
    static double OctaveFromIndex(int index);

    std::array<QRectF, HandleCount> PointRects;
    std::array<QRect, MaxBands> QLowRects;
    std::array<QRect, MaxBands> QHighRects;
    QRectF HPRect;
    QRectF LPRect;
    std::array<QRectF, HandleCount> LabelRects;
    QVector<QPointF> CurvePoints;
    std::array<QPointF, FillPointCount> FillPolygon;
    std::array<double, FreqGridSize> CurveY{};
    std::array<double, FreqGridSize> CurveX{};
    int DragIndex = -1;
    bool QDragLow = false;
    bool QDragHigh = false;
    bool BypassShown = false;
    int PlotW = 0;
    int PlotH = 0;
    GridDB SumDB{};
    GridDB HPDB{};
    GridDB LPDB{};
    std::array<GridDB, MaxBands> BandDB{};
    int DragOffsetX = 0;
    int DragOffsetY = 0;
    // The pointer's y at the press and the band's gain then: a band drag on
    // that line keeps the gain. None before the first press.
    bool DragPressed = false;
    int DragPressY = 0;
    int DragPressGain = 0;
    int FilterKind = 0;
    int BandCount = 0;
    bool GEQMode = true;
    int FilterChannel = 0;
    int HPIndex = 0;
    int LPIndex = 0;
    int ZeroLineY = 0;
    std::array<int, MaxBands> BandFreq{};
    std::array<int, MaxBands> BandBWIndex{};
    std::array<int, MaxBands> BandGain{};
    int HPFreq = 0;
    int HPSlope = 0;
    int HPType = 0;
    int LPFreq = 0;
    int LPSlope = 0;
    int LPType = 0;
    QString OffText;

private:
    // The values a band's or a crossover filter's dB were computed from.
    using SectionKey = std::array<int, 3>;
    static constexpr SectionKey NoKey{-1, -1, -1};

    SectionKey BandKey(int band) const;
    SectionKey HighPassKey() const;
    SectionKey LowPassKey() const;
    // The curve's x and the fill's x follow the plot's width only.
    void CalcGridX();
    bool IsMusic() const;
    // The filter's band or crossover item in a copy of the image: the music
    // block's, or that of output `channel`.
    EQBand& BandIn(ProgramBlock& program, int channel, int band) const;
    const HLPItem& HLPIn(const ProgramBlock& program, int channel) const;
    HLPItem& HLPIn(ProgramBlock& program, int channel) const;

    std::array<SectionKey, MaxBands> BandDBKeys = MakeNoKeys();
    SectionKey HPDBKey = NoKey;
    SectionKey LPDBKey = NoKey;
    int GridXWidth = -1;

    static std::array<SectionKey, MaxBands> MakeNoKeys();
};
