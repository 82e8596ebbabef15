#pragma once
// The EQ curve view: the summed response of the selected output channel's
// crossover and EQ bands over a grid, the curves of further channels switched
// on with the curve toggles, and the draggable band, bandwidth and crossover
// handles. Every computation and every write of the image goes through its two
// EQFilter objects; the view hit-tests, draws and reports each edit.

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPainterPath>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <array>

#include "model/ParamImage.h"

class Circlewidget;
class EQFilter;
class QPainter;

class CCFStatic : public QLabel {
    Q_OBJECT

public:
    static constexpr int GridLineCount = 27;   // 20..100, 200..1000, 2000..10000 Hz
    static constexpr int AxisLabelCount = 9;   // +12 .. -12 dB, 3 dB apart
    static constexpr int ChannelColorCount = 16;

    explicit CCFStatic(QWidget* parent = nullptr);

    // The view's own geometry rectangle, the kind (KindOutput; KindMusic would
    // show the music block) and the selected channel.
    void SetPlotArea(int left, int top, int right, int bottom, int kind, int channel);
    // After every change of the selected channel's data: reloads it and
    // selects handle sel (a band, 31/32 the crossover points, -1 none).
    void RefreshCurve(int sel);
    // Like RefreshCurve, but keeps the plot mapping.
    void RefreshFilter(int sel);
    // Graphic-EQ mode: a band drag keeps the frequency.
    void SetGEQMode(bool geq);
    void ResetEQ();
    // false bypasses the channel's EQ, true restores it.
    void SetEQByPass(bool restore);
    // Band info texts show the gain as "0.0".
    void SetBypassShown(bool on);
    bool IsBypassShown() const;
    void ClearHover();
    void SetHideBands(bool hide);
    void SetHideHLP(bool hide);
    void EmitEQChanged(int index);

    int SelectedHandle() const { return SelIndex; }
    int HoveredHandle() const { return HoverIndex; }
    const EQFilter& Filter() const { return *CurFilter; }
    const Circlewidget& SelectionMarker() const { return *Marker; }
    QRect PlotArea() const { return PlotRect; }

signals:
    // A press on a handle or a drag step that changed the image; index is the
    // band, or 31/32 for the high-pass/low-pass point. updateEQMap is always
    // false here: the view has redrawn itself already.
    void eqChanged(int index, bool updateEQMap);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Also where the release will not come: a press beside every handle, a
    // modal window that takes the mouse, the view hidden.
    void EndDrag();
    void DrawGrid(QPainter& painter);
    void DrawCurves();
    // The further channels' curves: those of the selected channel's link
    // partners, which each of its drags changes too, or all the others.
    void DrawFurtherCurves(QImage& layer, bool partners);
    bool IsLinkPartner(int channel) const;
    // The grid and the curves of further channels that are no link partner do
    // not change while the selected channel is dragged: each is drawn into a
    // layer of its own and drawn again only when what it shows changed. The
    // selected channel's fill and curve, the partners' curves and the layer of
    // the other curves lie in one more layer, drawn again when one of them changed.
    const QImage& GridLayer();
    const QImage& FurtherCurvesLayer();
    QByteArray FurtherCurvesKey(bool partners) const;
    const QImage& CurvesLayer();
    // Holds FurtherCurvesLayer's key: that layer is brought up to date first.
    QByteArray CurvesKey() const;
    // The discs of the handles other than the selected one, which a drag
    // moves, lie in a layer of their own, drawn again when one of them moved.
    // Their numbers are drawn on the view itself, where text is rendered as
    // it is not in a picture; where two discs overlap, one covers the other's
    // number, and every handle is drawn on the view as it comes.
    void DrawHandles(QPainter& painter);
    void UpdateDiscsLayer();
    QByteArray DiscsKey() const;
    QRect DiscBounds(int index) const;
    void DrawDisc(QPainter& painter, int index) const;
    QImage NewLayer() const;
    bool IsDrawn(int index) const;
    void PlaceMarker(int index);
    QString HandleText(int index) const;
    // The handle under p, -1 none, and the cursor it shows: bands first,
    // then the crossover points, which win where they overlap a band's handles.
    int HandleAt(QPoint p, Qt::CursorShape* cursor) const;
    // The handle under p and the bandwidth square it hits, if any.
    struct PressHit {
        int handle = -1;
        bool low = false;
        bool high = false;
    };
    PressHit HitAt(QPoint p) const;
    int BandAt(QPoint p, Qt::CursorShape* cursor) const;
    bool IsHandle(int index) const;
    const HLPItem& ViewHLP() const;
    void SetUpGrid();

    int SelIndex = -1;
    int ViewKind = 0;
    std::array<int, GridLineCount> GridFreqs{};
    std::array<int, GridLineCount> GridX{};
    EQFilter* CurFilter;
    // One filter for each further channel: each keeps its bands' dB, so a
    // drag computes a linked partner's changed band alone.
    std::array<EQFilter*, OutChannelMax> FurtherFilters;
    Circlewidget* Marker;
    QRect PlotRect;
    QRect ClipRect;
    int ViewWidth = 0;
    int ViewHeight = 0;
    QFont ViewFont;
    QPixmap LogoPicture;
    QRect MarkerRect;
    std::array<QString, AxisLabelCount> AxisLabels;
    QPainterPath CurvePath;
    int HoverIndex = -1;
    bool DragChanged = false;
    bool GEQMode = false;
    bool HideBands = false;
    bool HideHLP = false;
    int ViewChannel = 0;
    int ShownBandCount = 0;
    int HPIndex = 0;
    int LPIndex = 0;
    std::array<QColor, ChannelColorCount> ChannelColors;
    // What a press hit on the curve as it showed when the press came, before
    // a typed value that the press committed moved it; and the press's time stamp.
    bool Noticed = false;
    PressHit NoticedHit;
    ulong NoticedPress = 0;

    QImage GridPicture;
    QImage FurtherPicture;
    QByteArray FurtherPictureKey;
    QImage CurvesPicture;
    QByteArray CurvesPictureKey;
    QImage DiscsPicture;
    QByteArray DiscsPictureKey;
    QRect DiscsBounds;   // what the discs cover of their layer
    bool DiscsOverlap = false;
};
