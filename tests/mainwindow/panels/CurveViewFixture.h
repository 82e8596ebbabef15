#pragma once
// The EQ curve view at the main window's size, shown, with its channel laid
// out so that every shown band point stands alone, and the pointer actions the
// curve tests drive it with (through the window, as a real pointer would, so
// the marker over the selected point takes its part).

#include "eqmath/EQFilter.h"
#include "mainwindow/panels/CCFStatic.h"
#include "mainwindow/panels/Circlewidget.h"
#include "model/Defaults.h"
#include "model/ProgramImages.h"
#include "model/Units.h"

#include <QRect>
#include <QRectF>
#include <QWidget>
#include <QWindow>
#include <QtTest>

// The main window's rectangle of the view: 1162 x 229 at 10, 292.
constexpr int ViewLeft = 10;
constexpr int ViewTop = 292;
constexpr int ViewRight = 1171;
constexpr int ViewBottom = 520;
constexpr int HighPassHandle = 31;
constexpr int LowPassHandle = 32;
// Bands 1..15 at plot x 40 + 70 i, the others half-way between them: the
// points never touch.
constexpr int FirstBandPlotX = 40;
constexpr int BandSpacingX = 70;
constexpr int WideOutputBands = 15;
constexpr int StartHighPassHz = 100;
constexpr int StartLowPassHz = 5000;
constexpr int FixtureWaitMs = 5000;

// Every band of every output at 0 dB on its own x, 0.35 octaves wide; the
// crossover at 100 Hz and 5000 Hz, 12 dB/oct.
inline void LayOutChannels()
{
    InitDefaultData();
    const QRect plot(QPoint(EQFilter::PlotLeft, EQFilter::PlotTop), QPoint(ViewRight - ViewLeft - 14, ViewBottom - ViewTop - 24));
    for (ChannelBlock& channel : CurProgram.channels) {
        for (int i = 0; i < ChannelBlock::BandCount; ++i) {
            const int x = i < WideOutputBands ? FirstBandPlotX + BandSpacingX * i
                                              : FirstBandPlotX + BandSpacingX / 2 + BandSpacingX * (i - WideOutputBands);
            channel.bands[std::size_t(i)].set(std::uint16_t(PosXToFreq(x, plot.width())), EQBand::FlatGain, 30);
        }
        channel.hlp.set(StartHighPassHz, HLPItem::TypeLinkwitzRiley, 1, StartLowPassHz, HLPItem::TypeLinkwitzRiley, 1);
    }
}

// The centre the filter keeps from the pointer during a drag.
inline QPoint HandleCentre(const QRectF& r)
{
    return QPoint((int(r.left()) + int(r.left() + r.width())) / 2, (int(r.top()) + int(r.top() + r.height())) / 2);
}

// The view inside a window with room around it, as in the main window, so the
// pointer can leave the view during a drag.
class ShownView {
public:
    explicit ShownView(int channel) : view(&window)
    {
        window.resize(ViewRight - ViewLeft + 1 + 2 * HostMargin, ViewBottom - ViewTop + 1 + 2 * HostMargin);
        view.setGeometry(HostMargin, HostMargin, ViewRight - ViewLeft + 1, ViewBottom - ViewTop + 1);
        view.SetPlotArea(ViewLeft, ViewTop, ViewRight, ViewBottom, KindOutput, channel);
        view.RefreshCurve(-1);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window, FixtureWaitMs);
    }

    QPoint CentreOf(int handle) const { return HandleCentre(view.Filter().PointRects[std::size_t(handle)]); }

    // Points in the view's coordinates.
    void Hover(QPoint p) { QTest::mouseMove(window.windowHandle(), InWindow(p)); }
    void Press(QPoint p)
    {
        Hover(p);
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, InWindow(p));
    }
    void MoveHeld(QPoint p) { QTest::mouseMove(window.windowHandle(), InWindow(p)); }
    void Release(QPoint p) { QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, InWindow(p)); }
    // A press at from, the held pointer moved to to, and the release.
    void Drag(QPoint from, QPoint to)
    {
        Press(from);
        MoveHeld(to);
        Release(to);
    }

    static constexpr int HostMargin = 60;
    QWidget window;
    CCFStatic view;
    bool exposed = false;

private:
    QPoint InWindow(QPoint p) const { return view.mapTo(&window, p); }
};
