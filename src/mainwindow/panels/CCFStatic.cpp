/*
 * The EQ view's drawing and mouse handling, kept apart from the filter maths, which the two kinds
 * of EQFilter do. SetPlotArea must come first: it fixes the plot rectangle, the crossover handle
 * indexes and the channel, and throws away every cached layer. A paint draws the grid layer, then
 * DrawCurves lays on the curves layer (which pulls in the further-curves layer), the handle discs
 * and numbers, the selection marker and the selected handle's info. Each layer but the grid is
 * kept under a key of raw bytes from the geometry and the image's data, and is drawn again only
 * when that key changes. A press sets the filter's DragIndex, moves feed it to the filter's drag
 * methods, and EndDrag clears it on release, on a miss, when hidden or when a modal window blocks
 * the view.
 */
#include "mainwindow/panels/CCFStatic.h"

#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

#include "controls/EntryLeaveWatch.h"
#include "eqmath/EQFilter.h"
#include "mainwindow/panels/CardinalSpline.h"
#include "mainwindow/panels/Circlewidget.h"
#include "mainwindow/panels/CurveStroke.h"
#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/ToolSettings.h"
#include "model/TextHelpers.h"
#include "model/Units.h"
#include "skin/SkinPictures.h"

namespace {
// The plot's insets inside the view: the axis labels at the left, the
// frequency labels below.
constexpr int PlotRightInset = 14;
constexpr int PlotBottomInset = 24;

// The crossover handles follow the bands, so indexes below HPIndex are bands and LPIndex is
// HPIndex + 1.
constexpr int OutputHighPassIndex = ChannelBlock::BandCount;
constexpr int MusicHighPassIndex = MusicBlock::BandCount;

constexpr int FontPixelSize = 12;
constexpr int LogoX = 192;
constexpr int LogoY = 24;
constexpr int AxisLabelX = 3;
constexpr int AxisLabelBaselineDrop = 5;
constexpr int FreqLabelBaselineDrop = 26;
constexpr double GridRowFraction = 0.125;   // 3 dB of the 24-dB plot
// Eight rows give nine row positions, j = 0..8, one for each axis text; DrawGrid draws only the
// seven inner lines, as the frame's rectangle gives the top and bottom.
constexpr int GridRowCount = 8;

constexpr double SplineTension = 0.5;
constexpr int SplineSegments = 2;
constexpr int CurveWidth = 2;
// The fill under the selected curve is drawn at this opacity, so the grid shows through it.
constexpr double FillOpacity = 0.3;
// The marker is this much larger than the point on every side.
constexpr int MarkerMargin = 12;
// A handle's disc stays within a pixel of its point's square.
constexpr int DiscBoundsMargin = 1;

// The grid, labels, selected channel's fill and curve, handle discs, handle numbers and info text.
const QColor GridColor(QStringLiteral("#8b8b8b"));
const QColor LabelColor(QStringLiteral("#c3c3c3"));
const QColor FillColor(QStringLiteral("#02ab06"));
const QColor CurveColor(QStringLiteral("#11eb16"));
const QColor PointColor(QStringLiteral("#393231"));
const QColor PointTextColor(QStringLiteral("#fff"));
const QColor InfoTextColor(QStringLiteral("#ffffff"));

struct FreqLabel {
    int hz;
    const char* text;
    int offset;   // from the frequency's plot x to the text's left
};
// A label's x is FreqToPosX over the plot width plus its own offset, without the PlotLeft that the
// grid lines add; labels run to 20 kHz, grid lines to 10 kHz.
constexpr FreqLabel FreqLabels[] = {
    {30, "30", 23},     {100, "100", 20},   {200, "200", 20},   {500, "500", 20},   {1000, "1K", 23},
    {2000, "2K", 23},   {5000, "5K", 23},   {10000, "10K", 23}, {20000, "20K", 18},
};
// Top to bottom: row j = 0, at the plot's top, is +12 and row 8 is -12.
constexpr const char* AxisTexts[CCFStatic::AxisLabelCount] = {"+12", "+9", "+6", "+3", "0", "-3", "-6", "-9", "-12"};
// Entry i colours output channel i; the others are spare.
constexpr const char* ChannelColorNames[CCFStatic::ChannelColorCount] = {
    "#f53e6f", "#837aff", "#44ff37", "#ffe021", "#8cf285", "#2ca7ff", "#e39413", "#8fcb14",
    "#23e28e", "#7143ee", "#e75f31", "#e33179", "#7c58ff", "#7c58ff", "#7c58ff", "#7c58ff",
};

// The 20 Hz line is the plot's frame.
constexpr std::array<int, CCFStatic::GridLineCount> GridLineHz = {
    20,   30,   40,   50,   60,   70,   80,   90,   100,  200,  300,  400,  500,  600,
    700,  800,  900,  1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000,
};

// Every line and outline here uses square caps and bevel joins.
QPen Pen(const QColor& color, int width = 1)
{
    return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}
}

