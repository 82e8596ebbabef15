// The EQ curve view at the main window's size (1162 x 229) with the curves of
// all six outputs shown: the median repaint, the median drag step (the band
// drag's move handling and the repaint it causes, done at once), alone and
// with the dragged output linked to another, and the median response
// computation of one channel with every band changed and with one band
// changed, as a drag changes it. Run it on a display (xvfb-run -a); prints
// its figures; not a test.

#include "eqmath/EQFilter.h"
#include "mainwindow/panels/CCFStatic.h"
#include "skin/Skin.h"
#include "model/Defaults.h"
#include "model/GlobalConfig.h"
#include "model/ProgramImages.h"
#include "model/Selection.h"
#include "model/Units.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {
constexpr int ViewLeft = 10;
constexpr int ViewTop = 292;
constexpr int ViewRight = 1171;
constexpr int ViewBottom = 520;
constexpr int Channel = 0;
constexpr int DraggedBand = 8;
constexpr int LinkedPartner = 1;
constexpr int WarmUpRuns = 20;
constexpr int TimedRuns = 300;
constexpr int DragReachY = 60;   // the drag sweeps the band this far up and down
constexpr double TargetDragStepMs = 3.0;

// Every band of every output at a gain and bandwidth of its own, both
// crossover filters of the steepest slope; every output's curve shown.
void SetUpChannels()
{
    InitDefaultData();
    for (int c = 0; c < OutChannelMax; ++c) {
        ChannelBlock& channel = CurProgram.channels[std::size_t(c)];
        for (int i = 0; i < ChannelBlock::BandCount; ++i) {
            const int step = 10 + 7 * ((i + c) % 16);
            EQBand& band = channel.bands[std::size_t(i)];
            band.setGain(std::uint16_t(EQBand::FlatGain + (i % 2 ? step : -step)));
            band.setBandwidth(std::uint16_t((i * 37 + c * 11) % QTableSize));
        }
        channel.hlp.set(std::uint16_t(40 + 10 * c), HLPItem::TypeBessel, 7, std::uint16_t(12000 - 1000 * c),
                        HLPItem::TypeLinkwitzRiley, 7);
        CurveShowFlags[std::size_t(c)] = 1;
    }
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <class F>
double MedianMs(F f)
{
    for (int i = 0; i < WarmUpRuns; ++i)
        f(i);
    std::vector<double> times;
    times.reserve(TimedRuns);
    QElapsedTimer timer;
    for (int i = 0; i < TimedRuns; ++i) {
        timer.start();
        f(i);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return Median(times);
}

void Send(QWidget* view, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, view->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}
}

int main(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    InitGlobalConfig();
    const QString family = RegisterSkinFont();
    if (!family.isEmpty())
        QApplication::setFont(QFont(family));
    LoadSkin(SkinID);
    SetUpChannels();

    CCFStatic view;
    view.resize(ViewRight - ViewLeft + 1, ViewBottom - ViewTop + 1);
    view.SetPlotArea(ViewLeft, ViewTop, ViewRight, ViewBottom, KindOutput, Channel);
    view.RefreshCurve(DraggedBand);
    view.show();
    QApplication::processEvents();

    const double repaintMs = MedianMs([&](int) { view.repaint(); });
    // A further channel's data changes before every repaint (a linked
    // channel during a drag): its curves are drawn anew.
    EQBand& further = CurProgram.channels[Channel + 2].bands[0];
    const std::uint16_t furtherGain = further.gain();
    const double rebuildMs = MedianMs([&](int i) {
        further.setGain(std::uint16_t(furtherGain + i % 2));
        view.repaint();
    });
    further.setGain(furtherGain);

    // A press on the band's point where it stands now, then up and down by a
    // pixel a step, so that every step changes the gain.
    const auto dragMedianMs = [&] {
        const QRectF point = view.Filter().PointRects[DraggedBand];
        const QPoint from((int(point.left()) + int(point.right())) / 2, (int(point.top()) + int(point.bottom())) / 2);
        Send(&view, QEvent::MouseMove, from, Qt::NoButton);
        Send(&view, QEvent::MouseButtonPress, from, Qt::LeftButton);
        QApplication::processEvents();
        const double ms = MedianMs([&](int i) {
            const int phase = i % (2 * DragReachY);
            const int y = from.y() - (phase < DragReachY ? phase : 2 * DragReachY - phase);
            Send(&view, QEvent::MouseMove, QPoint(from.x(), y), Qt::LeftButton);
            view.repaint();
        });
        Send(&view, QEvent::MouseButtonRelease, from, Qt::NoButton);
        return ms;
    };
    const double dragMs = dragMedianMs();
    // The same with output 2 linked to output 1: every step copies the gain
    // into output 2, whose curve is shown too.
    LinkGroupID[LinkedPartner] = LinkGroupID[Channel];
    const double linkedDragMs = dragMedianMs();

    // The filter computes only the bands whose values changed: each run
    // moves the gain of every band, or of the dragged one, by a step.
    EQFilter filter;
    filter.InitFilter(view.PlotArea(), Channel, KindOutput);
    const auto calcMs = [&](int firstBand, int lastBand) {
        const std::array<int, EQFilter::MaxBands> gains = filter.BandGain;
        const double ms = MedianMs([&](int i) {
            for (int b = firstBand; b <= lastBand; ++b)
                filter.BandGain[std::size_t(b)] = gains[std::size_t(b)] + i % 2;
            filter.CalcCurve();
        });
        filter.BandGain = gains;
        return ms;
    };
    const double everyBandMs = calcMs(0, filter.BandCount - 1);
    const double oneBandMs = calcMs(DraggedBand, DraggedBand);

    std::printf("curve view 1162 x 229, six curves shown (medians of %d runs)\n", TimedRuns);
    std::printf("  repaint:                            %.3f ms\n", repaintMs);
    std::printf("  repaint, further curves drawn anew: %.3f ms\n", rebuildMs);
    std::printf("  drag step with repaint:             %.3f ms (target below %.1f ms: %s)\n", dragMs, TargetDragStepMs,
                dragMs < TargetDragStepMs ? "met" : "missed");
    std::printf("  drag step, linked partner shown:    %.3f ms (target below %.1f ms: %s)\n", linkedDragMs,
                TargetDragStepMs, linkedDragMs < TargetDragStepMs ? "met" : "missed");
    std::printf("  CalcCurve of a channel, every band: %.1f us\n", everyBandMs * 1000.0);
    std::printf("  CalcCurve of a channel, one band:   %.1f us\n", oneBandMs * 1000.0);
    return 0;
}
