// What the EQ curve view draws: the further channels' curves in their colours
// (never the selected channel a second time), following their data, and the
// marker, info text and bandwidth handles only while a handle is selected.

#include "CurveViewFixture.h"
#include "support/TestMain.h"
#include "model/Selection.h"

#include <QImage>

namespace {
// +12 dB: a curve with such a band peaks at the plot's top, output 2's at
// plot x 390 (band 6), output 3's at 670 (band 10).
constexpr int LoudGain = 720;
constexpr int Output2Band = 5;
constexpr int Output3Band = 9;
constexpr int Output2PeakX = 30 + 390;
constexpr int Output3PeakX = 30 + 670;
constexpr int PeakTop = 11;
constexpr int PeakBottom = 25;
const QColor Output2Color(QStringLiteral("#837aff"));
const QColor Output3Color(QStringLiteral("#44ff37"));
const QColor SelectedCurveColor(QStringLiteral("#11eb16"));
constexpr int ColorTolerance = 40;
// A high pass at 400 Hz keeps output 2's peak at 222 Hz near -4 dB, far
// below output 1's.
constexpr int PartnerHighPassHz = 400;

bool Near(QRgb pixel, const QColor& color)
{
    return std::abs(qRed(pixel) - color.red()) + std::abs(qGreen(pixel) - color.green())
               + std::abs(qBlue(pixel) - color.blue())
           < ColorTolerance;
}

// Whether a pixel of that colour lies in the column, within the plot.
bool ColumnShows(const QImage& picture, int x, const QColor& color, int top, int bottom)
{
    for (int y = top; y <= bottom; ++y)
        if (Near(picture.pixel(x, y), color))
            return true;
    return false;
}
}