CCFStatic::CCFStatic(QWidget* parent)
    : QLabel(parent)
    , CurFilter(new EQFilter(this))
    , Marker(new Circlewidget(this))
{
    // One filter for each output channel index, the viewed one's too, though DrawFurtherCurves
    // skips it; all are children of the view.
    for (EQFilter*& filter : FurtherFilters)
        filter = new EQFilter(this);
    // Moves arrive with no button down, which the hover, cursor shape and selection-follows-hover
    // need.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    ViewFont.setFamily(QStringLiteral("Arial"));
    ViewFont.setPixelSize(Scaled(FontPixelSize));
    setFont(ViewFont);
    for (int i = 0; i < AxisLabelCount; ++i)
        AxisLabels[std::size_t(i)] = QString::fromLatin1(AxisTexts[i]);
    for (std::size_t i = 0; i < ChannelColors.size(); ++i)
        ChannelColors[i] = QColor(QString::fromLatin1(ChannelColorNames[i]));
    Marker->SetRingColor(CurveColor);
    // An empty geometry hides the marker until a handle is selected.
    Marker->setGeometry(QRect());
    // The filter starts in graphic-EQ mode, the view in parametric mode; the
    // drags follow the view's mode and its cursors.
    CurFilter->SetGEQMode(GEQMode, false);
}

void CCFStatic::SetPlotArea(int left, int top, int right, int bottom, int kind, int channel)
{
    ViewKind = kind;
    ViewChannel = channel;
    if (kind == KindMusic) {
        HPIndex = MusicHighPassIndex;
        ShownBandCount = MusicBlock::BandCount;
    } else {
        HPIndex = OutputHighPassIndex;
        ShownBandCount = ShownEQBands(channel);
    }
    // For channel data the high-pass point sits right after the shown count's block of bands, at
    // BandCount, not after ShownBandCount.
    LPIndex = HPIndex + 1;
    // Worked: a view from (10, 0) to (609, 299) gives a plot ending at (585, 275) and a view of
    // 600 by 300; the top-left is the filter's fixed corner.
    PlotRect = QRect(QPoint(EQFilter::PlotLeft, EQFilter::PlotTop),
                     QPoint(right - left - PlotRightInset, bottom - top - PlotBottomInset));
    ViewWidth = right - left + 1;
    ViewHeight = bottom - top + 1;
    // The filter maps frequencies and gains onto PlotRect, so it is set up only after PlotRect;
    // SetUpGrid uses PlotRect too.
    CurFilter->InitFilter(PlotRect, channel, kind);
    SetUpGrid();
    ClipRect = PlotRect;
    ViewFont.setPixelSize(Scaled(FontPixelSize));
    setFont(ViewFont);
    LogoPicture = LoadScaledPixmap(ThemeOutputPath + QStringLiteral("LOGO"));
    // The grid layer has no key, so clearing it here is the only way it is drawn again; the others
    // are cleared so that their new size takes effect.
    GridPicture = QImage();
    FurtherPicture = QImage();
    CurvesPicture = QImage();
    DiscsPicture = QImage();
}

void CCFStatic::SetUpGrid()
{
    // GridX is FreqToPosX's result shifted by PlotLeft, the plot's left edge.
    GridFreqs = GridLineHz;
    for (std::size_t i = 0; i < GridFreqs.size(); ++i)
        GridX[i] = FreqToPosX(GridFreqs[i], PlotRect.width()) + EQFilter::PlotLeft;
}

