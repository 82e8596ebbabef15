// The geometry of the listening point: corner delays, the area limits, the
// inverse estimate from delays and the direction of the sound-wave arcs,
// including a point straight above, below or on a speaker.

#include <cmath>

#include "delay/ListeningGeometry.h"
#include "support/TestMain.h"

Q_DECLARE_METATYPE(CornerDelays)
Q_DECLARE_METATYPE(SpeakerSide)

namespace {
// Corners at (90,190), (210,190), (90,350) and (210,350); the diagonal is sqrt(120² + 160²) = 200
// pixels.
const QRect Area(90, 190, 120, 160);   // the listening area at scale 1
// DiagonalDelaySamples spread over that 200-pixel diagonal, so a point on one corner gives its own
// corner the full value, truncated (259 in the front-left row).
const double SamplesPerPixel = DiagonalDelaySamples / 200.0;
// Per-axis factors over the width (120) and height (160), used by PointFromDelays.
const double XFactor = DiagonalDelaySamples / 120.0;
const double YFactor = DiagonalDelaySamples / 160.0;
// Half of this span, 9 degrees, is subtracted in every expected start angle.
constexpr float WaveSpan = 18.0f;
}

class TestListeningGeometry : public QObject {
    Q_OBJECT
private slots:
    void delaysFromPoint_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<CornerDelays>("delays");
        QTest::addColumn<double>("largest");
        QTest::newRow("front-left corner") << QPoint(90, 190) << CornerDelays{259, 103, 51, 0} << 200.0;
        QTest::newRow("front-right corner") << QPoint(210, 190) << CornerDelays{103, 259, 0, 51} << 200.0;
        QTest::newRow("rear-right corner") << QPoint(210, 350) << CornerDelays{0, 51, 103, 259} << 200.0;
        QTest::newRow("centre") << QPoint(150, 270) << CornerDelays{0, 0, 0, 0} << 100.0;
        // Distances to the corners are 50, 98.49, 123.69 and 150; (150 - d) × SamplesPerPixel
        // truncates to 129, 66, 34 and 0.
        QTest::newRow("between") << QPoint(120, 230) << CornerDelays{129, 66, 34, 0} << 150.0;
        // Front-left and rear-left are both 80 away; the right-hand corners are both sqrt(120² +
        // 80²) ≈ 144.2 away, which is the largest distance.
        QTest::newRow("below the front-left speaker") << QPoint(90, 270) << CornerDelays{83, 0, 83, 0}
                                                      << std::sqrt(120.0 * 120.0 + 80.0 * 80.0);
    }
    void delaysFromPoint()
    {
        QFETCH(QPoint, point);
        QFETCH(CornerDelays, delays);
        QFETCH(double, largest);
        const PointDelays result = DelaysFromPoint(Area, point, SamplesPerPixel);
        QCOMPARE(result.delays, delays);
        // The largest distance is floating point and is compared within a tolerance.
        QVERIFY(std::abs(result.largestDistance - largest) < 1e-4);
    }

    void distanceToDelay_data()
    {
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("distance");
        QTest::addColumn<int>("delay");
        QTest::newRow("farthest") << 150.0 << 150.0 << 0;
        // (150 - 50) × SamplesPerPixel is about 129.5, which truncates to 129.
        QTest::newRow("nearer") << 150.0 << 50.0 << 129;
        // A distance past the farthest gives 0, never a negative delay.
        QTest::newRow("beyond the farthest") << 150.0 << 180.0 << 0;
    }
    void distanceToDelay()
    {
        QFETCH(double, largest);
        QFETCH(double, distance);
        QFETCH(int, delay);
        QCOMPARE(DistanceToDelay(largest, distance, SamplesPerPixel), delay);
    }

    void clampToArea_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("kept");
        QTest::newRow("inside") << QPoint(120, 230) << QPoint(120, 230);
        QTest::newRow("beyond front right") << QPoint(300, 100) << QPoint(210, 190);
        QTest::newRow("beyond rear left") << QPoint(-50, 600) << QPoint(90, 350);
        // x = 210 is left + width and is kept, so the clamp accepts the far edge that
        // QRect::right() (209) excludes.
        QTest::newRow("one past the right edge") << QPoint(210, 350) << QPoint(210, 350);
    }
    void clampToArea()
    {
        QFETCH(QPoint, point);
        QFETCH(QPoint, kept);
        QCOMPARE(ClampToArea(Area, point), kept);
    }

    void pointFromDelays_data()
    {
        QTest::addColumn<CornerDelays>("delays");
        QTest::addColumn<QPoint>("placed");
        QTest::newRow("no delays") << CornerDelays{0, 0, 0, 0} << QPoint(149, 269);
        QTest::newRow("driver seat") << CornerDelays{245, 162, 183, 0} << QPoint(90, 190);
        QTest::newRow("rear seats") << CornerDelays{0, 0, 183, 183} << QPoint(149, 350);
        // Negative delays place the point just as no delays do.
        QTest::newRow("negative") << CornerDelays{-1, -1, -1, -1} << QPoint(149, 269);
    }
    void pointFromDelays()
    {
        QFETCH(CornerDelays, delays);
        QFETCH(QPoint, placed);
        // PointFromDelays alone may fall outside the area, so its result is clamped before the
        // comparison.
        QCOMPARE(ClampToArea(Area, PointFromDelays(Area, delays, XFactor, YFactor)), placed);
    }

    // Angles count counter-clockwise from the right, y upward; the start is
    // half the span early. The right-hand speakers' arcs turn half a turn
    // further; a point straight above or below a speaker faces it.
    void waveStart_data()
    {
        QTest::addColumn<QPoint>("speaker");
        QTest::addColumn<SpeakerSide>("side");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<double>("distance");
        QTest::addColumn<double>("startDegrees");
        // With y upward, dx = 30 and dy = -40 give atan(-40/30) = -53.13 degrees; the half span of
        // 9 is then subtracted.
        QTest::newRow("right, below") << QPoint(0, 0) << SpeakerSide::Left << QPoint(30, 40) << true << 50.0
                                      << -53.130102 - 9.0;
        // dx = -30 and dy = -40 give atan(-40/-30) = 53.13 degrees; plus half a turn for a
        // right-hand speaker this is 233.13, then 9 is subtracted.
        QTest::newRow("left, below") << QPoint(100, 0) << SpeakerSide::Right << QPoint(70, 40) << true << 50.0
                                     << 233.130102 - 9.0;
        // dx = -171 and dy = -49 give atan(49/171) = 15.99 degrees; adding 180 and subtracting 9
        // gives 186.99.
        QTest::newRow("speaker 2 toward (122, 222)") << QPoint(293, 173) << SpeakerSide::Right << QPoint(122, 222)
                                                     << true << std::sqrt(171.0 * 171.0 + 49.0 * 49.0) << 186.98964;
        // With dx zero the start is -90 or 90 degrees minus 9, with no half turn even for a
        // right-hand speaker (see the row two below).
        QTest::newRow("straight below") << QPoint(63, 173) << SpeakerSide::Left << QPoint(63, 273) << true << 100.0
                                        << -99.0;
        QTest::newRow("straight above") << QPoint(63, 403) << SpeakerSide::Left << QPoint(63, 303) << true << 100.0
                                        << 81.0;
        QTest::newRow("right-hand, straight below") << QPoint(293, 173) << SpeakerSide::Right << QPoint(293, 273)
                                                    << true << 100.0 << -99.0;
        // dy = 0 gives atan 0; adding 180 for the right-hand side and subtracting 9 gives 171.
        QTest::newRow("straight left") << QPoint(293, 173) << SpeakerSide::Right << QPoint(193, 173) << true << 100.0
                                       << 171.0;
        // On the speaker itself nothing is drawn, and the distance and start are both zero.
        QTest::newRow("on the speaker") << QPoint(293, 403) << SpeakerSide::Right << QPoint(293, 403) << false << 0.0
                                        << 0.0;
    }
    void waveStart()
    {
        QFETCH(QPoint, speaker);
        QFETCH(SpeakerSide, side);
        QFETCH(QPoint, point);
        QFETCH(bool, drawn);
        QFETCH(double, distance);
        QFETCH(double, startDegrees);
        const WaveStart wave = WaveStartFrom(speaker, point, WaveSpan, side);
        QCOMPARE(wave.drawn, drawn);
        // The angles must stay finite even when dx is zero or the point is on the speaker.
        QVERIFY(std::isfinite(wave.startDegrees) && std::isfinite(wave.startRadians));
        QVERIFY(std::abs(wave.distance - distance) < 1e-9);
        // The message prints the actual angle when the check fails.
        QVERIFY2(std::abs(double(wave.startDegrees) - startDegrees) < 1e-4, qPrintable(QString::number(wave.startDegrees)));
    }

    // Screen y grows downward: both point functions give y as b.y - a.y.
    void pointDifferenceAndSum_data()
    {
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::addColumn<QPointF>("difference");
        QTest::addColumn<QPointF>("sum");
        // Difference: x = 5 - 3 = 2 and y = 7 - 2 = 5; the sum's x is 5 + 3 = 8, with the same y.
        QTest::newRow("b below a") << QPointF(5, 2) << QPointF(3, 7) << QPointF(2, 5) << QPointF(8, 5);
        QTest::newRow("b above a") << QPointF(-1.5, 9) << QPointF(2, 4) << QPointF(-3.5, -5) << QPointF(0.5, -5);
        // For equal points the y of both results is zero.
        QTest::newRow("the same point") << QPointF(4, 4) << QPointF(4, 4) << QPointF(0, 0) << QPointF(8, 0);
    }
    void pointDifferenceAndSum()
    {
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        QFETCH(QPointF, difference);
        QFETCH(QPointF, sum);
        QCOMPARE(PointDifference(a, b), difference);
        QCOMPARE(PointSum(a, b), sum);
    }
};

TAVRIK_TEST_MAIN(TestListeningGeometry)
#include "test_listening_geometry.moc"