class TestCurvePainting : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        LayOutChannels();
        CurveShowFlags.fill(0);
    }

    // Outputs 2 and 3 peak at places of their own, the others are flat: a
    // curve shows at its peak only when it is drawn.
    void furtherCurves_data()
    {
        QTest::addColumn<int>("viewChannel");
        QTest::addColumn<QVector<int>>("toggled");
        QTest::addColumn<bool>("output2Peak");
        QTest::addColumn<bool>("output3Peak");
        QTest::addColumn<bool>("selectedPeak");
        QTest::newRow("nothing toggled") << 0 << QVector<int>{} << false << false << false;
        QTest::newRow("output 3 toggled") << 0 << QVector<int>{2} << false << true << false;
        QTest::newRow("outputs 2 and 3 toggled") << 0 << QVector<int>{1, 2} << true << true << false;
        QTest::newRow("the selected output's own toggle") << 1 << QVector<int>{1} << false << false << true;
        QTest::newRow("output 3 toggled while output 2 is selected") << 1 << QVector<int>{2} << false << true << true;
    }
    void furtherCurves()
    {
        QFETCH(int, viewChannel);
        QFETCH(QVector<int>, toggled);
        QFETCH(bool, output2Peak);
        QFETCH(bool, output3Peak);
        QFETCH(bool, selectedPeak);
        CurProgram.channels[1].bands[Output2Band].setGain(LoudGain);
        CurProgram.channels[2].bands[Output3Band].setGain(LoudGain);
        for (const int c : toggled)
            CurveShowFlags[std::size_t(c)] = 1;
        ShownView shown(viewChannel);
        QVERIFY(shown.exposed);
        // The band points would cover the selected curve's peak.
        shown.view.SetHideBands(true);
        const QImage picture = shown.view.grab().toImage();
        QCOMPARE(ColumnShows(picture, Output2PeakX, Output2Color, PeakTop, PeakBottom), output2Peak);
        QCOMPARE(ColumnShows(picture, Output3PeakX, Output3Color, PeakTop, PeakBottom), output3Peak);
        // Output 2's peak in the selected curve's colour when output 2 is selected.
        QCOMPARE(ColumnShows(picture, Output2PeakX, SelectedCurveColor, PeakTop, PeakBottom), selectedPeak);
    }

    // Each output's curve in its own colour.
    void furtherCurveColours_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QColor>("color");
        const char* const colors[OutChannelMax] = {"#f53e6f", "#837aff", "#44ff37", "#ffe021", "#8cf285", "#2ca7ff"};
        for (int c = 0; c < OutChannelMax; ++c)
            QTest::newRow(qPrintable(QStringLiteral("output %1").arg(c + 1))) << c << QColor(QLatin1String(colors[c]));
    }
    void furtherCurveColours()
    {
        QFETCH(int, channel);
        QFETCH(QColor, color);
        CurProgram.channels[std::size_t(channel)].bands[Output2Band].setGain(LoudGain);
        CurveShowFlags[std::size_t(channel)] = 1;
        ShownView shown(channel == 0 ? 1 : 0);
        QVERIFY(shown.exposed);
        shown.view.SetHideBands(true);
        QVERIFY(ColumnShows(shown.view.grab().toImage(), Output2PeakX, color, PeakTop, PeakBottom));
    }

    // A further curve follows its channel's data on the next paint.
    void furtherCurveFollowsItsChannel()
    {
        CurveShowFlags[2] = 1;
        ShownView shown(0);
        QVERIFY(shown.exposed);
        QVERIFY(!ColumnShows(shown.view.grab().toImage(), Output3PeakX, Output3Color, PeakTop, PeakBottom));
        CurProgram.channels[2].bands[Output3Band].setGain(LoudGain);
        shown.view.RefreshCurve(-1);
        QVERIFY(ColumnShows(shown.view.grab().toImage(), Output3PeakX, Output3Color, PeakTop, PeakBottom));
    }

    // A drag on output 1 copies the gain into its link partner, output 2:
    // the partner's curve follows every step, the other shown curve stays,
    // and the view shows what a new view of the same data shows.
    void linkPartnerFollowsTheDrag()
    {
        LinkGroupID[1] = LinkGroupID[0];
        CurveShowFlags[1] = 1;
        CurveShowFlags[2] = 1;
        CurProgram.channels[2].bands[Output3Band].setGain(LoudGain);
        // Its own high pass keeps the partner's curve apart from output 1's.
        CurProgram.channels[1].hlp.setHpFreq(PartnerHighPassHz);
        ShownView shown(0);
        QVERIFY(shown.exposed);
        shown.view.grab();
        const QPoint from = shown.CentreOf(Output2Band);
        shown.Press(from);
        for (int y = from.y() - 10; y >= PeakTop; y -= 10) {
            shown.MoveHeld(QPoint(from.x(), y));
            shown.view.grab();
        }
        shown.Release(QPoint(from.x(), PeakTop));
        QCOMPARE(int(CurProgram.channels[1].bands[Output2Band].gain()), LoudGain);

        ShownView fresh(0);
        QVERIFY(fresh.exposed);
        for (ShownView* view : {&shown, &fresh}) {
            view->view.RefreshCurve(Output2Band);
            view->view.SetHideBands(true);
        }
        const QImage picture = shown.view.grab().toImage();
        QCOMPARE(picture, fresh.view.grab().toImage());
        QVERIFY(ColumnShows(picture, Output3PeakX, Output3Color, PeakTop, PeakBottom));
        const QRect plot = shown.view.PlotArea();
        QVERIFY(ColumnShows(picture, Output2PeakX, Output2Color, plot.top(), plot.bottom()));
    }

    // The band points a drag does not move are kept between paints: after
    // each step the view paints what a new view of the same data and
    // selection paints (the marker, a window of its own, left out).
    void bandPointsFollowTheirBands()
    {
        struct Step {
            const char* what;
            int band;
            int freqOfBand;   // -1 keeps the band's frequency
            int gain;
            int selected;
        };
        const Step steps[] = {
            {"band 6 selected", 0, -1, EQBand::FlatGain, Output2Band},
            {"band 10 selected instead", 0, -1, EQBand::FlatGain, Output3Band},
            {"band 6 raised", Output2Band, -1, LoudGain, Output3Band},
            {"band 7 onto band 6", Output2Band + 1, Output2Band, LoudGain, -1},
            {"band 7 down to 0 dB below band 6", Output2Band + 1, -1, EQBand::FlatGain, -1},
        };
        const auto painted = [](CCFStatic& view) {
            QImage picture(view.size(), QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::black);
            view.render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
            return picture;
        };
        ShownView shown(0);
        QVERIFY(shown.exposed);
        painted(shown.view);
        for (const Step& step : steps) {
            EQBand& band = CurProgram.channels[0].bands[std::size_t(step.band)];
            if (step.freqOfBand >= 0)
                band.setFreq(CurProgram.channels[0].bands[std::size_t(step.freqOfBand)].freq());
            band.setGain(std::uint16_t(step.gain));
            shown.view.RefreshCurve(step.selected);
            ShownView fresh(0);
            QVERIFY(fresh.exposed);
            fresh.view.RefreshCurve(step.selected);
            QVERIFY2(painted(shown.view) == painted(fresh.view), step.what);
        }
    }

    // The marker covers the selected point, 12 pixels larger on every side;
    // with nothing selected it has the null geometry and no info text shows.
    void selectionShowsMarkerAndInfo()
    {
        ShownView shown(0);
        QVERIFY(shown.exposed);
        const EQFilter& filter = shown.view.Filter();
        const QRect infoBox = filter.LabelRects[Output2Band].toAlignedRect();
        const auto infoInk = [&](const QImage& picture) {
            for (int y = infoBox.top(); y <= infoBox.bottom(); ++y)
                for (int x = infoBox.left(); x <= infoBox.right(); ++x)
                    if (Near(picture.pixel(x, y), Qt::white))
                        return true;
            return false;
        };
        QVERIFY(!infoInk(shown.view.grab().toImage()));
        QCOMPARE(shown.view.SelectionMarker().geometry(), QRect());

        shown.view.RefreshCurve(Output2Band);
        const QImage selected = shown.view.grab().toImage();
        const QRectF point = filter.PointRects[Output2Band];
        QCOMPARE(shown.view.SelectionMarker().geometry(),
                 QRect(int(point.left()) - 12, int(point.top()) - 12, int(point.width()) + 24, int(point.height()) + 24));
        QCOMPARE(shown.view.SelectionMarker().MarkerText, QStringLiteral("6"));
        QVERIFY(infoInk(selected));
        QVERIFY(Near(selected.pixel(filter.QHighRects[Output2Band].topLeft()), SelectedCurveColor));

        shown.view.RefreshCurve(-1);
        shown.view.grab();
        QCOMPARE(shown.view.SelectionMarker().geometry(), QRect());

        // Band 11 selected, then output 3 laid out, which shows bands 1..7
        // only: no marker stays behind.
        shown.view.RefreshCurve(10);
        shown.view.grab();
        QVERIFY(shown.view.SelectionMarker().geometry() != QRect());
        shown.view.SetPlotArea(ViewLeft, ViewTop, ViewRight, ViewBottom, KindOutput, 2);
        shown.view.grab();
        QCOMPARE(shown.view.SelectionMarker().geometry(), QRect());
    }
};

TAVRIK_TEST_MAIN(TestCurvePainting)
#include "test_curve_painting.moc"