void CCFStatic::RefreshCurve(int sel)
{
    // An index outside 0..LPIndex clears both selection and hover; InitFilter reloads the
    // channel's data, where RefreshFilter's UpdateFilter keeps the mapping.
    SelIndex = HoverIndex = IsHandle(sel) ? sel : -1;
    CurFilter->InitFilter(PlotRect, ViewChannel, ViewKind);
    update();
}

void CCFStatic::RefreshFilter(int sel)
{
    SelIndex = HoverIndex = IsHandle(sel) ? sel : -1;
    CurFilter->UpdateFilter();
    update();
}

void CCFStatic::SetGEQMode(bool geq)
{
    GEQMode = geq;
    Marker->MarkerGEQ = geq;
    CurFilter->SetGEQMode(geq, false);
    // Reloads so the filter's points follow the new mode, keeping the current selection.
    RefreshCurve(SelIndex);
}

void CCFStatic::ResetEQ()
{
    CurFilter->ResetEQ();
    RefreshCurve(SelIndex);
}

void CCFStatic::SetEQByPass(bool restore)
{
    CurFilter->SetEQByPass(restore);
    RefreshCurve(SelIndex);
}

void CCFStatic::SetBypassShown(bool on)
{
    // Only sets the flag: nothing repaints until the next refresh or paint.
    CurFilter->BypassShown = on;
}

bool CCFStatic::IsBypassShown() const
{
    return CurFilter->BypassShown;
}

void CCFStatic::ClearHover()
{
    HoverIndex = -1;
}

void CCFStatic::SetHideBands(bool hide)
{
    // Takes effect at the next paint: DiscsKey depends on IsDrawn, so the disc layer is drawn
    // again then.
    HideBands = hide;
}

void CCFStatic::SetHideHLP(bool hide)
{
    HideHLP = hide;
}

void CCFStatic::EmitEQChanged(int index)
{
    emit eqChanged(index, false);
}

bool CCFStatic::IsHandle(int index) const
{
    return index >= 0 && index <= LPIndex;
}

const HLPItem& CCFStatic::ViewHLP() const
{
    // A crossover drag needs the opposite crossover's frequency from the viewed block.
    return ViewKind == KindMusic ? CurProgram.music.hlp : CurProgram.channels[std::size_t(ViewChannel)].hlp;
}

int CCFStatic::BandAt(QPoint p, Qt::CursorShape* cursor) const
{
    // Only the shown bands are tested, in index order; the first hit wins, and a band's bandwidth
    // squares are checked before its point.
    for (int i = 0; i < ShownBandCount; ++i) {
        const std::size_t b = std::size_t(i);
        if (CurFilter->QLowRects[b].contains(p) || CurFilter->QHighRects[b].contains(p)) {
            *cursor = Qt::SizeHorCursor;
            return i;
        }
        if (CurFilter->PointRects[b].contains(p)) {
            *cursor = GEQMode ? Qt::SizeVerCursor : Qt::SizeAllCursor;
            return i;
        }
    }
    return -1;
}

int CCFStatic::HandleAt(QPoint p, Qt::CursorShape* cursor) const
{
    *cursor = Qt::ArrowCursor;
    // The cursor stays an arrow when nothing is hit.
    int hit = BandAt(p, cursor);
    // The crossover points are tested last and win where they overlap a band's handles.
    for (const int crossover : {HPIndex, LPIndex}) {
        if (CurFilter->PointRects[std::size_t(crossover)].contains(p)) {
            // Where both crossover points contain p, the low-pass one, tested second, wins.
            hit = crossover;
            *cursor = Qt::SizeHorCursor;
        }
    }
    return hit;
}

void CCFStatic::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->localPos().toPoint();
    // Without a drag in progress or the left button held, a move only hovers.
    if (CurFilter->DragIndex < 0 || !(event->buttons() & Qt::LeftButton)) {
        Qt::CursorShape shape;
        const int hit = HandleAt(p, &shape);
        setCursor(shape);
        // Moving onto a handle selects it; moving off keeps the last hover and selection.
        if (hit >= 0) {
            HoverIndex = hit;
            if (SelIndex != hit) {
                SelIndex = hit;
                update();
            }
        }
        QLabel::mouseMoveEvent(event);
        return;
    }

    // Each crossover drag gets the other crossover's frequency; a band drag changes bandwidth when
    // the press hit a bandwidth square, else the point.
    const int index = CurFilter->DragIndex;
    // Only bands reach the bandwidth drag: a crossover point pressed where it
    // overlaps a band's bandwidth handle moves the crossover point.
    if (index == HPIndex)
        DragChanged = CurFilter->DragHLPPoint(p.x(), p.y(), ViewHLP().lpFreq(), index);
    else if (index == LPIndex)
        DragChanged = CurFilter->DragHLPPoint(p.x(), p.y(), ViewHLP().hpFreq(), index);
    else if (CurFilter->QDragLow || CurFilter->QDragHigh)
        DragChanged = CurFilter->DragEQBW(p.x(), p.y(), index);
    else
        DragChanged = CurFilter->DragEQPoint(p.x(), p.y(), index);
    // Only a move that changed the image signals and repaints.
    if (DragChanged) {
        emit eqChanged(index, false);
        update();
    }
    QLabel::mouseMoveEvent(event);
}

CCFStatic::PressHit CCFStatic::HitAt(QPoint p) const
{
    PressHit hit;
    Qt::CursorShape shape;
    hit.handle = HandleAt(p, &shape);
    // Crossover points and misses have no bandwidth squares.
    if (hit.handle < 0 || hit.handle >= HPIndex)
        return hit;
    const std::size_t band = std::size_t(hit.handle);
    hit.low = CurFilter->QLowRects[band].contains(p);
    // Where both squares contain p, the low one wins.
    hit.high = !hit.low && CurFilter->QHighRects[band].contains(p);
    return hit;
}

void CCFStatic::mousePressEvent(QMouseEvent* event)
{
    // The handle under the press itself, found as the hover finds it, so that
    // a press without a move before it acts on what it hits; the drag starts
    // from the handle as it is now.
    const QPoint p = event->localPos().toPoint();
    // Every press clears the notice, so a stale one is used at most once and only when its time
    // stamp is this press's.
    const bool noticed = std::exchange(Noticed, false) && NoticedPress == event->timestamp();
    const PressHit pressHit = noticed ? NoticedHit : HitAt(p);
    const int hit = pressHit.handle;
    if (hit < 0) {
        EndDrag();
        QLabel::mousePressEvent(event);
        return;
    }
    HoverIndex = SelIndex = hit;
    CurFilter->QDragLow = pressHit.low;
    CurFilter->QDragHigh = pressHit.high;
    CurFilter->DragIndex = hit;
    // The offset between p and the handle is taken before any move, so the first move changes
    // nothing by the press alone.
    CurFilter->SetDragOffset(p.x(), p.y(), hit);
    // The press alone selects the handle and signals, even before any move.
    emit eqChanged(hit, false);
    update();
    QLabel::mousePressEvent(event);
}

void CCFStatic::mouseReleaseEvent(QMouseEvent* event)
{
    EndDrag();
    QLabel::mouseReleaseEvent(event);
}

bool CCFStatic::event(QEvent* event)
{
    // The notice holds the hit as the curve showed before the press's commit moved it; the event
    // is consumed here.
    if (event->type() == PressBeforeCommit::EventType()) {
        const auto* press = static_cast<PressBeforeCommit*>(event);
        Noticed = true;
        NoticedHit = HitAt(press->pos());
        NoticedPress = press->timestamp();
        event->accept();
        return true;
    }
    // A modal window (a message, the loading overlay) takes the mouse; the
    // release of a drag in progress goes to it.
    if (event->type() == QEvent::WindowBlocked)
        EndDrag();
    return QLabel::event(event);
}

void CCFStatic::hideEvent(QHideEvent* event)
{
    EndDrag();
    QLabel::hideEvent(event);
}

void CCFStatic::EndDrag()
{
    CurFilter->DragIndex = -1;
    CurFilter->QDragLow = false;
    CurFilter->QDragHigh = false;
}

void CCFStatic::paintEvent(QPaintEvent*)
{
    // Nothing to draw before the main window has given the plot.
    if (PlotRect.isEmpty())
        return;
    {
        // Each painter on the widget is closed before the next one opens.
        QPainter painter(this);
        painter.drawImage(0, 0, GridLayer());
    }
    DrawCurves();
}

QImage CCFStatic::NewLayer() const
{
    // Premultiplied ARGB cleared to transparent, so a layer is composited over what lies below it.
    QImage layer(ViewWidth, ViewHeight, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

const QImage& CCFStatic::GridLayer()
{
    if (GridPicture.isNull()) {
        GridPicture = NewLayer();
        QPainter painter(&GridPicture);
        DrawGrid(painter);
    }
    return GridPicture;
}

QByteArray CCFStatic::FurtherCurvesKey(bool partners) const
{
    // Byte key: plot corners and kind, the music block when it is shown, then index and data of
    // each shown channel in the asked group; any changed byte draws the layer again.
    QByteArray key;
    const auto add = [&key](const void* data, std::size_t size) { key.append(static_cast<const char*>(data), int(size)); };
    const int geometry[] = {PlotRect.left(), PlotRect.top(), PlotRect.right(), PlotRect.bottom(), ViewKind};
    add(geometry, sizeof geometry);
    if (ViewKind == KindMusic)
        add(CurProgram.music.data(), MusicBlock::Size);
    for (int i = 0; i < OutChannelMax; ++i) {
        if (!CurveShowFlags[std::size_t(i)] || i == ViewChannel || IsLinkPartner(i) != partners)
            continue;
        add(&i, sizeof i);
        add(CurProgram.channels[std::size_t(i)].data(), ChannelBlock::Size);
    }
    return key;
}

const QImage& CCFStatic::FurtherCurvesLayer()
{
    QByteArray key = FurtherCurvesKey(false);
    if (FurtherPicture.isNull() || key != FurtherPictureKey) {
        FurtherPictureKey = std::move(key);
        FurtherPicture = NewLayer();
        DrawFurtherCurves(FurtherPicture, false);
    }
    return FurtherPicture;
}

bool CCFStatic::IsLinkPartner(int channel) const
{
    // Drags of the music block change no output channel.
    return ViewKind != KindMusic && IsLinkedWith(ViewChannel, channel);
}

void CCFStatic::DrawFurtherCurves(QImage& layer, bool partners)
{
    // Each further channel's filter is set up again from the image on every draw of its layer.
    for (int i = 0; i < OutChannelMax; ++i) {
        if (!CurveShowFlags[std::size_t(i)] || i == ViewChannel || IsLinkPartner(i) != partners)
            continue;
        EQFilter& filter = *FurtherFilters[std::size_t(i)];
        filter.InitFilter(PlotRect, i, ViewKind);
        StrokeCurve(layer, CurveToSplinePath(filter.CurvePoints, SplineTension, SplineSegments),
                    ChannelColors[std::size_t(i)], CurveWidth, ClipRect);
    }
}

void CCFStatic::DrawGrid(QPainter& painter)
{
    painter.setFont(ViewFont);
    painter.drawPixmap(Scaled(LogoX), Scaled(LogoY), LogoPicture);

    painter.setPen(Pen(GridColor));
    painter.drawRect(PlotRect);
    for (int i = 1; i < GridLineCount; ++i)
        painter.drawLine(GridX[std::size_t(i)], PlotRect.top() + 1, GridX[std::size_t(i)], PlotRect.bottom());
    const int plotHeight = PlotRect.bottom() - PlotRect.top() + 1;
    // Worked: with a plot 276 pixels high, row 1 lies at top + 34 (34.5 cut down) and row 4, the 0
    // dB line, at top + 138.
    const auto rowY = [&](int j) { return PlotRect.top() + int(plotHeight * GridRowFraction * j); };
    for (int j = 1; j < GridRowCount; ++j)
        painter.drawLine(PlotRect.left(), rowY(j), PlotRect.right(), rowY(j));

    painter.setPen(Pen(LabelColor));
    for (int j = 0; j <= GridRowCount; ++j)
        painter.drawText(QPoint(AxisLabelX, rowY(j) + AxisLabelBaselineDrop), AxisLabels[std::size_t(j)]);
    const int plotWidth = PlotRect.width();
    const int baseline = PlotRect.bottom() - PlotRect.top() + FreqLabelBaselineDrop;
    for (const FreqLabel& label : FreqLabels)
        painter.drawText(QPoint(FreqToPosX(label.hz, plotWidth) + label.offset, baseline),
                         QString::fromLatin1(label.text));
}

QByteArray CCFStatic::CurvesKey() const
{
    QByteArray key;
    const auto add = [&key](const void* data, std::size_t size) { key.append(static_cast<const char*>(data), int(size)); };
    const int furtherSize = FurtherPictureKey.size();
    // The further key's length goes first, so a byte moving across the boundary to the partners'
    // key still changes the whole key.
    add(&furtherSize, sizeof furtherSize);
    key += FurtherPictureKey;
    key += FurtherCurvesKey(true);
    add(CurFilter->FillPolygon.data(), sizeof CurFilter->FillPolygon);
    add(CurFilter->CurvePoints.constData(), std::size_t(CurFilter->CurvePoints.size()) * sizeof(QPointF));
    return key;
}

const QImage& CCFStatic::CurvesLayer()
{
    // The other curves' layer holds a part of this one, and its key a part of this key.
    const QImage& further = FurtherCurvesLayer();
    // The further layer is brought up to date first, so FurtherPictureKey is current when it
    // enters this key.
    QByteArray key = CurvesKey();
    if (!CurvesPicture.isNull() && key == CurvesPictureKey)
        return CurvesPicture;
    CurvesPictureKey = std::move(key);
    // An existing image is cleared and reused rather than allocated again.
    if (CurvesPicture.isNull())
        CurvesPicture = NewLayer();
    else
        CurvesPicture.fill(Qt::transparent);
    {
        QPainter painter(&CurvesPicture);
        painter.setClipRect(ClipRect);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Pen(FillColor));
        painter.setBrush(FillColor);
        painter.setOpacity(FillOpacity);
        painter.drawPolygon(CurFilter->FillPolygon.data(), int(CurFilter->FillPolygon.size()), Qt::OddEvenFill);
        painter.setOpacity(1);
        // The layer's curves are clipped to the plot; the rest of it is clear.
        painter.drawImage(ClipRect, further, ClipRect);
    }
    // Order from the bottom: the selected fill, the other curves, the partners' curves, then the
    // selected curve.
    DrawFurtherCurves(CurvesPicture, true);
    CurvePath = CurveToSplinePath(CurFilter->CurvePoints, SplineTension, SplineSegments);
    StrokeCurve(CurvesPicture, CurvePath, CurveColor, CurveWidth, ClipRect);
    return CurvesPicture;
}

void CCFStatic::DrawCurves()
{
    {
        QPainter painter(this);
        // Only the plot's part of the curves layer is copied; outside it the layer is clear.
        painter.drawImage(ClipRect, CurvesLayer(), ClipRect);
    }
    {
        QPainter painter(this);
        painter.setFont(ViewFont);
        DrawHandles(painter);
    }
    // The marker stays hidden unless the selected handle is drawn: with
    // nothing selected, or a band that this channel does not show.
    if (IsDrawn(SelIndex))
        PlaceMarker(SelIndex);
    else
        Marker->setGeometry(QRect());
    // The info text and bandwidth squares follow SelIndex alone, not IsDrawn.
    if (SelIndex >= 0) {
        QPainter painter(this);
        painter.setClipRect(ClipRect);
        const std::size_t sel = std::size_t(SelIndex);
        painter.setPen(Pen(InfoTextColor));
        painter.drawText(CurFilter->LabelRects[sel], Qt::AlignCenter, CurFilter->GetPointInfo(SelIndex));
        // Only bands have bandwidth squares.
        if (SelIndex < HPIndex) {
            painter.setPen(Pen(CurveColor));
            painter.drawRect(CurFilter->QLowRects[sel]);
            painter.drawRect(CurFilter->QHighRects[sel]);
        }
    }
}

bool CCFStatic::IsDrawn(int index) const
{
    // The crossover points depend only on HideHLP, bands on HideBands and the shown count.
    if (index == HPIndex || index == LPIndex)
        return !HideHLP;
    return !HideBands && index >= 0 && index < ShownBandCount;
}

QByteArray CCFStatic::DiscsKey() const
{
    QByteArray key;
    // Index and rectangle of every drawn handle but the selected one, so selecting another handle
    // changes the key too.
    for (int i = 0; i <= LPIndex; ++i) {
        if (i == SelIndex || !IsDrawn(i))
            continue;
        const QRectF& r = CurFilter->PointRects[std::size_t(i)];
        const double place[] = {double(i), r.left(), r.top(), r.width(), r.height()};
        key.append(reinterpret_cast<const char*>(place), int(sizeof place));
    }
    return key;
}

QRect CCFStatic::DiscBounds(int index) const
{
    // Worked: a point of 16 by 16 at (10.5, 20.2) aligns to (10, 20) with 17 by 17, and the margin
    // makes (9, 19) with 19 by 19.
    return CurFilter->PointRects[std::size_t(index)].toAlignedRect().adjusted(-DiscBoundsMargin, -DiscBoundsMargin,
                                                                              DiscBoundsMargin, DiscBoundsMargin);
}

void CCFStatic::UpdateDiscsLayer()
{
    QByteArray key = DiscsKey();
    if (!DiscsPicture.isNull() && key == DiscsPictureKey)
        return;
    DiscsPictureKey = std::move(key);
    DiscsPicture = NewLayer();
    DiscsBounds = QRect();
    DiscsOverlap = false;
    for (int i = 0; i <= LPIndex; ++i) {
        if (i == SelIndex || !IsDrawn(i))
            continue;
        const QRect bounds = DiscBounds(i);
        // The overlap is checked against the union so far, before this handle's bounds join it.
        DiscsOverlap = DiscsOverlap || DiscsBounds.intersects(bounds);
        DiscsBounds |= bounds;
    }
    // With overlapping discs the layer stays blank and DrawHandles draws each disc on the view.
    if (DiscsOverlap)
        return;
    QPainter painter(&DiscsPicture);
    for (int i = 0; i <= LPIndex; ++i) {
        if (i != SelIndex && IsDrawn(i))
            DrawDisc(painter, i);
    }
}

void CCFStatic::DrawHandles(QPainter& painter)
{
    UpdateDiscsLayer();
    // Only the part the discs cover is copied.
    if (!DiscsOverlap)
        painter.drawImage(DiscsBounds, DiscsPicture, DiscsBounds);
    // Bands first, then the crossover points.
    for (int i = 0; i <= LPIndex; ++i) {
        if (i == SelIndex || !IsDrawn(i))
            continue;
        if (DiscsOverlap)
            DrawDisc(painter, i);
        painter.setPen(Pen(PointTextColor));
        // Numbers go on the view, after the discs.
        painter.drawText(CurFilter->PointRects[std::size_t(i)], Qt::AlignCenter, HandleText(i));
    }
}

void CCFStatic::DrawDisc(QPainter& painter, int index) const
{
    painter.setPen(Pen(PointColor));
    painter.setBrush(PointColor);
    painter.drawEllipse(CurFilter->PointRects[std::size_t(index)]);
}

void CCFStatic::PlaceMarker(int index)
{
    const QRectF r = CurFilter->PointRects[std::size_t(index)];
    // Worked: a 16-by-16 point at (100, 50) gives a marker at (88, 38), 40 by 40.
    MarkerRect = QRect(int(r.left() - MarkerMargin), int(r.top() - MarkerMargin), int(r.width() + 2 * MarkerMargin),
                       int(r.height() + 2 * MarkerMargin));
    Marker->SetAnimating(true);
    Marker->setGeometry(MarkerRect);
    Marker->SetText(HandleText(index));
}

QString CCFStatic::HandleText(int index) const
{
    // "H" for high-pass, "L" for low-pass, else the band's number from 1.
    return index == HPIndex ? QStringLiteral("H") : index == LPIndex ? QStringLiteral("L") : QString::number(index + 1);
}
